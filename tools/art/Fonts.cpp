/*
 * Builds a bitmap font: a PNG page of glyph pictures and a .fnt text that says where each one lies
 * and how it is spaced. makeFont() rasterises the characters with FreeType, lets addSymbols()
 * append shapes computed from formulas, has pack() place everything, and then writes the page and
 * the text. Both kinds of glyph end up as GlyphImage, so the later steps treat them alike. The
 * FreeType face is shared state: its current pixel size affects rendering and kerning, so whoever
 * changes it has to set it back. Failures end the process through die().
 */
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace tv::art {

namespace {

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "art: %s\n", message.c_str());
    std::exit(1);
}

// One picture with its layout numbers. The page position x, y means nothing until pack() has run.
// A default-made image has no pixels and no advance, and the loops over width and height skip it
// naturally.
struct GlyphImage {
    char32_t id = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;  // from the line top
    int xadvance = 0;
    std::vector<Rgba> pixels;  // width x height
    int x = 0;  // place on the page
    int y = 0;
};

struct FontSpec {
    std::string fontFile;
    std::string face;
    int pixelSize = 0;
    bool bold = false;
    bool mono = false;  // one-bit rendering: crisp when scaled up with nearest filtering
    bool symbols = false;  // the menu's own private-use glyphs and bar cells
    std::string fntPath;
    std::string pageName;
    int pageWidth = 0;
    int pageHeight = 0;
};

// Both are whole pixels; base is the distance from the top of a line down to its baseline.
struct Metrics {
    int lineHeight = 0;
    int base = 0;
};

// Renders at whatever pixel size the face has at the moment and copies the pixels out. The copy
// matters because the face has a single glyph slot, which the next load overwrites.
GlyphImage renderGlyph(FT_Face face, char32_t id, const FontSpec& spec, const Metrics& metrics) {
    GlyphImage g;
    g.id = id;
    FT_UInt index = FT_Get_Char_Index(face, id);
    // Index 0 is FreeType's answer for a character the font lacks; stopping here keeps the
    // placeholder box out of the page.
    if (index == 0) die("font " + spec.fontFile + " has no glyph for U+" + std::to_string(static_cast<unsigned>(id)));
    // One-bit output takes both flags: the target selects the matching hinting, the other one
    // selects the bitmap format.
    FT_Int32 flags = FT_LOAD_RENDER | (spec.mono ? (FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) : FT_LOAD_TARGET_LIGHT);
    if (FT_Load_Glyph(face, index, flags) != 0) die("cannot render a glyph of " + spec.fontFile);
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.xoffset = slot->bitmap_left;
    // FreeType measures bitmap_top upwards from the baseline, while yoffset runs down from the
    // line top. With base 25 and bitmap_top 19 the picture starts 6 rows down.
    g.yoffset = metrics.base - slot->bitmap_top;
    // Advances are in 1/64 pixel, and adding 32 rounds to the nearest: 1000 (15.6 pixels) becomes
    // 1032 >> 6 = 16.
    g.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.pixels.resize(static_cast<std::size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch and not by width, since a row may hold padding bytes and a
        // one-bit row packs eight pixels into a byte.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < g.width; ++x) {
            float coverage = 0.f;
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x80 >> 2 =
            // 0x20.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) coverage = (row[x >> 3] & (0x80 >> (x & 7))) ? 1.f : 0.f;
            else coverage = static_cast<float>(row[x]) / 255.f;
            // Coverage goes into alpha alone and the colour stays white, so an edge pixel fades
            // without turning grey.
            g.pixels[static_cast<std::size_t>(y * g.width + x)] = {1.f, 1.f, 1.f, coverage};
        }
    }
    return g;
}

// A symbol drawn by a coverage function over its box (4 x 4 samples a pixel).
GlyphImage drawnGlyph(char32_t id, int width, int height, int xoffset, int yoffset, int xadvance,
                      const std::function<Rgba(float, float)>& shade) {
    GlyphImage g;
    g.id = id;
    g.width = width;
    g.height = height;
    g.xoffset = xoffset;
    g.yoffset = yoffset;
    g.xadvance = xadvance;
    g.pixels.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread
                    // and clear of its borders.
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f;
                    Rgba c = shade(px, py);
                    // Colours are summed weighted by alpha so that clear samples do not darken the
                    // edge. With 8 opaque white samples and 8 clear ones, the sums are 8 and 8:
                    // the colour stays 1 and alpha becomes 8/16 = 0.5.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            Rgba out;
            if (sum.a > 0.f) out = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 16.f};
            g.pixels[static_cast<std::size_t>(y * width + x)] = out;
        }
    }
    return g;
}

// Inside a polygon given as x, y pairs (even-odd rule).
bool inPolygon(const std::vector<float>& poly, float x, float y) {
    bool inside = false;
    std::size_t n = poly.size() / 2;
    // j trails i by one point and starts at the last, which closes the polygon without repeating
    // its first point.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = poly[2 * i], yi = poly[2 * i + 1], xj = poly[2 * j], yj = poly[2 * j + 1];
        // Counts the edges crossed by a ray running right from the point; an odd count means
        // inside. The first test also requires yi and yj to differ, so horizontal edges are
        // skipped and the division cannot be by zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// The distance has no sign, so a point just outside is as near as one just inside. Callers that
// want an inner rim combine it with inPolygon().
float distanceToPolygonEdge(const std::vector<float>& poly, float x, float y) {
    float best = 1e9f;
    std::size_t n = poly.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        float ax = poly[2 * j], ay = poly[2 * j + 1], bx = poly[2 * i], by = poly[2 * i + 1];
        float dx = bx - ax, dy = by - ay;
        float len2 = dx * dx + dy * dy;
        // t is the place of the nearest point along the edge, held to 0..1 so that it stays
        // between the end points. Two equal points have no direction and use t = 0.
        float t = len2 > 0.f ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.f, 1.f) : 0.f;
        float ex = ax + dx * t - x, ey = ay + dy * t - y;
        best = std::min(best, std::sqrt(ex * ex + ey * ey));
    }
    return best;
}

std::vector<float> starPolygon(float cx, float cy, float outer, float inner) {
    std::vector<float> poly;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between the two radii. The first is at -90
        // degrees, which points up because y grows downwards here.
        float angle = -1.5707964f + static_cast<float>(i) * 3.14159265f / 5.f;
        float r = i % 2 == 0 ? outer : inner;
        poly.push_back(cx + r * std::cos(angle));
        poly.push_back(cy + r * std::sin(angle));
    }
    return poly;
}

// The little shirt of the kit icon: body, sleeves and shorts, in a 30 x 28 box.
std::vector<float> shirtBody() { return {9, 4, 12, 6, 18, 6, 21, 4, 22, 17, 8, 17}; }
std::vector<float> leftSleeve() { return {9, 4, 2, 8, 4, 13, 8.5f, 11}; }
// The left sleeve mirrored about x = 15, each x becoming 30 - x: 9 to 21, 2 to 28, 8.5 to 21.5. A
// change to one sleeve needs the same change in the other.
std::vector<float> rightSleeve() { return {21, 4, 28, 8, 26, 13, 21.5f, 11}; }
// The top edge at 17.5 leaves half a unit below the shirt, which ends at 17; the point (15, 21) is
// the notch between the legs.
std::vector<float> shorts() { return {8, 17.5f, 22, 17.5f, 22.5f, 25, 15.8f, 25, 15, 21, 14.2f, 25, 7.5f, 25}; }
// Runs round shirt, sleeves and shorts together, slightly outside their own corners (28.6 against
// 28 at the right sleeve), so the rim drawn from it frames the other layers.
std::vector<float> kitOutline() {
    return {9, 3.5f, 12, 5.5f, 18, 5.5f, 21, 3.5f, 28.6f, 7.8f, 26.2f, 13.6f, 22, 11.8f, 22, 17, 23, 25.6f, 15.8f, 25.6f,
            15, 22, 14.2f, 25.6f, 7, 25.6f, 8, 17, 8, 11.8f, 3.8f, 13.6f, 1.4f, 7.8f};
}

// The menus write a controller as "¾": in the menu font that code is a small white gamepad
// (tinted by its label) in place of the fraction.
constexpr char32_t kGamepadSymbol = 0xbe;

// A gamepad seen from above, as tall as the capitals and 1.6 times as wide: a rounded body
// over two grips, the cross of the direction pad and two buttons cut out of it.
GlyphImage gamepadGlyph(const GlyphImage& capital) {
    const int height = capital.height;
    // 1.6 times the height, rounded to the nearest whole pixel: 18 gives 146 / 5 = 29.
    const int width = (height * 8 + 2) / 5;
    const float h = static_cast<float>(height);
    const float w = static_cast<float>(width);
    const float corner = 0.3f * h;
    const float bodyBottom = 0.62f * h;
    const float grip = 0.32f * h;
    const float padX = 0.26f * w, padY = 0.36f * h, arm = 0.19f * h, thickness = 0.075f * h;
    const float button = 0.085f * h;
    auto inDisc = [](float x, float y, float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    return drawnGlyph(kGamepadSymbol, width, height, 1, capital.yoffset, width + 3, [=](float x, float y) {
        const Rgba white{1.f, 1.f, 1.f, 1.f};
        const Rgba none{};
        // Body: a rectangle with round corners.
        const float cx = std::clamp(x, corner, w - corner);
        // (cx, cy) is the nearest point of an inner rectangle, and lying within corner of it makes
        // the rounded shape. std::clamp needs its bounds in order, so bodyBottom must be at least
        // twice corner; here 0.62 h against 0.6 h leaves little room for change.
        const float cy = std::clamp(y, corner, bodyBottom - corner);
        const bool body = y <= bodyBottom && inDisc(x, y, cx, cy, corner);
        const bool grips = inDisc(x, y, 0.24f * w, 0.68f * h, grip) || inDisc(x, y, 0.76f * w, 0.68f * h, grip);
        if (!body && !grips) return none;
        const float dx = std::abs(x - padX), dy = std::abs(y - padY);
        // Two crossed bars; arm and thickness are half sizes because dx and dy are measured from
        // the centre of the cross.
        const bool cross = (dx <= arm && dy <= thickness) || (dy <= arm && dx <= thickness);
        const bool buttons = inDisc(x, y, 0.69f * w, 0.44f * h, button) || inDisc(x, y, 0.81f * w, 0.27f * h, button);
        return cross || buttons ? none : white;
    });
}

// Expects the face at spec.pixelSize and leaves it so, though the button letters are rendered
// smaller in between. Each glyph is appended to the list with its final offsets, so pack() must
// come afterwards.
void addSymbols(std::vector<GlyphImage>& glyphs, FT_Face face, const FontSpec& spec, const Metrics& m) {
    const Rgba white{1.f, 1.f, 1.f, 1.f};
    const Rgba none{};
    const int baseline = m.base;
    // Pad buttons: a coloured disc as tall as the capitals, standing on the baseline, with its
    // white letter cut from the bold face at a size that fits inside.
    struct Button {
        char32_t id;
        char letter;
        Rgba disc;
    };
    const Button buttons[4] = {{0xe101, 'A', {0.1f, 0.7f, 0.2f, 1.f}},
                               {0xe102, 'B', {0.85f, 0.15f, 0.12f, 1.f}},
                               {0xe103, 'X', {0.12f, 0.35f, 0.9f, 1.f}},
                               {0xe104, 'Y', {0.92f, 0.72f, 0.05f, 1.f}}};
    // This H is rendered for its measurements and is not added to the list. Its height and yoffset
    // put the gamepad and the button discs in line with the capitals.
    const GlyphImage capital = renderGlyph(face, 'H', spec, m);
    glyphs.push_back(gamepadGlyph(capital));
    const int size = capital.height;
    // Six tenths of the font size, at least 6: 26 gives 15. The letters are rendered anew at that
    // size, which keeps them sharper than shrinking a large picture would.
    const int letterPixels = std::max(6, spec.pixelSize * 6 / 10);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(letterPixels)) != 0) die("cannot size font " + spec.fontFile);
    Metrics small = m;
    small.base = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    for (const Button& b : buttons) {
        GlyphImage letter = renderGlyph(face, static_cast<unsigned char>(b.letter), spec, small);
        const float radius = static_cast<float>(size) / 2.f;
        const float c = static_cast<float>(size) / 2.f;
        // Adding 1 puts an odd spare pixel on the left: a letter 10 wide in a disc of 19 starts at
        // 5 and leaves 4 on the right.
        const int lx = (size - letter.width + 1) / 2;
        const int ly = (size - letter.height + 1) / 2;
        // Capturing by reference is fine here because drawnGlyph() calls the function before it
        // returns, while letter and b still exist.
        glyphs.push_back(drawnGlyph(b.id, size, size, 1, capital.yoffset, size + 3, [&](float x, float y) {
            float dx = x - c, dy = y - c;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > radius) return none;
            Rgba disc = b.disc;
            // a little light from the top
            float lift = 0.18f * (1.f - y / static_cast<float>(size));
            disc = mix(disc, white, lift);
            if (d > radius - 1.5f) disc = mix(disc, {0.f, 0.f, 0.f, 1.f}, 0.35f);
            // Cutting to whole pixels makes all 16 samples of a pixel read the same letter pixel,
            // so the letter keeps the smoothing FreeType gave it.
            int gx = static_cast<int>(x) - lx, gy = static_cast<int>(y) - ly;
            if (gx >= 0 && gy >= 0 && gx < letter.width && gy < letter.height) {
                float ink = letter.pixels[static_cast<std::size_t>(gy * letter.width + gx)].a;
                disc = mix(disc, white, ink);
            }
            return disc;
        }));
    }
    // Without this reset the kerning that makeFont() reads from the same face later would be
    // scaled for the small letters.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixelSize)) != 0) die("cannot size font " + spec.fontFile);
    // Rating stars: 28 x 27 with an advance of 30, outline and filled.
    const std::vector<float> star = starPolygon(14.f, 14.8f, 14.f, 5.6f);
    // The box is 27 high and starts 24 above the baseline, so it reaches 3 pixels below it.
    const int starTop = baseline - 24;
    glyphs.push_back(drawnGlyph(0xe10a, 28, 27, 1, starTop, 30, [&](float x, float y) {
        bool in = inPolygon(star, x, y);
        float d = distanceToPolygonEdge(star, x, y);
        return in && d < 2.2f ? white : none;
    }));
    glyphs.push_back(drawnGlyph(0xe10b, 28, 27, 1, starTop, 30, [&](float x, float y) {
        return inPolygon(star, x, y) ? white : none;
    }));
    // Kit icon layers; they share one box so that stacked labels line up.
    const int kitTop = baseline - 24;
    // The shared box, offsets and advance are fixed here, and a layer supplies just its shape.
    // Changing them for one layer would shift it against the others.
    auto layer = [&](char32_t id, std::function<bool(float, float)> inside) {
        glyphs.push_back(drawnGlyph(id, 30, 28, 1, kitTop, 32, [inside, white, none](float x, float y) {
            return inside(x, y) ? white : none;
        }));
    };
    const std::vector<float> outline = kitOutline();
    layer(0xe10c, [outline](float x, float y) {
        return inPolygon(outline, x, y) && distanceToPolygonEdge(outline, x, y) < 1.6f;
    });
    const std::vector<float> body = shirtBody();
    layer(0xe10d, [body](float x, float y) { return inPolygon(body, x, y); });
    const std::vector<float> ls = leftSleeve();
    const std::vector<float> rs = rightSleeve();
    layer(0xe10e, [ls, rs](float x, float y) { return inPolygon(ls, x, y) || inPolygon(rs, x, y); });
    const std::vector<float> sh = shorts();
    layer(0xe10f, [sh](float x, float y) { return inPolygon(sh, x, y); });
    // Bar cells: "≤" a filled square, "≥" an empty one, as wide as a digit.
    const int cell = std::max(8, m.base * 2 / 3);
    const int cellTop = baseline - cell;
    glyphs.push_back(drawnGlyph(0x2264, cell, cell, 2, cellTop, cell + 4, [&](float, float) { return white; }));
    glyphs.push_back(drawnGlyph(0x2265, cell, cell, 2, cellTop, cell + 4, [&](float x, float y) {
        // Distance to the nearest side of the square; keeping what lies under 2 leaves a frame two
        // pixels thick with a clear middle.
        float edge = std::min(std::min(x, y), std::min(static_cast<float>(cell) - x, static_cast<float>(cell) - y));
        return edge < 2.f ? white : none;
    }));
}

// Fills the page in rows from the top, each as high as its tallest picture. Tall glyphs go first
// so that a row holds similar heights and wastes little space. Pointers are sorted instead of the
// glyphs, so the list keeps its order, and equal heights fall back to the id, which makes the
// layout repeatable.
void pack(std::vector<GlyphImage>& glyphs, const FontSpec& spec) {
    std::vector<GlyphImage*> order;
    for (GlyphImage& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const GlyphImage* a, const GlyphImage* b) {
        if (a->height != b->height) return a->height > b->height;
        return a->id < b->id;
    });
    const int gap = 2;  // keeps linear filtering from bleeding in a neighbour
    int x = gap, y = gap, shelf = 0;
    for (GlyphImage* g : order) {
        // The right-hand gap counts too: on a page 512 wide, a glyph of 22 at x = 490 needs 514
        // and moves to the next row.
        if (x + g->width + gap > spec.pageWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        // The page height is fixed by the FontSpec, so more characters or a larger size may call
        // for a larger page there.
        if (y + g->height + gap > spec.pageHeight) die("glyphs do not fit the page of " + spec.fntPath);
        g->x = x;
        g->y = y;
        x += g->width + gap;
        shelf = std::max(shelf, g->height);
    }
}

void makeFont(const std::filesystem::path& assets, const std::filesystem::path& fontDir, const FontSpec& spec,
              FT_Library library, const std::filesystem::path& preview) {
    FT_Face face = nullptr;
    std::string file = (fontDir / spec.fontFile).string();
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) die("cannot open font " + file);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixelSize)) != 0) die("cannot size font " + file);
    Metrics m;
    // Rounded up from 1/64 pixel, so part of a row counts as a whole one: 1540 becomes 1603 >> 6 =
    // 25.
    m.base = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    m.lineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6);

    std::vector<GlyphImage> glyphs;
    for (char32_t c = 0x20; c <= 0x17f; ++c) {
        if (c >= 0x7f && c < 0xa0) {
            // Control characters draw nothing, but a name that carries one still lays out.
            GlyphImage blank;
            blank.id = c;
            glyphs.push_back(blank);
            continue;
        }
        if (spec.symbols && c == kGamepadSymbol) continue;  // drawn by addSymbols
        glyphs.push_back(renderGlyph(face, c, spec, m));
    }
    if (spec.symbols) glyphs.push_back(renderGlyph(face, 0x2022, spec, m));  // the menus' bullet
    if (spec.symbols) addSymbols(glyphs, face, spec, m);
    pack(glyphs, spec);

    // The empty page is white under zero alpha; smoothing between it and a white glyph then mixes
    // in no dark fringe.
    Canvas page(spec.pageWidth, spec.pageHeight, {1.f, 1.f, 1.f, 0.f});
    for (const GlyphImage& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            // A plain copy, not blend(): pack() keeps the pictures apart, and the stored alpha
            // must arrive unchanged.
            for (int x = 0; x < g.width; ++x) page.at(g.x + x, g.y + y) = g.pixels[static_cast<std::size_t>(y * g.width + x)];
        }
    }
    std::filesystem::path fnt = assets / spec.fntPath;
    // The page goes into the folder of the .fnt, whose page line gives the bare file name.
    savePng(fnt.parent_path() / spec.pageName, page);
    if (!preview.empty()) {
        Canvas dark(spec.pageWidth, spec.pageHeight, {0.15f, 0.15f, 0.2f, 1.f});
        for (int y = 0; y < spec.pageHeight; ++y) {
            for (int x = 0; x < spec.pageWidth; ++x) dark.blend(x, y, page.at(x, y));
        }
        savePng(preview / spec.pageName, dark);
    }

    std::string text;
    text += "info face=\"" + spec.face + "\" size=" + std::to_string(spec.pixelSize) + " bold=" +
            (spec.bold ? "1" : "0") + " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=" + (spec.mono ? "0" : "1") +
            " aa=1 padding=0,0,0,0 spacing=2,2\n";
    text += "common lineHeight=" + std::to_string(m.lineHeight) + " base=" + std::to_string(m.base) +
            " scaleW=" + std::to_string(spec.pageWidth) + " scaleH=" + std::to_string(spec.pageHeight) +
            " pages=1 packed=0\n";
    text += "page id=0 file=\"" + spec.pageName + "\"\n";
    // The symbols were appended out of code order, so the records are listed by id. The pointers
    // stay valid because glyphs no longer grows.
    std::vector<const GlyphImage*> byId;
    for (const GlyphImage& g : glyphs) byId.push_back(&g);
    std::sort(byId.begin(), byId.end(), [](const GlyphImage* a, const GlyphImage* b) { return a->id < b->id; });
    text += "chars count=" + std::to_string(byId.size()) + "\n";
    for (const GlyphImage* g : byId) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                      static_cast<unsigned>(g->id), g->x, g->y, g->width, g->height, g->xoffset, g->yoffset,
                      g->xadvance);
        text += line;
    }
    // The pairs are collected separately because the line with their count has to stand before
    // them.
    std::string kerning;
    int kernCount = 0;
    // Kerning belongs to the face's own glyphs, not to the ones drawn here.
    auto drawnHere = [&spec](char32_t id) { return id >= 0x2000 || (spec.symbols && id == kGamepadSymbol); };
    if (FT_HAS_KERNING(face)) {
        for (const GlyphImage* a : byId) {
            if (drawnHere(a->id)) continue;
            FT_UInt ia = FT_Get_Char_Index(face, a->id);
            for (const GlyphImage* b : byId) {
                if (drawnHere(b->id)) continue;
                FT_Vector delta{};
                FT_UInt ib = FT_Get_Char_Index(face, b->id);
                if (FT_Get_Kerning(face, ia, ib, FT_KERNING_DEFAULT, &delta) != 0) continue;
                // Kerning is in 1/64 pixel as well: -70 gives -1, while anything under half a
                // pixel rounds to 0 and is left out.
                int amount = static_cast<int>(std::lround(static_cast<double>(delta.x) / 64.0));
                if (amount == 0) continue;
                char line[96];
                std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n",
                              static_cast<unsigned>(a->id), static_cast<unsigned>(b->id), amount);
                kerning += line;
                ++kernCount;
            }
        }
    }
    text += "kernings count=" + std::to_string(kernCount) + "\n" + kerning;
    saveText(fnt, text);
    // The face belongs to the library, so it is released here, before makeFonts() closes FreeType.
    FT_Done_Face(face);
}

}  // namespace

void makeFonts(const std::filesystem::path& assets, const std::filesystem::path& fontDir,
               const std::filesystem::path& preview) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) die("cannot start FreeType");

    // Fields not set below keep their defaults; mono stays false, so this font is rendered with
    // smooth edges.
    FontSpec menu;
    menu.fontFile = "DejaVuSans-Bold.ttf";
    menu.face = "DejaVu Sans Bold";
    menu.pixelSize = 26;
    menu.bold = true;
    menu.symbols = true;
    menu.fntPath = "data/fonts/menu.fnt";
    menu.pageName = "menu.png";
    menu.pageWidth = 512;
    menu.pageHeight = 512;
    makeFont(assets, fontDir, menu, library, preview);
    FT_Done_FreeType(library);
}

}  // namespace tv::art
