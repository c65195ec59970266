/*
 * Measures and draws text one glyph at a time with a single FreeType face, held from constructor
 * to destructor. Both walks move a pen the same way: kern against the previous glyph, load the
 * glyph, step by its advance. The face keeps its pixel size and last loaded glyph between calls,
 * so each measuring or drawing call sets the size first. A failed open, sizing or glyph load ends
 * the program through die; failed kerning is just skipped.
 */
#include "TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tv::skin {

namespace {
[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "skin: %s\n", message.c_str());
    std::exit(1);
}
}  // namespace

TextPainter::TextPainter(const std::filesystem::path& fontFile) : file_(fontFile) {
    if (FT_Init_FreeType(&library_) != 0) die("cannot start FreeType");
    if (FT_New_Face(library_, fontFile.string().c_str(), 0, &face_) != 0) die("cannot open font " + fontFile.string());
}

TextPainter::~TextPainter() {
    // Closing the library also frees its faces, so the face has to go first.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

void TextPainter::setSize(int pixelSize) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) die("cannot size font " + file_.string());
}

float TextPainter::width(std::string_view text, int pixelSize, float tracking) {
    setSize(pixelSize);
    float pen = 0.f;
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a signed char above 127 would turn into a huge character code.
        FT_UInt index = FT_Get_Char_Index(face_, static_cast<unsigned char>(text[i]));
        if (previous != 0 && index != 0 && FT_HAS_KERNING(face_)) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face_, previous, index, FT_KERNING_DEFAULT, &delta) == 0) {
                // FreeType counts in 1/64 pixel: a delta of -96 moves the pen back 1.5 pixels.
                pen += static_cast<float>(delta.x) / 64.f;
            }
        }
        if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) die("cannot load a glyph of " + file_.string());
        pen += static_cast<float>(face_->glyph->advance.x) / 64.f;
        if (i + 1 < text.size()) pen += tracking;
        previous = index;
    }
    return pen;
}

int TextPainter::capHeight(int pixelSize) {
    setSize(pixelSize);
    FT_UInt index = FT_Get_Char_Index(face_, 'H');
    // H has a flat top and stands on the baseline, so its bitmap's rise above the baseline is the
    // height of the capitals.
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) die("cannot render H");
    return face_->glyph->bitmap_top;
}

void TextPainter::draw(Canvas& canvas, std::string_view text, int pixelSize, float x, float baseline,
                       const Rgba& colour, float tracking) {
    setSize(pixelSize);
    float pen = x;
    FT_UInt previous = 0;
    for (char ch : text) {
        FT_UInt index = FT_Get_Char_Index(face_, static_cast<unsigned char>(ch));
        if (previous != 0 && index != 0 && FT_HAS_KERNING(face_)) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face_, previous, index, FT_KERNING_DEFAULT, &delta) == 0) {
                pen += static_cast<float>(delta.x) / 64.f;
            }
        }
        // Whole-pixel pens keep the letters crisp; the spacing error stays under a pixel.
        const int penX = static_cast<int>(std::lround(pen));
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            die("cannot render a glyph of " + file_.string());
        }
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int left = penX + slot->bitmap_left;
        // Canvas rows count downwards but bitmap_top counts up from the baseline: baseline 40 with
        // bitmap_top 14 starts at row 26.
        const int top = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            // Rows are pitch bytes apart, not width, as they may be padded.
            const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
            for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
                float coverage = static_cast<float>(line[col]) / 255.f;
                if (coverage > 0.f) canvas.blend(left + col, top + row, withAlpha(colour, coverage));
            }
        }
        // pen keeps its fraction and only penX is rounded, so errors do not add up: steps of 10.4
        // from 0 land on 0, 10, 21, 31.
        pen += static_cast<float>(slot->advance.x) / 64.f + tracking;
        previous = index;
    }
}

}  // namespace tv::skin
