// The HUD fonts as the game loads them: one made for 720 screen lines and one for 1080,
// capitals about 3 % of the screen height, digits that do not move the clock, white bodies
// in a dark ring that tints can colour, and accents that keep to their letters and lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/support/FileIO.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/Texture.h"
#include "view/match/MatchView.h"

namespace tv {
namespace {

const std::filesystem::path kAssets = TORVANTA_ASSETS_DIR;

struct HudFont {
    BitmapFontData data;
    Pixmap page;
};

struct HudFontFile {
    const char* fnt;
    float lines;  // the screen height it is drawn pixel for pixel at
};
const HudFontFile kFonts[] = {{MatchView::kHudFont, MatchView::kHudFontLines},
                              {MatchView::kLargeHudFont, MatchView::kLargeHudFontLines}};

HudFont load(const char* fnt) {
    HudFont font;
    std::string error;
    auto text = readFileBytes(kAssets / fnt, &error);
    EXPECT_TRUE(text.has_value()) << error;
    if (!text) return font;
    auto data = BitmapFontData::parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()),
                                      fnt, &error);
    EXPECT_TRUE(data.has_value()) << error;
    if (!data || data->pages().size() != 1u) return font;
    font.data = std::move(*data);
    auto png = readFileBytes(kAssets / "fonts" / font.data.pages()[0], &error);
    EXPECT_TRUE(png.has_value()) << error;
    if (!png) return font;
    auto page = decodeImage(*png, &error);
    EXPECT_TRUE(page.has_value()) << error;
    if (page) font.page = std::move(*page);
    return font;
}

std::uint32_t at(const Pixmap& page, int x, int y) { return page.pixel(x, y); }
std::uint32_t alpha(std::uint32_t p) { return p & 0xffu; }
std::uint32_t red(std::uint32_t p) { return p >> 24; }
std::uint32_t green(std::uint32_t p) { return (p >> 16) & 0xffu; }
std::uint32_t blue(std::uint32_t p) { return (p >> 8) & 0xffu; }
// Mostly covered and light: the letter itself (the smooth edge between body and ring is
// neither this nor outline).
bool isBody(std::uint32_t p) { return alpha(p) >= 0xc0u && red(p) >= 0xc0u; }
bool isOutline(std::uint32_t p) { return alpha(p) >= 0xc0u && red(p) < 0x40u; }
bool isClear(std::uint32_t p) { return alpha(p) == 0u; }

// Rows of the glyph's picture, counted from the line top, that hold body pixels.
struct BodyRows {
    int first = 1 << 20;
    int last = -(1 << 20);
    bool any() const { return last >= first; }
    int count() const { return last - first + 1; }
};

BodyRows bodyRows(const HudFont& f, const Glyph& g) {
    BodyRows rows;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (isBody(at(f.page, g.x + x, g.y + y))) {
                rows.first = std::min(rows.first, g.yoffset + y);
                rows.last = std::max(rows.last, g.yoffset + y);
            }
        }
    }
    return rows;
}

bool bodyInRow(const HudFont& f, const Glyph& g, int lineRow) {
    const int y = lineRow - g.yoffset;
    if (y < 0 || y >= g.height) return false;
    for (int x = 0; x < g.width; ++x) {
        if (isBody(at(f.page, g.x + x, g.y + y))) return true;
    }
    return false;
}

TEST(HudFont, DigitsShareOneAdvanceSoTheClockDoesNotJump) {
    for (const HudFontFile& file : kFonts) {
        SCOPED_TRACE(file.fnt);
        const HudFont f = load(file.fnt);
        ASSERT_GT(f.page.width, 0);
        const Glyph* zero = f.data.glyph(U'0');
        ASSERT_NE(zero, nullptr);
        for (char32_t d = U'0'; d <= U'9'; ++d) {
            const Glyph* g = f.data.glyph(d);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->xadvance, zero->xadvance) << "digit " << static_cast<char>(d);
            for (char32_t next : std::u32string_view(U"0123456789+'")) {
                EXPECT_EQ(f.data.kerning(d, next), 0) << static_cast<char>(d) << static_cast<char>(next);
                EXPECT_EQ(f.data.kerning(next, d), 0) << static_cast<char>(next) << static_cast<char>(d);
            }
        }
        // Every shown minute is as wide as the same number of zeros: right-aligned, the
        // closing mark and the digits before it stay put from one minute to the next.
        BitmapFontData data = f.data;
        data.setScale(1.5f);
        GlyphLayout layout;
        for (int minute = 0; minute < 200; ++minute) {
            const std::string text = std::to_string(minute) + "'";
            layout.setText(data, text);
            const float width = layout.width;
            layout.setText(data, std::string(text.size() - 1, '0') + "'");
            EXPECT_FLOAT_EQ(width, layout.width) << text;
        }
    }
}

TEST(HudFont, CapitalsAreAboutThreePercentOfTheScreenAndShareOneBaseline) {
    std::vector<int> capHeights;
    for (const HudFontFile& file : kFonts) {
        SCOPED_TRACE(file.fnt);
        const HudFont f = load(file.fnt);
        ASSERT_GT(f.page.width, 0);
        const BodyRows h = bodyRows(f, *f.data.glyph(U'H'));
        ASSERT_TRUE(h.any());
        EXPECT_GE(h.count(), 0.025f * file.lines);
        EXPECT_LE(h.count(), 0.035f * file.lines);
        capHeights.push_back(h.count());
        // Flat-topped capitals and the digits stand on one baseline with one height.
        for (char32_t c : std::u32string_view(U"EFHIKLMNTZ14")) {
            const BodyRows rows = bodyRows(f, *f.data.glyph(c));
            EXPECT_EQ(rows.first, h.first) << static_cast<char>(c);
            EXPECT_EQ(rows.last, h.last) << static_cast<char>(c);
        }
        // Lower case: a shorter x-height, ascenders above the capitals, descenders below.
        const BodyRows x = bodyRows(f, *f.data.glyph(U'x'));
        EXPECT_EQ(x.last, h.last);
        EXPECT_LT(x.count(), h.count() * 0.85f);
        EXPECT_LT(bodyRows(f, *f.data.glyph(U'l')).first, h.first);
        EXPECT_GT(bodyRows(f, *f.data.glyph(U'g')).last, h.last);
        EXPECT_GT(bodyRows(f, *f.data.glyph(U'p')).last, h.last);
    }
    ASSERT_EQ(capHeights.size(), 2u);
    EXPECT_NEAR(static_cast<float>(capHeights[1]) / static_cast<float>(capHeights[0]), 1.5f, 0.1f)
        << "the large font is the small one at 1080 / 720";
}

TEST(HudFont, GlyphsAreWhiteBodiesInADarkRingWithClearGapsBetween) {
    for (const HudFontFile& file : kFonts) {
        SCOPED_TRACE(file.fnt);
        const HudFont f = load(file.fnt);
        ASSERT_GT(f.page.width, 0);
        int drawn = 0;
        for (const auto& [id, g] : f.data.glyphs()) {
            if (g.width == 0 || id == U' ' || id == 0xa0) continue;
            ++drawn;
            ASSERT_LE(g.x + g.width, f.page.width);
            ASSERT_LE(g.y + g.height, f.page.height);
            int body = 0;
            int ring = 0;
            for (int y = 0; y < g.height; ++y) {
                for (int x = 0; x < g.width; ++x) {
                    const std::uint32_t p = at(f.page, g.x + x, g.y + y);
                    // Grey between the ring and white, so a tint colours the body only.
                    ASSERT_LE(std::max({red(p), green(p), blue(p)}) - std::min({red(p), green(p), blue(p)}), 12u)
                        << "U+" << std::hex << static_cast<unsigned>(id);
                    if (isOutline(p)) ++ring;
                    if (!isBody(p)) continue;
                    ++body;
                    // The ring closes round the body: nothing clear beside a body pixel,
                    // and the picture's own edge stays clear.
                    ASSERT_TRUE(x > 0 && y > 0 && x < g.width - 1 && y < g.height - 1)
                        << "U+" << std::hex << static_cast<unsigned>(id);
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            EXPECT_FALSE(isClear(at(f.page, g.x + x + dx, g.y + y + dy)))
                                << "U+" << std::hex << static_cast<unsigned>(id);
                        }
                    }
                }
            }
            EXPECT_GT(body, 0) << "U+" << std::hex << static_cast<unsigned>(id);
            EXPECT_GT(ring, 0) << "U+" << std::hex << static_cast<unsigned>(id);
            for (int x = 0; x < g.width; ++x) {
                EXPECT_TRUE(isClear(at(f.page, g.x + x, g.y)) && isClear(at(f.page, g.x + x, g.y + g.height - 1)))
                    << "U+" << std::hex << static_cast<unsigned>(id) << " is cut off";
            }
            // A clear pixel all round, so no neighbour's picture is sampled.
            for (int x = g.x - 1; x <= g.x + g.width; ++x) {
                for (int y : {g.y - 1, g.y + g.height}) {
                    if (x >= 0 && y >= 0 && x < f.page.width && y < f.page.height) {
                        EXPECT_TRUE(isClear(at(f.page, x, y))) << "U+" << std::hex << static_cast<unsigned>(id);
                    }
                }
            }
            for (int y = g.y; y < g.y + g.height; ++y) {
                for (int x : {g.x - 1, g.x + g.width}) {
                    if (x >= 0 && x < f.page.width) {
                        EXPECT_TRUE(isClear(at(f.page, x, y))) << "U+" << std::hex << static_cast<unsigned>(id);
                    }
                }
            }
        }
        // Everything from U+0021 to U+017F but the blank control characters is drawn.
        EXPECT_EQ(drawn, (0x7e - 0x21 + 1) + (0x17f - 0xa1 + 1));
        // Spaces show nothing, but their pictures span their advance, so that a measured
        // text keeps a closing space (the score is laid out in three measured pieces).
        for (char32_t space : {U' ', char32_t{0xa0}}) {
            const Glyph& g = *f.data.glyph(space);
            EXPECT_GT(g.xadvance, 0);
            EXPECT_EQ(g.xoffset, 0);
            EXPECT_EQ(g.width, g.xadvance);
            for (int y = 0; y < g.height; ++y) {
                for (int x = 0; x < g.width; ++x) EXPECT_TRUE(isClear(at(f.page, g.x + x, g.y + y)));
            }
        }
        BitmapFontData data = f.data;
        GlyphLayout separator;
        separator.setText(data, " : ");
        EXPECT_FLOAT_EQ(separator.width,
                        static_cast<float>(2 * data.glyph(U' ')->xadvance + data.glyph(U':')->xadvance));
    }
}

TEST(HudFont, EveryLetterHasItsOwnPicture) {
    const HudFont f = load(MatchView::kHudFont);
    ASSERT_GT(f.page.width, 0);
    auto picture = [&](char32_t id) {
        const Glyph& g = *f.data.glyph(id);
        std::vector<std::uint32_t> p = {static_cast<std::uint32_t>(g.width), static_cast<std::uint32_t>(g.height),
                                        static_cast<std::uint32_t>(g.xoffset), static_cast<std::uint32_t>(g.yoffset)};
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) p.push_back(isBody(at(f.page, g.x + x, g.y + y)) ? 1u : 0u);
        }
        return p;
    };
    std::vector<char32_t> ids;
    for (char32_t c = 0x21; c <= 0x7e; ++c) ids.push_back(c);
    for (char32_t c = 0xa1; c <= 0x17f; ++c) {
        if (c != 0xad && c != 0x110) ids.push_back(c);  // the soft hyphen and Đ look like - and Ð
    }
    std::vector<std::vector<std::uint32_t>> pictures;
    for (char32_t c : ids) {
        ASSERT_NE(f.data.glyph(c), nullptr) << std::hex << static_cast<unsigned>(c);
        pictures.push_back(picture(c));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            EXPECT_NE(pictures[i], pictures[j]) << "U+" << std::hex << static_cast<unsigned>(ids[i]) << " and U+"
                                                << static_cast<unsigned>(ids[j]);
        }
    }
}

TEST(HudFont, AccentsStandClearOfTheirLettersAndOfTheNextLine) {
    for (const HudFontFile& file : kFonts) {
        SCOPED_TRACE(file.fnt);
        const HudFont f = load(file.fnt);
        ASSERT_GT(f.page.width, 0);
        // Marks above, each with a clear row between it and its letter: Łódź, Müller,
        // Ñúñez, Ševčík and their capitals.
        struct Pair {
            char32_t accented;
            char32_t base;
        };
        const Pair above[] = {{0xf3, U'o'},  {0x17a, U'z'}, {0xfc, U'u'},  {0xd1, U'N'},  {0xfa, U'u'},
                              {0xf1, U'n'},  {0x160, U'S'}, {0x10d, U'c'}, {0xed, 0x131}, {0xd3, U'O'},
                              {0x179, U'Z'}, {0xdc, U'U'},  {0xda, U'U'},  {0x10c, U'C'}, {0xcd, U'I'}};
        for (const Pair& p : above) {
            const Glyph* accented = f.data.glyph(p.accented);
            const Glyph* base = f.data.glyph(p.base);
            ASSERT_NE(accented, nullptr);
            ASSERT_NE(base, nullptr);
            const BodyRows a = bodyRows(f, *accented);
            const BodyRows b = bodyRows(f, *base);
            EXPECT_LT(a.first, b.first - 1) << "U+" << std::hex << static_cast<unsigned>(p.accented);
            EXPECT_EQ(a.last, b.last) << "U+" << std::hex << static_cast<unsigned>(p.accented);
            EXPECT_FALSE(bodyInRow(f, *accented, b.first - 1))
                << "U+" << std::hex << static_cast<unsigned>(p.accented);
        }
        // Marks below hang under the baseline.
        for (const Pair& p : {Pair{0xe7, U'c'}, Pair{0x15f, U's'}, Pair{0x105, U'a'}, Pair{0x118, U'E'}}) {
            EXPECT_GT(bodyRows(f, *f.data.glyph(p.accented)).last, bodyRows(f, *f.data.glyph(p.base)).last)
                << "U+" << std::hex << static_cast<unsigned>(p.accented);
        }
        // No picture rises above the line top, and with the match view's raised line
        // height the next line's highest accents stay clear of this line's lowest
        // descenders.
        int highest = 1 << 20;
        int lowest = -(1 << 20);
        for (char32_t c = 0x21; c <= 0x17f; ++c) {
            const Glyph* g = f.data.glyph(c);
            if (!g || g->width == 0 || c == 0xa0) continue;
            EXPECT_GE(g->yoffset, 0) << "U+" << std::hex << static_cast<unsigned>(c) << " rises above the line";
            const BodyRows rows = bodyRows(f, *g);
            highest = std::min(highest, rows.first);
            lowest = std::max(lowest, rows.last);
        }
        const int lineHeight = static_cast<int>(f.data.unscaledLineHeight() + MatchView::kLineHeightRaise);
        EXPECT_GE(lineHeight + highest - lowest - 1, 1) << "rows between a line's descenders and the next line's accents";
    }
}

}  // namespace
}  // namespace tv
