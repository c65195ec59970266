/*
 * Generates the user interface skin as three files: a packed picture, a JSON list of where its
 * regions lie, and a JSON set of styles that use those regions. regions draws the pictures on
 * canvases of their own, pack then gives them their places and works out the page height, and only
 * after that can makeSkin copy them to the page and record them. The styles refer to regions by
 * name alone, so renaming a region means changing skinFile as well.
 */
#include "SkinAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tv::skin {

namespace {

using Json = nlohmann::ordered_json;
using Sides = std::array<int, 4>;  // left, right, top, bottom

// A picture with its metadata. x and y mean nothing until pack has run, and then give the corner
// of the image itself, not of the copied frame around it. An empty split or pad leaves that key
// out of the atlas.
struct Region {
    std::string name;
    Canvas image;
    std::optional<Sides> split;
    std::optional<Sides> pad;
    int x = 0;  // place on the page
    int y = 0;
};

Region flat(const std::string& name, int w, int h, Rgba colour) { return {name, Canvas(w, h, colour), {}, {}}; }

// A rounded panel with a border; the split keeps the corners and border fixed.
Region panel(const std::string& name, int w, int h, float radius, float border, Rgba fill, Rgba edge, Sides split,
             std::optional<Sides> pad = {}) {
    Region r{name, Canvas(w, h), split, pad};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    paint(r.image, 0, 0, w, h, [&](float x, float y) {
        float d = roundedBoxDistance(x, y, 0.f, 0.f, fw, fh, radius);
        if (d >= 0.f) return Rgba{};
        // Samples less than border inside the outline take the edge colour: with border 2, d =
        // -1.5 is edge and d = -2.5 is fill. With border 0 no sample that gets here passes the
        // test, so edge is unused.
        return d > -border ? edge : fill;
    });
    return r;
}

// A table-row background: a flat fill with an optional line along its bottom edge.
Region rowBackground(const std::string& name, Rgba fill, std::optional<Rgba> underline) {
    Region r{name, Canvas(6, 6, fill), Sides{2, 2, 2, 2}, Sides{6, 6, 2, 2}};
    if (underline) {
        // Rows 4 and 5 are exactly the bottom 2 pixels of the split, so the line keeps its
        // thickness when the row is stretched. The pixels are replaced, not blended, so the
        // underline's own alpha counts.
        for (int y = 4; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) r.image.at(x, y) = *underline;
        }
    }
    return r;
}

// "TORVANTA" in white capitals over a short pitch-green bar.
Region logo(TextPainter& text) {
    const char* word = "TORVANTA";
    const int size = 34;
    const float tracking = 2.5f;
    const int cap = text.capHeight(size);
    const int margin = 4;
    // Rounded up so that a fractional width does not cost the last letter its edge. The tracking
    // must be the one passed to draw, or the canvas would not match the word.
    const int wordWidth = static_cast<int>(std::ceil(text.width(word, size, tracking)));
    const int w = wordWidth + 2 * margin;
    // The bar sits 5 pixels below the baseline. A cap height of 24 would give barTop = 4 + 24 + 5
    // = 33 and h = 33 + 4 + 4 = 41.
    const int barTop = margin + cap + 5;
    const int h = barTop + 4 + margin;
    Region r{"logo", Canvas(w, h), {}, {}};
    const float baseline = static_cast<float>(margin + cap);
    // The shadow goes first so that the white letters cover it; its offset of 2 stays within the
    // margin of 4.
    text.draw(r.image, word, size, static_cast<float>(margin) + 2.f, baseline + 2.f, {0.f, 0.f, 0.f, 0.6f}, tracking);
    text.draw(r.image, word, size, static_cast<float>(margin), baseline, {1.f, 1.f, 1.f, 1.f}, tracking);
    const float left = static_cast<float>(margin), right = static_cast<float>(w - margin);
    paint(r.image, 0, barTop, w, barTop + 4, [&](float x, float y) {
        float d = roundedBoxDistance(x, y, left, static_cast<float>(barTop), right, static_cast<float>(barTop + 4), 2.f);
        Rgba green{0.18f, 0.72f, 0.32f, 1.f};
        return withAlpha(green, inside(d));
    });
    return r;
}

std::vector<Region> regions(TextPainter& text) {
    const Rgba white{1.f, 1.f, 1.f, 1.f};
    std::vector<Region> all;
    all.push_back(flat("white", 1, 1, white));
    all.push_back(flat("optionsButton", 1, 1, white));
    all.push_back(flat("black", 1, 1, {0.f, 0.f, 0.f, 1.f}));
    // Stretched over the frozen match: dark, yet the pitch shows through.
    all.push_back(flat("ingame-menu-background", 4, 4, {0.02f, 0.04f, 0.06f, 0.7f}));
    all.push_back(logo(text));
    all.push_back(panel("default-rect", 12, 12, 3.f, 1.f, {0.1f, 0.1f, 0.12f, 0.85f}, {0.45f, 0.45f, 0.5f, 1.f},
                        {4, 4, 4, 4}));
    // A border of 0 makes this all fill, which is why the edge colour can be left empty.
    all.push_back(panel("default-scroll", 10, 10, 4.f, 0.f, {0.f, 0.f, 0.f, 0.4f}, {}, {4, 4, 4, 4}));
    all.push_back(panel("default-round-large", 10, 20, 4.f, 1.f, {0.8f, 0.8f, 0.82f, 1.f}, {0.55f, 0.55f, 0.58f, 1.f},
                        {4, 4, 4, 4}));
    // Light, because a focus-less save-slot button shows black text on it and a focused one
    // draws it at 30 % brightness behind white text.
    all.push_back(panel("default-btn", 24, 24, 6.f, 2.f, {0.92f, 0.92f, 0.92f, 1.f}, {0.55f, 0.55f, 0.58f, 1.f},
                        {6, 6, 6, 6}, Sides{14, 14, 8, 8}));
    all.push_back(rowBackground("header-bg", {0.f, 0.f, 0.f, 0.85f}, Rgba{0.75f, 0.75f, 0.75f, 1.f}));
    all.push_back(rowBackground("highlight-bg", {0.1f, 0.35f, 0.7f, 0.9f}, {}));
    all.push_back(rowBackground("alternate-bg", {1.f, 1.f, 1.f, 0.1f}, {}));
    return all;
}

// Shelf packing in list order. Every region is framed by a copy of its own edge pixels, so
// linear filtering at its border never reads a neighbour.
constexpr int kExtrude = 2;
constexpr int kGap = 2;
constexpr int kPageWidth = 512;

// Sets x and y of the regions and returns the page height. A region may be at most 512 - 2 * 2 =
// 508 pixels wide, since a new shelf does not make more room than that. The first two regions, 1 x
// 1 each, have 5 x 5 boxes: the first image lands at x = 2, the cursor moves to 5 + 2 = 7, and the
// second lands at x = 9.
int pack(std::vector<Region>& all) {
    int x = 0, y = 0, shelf = 0;
    for (Region& r : all) {
        const int boxW = r.image.width + 2 * kExtrude, boxH = r.image.height + 2 * kExtrude;
        if (x + boxW > kPageWidth) {
            x = 0;
            // Move down by the tallest box of the finished shelf before shelf is cleared for the
            // next one.
            y += shelf + kGap;
            shelf = 0;
        }
        r.x = x + kExtrude;
        r.y = y + kExtrude;
        x += boxW + kGap;
        shelf = std::max(shelf, boxH);
    }
    // The height is the smallest power of two that holds the last shelf: 45 used rows give 64.
    int height = 1;
    while (height < y + shelf) height *= 2;
    return height;
}

Json sides(const Sides& s) { return Json::array({s[0], s[1], s[2], s[3]}); }

Json colour(float r, float g, float b, float a) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

Json skinFile() {
    Json skin;
    skin["atlas"] = "uiskin.atlas";
    skin["colors"] = {{"white", colour(1.f, 1.f, 1.f, 1.f)},
                      {"black", colour(0.f, 0.f, 0.f, 1.f)},
                      {"dark-gray", colour(0.25f, 0.25f, 0.25f, 1.f)},
                      {"light-gray", colour(0.75f, 0.75f, 0.75f, 1.f)}};
    skin["fonts"] = {{"default-font", {{"file", "fonts/menu.fnt"}}}};
    // An explicit object, because a default-constructed Json would be written as null.
    skin["tinted"] = Json::object();
    const std::string font = "default-font";
    Json labels;
    labels["default"] = {{"font", font}, {"fontColor", "white"}};
    labels["menu"] = {{"font", font}, {"fontColor", "dark-gray"}, {"background", "optionsButton"}};
    for (const char* row : {"header", "highlight", "alternate"}) {
        // The style name plus "-bg" has to be the name of a row region, as "header" gives
        // "header-bg".
        labels[row] = {{"font", font}, {"fontColor", "white"}, {"background", std::string(row) + "-bg"}};
    }
    skin["LabelStyle"] = labels;
    // "default" as the footer buttons leave it at start-up: no drawables, light grey, white
    // under the pointer.
    skin["TextButtonStyle"] = {{"default", {{"font", font}, {"fontColor", "light-gray"}, {"overFontColor", "white"}}},
                               {"default-btn", {{"font", font}, {"fontColor", "white"}, {"up", "default-btn"}}}};
    skin["ScrollPaneStyle"] = {{"default",
                                {{"background", "default-rect"},
                                 {"hScroll", "default-scroll"},
                                 {"hScrollKnob", "default-round-large"},
                                 {"vScroll", "default-scroll"},
                                 {"vScrollKnob", "default-round-large"}}},
                               {"white", {{"hScroll", "default-scroll"}, {"hScrollKnob", "default-round-large"},
                                          {"vScrollKnob", "default-round-large"}}}};
    skin["OptionsBoxStyle"] = {{"default", {{"font", font}, {"fontColor", "white"}, {"background", "optionsButton"}}}};
    return skin;
}

}  // namespace

void makeSkin(const std::filesystem::path& assets, TextPainter& text) {
    std::vector<Region> all = regions(text);
    const int height = pack(all);
    // Needs the height from pack; a smaller page would put the writes below out of bounds.
    Canvas page(kPageWidth, height);
    Json atlas;
    atlas["page"] = "uiskin.png";
    Json list = Json::object();
    for (const Region& r : all) {
        const int w = r.image.width, h = r.image.height;
        for (int y = -kExtrude; y < h + kExtrude; ++y) {
            for (int x = -kExtrude; x < w + kExtrude; ++x) {
                // Clamping repeats the nearest edge pixel in the frame, so the 1 x 1 "white" fills
                // a 5 x 5 block. Plain assignment keeps the alpha of translucent regions as drawn.
                page.at(r.x + x, r.y + y) = r.image.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
            }
        }
        // The recorded rectangle leaves out the frame, so the copied pixels are reached only by
        // filtering.
        Json entry = {{"x", r.x}, {"y", r.y}, {"width", w}, {"height", h}};
        if (r.split) entry["split"] = sides(*r.split);
        if (r.pad) entry["pad"] = sides(*r.pad);
        // Keyed by name, so a second region with the same name would replace the first one's
        // entry.
        list[r.name] = entry;
    }
    atlas["regions"] = list;
    // The picture and atlas file names must agree with atlas["page"] above and skin["atlas"] in
    // skinFile.
    art::savePng(assets / "data/uiskin.png", page);
    art::saveText(assets / "data/uiskin.atlas", atlas.dump(2) + "\n");
    art::saveText(assets / "data/uiskin.json", skinFile().dump(2) + "\n");
}

}  // namespace tv::skin
