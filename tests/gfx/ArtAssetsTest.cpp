/*
 * Checks the shipped art and fonts as data, without drawing a frame: each test reads files below
 * the assets folder, decodes them with the game's own readers and compares sizes, regions and
 * texels. The helpers record a failed read or decode and return an empty value, so a test goes on
 * until an ASSERT stops it. Sprite sheets are taken as 512 x 512 grids of 64-pixel cells, eight to
 * a row, so a frame's id alone gives its place. Kit maps and the detail sheet share that grid and
 * are compared texel by texel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/support/FileIO.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/Texture.h"
#include "view/render/KitPainter.h"

namespace tv {
namespace {

// The names used in the tests are relative to this folder.
const std::filesystem::path kAssets = TORVANTA_ASSETS_DIR;

// A file that cannot be read fails the test without ending it, and the caller gets no bytes.
std::vector<std::uint8_t> bytes(const std::string& name) {
    std::string error;
    auto data = readFileBytes(kAssets / name, &error);
    EXPECT_TRUE(data.has_value()) << name << ": " << error;
    return data.value_or(std::vector<std::uint8_t>{});
}

// Reports a failed decode under the asset's name, which the decoder's own error need not contain,
// then returns a default Pixmap.
Pixmap image(const std::string& name) {
    std::string error;
    auto decoded = decodeImage(bytes(name), &error);
    EXPECT_TRUE(decoded.has_value()) << name << ": " << error;
    return decoded.value_or(Pixmap{});
}

TEST(ArtAssets, EveryPictureTheMatchViewLoadsIsAReadablePng) {
    std::vector<std::string> names = {
        "gfx/player_individualization.png", "gfx/player_hair.png", "gfx/goalie.png", "gfx/spritesA.png",
        "gfx/ball_texture.png", "gfx/net.png", "gfx/on_screen_controller.png", "gfx/icon16.png",
        "gfx/icon32.png", "gfx/icon128.png", "com/kelvarn/torvanta/icon16.png", "com/kelvarn/torvanta/icon32.png",
        "com/kelvarn/torvanta/icon128.png", "fonts/ingame.png", "fonts/ingame1080.png", "data/fonts/menu.png"};
    // Four surfaces with four files each add sixteen names; a new surface needs the whole set.
    for (const char* surface : {"normal", "wet", "muddy", "plastic"}) {
        for (const char* file : {"pitch", "pitchShading", "dirt", "lines"}) {
            names.push_back(std::string("gfx/pitches/") + surface + "/" + file + ".png");
        }
    }
    for (const std::string& name : names) {
        Pixmap picture = image(name);
        EXPECT_GT(picture.width, 0) << name;
        EXPECT_GT(picture.height, 0) << name;
    }
    // The sizes in these three names are promises: the general check above would accept an icon of
    // any size.
    EXPECT_EQ(image("gfx/icon16.png").width, 16);
    EXPECT_EQ(image("gfx/icon32.png").width, 32);
    EXPECT_EQ(image("gfx/icon128.png").width, 128);
}

// Pairs a region list with its sheet, so one loop can check both kinds of player.
struct RegionFile {
    const char* json;
    const char* picture;  // the sheet the regions cut
    // Frames that must be present. The list is a minimum: the file may hold other ids, as long as
    // they stay within 0..63.
    std::vector<int> ids;
};

// Whether any texel of the rectangle is drawn (colour index or alpha above 0).
bool anyDrawn(const Pixmap& sheet, int x, int y, int w, int h) {
    // Rows above the sheet are skipped, since a rectangle may start at y -1. An empty rectangle
    // has no texel to look at and gives false.
    for (int py = std::max(y, 0); py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            // Pixmap keeps alpha in the lowest byte of a pixel, unlike the painted kit further
            // down, which has it in the highest.
            if ((sheet.pixel(px, py) & 0xffu) != 0) return true;
        }
    }
    return false;
}

TEST(ArtAssets, SpriteRegionsArePresentAndInsideTheirSheets) {
    std::vector<int> outfield;
    for (int id = 0; id <= 18; ++id) outfield.push_back(id);
    // The goalkeeper's ids have gaps: 8 is not required, and 60 stands alone in the last row.
    std::vector<int> goalie{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 60};
    const RegionFile files[] = {{"data/players.json", "gfx/player_individualization.png", outfield},
                                {"data/goalie.json", "gfx/goalie.png", goalie}};
    for (const RegionFile& file : files) {
        std::vector<std::uint8_t> text = bytes(file.json);
        nlohmann::json json = nlohmann::json::parse(text.begin(), text.end());
        ASSERT_TRUE(json.contains("regions")) << file.json;
        Pixmap sheet = image(file.picture);
        // The cell arithmetic below needs exactly this size: 512 / 64 gives eight columns and
        // eight rows, hence ids 0..63.
        ASSERT_EQ(sheet.width, 512);
        ASSERT_EQ(sheet.height, 512);
        // Begun afresh for each file, because both sheets number their frames from 0.
        std::set<int> seen;
        for (const nlohmann::json& region : json["regions"]) {
            int id = std::stoi(region.at("id").get<std::string>());
            int x = region.at("x").get<int>(), y = region.at("y").get<int>();
            int w = region.at("w").get<int>(), h = region.at("h").get<int>();
            // The hotspot counts from the region's own corner, not the sheet's, so it is compared
            // with w and h alone.
            int hx = region.at("hotspot").at("x").get<int>(), hy = region.at("hotspot").at("y").get<int>();
            EXPECT_TRUE(seen.insert(id).second) << file.json << ": id " << id << " twice";
            EXPECT_GE(id, 0);
            EXPECT_LE(id, 63);
            EXPECT_GE(x, 0);
            // A region may begin one row above the sheet; its lower edge must still lie inside.
            EXPECT_GE(y, -1);
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            EXPECT_LE(x + w, sheet.width) << file.json << " id " << id;
            EXPECT_LE(y + h, sheet.height) << file.json << " id " << id;
            EXPECT_TRUE(hx >= 0 && hx < w && hy >= 0 && hy < h) << file.json << " id " << id;
        }
        for (int id : file.ids) EXPECT_TRUE(seen.count(id)) << file.json << " lacks frame " << id;
    }
    // Every goalkeeper frame has a picture in its cell.
    Pixmap keeper = image("gfx/goalie.png");
    // Looks at the cell computed from the id, not at the region in the JSON. Frame 60 is column 4,
    // row 7, so its cell starts at 256, 448.
    for (int id : goalie) EXPECT_TRUE(anyDrawn(keeper, (id % 8) * 64, (id / 8) * 64, 64, 64)) << "goalie " << id;

    Pixmap markers = image("gfx/spritesA.png");
    for (auto [x, y] : std::array<std::pair<int, int>, 3>{{{0, 0}, {0, 64}, {196, 64}}}) {
        EXPECT_LE(x + 64, markers.width);
        EXPECT_LE(y + 64, markers.height);
        EXPECT_TRUE(anyDrawn(markers, x, y, 64, 64)) << "spritesA region at " << x << ", " << y;
    }
}

TEST(ArtAssets, KitMapsPaintEveryOutfieldFrame) {
    std::vector<std::uint8_t> colors = bytes("gfx/players.colors");
    std::vector<std::uint8_t> blends = bytes("gfx/players.blends");
    // One byte per texel, 512 x 512. These must be ASSERTs, because the loops below index both the
    // map and the painted pixels by the same texel number.
    ASSERT_EQ(colors.size(), 262144u);
    ASSERT_EQ(blends.size(), 262144u);
    // This bound also keeps the index into the nine flags of "used" in range.
    for (std::size_t i = 0; i < colors.size(); ++i) ASSERT_LE(colors[i], 8) << "texel " << i;
    TeamKit kit;
    kit.colours = {0xffd42a2au, 0xffffffffu, 0xff202020u, 0xffd42a2au, 0xffffffffu};
    // Starts fully transparent, so a texel the painter leaves alone counts as empty.
    std::vector<std::uint32_t> pixels(512 * 512, 0);
    KitPainter().paint(colors, blends, 512, 512, kit, pixels, true);
    std::array<bool, 9> used{};
    for (int id = 0; id <= 18; ++id) {
        int opaque = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Cell origin plus the offset within it, in row order. For id 10 (row 1, column 2)
                // the first texel is 64 * 512 + 128 = 32896.
                std::size_t i = static_cast<std::size_t>(((id / 8) * 64 + y) * 512 + (id % 8) * 64 + x);
                // The kit colours carry alpha in the top byte; any value above 0 counts.
                if (pixels[i] >> 24) ++opaque;
                used[colors[i]] = true;
            }
        }
        // A low bar, 60 of a cell's 4096 texels: it catches a blank or misplaced frame, not a
        // badly drawn one.
        EXPECT_GT(opaque, 60) << "frame " << id << " is nearly empty";
        // Nothing may touch the cell's edge, or it bleeds into the neighbour when filtered.
        for (int k = 0; k < 64; ++k) {
            auto at = [&](int x, int y) { return colors[static_cast<std::size_t>(((id / 8) * 64 + y) * 512 + (id % 8) * 64 + x)]; };
            // Index 0 means nothing drawn, so the four edges joined by OR give 0 only when all of
            // them are empty.
            EXPECT_EQ(at(k, 0) | at(k, 63) | at(0, k) | at(63, k), 0) << "frame " << id;
        }
    }
    // Gathered over all frames together: a single frame need not use every index. Index 8 is
    // allowed above but not demanded here.
    for (int index = 1; index <= 7; ++index) EXPECT_TRUE(used[static_cast<std::size_t>(index)]) << "palette " << index;

    // The detail map marks hair (red) and skin (green) only where the kit map draws.
    Pixmap detail = image("gfx/player_individualization.png");
    // Checked in one direction only: a kit texel without detail is fine, while a detail texel
    // without kit would mark a place where no player is drawn.
    for (int i = 0; i < 512 * 512; ++i) {
        std::uint32_t p = detail.pixel(i % 512, i / 512);
        if ((p & 0xffu) != 0) {
            ASSERT_NE(colors[static_cast<std::size_t>(i)], 0) << "texel " << i;
        }
    }
}

// The .fnt is text, so its bytes are viewed as characters without a copy. A parse failure is
// recorded and gives a default font.
BitmapFontData font(const std::string& name) {
    std::vector<std::uint8_t> text = bytes(name);
    std::string error;
    auto data = BitmapFontData::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), name,
                                      &error);
    EXPECT_TRUE(data.has_value()) << error;
    return data.value_or(BitmapFontData{});
}

TEST(ArtAssets, FontsCoverLatinAndTheGameSymbols) {
    struct FontFile {
        const char* fnt;
        const char* folder;
        bool symbols;
    };
    for (const FontFile& f : {FontFile{"fonts/ingame.fnt", "fonts/", false},
                              FontFile{"fonts/ingame1080.fnt", "fonts/", false},
                              FontFile{"data/fonts/menu.fnt", "data/fonts/", true}}) {
        BitmapFontData data = font(f.fnt);
        // Must stop the test on failure, since the next line takes page 0. The page's name is
        // relative to the font's own folder.
        ASSERT_EQ(data.pages().size(), 1u) << f.fnt;
        Pixmap page = image(std::string(f.folder) + data.pages()[0]);
        EXPECT_EQ(page.width, data.scaleW());
        EXPECT_EQ(page.height, data.scaleH());
        // The range has no holes: the control codes 0x7f..0x9f need a glyph entry as well as the
        // letters up to the end of Latin Extended-A.
        for (char32_t c = 0x20; c <= 0x17f; ++c) {
            EXPECT_TRUE(data.hasGlyph(c)) << f.fnt << " lacks U+" << std::hex << static_cast<unsigned>(c);
        }
        for (const auto& [id, g] : data.glyphs()) {
            EXPECT_LE(g.x + g.width, page.width) << f.fnt << " glyph " << static_cast<unsigned>(id);
            EXPECT_LE(g.y + g.height, page.height) << f.fnt << " glyph " << static_cast<unsigned>(id);
        }
        // Only a sample is checked for ink, because a glyph such as the space rightly draws
        // nothing.
        for (char32_t c : std::u32string_view(U"0123456789AZaz")) {
            const Glyph* g = data.glyph(c);
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(anyDrawn(page, g->x, g->y, g->width, g->height)) << f.fnt << " draws no " << static_cast<char>(c);
        }
        // Otherwise capitals on neighbouring lines would touch or overlap.
        EXPECT_GT(data.lineHeight(), data.capHeight());
        // The symbols are required of the menu font alone.
        if (!f.symbols) continue;
        for (char32_t c : {0xe101, 0xe102, 0xe103, 0xe104, 0xe10a, 0xe10b, 0xe10c, 0xe10d, 0xe10e, 0xe10f, 0x2264, 0x2265}) {
            const Glyph* g = data.glyph(c);
            ASSERT_NE(g, nullptr) << f.fnt << " lacks U+" << std::hex << static_cast<unsigned>(c);
            EXPECT_TRUE(anyDrawn(page, g->x, g->y, g->width, g->height)) << std::hex << static_cast<unsigned>(c);
        }
        // The glyphs used from here on were all proved present by the loop above, so they are read
        // without a null check. Both stars share one size, so swapping one for the other moves
        // nothing.
        for (char32_t star : {0xe10a, 0xe10b}) {
            EXPECT_EQ(data.glyph(star)->width, 28);
            EXPECT_EQ(data.glyph(star)->height, 27);
            EXPECT_EQ(data.glyph(star)->xadvance, 30);
        }
        // The kit layers stack: one box for all four.
        for (char32_t layer : {0xe10d, 0xe10e, 0xe10f}) {
            // Offsets and advance decide where a layer lands and where the next glyph starts; if
            // one differed, the layers would slip apart.
            EXPECT_EQ(data.glyph(layer)->xoffset, data.glyph(0xe10c)->xoffset);
            EXPECT_EQ(data.glyph(layer)->yoffset, data.glyph(0xe10c)->yoffset);
            EXPECT_EQ(data.glyph(layer)->xadvance, data.glyph(0xe10c)->xadvance);
        }
        // Equal advances keep the text after the sign in place when one replaces the other.
        EXPECT_EQ(data.glyph(0x2264)->xadvance, data.glyph(0x2265)->xadvance);
    }
}

}  // namespace
}  // namespace tv
