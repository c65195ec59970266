// The generated menu skin: its three files in the format the UI toolkit reads, every region
// on the page, every style naming entries that exist, the menus' pictures and the menu font's
// bullet, pad-button and gamepad glyphs.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/support/FileIO.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/Texture.h"

namespace tv {
namespace {

using Json = nlohmann::json;

// The build has to define this macro. The paths below are all built on it, so moving the assets
// means changing that one definition.
const std::filesystem::path kAssets = TORVANTA_ASSETS_DIR;

// EXPECT rather than ASSERT here and in the helpers below, because gtest's ASSERT macros only
// compile in functions returning void. An unreadable file therefore records a failure and yields
// an empty string, and the calling test carries on.
std::string text(const std::filesystem::path& path) {
    std::string error;
    auto data = readFileBytes(path, &error);
    EXPECT_TRUE(data.has_value()) << path << ": " << error;
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// The third argument turns off parse exceptions, so bad text comes back as a discarded value. It
// is swapped for an empty object, on which contains(), value() and items() still work. A missing
// file reports twice: once as unreadable and once as not JSON, since an empty string does not
// parse.
Json json(const std::filesystem::path& path) {
    Json parsed = Json::parse(text(path), nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << path << " is not JSON";
    return parsed.is_discarded() ? Json::object() : parsed;
}

// Follows the same pattern: a failed read is passed on as zero bytes to decode, and a failed
// decode ends in a default Pixmap. Callers that loop over the texels check the size first with an
// ASSERT.
Pixmap image(const std::filesystem::path& path) {
    std::string error;
    auto data = readFileBytes(path, &error);
    EXPECT_TRUE(data.has_value()) << path << ": " << error;
    auto decoded = decodeImage(data.value_or(std::vector<std::uint8_t>{}), &error);
    EXPECT_TRUE(decoded.has_value()) << path << ": " << error;
    return decoded.value_or(Pixmap{});
}

struct Texel {
    int r, g, b, a;
};

// Unpacks red from the top byte down to alpha in the lowest: 0xff804020 becomes r 255, g 128, b
// 64, a 32. The channels are signed ints so that the differences and doublings in the tests cannot
// wrap around.
Texel texel(const Pixmap& p, int x, int y) {
    std::uint32_t v = p.pixel(x, y);
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

// Rec. 709 weights, which add up to 1, so the result runs from 0 to 1; a grey of 64 gives about
// 0.25. They are applied to the stored values with no gamma step, and alpha is ignored, so opacity
// needs its own check.
float luminance(const Texel& t) { return (0.2126f * t.r + 0.7152f * t.g + 0.0722f * t.b) / 255.f; }

// In page texels, with x + width and y + height lying one past the last texel. The zero defaults
// matter: a region whose width or height could not be read stays at 0 and also fails the size
// check.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The atlas as the agreed format has it; a field of the wrong kind fails the test, naming it.
struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;
    // Keyed by region name and present only for nine-patches. The first two numbers are insets
    // across the width, the last two across the height.
    std::map<std::string, std::vector<int>> splits;
    std::map<std::string, std::vector<int>> pads;
};

// Reads the four numbers of a split or pad. An entry of the wrong kind is reported and stored as
// 0, so the ones after it keep their index; a value that is not an array gives an empty vector.
std::vector<int> sides(const Json& value, const std::string& what) {
    std::vector<int> out;
    EXPECT_TRUE(value.is_array() && value.size() == 4) << what << " is not four numbers";
    if (!value.is_array()) return out;
    for (const Json& v : value) {
        // The kind is tested before get<int>(), which would throw on a string and end the test
        // without naming the region.
        EXPECT_TRUE(v.is_number_integer() && v.get<int>() >= 0) << what << " holds " << v.dump();
        out.push_back(v.is_number_integer() ? v.get<int>() : 0);
    }
    return out;
}

Atlas readAtlas() {
    Json file = json(kAssets / "data/uiskin.atlas");
    Atlas atlas;
    EXPECT_TRUE(file.is_object());
    EXPECT_TRUE(file.contains("page") && file["page"].is_string());
    EXPECT_TRUE(file.contains("regions") && file["regions"].is_object());
    // The json object is not const, so file["page"] on a missing key would insert a null. That is
    // why contains() comes first in each condition. Returning early leaves the page name empty,
    // which stops the atlas test at its first ASSERT.
    if (!file.contains("page") || !file["page"].is_string() || !file.contains("regions")) return atlas;
    atlas.page = file["page"].get<std::string>();
    for (const auto& [name, entry] : file["regions"].items()) {
        const std::set<std::string> allowed = {"x", "y", "width", "height", "split", "pad"};
        // Catches misspelt keys: "splits" instead of "split" would otherwise pass as a plain
        // region with no insets.
        for (const auto& [key, value] : entry.items()) EXPECT_TRUE(allowed.count(key)) << name << " has " << key;
        Rect r;
        // Each key is paired with a pointer to the Rect field it fills, so copying the pair in the
        // loop still writes into r. Only the first element spells out std::pair; the list's type
        // is deduced from it and the others convert.
        for (auto [key, field] : {std::pair{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}) {
            bool present = entry.contains(key) && entry[key].is_number_integer();
            EXPECT_TRUE(present) << name << "." << key;
            if (present) *field = entry[key].get<int>();
        }
        atlas.regions[name] = r;
        if (entry.contains("split")) atlas.splits[name] = sides(entry["split"], name + ".split");
        if (entry.contains("pad")) atlas.pads[name] = sides(entry["pad"], name + ".pad");
    }
    return atlas;
}

TEST(SkinAssets, TheAtlasRegionsLieOnThePageAndTheirSplitsFit) {
    Atlas atlas = readAtlas();
    ASSERT_EQ(atlas.page, "uiskin.png");
    Pixmap page = image(kAssets / "data" / atlas.page);
    ASSERT_GT(page.width, 0);

    // The far edges may touch the page's edge: on a page 1024 wide, a region at x 1000 with width
    // 24 fits, and one of width 25 fails.
    for (const auto& [name, r] : atlas.regions) {
        EXPECT_GT(r.width, 0) << name;
        EXPECT_GT(r.height, 0) << name;
        EXPECT_GE(r.x, 0) << name;
        EXPECT_GE(r.y, 0) << name;
        EXPECT_LE(r.x + r.width, page.width) << name;
        EXPECT_LE(r.y + r.height, page.height) << name;
    }
    for (const auto& [name, s] : atlas.splits) {
        // Splits are only stored for names that also have a region, so this lookup adds no empty
        // entry. The comparison below is strict: insets of 10 and 10 need a width of at least 21.
        const Rect& r = atlas.regions[name];
        // A stretchable middle must be left in both directions.
        EXPECT_LT(s[0] + s[1], r.width) << name << " split";
        EXPECT_LT(s[2] + s[3], r.height) << name << " split";
    }
    for (const auto& [name, p] : atlas.pads) EXPECT_TRUE(atlas.splits.count(name)) << name << " pads no nine-patch";

    const std::set<std::string> ninePatches = {"default-rect", "default-scroll", "default-round-large", "default-btn",
                                               "header-bg",    "highlight-bg",   "alternate-bg"};
    for (const char* name : {"white", "optionsButton", "black", "logo", "ingame-menu-background", "default-rect",
                             "default-scroll", "default-round-large", "default-btn", "header-bg", "highlight-bg",
                             "alternate-bg"}) {
        ASSERT_TRUE(atlas.regions.count(name)) << "no region " << name;
        // Compares both ways: a listed nine-patch without a split fails, and so does a plain
        // picture that has gained one. A new nine-patch among these names must be added to the set
        // too.
        EXPECT_EQ(atlas.splits.count(name) == 1, ninePatches.count(name) == 1) << name;
    }

    // The 1 x 1 regions are drawn stretched and tinted: their colour must hold up to two
    // texels around them too, or linear filtering brings in a neighbour.
    struct Solid {
        const char* name;
        Texel colour;
    };
    for (const Solid& s : {Solid{"white", {255, 255, 255, 255}}, Solid{"optionsButton", {255, 255, 255, 255}},
                           Solid{"black", {0, 0, 0, 255}}}) {
        const Rect& r = atlas.regions[s.name];
        EXPECT_EQ(r.width, 1) << s.name;
        EXPECT_EQ(r.height, 1) << s.name;
        // Covers the 5 x 5 block centred on the single texel, 25 exact matches in all. The packed
        // region therefore needs a margin of two texels on each side, although the atlas lists it
        // as 1 x 1.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                Texel t = texel(page, r.x + dx, r.y + dy);
                EXPECT_TRUE(t.r == s.colour.r && t.g == s.colour.g && t.b == s.colour.b && t.a == s.colour.a)
                    << s.name << " at offset " << dx << ", " << dy;
            }
        }
    }

    const Rect& shade = atlas.regions["ingame-menu-background"];
    // One texel stands for the whole shade. Its alpha must lie between 101 and 249, and since
    // luminance() ignores alpha, the colour itself has to be dark as well.
    Texel dim = texel(page, shade.x, shade.y);
    EXPECT_GT(dim.a, 100) << "the frozen match must be dimmed";
    EXPECT_LT(dim.a, 250) << "the frozen match must show through";
    EXPECT_LT(luminance(dim), 0.15f);

    // The logo: wider than tall, white letters on transparency.
    const Rect& logo = atlas.regions["logo"];
    EXPECT_GT(logo.width, 3 * logo.height);
    // Smoothed letter edges count as neither white nor clear, so the two shares need not add up to
    // the whole. A logo of 300 x 90 has 27000 texels and needs more than 2700 white and more than
    // 9000 clear.
    int whiteTexels = 0, clearTexels = 0;
    for (int y = logo.y; y < logo.y + logo.height; ++y) {
        for (int x = logo.x; x < logo.x + logo.width; ++x) {
            Texel t = texel(page, x, y);
            if (t.a == 255 && t.r > 240 && t.g > 240 && t.b > 240) ++whiteTexels;
            if (t.a == 0) ++clearTexels;
        }
    }
    EXPECT_GT(whiteTexels, logo.width * logo.height / 10);
    EXPECT_GT(clearTexels, logo.width * logo.height / 3);
}

// A style field naming something: which section of the skin it must be found in.
enum class Ref { Font, Colour, Drawable };

TEST(SkinAssets, EveryStyleNamesEntriesThatExist) {
    Json skin = json(kAssets / "data/uiskin.json");
    ASSERT_TRUE(skin.is_object());
    ASSERT_TRUE(skin.contains("atlas") && skin["atlas"].is_string());
    EXPECT_TRUE(std::filesystem::exists(kAssets / "data" / skin["atlas"].get<std::string>()));
    Atlas atlas = readAtlas();

    const std::set<std::string> sections = {"atlas",          "colors",          "fonts",          "tinted",
                                            "LabelStyle",     "TextButtonStyle", "ScrollPaneStyle", "OptionsBoxStyle"};
    for (const auto& [key, value] : skin.items()) EXPECT_TRUE(sections.count(key)) << "unknown section " << key;

    // Four entries plus the presence of r, g, b and a means there is no room for an extra key. On
    // a const json, operator[] requires the key to exist, so contains() has to stay ahead of the
    // lookups.
    auto isColour = [](const Json& c) {
        if (!c.is_object() || c.size() != 4) return false;
        for (const char* k : {"r", "g", "b", "a"}) {
            if (!c.contains(k) || !c[k].is_number() || c[k].get<double>() < 0.0 || c[k].get<double>() > 1.0) return false;
        }
        return true;
    };
    // A missing section turns into an empty object, so the failure shows up as a named missing
    // colour. The copy is const, which keeps lookups from inserting entries.
    const Json colours = skin.value("colors", Json::object());
    struct Expected {
        const char* name;
        double r, g, b;
    };
    for (const Expected& e : {Expected{"white", 1, 1, 1}, Expected{"black", 0, 0, 0},
                              Expected{"dark-gray", 0.25, 0.25, 0.25}, Expected{"light-gray", 0.75, 0.75, 0.75}}) {
        ASSERT_TRUE(colours.contains(e.name)) << "no colour " << e.name;
        const Json& c = colours[e.name];
        ASSERT_TRUE(isColour(c)) << e.name;
        EXPECT_DOUBLE_EQ(c["r"].get<double>(), e.r) << e.name;
        EXPECT_DOUBLE_EQ(c["g"].get<double>(), e.g) << e.name;
        EXPECT_DOUBLE_EQ(c["b"].get<double>(), e.b) << e.name;
        EXPECT_DOUBLE_EQ(c["a"].get<double>(), 1.0) << e.name;
    }
    for (const auto& [name, c] : colours.items()) EXPECT_TRUE(isColour(c)) << "colour " << name;

    const Json fonts = skin.value("fonts", Json::object());
    ASSERT_TRUE(fonts.contains("default-font"));
    EXPECT_EQ(fonts["default-font"].value("file", ""), "fonts/menu.fnt");
    for (const auto& [name, f] : fonts.items()) {
        ASSERT_TRUE(f.contains("file") && f["file"].is_string()) << "font " << name;
        // Font paths are relative to the data directory, where the skin file itself lies, and not
        // to the assets root.
        EXPECT_TRUE(std::filesystem::exists(kAssets / "data" / f["file"].get<std::string>())) << "font " << name;
    }

    const Json tinted = skin.value("tinted", Json::object());
    for (const auto& [name, t] : tinted.items()) {
        // The base must be a region of the atlas; a tinted entry built on another tinted entry
        // fails here.
        EXPECT_TRUE(atlas.regions.count(t.value("drawable", ""))) << "tinted " << name;
        // The colour may be a name from the colours section or an object written in place. If it
        // is absent this is null, which isColour() rejects.
        const Json colour = t.value("color", Json());
        EXPECT_TRUE(colour.is_string() ? colours.contains(colour.get<std::string>()) : isColour(colour))
            << "tinted " << name;
    }

    // Only a colour may be given as an object; fonts and drawables have to be names. A drawable
    // name is looked up among both the atlas regions and the tinted entries.
    auto resolves = [&](Ref kind, const Json& value) {
        if (kind == Ref::Colour && value.is_object()) return isColour(value);
        if (!value.is_string()) return false;
        const std::string name = value.get<std::string>();
        switch (kind) {
            case Ref::Font: return fonts.contains(name);
            case Ref::Colour: return colours.contains(name);
            case Ref::Drawable: return atlas.regions.count(name) == 1 || tinted.contains(name);
        }
        return false;
    };
    const std::map<std::string, std::map<std::string, Ref>> fields = {
        {"LabelStyle", {{"font", Ref::Font}, {"fontColor", Ref::Colour}, {"background", Ref::Drawable}}},
        {"TextButtonStyle",
         {{"font", Ref::Font}, {"fontColor", Ref::Colour}, {"downFontColor", Ref::Colour},
          {"overFontColor", Ref::Colour}, {"disabledFontColor", Ref::Colour}, {"up", Ref::Drawable},
          {"down", Ref::Drawable}, {"over", Ref::Drawable}, {"disabled", Ref::Drawable}}},
        {"ScrollPaneStyle",
         {{"background", Ref::Drawable}, {"hScroll", Ref::Drawable}, {"hScrollKnob", Ref::Drawable},
          {"vScroll", Ref::Drawable}, {"vScrollKnob", Ref::Drawable}}},
        {"OptionsBoxStyle", {{"font", Ref::Font}, {"fontColor", Ref::Colour}, {"background", Ref::Drawable}}}};
    for (const auto& [type, known] : fields) {
        const Json section = skin.value(type, Json::object());
        for (const auto& [style, entry] : section.items()) {
            ASSERT_TRUE(entry.is_object()) << type << " " << style;
            for (const auto& [key, value] : entry.items()) {
                auto field = known.find(key);
                // Must be an ASSERT: the next line dereferences the iterator, which is not allowed
                // at end(). A style field added to the skin has to be entered in the table above
                // with its kind.
                ASSERT_NE(field, known.end()) << type << " " << style << " has unknown field " << key;
                EXPECT_TRUE(resolves(field->second, value)) << type << " " << style << "." << key << " = " << value;
            }
            // Scroll panes have no font field in the table, so they are exempt; the other three
            // types must name one.
            if (type != "ScrollPaneStyle") {
                EXPECT_TRUE(entry.contains("font")) << type << " " << style;
            }
        }
    }

    // The styles the menus look up, with the values their widgets depend on. Absent fields
    // are absent on purpose (a TextButtonStyle "default" with drawables would box the footer).
    struct Style {
        const char* type;
        const char* name;
        Json fields;
    };
    // nlohmann turns a braced list whose elements are all pairs starting with a string into an
    // object, so each third member here is a JSON object and not an array.
    const std::vector<Style> styles = {
        {"LabelStyle", "default", {{"font", "default-font"}, {"fontColor", "white"}}},
        {"LabelStyle", "menu", {{"font", "default-font"}, {"fontColor", "dark-gray"}, {"background", "optionsButton"}}},
        {"LabelStyle", "header", {{"font", "default-font"}, {"fontColor", "white"}, {"background", "header-bg"}}},
        {"LabelStyle", "highlight", {{"font", "default-font"}, {"fontColor", "white"}, {"background", "highlight-bg"}}},
        {"LabelStyle", "alternate", {{"font", "default-font"}, {"fontColor", "white"}, {"background", "alternate-bg"}}},
        {"TextButtonStyle", "default", {{"font", "default-font"}, {"fontColor", "light-gray"}, {"overFontColor", "white"}}},
        {"TextButtonStyle", "default-btn", {{"font", "default-font"}, {"fontColor", "white"}, {"up", "default-btn"}}},
        {"ScrollPaneStyle", "default",
         {{"background", "default-rect"}, {"hScroll", "default-scroll"}, {"hScrollKnob", "default-round-large"},
          {"vScroll", "default-scroll"}, {"vScrollKnob", "default-round-large"}}},
        {"ScrollPaneStyle", "white",
         {{"hScroll", "default-scroll"}, {"hScrollKnob", "default-round-large"}, {"vScrollKnob", "default-round-large"}}},
        {"OptionsBoxStyle", "default", {{"font", "default-font"}, {"fontColor", "white"}, {"background", "optionsButton"}}},
    };
    for (const Style& s : styles) {
        const Json section = skin.value(s.type, Json::object());
        ASSERT_TRUE(section.contains(s.name)) << "no " << s.type << " " << s.name;
        // Compares whole objects, so an extra field in the skin fails just like a missing or
        // changed one. Key order does not matter.
        EXPECT_EQ(section[s.name], s.fields) << s.type << " " << s.name;
    }
    // Added by the program at run time; an entry in the file would be shadowed or clash.
    for (const char* runtime : {"menu-background", "footerbutton-background"}) {
        EXPECT_FALSE(atlas.regions.count(runtime)) << runtime;
        EXPECT_FALSE(tinted.contains(runtime)) << runtime;
    }
    EXPECT_FALSE(fonts.contains("small-font"));
    EXPECT_FALSE(skin.value("LabelStyle", Json::object()).contains("small"));
}

TEST(SkinAssets, TheMenuPicturesAreThereAndFitTheirUse) {
    // Behind white menu text: dark everywhere, never black, and not one flat colour.
    Pixmap background = image(kAssets / "gfx/menu_bg.png");
    // These ASSERTs also guarantee at least one sample, so the mean below never divides by zero.
    ASSERT_GE(background.width, 1024);
    ASSERT_GE(background.height, 600);
    float brightest = 0.f, darkest = 1.f, sum = 0.f;
    int samples = 0;
    // Every seventh texel both ways keeps the scan short: a picture of 1024 x 600 gives 147 x 86 =
    // 12642 samples. A bright spot smaller than the step can slip through.
    for (int y = 0; y < background.height; y += 7) {
        for (int x = 0; x < background.width; x += 7) {
            Texel t = texel(background, x, y);
            EXPECT_EQ(t.a, 255);
            float l = luminance(t);
            brightest = std::max(brightest, l);
            darkest = std::min(darkest, l);
            sum += l;
            ++samples;
        }
    }
    EXPECT_LT(sum / static_cast<float>(samples), 0.2f);
    EXPECT_LT(brightest, 0.6f);
    EXPECT_GT(brightest - darkest, 0.05f);

    // The trophy is cut out: clear corners, solid middle, and no colour of its own, since the
    // league-over screen tints it gold, silver or bronze.
    Pixmap trophy = image(kAssets / "gfx/trophy.png");
    ASSERT_GT(trophy.width, 64);
    ASSERT_GT(trophy.height, 64);
    for (auto [x, y] : {std::pair{0, 0}, {trophy.width - 1, 0}, {0, trophy.height - 1}, {trophy.width - 1, trophy.height - 1}}) {
        EXPECT_EQ(texel(trophy, x, y).a, 0) << "corner " << x << ", " << y;
    }
    // Sampled a third of the way down, not at the centre: for 256 x 256 that is texel 128, 85. A
    // redrawn trophy must be solid there.
    Texel middle = texel(trophy, trophy.width / 2, trophy.height / 3);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(luminance(middle), 0.4f);
    for (int y = 0; y < trophy.height; y += 3) {
        for (int x = 0; x < trophy.width; x += 3) {
            Texel t = texel(trophy, x, y);
            // The colour stored under a fully clear texel is not seen, so it may be anything.
            if (t.a == 0) continue;
            // Grey within a tolerance of 12 between the strongest and weakest channel: 200, 195,
            // 190 passes with 10, while 200, 195, 185 fails with 15.
            EXPECT_LE(std::max({t.r, t.g, t.b}) - std::min({t.r, t.g, t.b}), 12) << "tinted texel at " << x << ", " << y;
        }
    }

    Pixmap howTo = image(kAssets / "gfx/howToPlay.png");
    EXPECT_GE(howTo.width, 960);
    EXPECT_GT(howTo.width, howTo.height);
    EXPECT_EQ(texel(howTo, howTo.width / 2, 20).a, 255);
}

TEST(SkinAssets, TheMenuFontHasTheBulletPadButtonsAndGamepadSizedLikeCapitals) {
    std::string error;
    auto font = BitmapFontData::parse(text(kAssets / "data/fonts/menu.fnt"), "menu.fnt", &error);
    ASSERT_TRUE(font.has_value()) << error;
    // The texel checks below all read this first page, so the glyphs they look at have to be
    // packed there. at() throws if the font lists no page.
    Pixmap page = image(kAssets / "data/fonts" / font->pages().at(0));

    const Glyph* bullet = font->glyph(0x2022);
    ASSERT_NE(bullet, nullptr);
    // An advance larger than the width leaves a gap before the next character; the buttons and the
    // gamepad are held to the same rule.
    EXPECT_GT(bullet->xadvance, bullet->width);
    EXPECT_EQ(texel(page, bullet->x + bullet->width / 2, bullet->y + bullet->height / 2).a, 255);

    // H has a flat top and bottom, so its box gives the capital height and the baseline. Offsets
    // grow downwards: with yoffset 8 and height 22 the baseline is at 30, and a button may start
    // at 7 to 9 and end at 29 to 31.
    const Glyph* capital = font->glyph('H');
    ASSERT_NE(capital, nullptr);
    const int capTop = capital->yoffset;
    const int baseline = capital->yoffset + capital->height;
    struct Button {
        char32_t id;
        char dominant;  // the disc's strongest channel: 'r', 'g', 'b', or 'y' for red and green
    };
    for (const Button& b : {Button{0xe101, 'g'}, Button{0xe102, 'r'}, Button{0xe103, 'b'}, Button{0xe104, 'y'}}) {
        const Glyph* g = font->glyph(b.id);
        ASSERT_NE(g, nullptr) << std::hex << static_cast<unsigned>(b.id);
        EXPECT_NEAR(g->yoffset, capTop, 1) << std::hex << static_cast<unsigned>(b.id);
        EXPECT_NEAR(g->yoffset + g->height, baseline, 1) << std::hex << static_cast<unsigned>(b.id);
        EXPECT_EQ(g->width, g->height);
        EXPECT_GT(g->xadvance, g->width);

        // The disc's colour just inside its left edge, and its white letter somewhere inside.
        Texel edge = texel(page, g->x + 3, g->y + g->height / 2);
        EXPECT_EQ(edge.a, 255);
        // The dominant channel must be more than twice each of the others: 40, 170, 60 passes as
        // green because 170 exceeds 120. For yellow the weaker of red and green must be more than
        // twice blue, so 230, 190, 40 passes.
        switch (b.dominant) {
            case 'r': EXPECT_GT(edge.r, 2 * std::max(edge.g, edge.b)); break;
            case 'g': EXPECT_GT(edge.g, 2 * std::max(edge.r, edge.b)); break;
            case 'b': EXPECT_GT(edge.b, 2 * std::max(edge.r, edge.g)); break;
            default: EXPECT_GT(std::min(edge.r, edge.g), 2 * edge.b); break;
        }
        bool white = false;
        // The inset of 4 keeps the scan off the glyph's outer border. One nearly white, opaque
        // texel is enough, so this shows that a letter is there but not which one.
        for (int y = g->y + 4; y < g->y + g->height - 4; ++y) {
            for (int x = g->x + 4; x < g->x + g->width - 4; ++x) {
                Texel t = texel(page, x, y);
                white = white || (t.r > 235 && t.g > 235 && t.b > 235 && t.a == 255);
            }
        }
        EXPECT_TRUE(white) << "no letter on " << std::hex << static_cast<unsigned>(b.id);
        EXPECT_EQ(texel(page, g->x, g->y).a, 0) << "the disc's corner is clear";
    }

    // "\u00be" is the controller of the assignment rows: a white gamepad for the row's colour to
    // tint, not the fraction: wider than tall, the direction cross cut out, a gap between
    // the grips.
    const Glyph* pad = font->glyph(0xbe);
    ASSERT_NE(pad, nullptr);
    EXPECT_NEAR(pad->yoffset, capTop, 1);
    EXPECT_NEAR(pad->yoffset + pad->height, baseline, 1);
    // The ratio of at least 1.4 in whole numbers, free of rounding: a height of 20 needs a width
    // of 28, as 280 >= 280.
    EXPECT_GE(pad->width * 10, pad->height * 14);
    EXPECT_GT(pad->xadvance, pad->width);
    // Turns fractions of the glyph's box into a page texel, rounding down, so the places hold at
    // any font size. In a box of 30 x 20, the left grip at 0.24, 0.8 is 7 right and 16 down. Both
    // fractions must stay below 1 to remain inside the box.
    const auto at = [&](float u, float v) {
        return texel(page, pad->x + static_cast<int>(u * static_cast<float>(pad->width)),
                     pad->y + static_cast<int>(v * static_cast<float>(pad->height)));
    };
    struct Place {
        float u, v;
        bool ink;
        const char* what;
    };
    for (const Place& p : {Place{0.5f, 0.2f, true, "body"}, Place{0.24f, 0.8f, true, "left grip"},
                           Place{0.76f, 0.8f, true, "right grip"}, Place{0.26f, 0.36f, false, "direction cross"},
                           Place{0.5f, 0.95f, false, "gap between the grips"}}) {
        const Texel t = at(p.u, p.v);
        if (p.ink) {
            EXPECT_EQ(t.a, 255) << p.what;
            EXPECT_GT(std::min({t.r, t.g, t.b}), 235) << p.what << " is not white";
        } else {
            // Allows up to about a quarter opacity, so a smoothed edge reaching into a gap does
            // not fail the test.
            EXPECT_LT(t.a, 64) << p.what;
        }
    }
}

}  // namespace
}  // namespace tv
