/*
 * Pins down how a team kit is painted onto pixels: a colour map picks one of nine palette entries
 * for each texel, and a shade map darkens or brightens it. Kit colours are 0xAARRGGBB but pixels
 * are 0xAABBGGRR, so red and blue change places on the way. paint() also leaves the kit's colours
 * and the skin tone in a static palette, which the next paint() replaces.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "view/render/KitPainter.h"

namespace tv {
namespace {

// Colours left out are opaque black rather than 0, because a colour with alpha 0 would leave its
// texels unpainted.
TeamKit kit(std::uint32_t c1, std::uint32_t c2 = 0xff000000u, std::uint32_t c3 = 0xff000000u,
            std::uint32_t c4 = 0xff000000u, std::uint32_t c5 = 0xff000000u) {
    TeamKit k;
    k.colours = {c1, c2, c3, c4, c5};
    return k;
}

struct PaintCase {
    const char* name;
    std::uint8_t index;
    std::uint8_t shade;
    bool blackSkin;
    std::uint32_t expected;  // 0xAABBGGRR as written into the pixels
};

class KitPainterCases : public ::testing::TestWithParam<PaintCase> {};

TEST_P(KitPainterCases, PaintsOneTexel) {
    const PaintCase& c = GetParam();
    // kit colour 1 has every channel distinct, so a swapped byte order shows; colour 2 is
    // see-through; colour 3 has a zero channel.
    TeamKit k = kit(0xff336699u, 0x00ffffffu, 0xffff0080u, 0xff102030u, 0x80406080u);
    std::vector<std::uint8_t> colours{c.index};
    std::vector<std::uint8_t> blends{c.shade};
    // No row expects this value from painting, so finding it again proves that the texel was
    // skipped.
    std::vector<std::uint32_t> pixels{0x12345678u};
    KitPainter painter;
    painter.paint(colours, blends, 1, 1, k, pixels, c.blackSkin);
    EXPECT_EQ(pixels[0], c.expected) << c.name << std::hex << " got 0x" << pixels[0];
}

// Shade 64 takes the channels 51, 102 and 153 to 25, 51 and 76: half, rounded down. Above 128,
// black rises by twice the excess: shade 200 gives (200 - 128) * 2 = 144, which is 0x90. The tests
// are named by row number because gtest does not accept spaces or punctuation in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Table, KitPainterCases,
    ::testing::Values(
        PaintCase{"neutral shade keeps the colour, bytes r g b a", 1, 128, false, 0xff996633u},
        PaintCase{"shade 0 is black with the palette alpha", 1, 0, false, 0xff000000u},
        PaintCase{"shade 255 is white, a zero channel becomes 254", 3, 255, false, 0xfffffeffu},
        PaintCase{"shade 64 halves", 1, 64, false, 0xff4c3319u},
        PaintCase{"shade 192 brightens", 1, 192, false, 0xffcdb39au},
        PaintCase{"index 0 leaves the texel alone", 0, 128, false, 0x12345678u},
        PaintCase{"a see-through kit colour leaves the texel alone", 2, 128, false, 0x12345678u},
        PaintCase{"colour 5 keeps its own alpha", 5, 128, false, 0x80806040u},
        PaintCase{"skin tone without black skin", 6, 128, false, 0xffc4d2f4u},
        PaintCase{"black skin for the detail pass", 6, 128, true, 0xff000000u},
        PaintCase{"black brightened by shade 200", 7, 200, false, 0xff909090u},
        PaintCase{"index 8 is light grey", 8, 128, false, 0xffccccccu}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::to_string(info.index); });

TEST(KitPainter, ShadeRuleEdges) {
    EXPECT_EQ(KitPainter::shadeChannel(200, 128), 200u);
    EXPECT_EQ(KitPainter::shadeChannel(200, 0), 0u);
    // Zero stops at (255 - 128) * 2 = 254, while a channel of 1 already reaches 255.
    EXPECT_EQ(KitPainter::shadeChannel(0, 255), 254u);
    EXPECT_EQ(KitPainter::shadeChannel(1, 255), 255u);
    EXPECT_EQ(KitPainter::shadeChannel(255, 129), 255u);
}

TEST(KitPainter, StoresKitInSharedPalette) {
    // Index 0 everywhere means no texel is painted, so one array can serve as both maps and the
    // palette is the only thing that changes.
    std::vector<std::uint8_t> maps(4, 0);
    std::vector<std::uint32_t> pixels(4, 0);
    KitPainter painter;
    painter.paint(maps, maps, 2, 2, kit(0xff010203u, 0xff040506u, 0xff070809u, 0xff0a0b0cu, 0xff0d0e0fu), pixels, true);
    // This is a copy, so the skin entry has to be read afresh after the second paint(). Entries
    // keep the kit's own byte order.
    std::array<std::uint32_t, 9> palette = KitPainter::palette();
    EXPECT_EQ(palette[0], 0u);
    EXPECT_EQ(palette[1], 0xff010203u);
    EXPECT_EQ(palette[5], 0xff0d0e0fu);
    EXPECT_EQ(palette[6], 0xff000000u);
    EXPECT_EQ(palette[7], 0xff000000u);
    EXPECT_EQ(palette[8], 0xffccccccu);
    painter.paint(maps, maps, 2, 2, kit(0xff010203u), pixels, false);
    EXPECT_EQ(KitPainter::palette()[6], KitPainter::kSkinTone);
    EXPECT_EQ(pixels, std::vector<std::uint32_t>(4, 0u));  // all transparent: nothing written
}

TEST(KitPainter, PaintsRowByRow) {
    // A 3 x 2 map: the texel index is the position in the pixel array.
    std::vector<std::uint8_t> colours{1, 0, 3, 0, 8, 1};
    std::vector<std::uint8_t> blends(6, 128);
    std::vector<std::uint32_t> pixels(6, 0);
    KitPainter painter;
    // Red 0xffff0000 lands as 0xff0000ff and blue the other way round. Texel 5 is row 1, column 2:
    // 1 * 3 + 2.
    painter.paint(colours, blends, 3, 2, kit(0xffff0000u, 0, 0xff0000ffu), pixels, false);
    EXPECT_EQ(pixels[0], 0xff0000ffu);
    EXPECT_EQ(pixels[1], 0u);
    EXPECT_EQ(pixels[2], 0xffff0000u);
    EXPECT_EQ(pixels[4], 0xffccccccu);
    EXPECT_EQ(pixels[5], 0xff0000ffu);
}

TEST(KitPainter, RefusesBadInput) {
    KitPainter painter;
    // Index 9 is one past the last palette entry, 8.
    std::vector<std::uint8_t> colours{1, 9};
    std::vector<std::uint8_t> blends(2, 128);
    std::vector<std::uint32_t> pixels(2, 0);
    EXPECT_THROW(painter.paint(colours, blends, 2, 1, kit(0xffffffffu), pixels, false), std::out_of_range);
    std::vector<std::uint8_t> shortMap(1, 1);
    EXPECT_THROW(painter.paint(shortMap, blends, 2, 1, kit(0xffffffffu), pixels, false), std::invalid_argument);
    std::vector<std::uint32_t> shortPixels(1, 0);
    // Made valid again, so that the calls below can fail only on their sizes; an out_of_range from
    // index 9 would not satisfy invalid_argument.
    colours[1] = 1;
    EXPECT_THROW(painter.paint(colours, blends, 2, 1, kit(0xffffffffu), shortPixels, false), std::invalid_argument);
    EXPECT_THROW(painter.paint(colours, blends, -1, 1, kit(0xffffffffu), pixels, false), std::invalid_argument);
}

}  // namespace
}  // namespace tv
