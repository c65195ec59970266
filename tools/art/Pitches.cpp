#include "Pitches.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"

namespace tv::art {

namespace {

struct Surface {
    std::string folder;
    Rgba light;      // mowing stripe colours
    Rgba dark;
    float noise = 0.f;       // strength of the grass texture
    float blades = 0.f;      // fine per-pixel variation
    float puddles = 0.f;     // share of the pitch under standing water
    float mud = 0.f;         // share of bare mud patches
    Rgba mudColour;
    Rgba dirtColour;         // worn goal mouths, before the surface's tint
    float dirtCover = 0.f;   // how much of a goal mouth is worn bare, 0..1
    Rgba chalk;              // line colour
    std::uint32_t seed = 0;
};

// Stripes run across the pitch, two to a 10 m tile (5 m each), with soft mown edges.
float stripe(float v) {
    float s = std::sin(v * 2.f * 3.14159265f);
    return smoothstep(-0.25f, 0.25f, s);
}

// One tile of 10 x 10 m: mowing stripes and fine grain only. Anything bigger than the grain
// (mud, water) is in the pitch-wide shading, which does not repeat.
void makeGrass(const std::filesystem::path& dir, const Surface& s) {
    const int size = 256;
    Canvas tile(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / size;
            float v = (static_cast<float>(y) + 0.5f) / size;
            Rgba c = mix(s.dark, s.light, stripe(v));
            float n = fbm(u * 8.f, v * 8.f, 8, 4, s.seed) - 0.5f;
            float fine = hash2(x, y, s.seed + 7u) - 0.5f;
            float streak = valueNoise(u * 64.f, v * 16.f, 16, s.seed + 3u) - 0.5f;  // grain of the mowing
            float k = 1.f + n * s.noise + fine * s.blades + streak * s.noise * 0.5f;
            tile.at(x, y) = {c.r * k, c.g * k, c.b * k, 1.f};
        }
    }
    savePng(dir / "pitch.png", tile);
}

// Shading over the whole ground quad (-20, -20)..(88, 125): darker off the pitch, a broad
// light and shadow across it, and the surface's own mud and puddles, placed once over the
// whole pitch so that nothing repeats. u covers the 108 m across, v 0..0.6476 the 145 m
// along. Colour and alpha both vary; the colour is meaningful even where alpha is 0, so that
// filtering never bleeds a stray colour in.
void makeShading(const std::filesystem::path& dir, const Surface& s) {
    const int size = 512;
    Canvas shading(size, size);
    const Rgba shadow{0.02f, 0.05f, 0.02f, 1.f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / size;
            float v = (static_cast<float>(y) + 0.5f) / size;
            float px = -20.f + u * 108.f;
            float py = -20.f + v / 0.647619069f * 145.f;
            float outside = std::max(std::max(-px, px - 68.f), std::max(-py, py - 105.f));
            float off = smoothstep(-0.5f, 3.f, outside);
            float broad = fbm(u * 3.f, v * 3.f, 0, 3, s.seed + 23u);
            // the stands' shadow falls over the west touch line
            float stand = 1.f - smoothstep(-12.f, 14.f, px);
            float cx = (px - 34.f) / 60.f, cy = (py - 52.5f) / 85.f;
            float vignette = std::min(1.f, cx * cx + cy * cy);
            float dark = std::clamp(0.28f * off + 0.1f * broad + 0.16f * stand + 0.12f * vignette, 0.f, 0.6f);
            Rgba c = shadow;
            float a = dark;
            // Play wears the goal mouths and the middle most: mud and water gather there.
            float goalMouth = std::max(std::exp(-((px - 34.f) * (px - 34.f) / 120.f + py * py / 200.f)),
                                       std::exp(-((px - 34.f) * (px - 34.f) / 120.f + (py - 105.f) * (py - 105.f) / 200.f)));
            float middle = std::exp(-((px - 34.f) * (px - 34.f) / 300.f + (py - 52.5f) * (py - 52.5f) / 250.f));
            float wear = std::max(goalMouth, 0.6f * middle);
            float onPitch = 1.f - smoothstep(-1.f, 2.f, outside);
            if (s.mud > 0.f) {
                // Patches of a few metres, more and bigger where play wears the grass.
                // Edges soft over more than a texel, so that filtering draws no steps.
                float m = 0.65f * fbm(px / 4.f, py / 4.f, 0, 3, s.seed + 11u) + 0.35f * fbm(px / 2.2f, py / 2.2f, 0, 2, s.seed + 12u);
                float threshold = 1.f - s.mud - 0.35f * wear;
                float patch = 0.9f * smoothstep(threshold, threshold + 0.1f, m) * onPitch;
                float mk = 0.85f + 0.3f * fbm(px * 2.f, py * 2.f, 0, 2, s.seed + 13u);
                Rgba mud{s.mudColour.r * mk, s.mudColour.g * mk, s.mudColour.b * mk, 1.f};
                // The patch over the shadow: its own colour, darkened by the shadow below.
                c = mix(c, mud, patch / std::max(patch + a * (1.f - patch), 1e-4f));
                a = patch + a * (1.f - patch);
            }
            if (s.puddles > 0.f) {
                // Standing water in the low spots: dark, with the sky caught along one side.
                float w = 0.7f * fbm(px / 5.f, py / 5.f, 0, 3, s.seed + 17u) + 0.3f * fbm(px / 2.5f, py / 2.5f, 0, 2, s.seed + 18u);
                float threshold = 1.f - s.puddles - 0.3f * wear;
                float water = smoothstep(threshold, threshold + 0.06f, w) * onPitch;
                // Deeper water mirrors the grey sky, in broad ripples.
                float sky = smoothstep(threshold + 0.04f, threshold + 0.16f, w) *
                            (0.55f + 0.45f * std::sin(px * 0.7f + py * 0.3f));
                Rgba pool = mix(Rgba{0.12f, 0.17f, 0.19f, 1.f}, Rgba{0.5f, 0.58f, 0.64f, 1.f}, 0.6f * sky);
                float pa = 0.72f * water;
                c = mix(c, pool, pa / std::max(pa + a * (1.f - pa), 1e-4f));
                a = pa + a * (1.f - pa);
            }
            shading.at(x, y) = {c.r, c.g, c.b, clamp01(a)};
        }
    }
    savePng(dir / "pitchShading.png", shading);
}

// Worn earth of a goal mouth; the vertex colour of the surface tints it. Symmetric in both
// directions, so it reads the same at either end.
void makeDirt(const std::filesystem::path& dir, const Surface& s) {
    const int size = 128;
    Canvas dirt(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / size;
            float v = (static_cast<float>(y) + 0.5f) / size;
            float dx = (u - 0.5f) / 0.44f, dy = (v - 0.5f) / 0.5f;
            float shape = 1.f - smoothstep(0.35f, 1.f, std::sqrt(dx * dx * (1.f + 0.4f * dy * dy) + dy * dy * 0.7f));
            float n = fbm(u * 6.f, v * 6.f, 0, 4, s.seed + 29u);
            float clumps = hash2(x, y, s.seed + 31u);
            float a = shape * smoothstep(0.25f - 0.3f * s.dirtCover, 0.65f - 0.3f * s.dirtCover, n + shape * 0.3f) *
                      (0.75f + 0.25f * clumps);
            float k = 0.85f + 0.3f * fbm(u * 16.f, v * 16.f, 0, 2, s.seed + 37u);
            Rgba c{s.dirtColour.r * k, s.dirtColour.g * k, s.dirtColour.b * k, clamp01(a)};
            dirt.at(x, y) = c;
        }
    }
    savePng(dir / "dirt.png", dirt);
}

// Chalk: white with a grainy alpha; one tile is 1.5 m and repeats.
void makeLines(const std::filesystem::path& dir, const Surface& s) {
    const int size = 64;
    Canvas lines(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / size;
            float v = (static_cast<float>(y) + 0.5f) / size;
            float grain = fbm(u * 8.f, v * 8.f, 8, 3, s.seed + 41u);
            float speck = hash2(x, y, s.seed + 43u);
            float a = 0.8f + 0.2f * grain - (speck > 0.93f ? 0.35f : 0.f);
            lines.at(x, y) = {s.chalk.r, s.chalk.g, s.chalk.b, clamp01(a)};
        }
    }
    savePng(dir / "lines.png", lines);
}

}  // namespace

void makePitches(const std::filesystem::path& assets) {
    Surface normal;
    normal.folder = "normal";
    normal.light = {0.34f, 0.58f, 0.22f, 1.f};
    normal.dark = {0.28f, 0.5f, 0.18f, 1.f};
    normal.noise = 0.16f;
    normal.blades = 0.1f;
    // The goal mouths are tinted by the surface's tint (0.7 grey for NORMAL): these are the
    // colours before it.
    normal.dirtColour = {0.62f, 0.5f, 0.34f, 1.f};
    normal.chalk = {1.f, 1.f, 1.f, 1.f};
    normal.seed = 101u;

    Surface wet = normal;
    wet.folder = "wet";
    wet.light = {0.24f, 0.47f, 0.19f, 1.f};
    wet.dark = {0.19f, 0.4f, 0.16f, 1.f};
    wet.noise = 0.14f;
    wet.puddles = 0.26f;
    wet.dirtColour = {0.48f, 0.36f, 0.24f, 1.f};
    wet.dirtCover = 0.3f;
    wet.chalk = {0.95f, 0.97f, 1.f, 1.f};
    wet.seed = 202u;

    Surface muddy = normal;
    muddy.folder = "muddy";
    muddy.light = {0.36f, 0.5f, 0.22f, 1.f};
    muddy.dark = {0.31f, 0.44f, 0.19f, 1.f};
    muddy.noise = 0.22f;
    muddy.mud = 0.3f;
    muddy.mudColour = {0.4f, 0.29f, 0.17f, 1.f};
    // A tint of 0.39 grey: a strong brown before it stays brown after it.
    muddy.dirtColour = {1.f, 0.7f, 0.42f, 1.f};
    muddy.dirtCover = 0.8f;
    muddy.chalk = {0.96f, 0.94f, 0.88f, 1.f};
    muddy.seed = 303u;

    Surface plastic = normal;
    plastic.folder = "plastic";
    plastic.light = {0.2f, 0.62f, 0.27f, 1.f};
    plastic.dark = {0.17f, 0.55f, 0.24f, 1.f};
    plastic.noise = 0.05f;
    plastic.blades = 0.14f;
    plastic.dirtColour = {0.15f, 0.15f, 0.14f, 1.f};  // rubber crumb
    plastic.seed = 404u;

    for (const Surface& s : {normal, wet, muddy, plastic}) {
        std::filesystem::path dir = assets / "gfx/pitches" / s.folder;
        makeGrass(dir, s);
        makeShading(dir, s);
        makeDirt(dir, s);
        makeLines(dir, s);
    }
}

}  // namespace tv::art
