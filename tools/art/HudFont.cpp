/*
 * Builds two sizes of one bitmap font whose white letters carry a dark ring, each as a PNG page
 * and a .fnt text. makeHudFont() renders the glyphs, finds the common baseline from the tallest
 * picture, packs them and writes both outputs. The order matters: a glyph's yoffset can be set
 * once all of them are rendered, and the page size is known once pack() has run. Failures end the
 * process through die().
 */
#include "HudFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"

namespace tv::art {

namespace {

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "art: %s\n", message.c_str());
    std::exit(1);
}

// makeHudFonts() fills this by position in braces, so the order of the fields matters. There is no
// page height because pack() works it out.
struct HudFontSpec {
    std::string fnt;   // under the assets folder
    std::string page;  // beside the .fnt
    int pixelSize = 0;
    float outline = 0.f;  // pixels of dark ring round the body
    int pageWidth = 0;
};

const Rgba kWhite{1.f, 1.f, 1.f, 1.f};
const Rgba kOutline{0.04f, 0.05f, 0.06f, 1.f};
constexpr int kGap = 2;  // clear pixels between pictures, so linear filtering never reaches a neighbour

// top is relative to the baseline and known at once; yoffset counts from the line top and is
// filled in later by makeHudFont().
struct Glyph {
    char32_t id = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int top = 0;  // rows of the picture above the baseline
    std::vector<Rgba> pixels;
    int x = 0;
    int y = 0;
};

// The digits, the plus and the minute mark keep their advances unkerned: the clock is laid
// out for a fixed width.
bool unkerned(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'+' || c == U'\''; }

Glyph renderGlyph(FT_Face face, char32_t id, const HudFontSpec& spec) {
    Glyph g;
    g.id = id;
    const FT_UInt index = FT_Get_Char_Index(face, id);
    if (index == 0) die("the HUD font has no glyph for U+" + std::to_string(static_cast<unsigned>(id)));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) die("cannot render a HUD glyph");
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (w == 0 || h == 0) {
        // Blank: a clear picture as wide as the advance, so a measured text keeps a
        // closing space.
        g.width = g.xadvance;
        // One clear row is enough to give the blank a width, and top = 1 places it directly above
        // the baseline.
        g.height = 1;
        g.top = 1;
        g.pixels.assign(static_cast<std::size_t>(g.width), Rgba{1.f, 1.f, 1.f, 0.f});
        return g;
    }
    // The ring fades to nothing at a distance of outline + 1, so this margin holds all of it: an
    // outline of 2 gives 3 pixels a side.
    const int pad = static_cast<int>(std::ceil(spec.outline)) + 1;
    g.width = w + 2 * pad;
    g.height = h + 2 * pad;
    // Moving left and up by the margin keeps the letter body where FreeType put it. The advance is
    // not widened, so the rings of neighbouring letters may overlap.
    g.xoffset = slot->bitmap_left - pad;
    g.top = slot->bitmap_top + pad;
    // Coverage is kept in its own array because the ring below reads the untouched body all around
    // each pixel.
    std::vector<float> body(static_cast<std::size_t>(g.width * g.height), 0.f);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < w; ++x) {
            body[static_cast<std::size_t>((y + pad) * g.width + x + pad)] = static_cast<float>(row[x]) / 255.f;
        }
    }
    // The ring: the body grown by a soft disc of the outline's radius.
    const int reach = pad;
    g.pixels.resize(body.size());
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            float ring = 0.f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= g.width || sy >= g.height) continue;
                    const float c = body[static_cast<std::size_t>(sy * g.width + sx)];
                    if (c <= 0.f) continue;
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // Full strength up to the outline radius, then a fade over one pixel: for
                    // outline 2, a distance of 2 gives 1, 2.5 gives 0.5 and 3 gives 0. Taking the
                    // maximum instead of a sum keeps the ring even where several body pixels reach
                    // the same spot.
                    ring = std::max(ring, c * clamp01(spec.outline + 0.5f - d + 0.5f));
                }
            }
            const float b = body[static_cast<std::size_t>(y * g.width + x)];
            // Body over ring, straight alpha.
            const float a = b + ring * (1.f - b);
            Rgba out{1.f, 1.f, 1.f, 0.f};
            if (a > 0.f) {
                // k is the white share of the visible colour. A body of 0.5 over a full ring gives
                // a = 1 and k = 0.5, an opaque pixel halfway between ring and white.
                const float k = b / a;
                out = {kOutline.r + (kWhite.r - kOutline.r) * k, kOutline.g + (kWhite.g - kOutline.g) * k,
                       kOutline.b + (kWhite.b - kOutline.b) * k, a};
            }
            g.pixels[static_cast<std::size_t>(y * g.width + x)] = out;
        }
    }
    return g;
}

// Shelves, tallest pictures first; returns the page height (a power of two).
int pack(std::vector<Glyph>& glyphs, int pageWidth) {
    // Sorting pointers leaves glyphs itself in code order, which the text output relies on. The id
    // settles equal heights, so the layout is the same on each run.
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        if (a->height != b->height) return a->height > b->height;
        return a->id < b->id;
    });
    int x = kGap, y = kGap, shelf = 0;
    for (Glyph* g : order) {
        if (x + g->width + kGap > pageWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + kGap;
        shelf = std::max(shelf, g->height);
    }
    // Doubles from 64 until the last shelf and its gap fit: y = 200 with a shelf of 60 needs 262
    // and gives 512.
    int height = 64;
    while (height < y + shelf + kGap) height *= 2;
    return height;
}

void makeHudFont(const std::filesystem::path& assets, const std::filesystem::path& fontDir, const HudFontSpec& spec,
                 FT_Library library, const std::filesystem::path& preview) {
    const std::string file = (fontDir / "DejaVuSansCondensed-Bold.ttf").string();
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) die("cannot open font " + file);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(spec.pixelSize)) != 0) die("cannot size font " + file);
    // The same formula as the margin in renderGlyph(); the two have to agree, since this one makes
    // the line height allow for the ring.
    const int pad = static_cast<int>(std::ceil(spec.outline)) + 1;
    std::vector<Glyph> glyphs;
    for (char32_t c = 0x20; c <= 0x17f; ++c) {
        if (c >= 0x7f && c < 0xa0) {
            // Control characters draw nothing, but a name that carries one still lays out.
            Glyph blank;
            // The width stays 0, unlike that of a space, and the yoffset and kerning steps below
            // use this to pass over it.
            blank.id = c;
            glyphs.push_back(blank);
            continue;
        }
        glyphs.push_back(renderGlyph(face, c, spec));
    }
    // The line top sits on the highest accent's ring, so no picture rises above it.
    int base = 0;
    for (const Glyph& g : glyphs) base = std::max(base, g.top);
    // A second pass, because base must be final first. With base 36, a picture whose top is 25
    // starts 11 rows down, and the tallest one gets 0.
    for (Glyph& g : glyphs) g.yoffset = g.width > 0 ? base - g.top : 0;
    const int lineHeight = static_cast<int>((face->size->metrics.height + 63) >> 6) + pad;
    const int pageHeight = pack(glyphs, spec.pageWidth);

    Canvas page(spec.pageWidth, pageHeight, {1.f, 1.f, 1.f, 0.f});
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) page.at(g.x + x, g.y + y) = g.pixels[static_cast<std::size_t>(y * g.width + x)];
        }
    }
    const std::filesystem::path fnt = assets / spec.fnt;
    // The page is written beside the .fnt, which refers to it by its bare name.
    savePng(fnt.parent_path() / spec.page, page);
    if (!preview.empty()) {
        // The preview lays the page over an opaque green, where the dark ring and the soft edges
        // can be judged.
        Canvas grass(spec.pageWidth, pageHeight, {0.3f, 0.52f, 0.2f, 1.f});
        for (int y = 0; y < pageHeight; ++y) {
            for (int x = 0; x < spec.pageWidth; ++x) grass.blend(x, y, page.at(x, y));
        }
        savePng(preview / spec.page, grass);
    }

    std::string text = "info face=\"DejaVu Sans Condensed Bold\" size=" + std::to_string(spec.pixelSize) +
                       " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
                       " spacing=" + std::to_string(kGap) + "," + std::to_string(kGap) + "\n";
    text += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
            " scaleW=" + std::to_string(spec.pageWidth) + " scaleH=" + std::to_string(pageHeight) +
            " pages=1 packed=0\n";
    text += "page id=0 file=\"" + spec.page + "\"\n";
    text += "chars count=" + std::to_string(glyphs.size()) + "\n";
    // The loop that made the glyphs ran upwards through the codes, so the records come out sorted
    // by id without further work.
    for (const Glyph& g : glyphs) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                      static_cast<unsigned>(g.id), g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
        text += line;
    }
    // Pairs are gathered first because their count is written ahead of them.
    std::string kerning;
    int kernCount = 0;
    if (FT_HAS_KERNING(face)) {
        for (const Glyph& a : glyphs) {
            // Either side of a pair can rule it out. In "1A" the digit keeps its full advance,
            // even if the face has kerning for the two.
            if (unkerned(a.id) || a.width == 0) continue;
            const FT_UInt ia = FT_Get_Char_Index(face, a.id);
            for (const Glyph& b : glyphs) {
                if (unkerned(b.id) || b.width == 0) continue;
                FT_Vector delta{};
                if (FT_Get_Kerning(face, ia, FT_Get_Char_Index(face, b.id), FT_KERNING_DEFAULT, &delta) != 0) continue;
                // Converts 1/64 pixel to whole pixels: -40 rounds to -1, while -20 rounds to 0 and
                // writes no pair.
                const int amount = static_cast<int>(std::lround(static_cast<double>(delta.x) / 64.0));
                if (amount == 0) continue;
                char line[96];
                std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n", static_cast<unsigned>(a.id),
                              static_cast<unsigned>(b.id), amount);
                kerning += line;
                ++kernCount;
            }
        }
    }
    text += "kernings count=" + std::to_string(kernCount) + "\n" + kerning;
    saveText(fnt, text);
    FT_Done_Face(face);
}

}  // namespace

void makeHudFonts(const std::filesystem::path& assets, const std::filesystem::path& fontDir,
                  const std::filesystem::path& preview) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) die("cannot start FreeType");
    // Capitals about 3 % of the screen height, the ring about a tenth of that.
    makeHudFont(assets, fontDir, {"fonts/ingame.fnt", "ingame.png", 30, 2.f, 1024}, library, preview);
    makeHudFont(assets, fontDir, {"fonts/ingame1080.fnt", "ingame1080.png", 45, 3.f, 1024}, library, preview);
    FT_Done_FreeType(library);
}

}  // namespace tv::art
