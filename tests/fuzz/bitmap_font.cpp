// The bitmap font description. Contract: parsing never throws; a refusal names the source;
// a parsed font lays out any text without a glyph off its page.
#include "fuzz/FuzzSupport.h"
#include "platform/gfx/BitmapFontData.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const std::string_view text = tv::fuzz::text(data, size);
    std::string error;
    auto font = tv::BitmapFontData::parse(text, "fuzz.fnt", &error);
    if (!font) {
        tv::fuzz::requireNamesFile(error, "fuzz.fnt");
        return 0;
    }
    for (const auto& [id, glyph] : font->glyphs()) {
        tv::fuzz::require(glyph.page >= 0 && static_cast<std::size_t>(glyph.page) < font->pages().size(),
                          "a glyph on a page the font does not have");
    }
    tv::GlyphLayout layout;
    layout.setText(*font, "Torvanta 1:0 (45+2)\n\xc3\xa9\xff", 200.f, tv::HAlign::Center, true);
    layout.setText(*font, text.substr(0, 256), 100.f, tv::HAlign::Right, true);
    font->setFixedWidthGlyphs("0123456789");
    layout.setText(*font, "90:00", 0.f);
    return 0;
}
