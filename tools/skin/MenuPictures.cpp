#include "MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tv::skin {

namespace {

using art::clamp01;
using art::mix;
using art::smoothstep;

constexpr float kPi = 3.14159265f;

// Pitch markings, metres (a 105 x 68 pitch).
constexpr float kHalfLength = 105.f / 2.f;
constexpr float kWidth = 68.f;
constexpr float kCentreCircle = 9.15f;
constexpr float kLineHalfWidth = 0.09f;

// How close a pitch point (x along the touchline from the halfway line, z across from the
// near touchline) is to a line marking, metres.
float markingDistance(float x, float z) {
    float d = std::abs(std::hypot(x, z - kWidth / 2.f) - kCentreCircle);
    d = std::min(d, std::abs(x));                                    // halfway line
    d = std::min(d, std::abs(z - kWidth));                           // far touchline
    d = std::min(d, std::abs(z));                                    // near touchline
    d = std::min(d, std::hypot(x, z - kWidth / 2.f) - 0.2f + kLineHalfWidth);  // centre spot
    for (float end : {-kHalfLength, kHalfLength}) {
        const float box = 16.5f, boxHalf = 20.16f;  // penalty area
        float inward = end < 0.f ? 1.f : -1.f;
        float bx = end + inward * box;
        if (std::abs(z - kWidth / 2.f) < boxHalf) d = std::min(d, std::abs(x - bx));
        if ((x - end) * inward >= 0.f && (x - bx) * inward <= 0.f) {
            d = std::min(d, std::abs(std::abs(z - kWidth / 2.f) - boxHalf));
        }
        d = std::min(d, std::abs(x - end));  // goal line
    }
    return d;
}

}  // namespace

void makeMenuBackground(const std::filesystem::path& assets) {
    const int w = 1280, h = 800;
    Canvas canvas(w, h, {0.f, 0.f, 0.f, 1.f});
    // A camera in the main stand, 14 m up and 18 m behind the near touchline, looking over
    // the centre circle; the horizon sits high so the pitch fills most of the picture.
    const float horizon = 0.2f * static_cast<float>(h);
    const float focal = 0.8f * static_cast<float>(w);
    const float camHeight = 14.f, camBack = 18.f;
    const float cx = static_cast<float>(w) / 2.f;
    const float farRow = horizon + camHeight * focal / (camBack + kWidth + 6.f);  // just past the far touchline
    const Rgba grassDark{0.1f, 0.14f, 0.11f, 1.f};
    const Rgba grassLight{0.125f, 0.175f, 0.135f, 1.f};
    const Rgba fog{0.06f, 0.07f, 0.075f, 1.f};
    const Rgba line{0.55f, 0.6f, 0.58f, 1.f};
    // Nearly grey, so that the screens' background colours, which tint it, still show.
    paint(canvas, 0, 0, w, h, [&](float px, float py) {
        if (py < farRow) {
            // Stands and night sky: dark, with a soft glow where the floodlights hang.
            float t = py / farRow;
            Rgba c = mix({0.015f, 0.018f, 0.025f, 1.f}, {0.05f, 0.055f, 0.065f, 1.f}, t);
            if (py > horizon) {
                float crowd = art::hash2(static_cast<int>(px / 3.f), static_cast<int>(py / 3.f), 17u);
                c = mix(c, {0.12f, 0.12f, 0.13f, 1.f}, 0.4f * crowd * smoothstep(horizon, farRow, py));
            }
            return c;
        }
        const float rise = std::max(py - horizon, 1e-3f);
        const float depth = camHeight * focal / rise;  // ground distance from the camera
        const float z = depth - camBack;
        const float x = (px - cx) * depth / focal;
        // Mowing stripes across the pitch, 5.25 m wide.
        int band = static_cast<int>(std::floor((x + kHalfLength) / 5.25f));
        Rgba c = (band % 2 == 0) ? grassDark : grassLight;
        float grain = art::fbm(x * 0.8f, z * 0.8f, 0, 3, 5u);
        c = mix(c, grassDark, 0.3f * grain);
        if (z >= -2.f && z <= kWidth + 2.f && std::abs(x) <= kHalfLength + 2.f) {
            float d = markingDistance(x, z);
            // A line at least about a pixel wide however far away it is.
            float pixelMetres = depth / focal;
            float halfWidth = std::max(kLineHalfWidth, 0.6f * pixelMetres);
            float strength = kLineHalfWidth / halfWidth;
            if (d < halfWidth) c = mix(c, line, 0.45f * strength);
        }
        c = mix(c, fog, smoothstep(40.f, 95.f, depth) * 0.8f);
        return c;
    }, 3);
    // Floodlight haze from the top corners and a vignette keep the middle calm and dark.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(w), v = static_cast<float>(y) / static_cast<float>(h);
            Rgba& p = canvas.at(x, y);
            float glow = 0.f;
            for (float lx : {0.12f, 0.88f}) {
                float d2 = (u - lx) * (u - lx) * 1.6f + (v - 0.08f) * (v - 0.08f) * 3.f;
                glow += 0.22f * std::exp(-d2 / 0.03f);
            }
            p = mix(p, {0.45f, 0.5f, 0.55f, 1.f}, glow);
            float vx = u - 0.5f, vy = v - 0.55f;
            float vignette = 1.f - 0.55f * smoothstep(0.15f, 0.75f, std::sqrt(vx * vx + vy * vy));
            p.r *= vignette;
            p.g *= vignette;
            p.b *= vignette;
            // A little noise against banding in the dark gradients.
            float dither = (art::hash2(x, y, 99u) - 0.5f) / 255.f;
            p.r += dither;
            p.g += dither;
            p.b += dither;
        }
    }
    art::savePng(assets / "gfx/menu_bg.png", canvas);
}

namespace {

// The cup's outline as a radius for each height, for a lathe-turned body centred on x.
struct Profile {
    float top, bottom;
    std::vector<float> radii;  // sampled every pixel row from top
    float at(float y) const {
        if (y < top || y >= bottom) return -1.f;
        float f = y - top;
        std::size_t i = std::min(static_cast<std::size_t>(f), radii.size() - 1);
        std::size_t j = std::min(i + 1, radii.size() - 1);
        float t = f - static_cast<float>(i);
        return radii[i] + (radii[j] - radii[i]) * t;
    }
};

Profile cupProfile() {
    Profile p{26.f, 252.f, {}};
    for (int row = 0; row <= 226; ++row) {
        float y = p.top + static_cast<float>(row);
        float r;
        if (y < 36.f) {
            r = 86.f;  // rim
        } else if (y < 176.f) {
            float t = (y - 36.f) / 140.f;  // bowl, rounding into the stem
            r = std::max(12.f, 80.f * std::sqrt(std::max(0.f, 1.f - std::pow(t, 2.4f))));
        } else if (y < 226.f) {
            float knot = std::exp(-std::pow((y - 198.f) / 7.f, 2.f));
            r = 12.f + 10.f * knot;  // stem with a knot
        } else {
            float t = (y - 226.f) / 26.f;
            r = 14.f + 50.f * std::sqrt(t);  // foot
        }
        p.radii.push_back(r);
    }
    return p;
}

// Brushed metal across a turned surface: n runs from -1 (left edge) to 1 (right edge).
Rgba metal(float n, float lift) {
    float light = 0.62f + 0.25f * std::cos(n * kPi / 2.f) * (0.7f - 0.3f * n);
    light += 0.4f * std::exp(-std::pow((n + 0.42f) / 0.13f, 2.f));  // highlight
    light += 0.15f * std::exp(-std::pow((n - 0.7f) / 0.1f, 2.f));   // reflected light
    light *= 1.f - 0.35f * std::pow(std::abs(n), 6.f);            // edges turn away
    light = clamp01(light + lift);
    return {light, light, light * 1.02f, 1.f};
}

}  // namespace

void makeTrophy(const std::filesystem::path& assets) {
    const int w = 256, h = 320;
    Canvas canvas(w, h);
    const float cx = static_cast<float>(w) / 2.f;
    const Profile cup = cupProfile();
    paint(canvas, 0, 0, w, h, [&](float x, float y) {
        // Plinth: a dark block with a bright name plate.
        if (y >= 250.f && y < 306.f && std::abs(x - cx) < 72.f) {
            float d = roundedBoxDistance(x, y, cx - 72.f, 250.f, cx + 72.f, 306.f, 3.f);
            if (d >= 0.f) return Rgba{};
            float plate = roundedBoxDistance(x, y, cx - 44.f, 264.f, cx + 44.f, 292.f, 2.f);
            if (plate < 0.f) return metal((x - cx) / 60.f, 0.05f);
            float shade = 0.26f + 0.06f * (1.f - std::abs(x - cx) / 72.f);
            return Rgba{shade, shade, shade, 1.f};
        }
        float r = cup.at(y);
        if (r > 0.f && std::abs(x - cx) < r) {
            float n = (x - cx) / r;
            // The inside of the bowl seen over the rim.
            float ex = (x - cx) / 80.f, ey = (y - 31.f) / 7.f;
            if (ex * ex + ey * ey < 1.f) {
                float shade = 0.25f + 0.2f * (ey + 1.f) / 2.f;
                return Rgba{shade, shade, shade, 1.f};
            }
            float lift = (y >= 26.f && y < 36.f) ? 0.08f : 0.f;
            if (y > 186.f && y < 210.f) lift = 0.05f;
            return metal(n, lift);
        }
        // Handles: rings on both sides of the bowl, their inner half hidden by the cup.
        for (float side : {-1.f, 1.f}) {
            float hx = cx + side * 82.f, hy = 88.f;
            float d = std::abs(circleDistance(x, y, hx, hy, 34.f)) - 6.f;
            if (d < 0.f && (x - hx) * side > -20.f) {
                float angle = std::atan2(y - hy, x - hx);
                return metal(0.8f * std::sin(angle + 0.6f), -0.05f);
            }
        }
        return Rgba{};
    });
    art::savePng(assets / "gfx/trophy.png", canvas);
}

namespace {

struct PadButtonArt {
    char letter;
    Rgba colour;
};

const PadButtonArt kA{'A', {0.1f, 0.7f, 0.2f, 1.f}};
const PadButtonArt kB{'B', {0.85f, 0.15f, 0.12f, 1.f}};
const PadButtonArt kX{'X', {0.12f, 0.35f, 0.9f, 1.f}};
const PadButtonArt kY{'Y', {0.92f, 0.72f, 0.05f, 1.f}};

void button(Canvas& canvas, TextPainter& text, float cx, float cy, float radius, const PadButtonArt& b) {
    const int x0 = static_cast<int>(cx - radius - 2.f), x1 = static_cast<int>(cx + radius + 3.f);
    const int y0 = static_cast<int>(cy - radius - 2.f), y1 = static_cast<int>(cy + radius + 3.f);
    paint(canvas, x0, y0, x1, y1, [&](float x, float y) {
        float d = circleDistance(x, y, cx, cy, radius);
        if (d >= 0.f) return Rgba{};
        Rgba c = mix(b.colour, {1.f, 1.f, 1.f, 1.f}, 0.2f * (1.f - (y - cy + radius) / (2.f * radius)));
        if (d > -2.f) c = mix(c, {0.f, 0.f, 0.f, 1.f}, 0.35f);
        return c;
    });
    const int size = static_cast<int>(radius * 1.25f);
    std::string letter(1, b.letter);
    const float lw = text.width(letter, size);
    const float baseline = cy + static_cast<float>(text.capHeight(size)) / 2.f;
    text.draw(canvas, letter, size, cx - lw / 2.f + 1.f, baseline + 1.f, {0.f, 0.f, 0.f, 0.35f});
    text.draw(canvas, letter, size, cx - lw / 2.f, baseline, {1.f, 1.f, 1.f, 1.f});
}

void leader(Canvas& canvas, float ax, float ay, float bx, float by) {
    const int x0 = static_cast<int>(std::min(ax, bx)) - 3, x1 = static_cast<int>(std::max(ax, bx)) + 4;
    const int y0 = static_cast<int>(std::min(ay, by)) - 3, y1 = static_cast<int>(std::max(ay, by)) + 4;
    paint(canvas, x0, y0, x1, y1, [&](float x, float y) {
        float d = segmentDistance(x, y, ax, ay, bx, by) - 1.25f;
        return withAlpha({0.7f, 0.72f, 0.75f, 1.f}, inside(d));
    });
}

// A heading in white and a line under it in grey, left- or right-aligned at x.
void caption(Canvas& canvas, TextPainter& text, float x, float top, bool rightAligned, const std::string& heading,
             const std::string& detail) {
    const int big = 34, small = 22;
    const float hw = text.width(heading, big), dw = text.width(detail, small);
    const float hx = rightAligned ? x - hw : x, dx = rightAligned ? x - dw : x;
    const float headBase = top + static_cast<float>(text.capHeight(big));
    text.draw(canvas, heading, big, hx, headBase, {1.f, 1.f, 1.f, 1.f});
    if (!detail.empty()) {
        text.draw(canvas, detail, small, dx, headBase + 10.f + static_cast<float>(text.capHeight(small)),
                  {0.7f, 0.72f, 0.75f, 1.f});
    }
}

}  // namespace

void makeHowToPlay(const std::filesystem::path& assets, TextPainter& text) {
    const int w = 1280, h = 720;
    Canvas canvas(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    paint(canvas, 0, 0, w, h, [&](float x, float y) {
        float d = roundedBoxDistance(x, y, 0.f, 0.f, fw, fh, 28.f);
        if (d >= 0.f) return Rgba{};
        if (d > -3.f) return Rgba{0.35f, 0.38f, 0.42f, 1.f};
        float t = y / fh;
        return mix({0.08f, 0.1f, 0.13f, 1.f}, {0.04f, 0.05f, 0.07f, 1.f}, t);
    }, 2);

    // The pad: a wide body with two grips.
    const float pcx = fw / 2.f, pcy = 330.f;
    const Rgba body{0.78f, 0.8f, 0.83f, 1.f};
    const Rgba rim{0.45f, 0.47f, 0.5f, 1.f};
    auto padDistance = [&](float x, float y) {
        float d = roundedBoxDistance(x, y, pcx - 200.f, pcy - 95.f, pcx + 200.f, pcy + 50.f, 64.f);
        for (float side : {-1.f, 1.f}) {
            d = std::min(d, circleDistance(x, y, pcx + side * 142.f, pcy + 55.f, 78.f));
        }
        return d;
    };
    paint(canvas, static_cast<int>(pcx) - 230, static_cast<int>(pcy) - 110, static_cast<int>(pcx) + 230,
          static_cast<int>(pcy) + 145, [&](float x, float y) {
              float d = padDistance(x, y);
              if (d >= 0.f) return Rgba{};
              if (d > -4.f) return rim;
              return mix(body, {0.62f, 0.64f, 0.68f, 1.f}, clamp01((y - (pcy - 95.f)) / 230.f));
          }, 3);

    // Left stick.
    const float sx = pcx - 110.f, sy = pcy - 22.f;
    paint(canvas, static_cast<int>(sx) - 50, static_cast<int>(sy) - 50, static_cast<int>(sx) + 51,
          static_cast<int>(sy) + 51, [&](float x, float y) {
              float ring = circleDistance(x, y, sx, sy, 44.f);
              if (ring >= 0.f) return Rgba{};
              float knob = circleDistance(x, y, sx, sy, 30.f);
              if (knob < 0.f) {
                  float t = clamp01((y - sy + 30.f) / 60.f);
                  return mix({0.3f, 0.32f, 0.35f, 1.f}, {0.15f, 0.16f, 0.18f, 1.f}, t);
              }
              return Rgba{0.1f, 0.11f, 0.12f, 1.f};
          }, 3);

    // Face buttons in a diamond: Y top, X left, B right, A bottom.
    const float bx = pcx + 110.f, by = pcy - 22.f, spread = 44.f, radius = 22.f;
    button(canvas, text, bx, by - spread, radius, kY);
    button(canvas, text, bx - spread, by, radius, kX);
    button(canvas, text, bx + spread, by, radius, kB);
    button(canvas, text, bx, by + spread, radius, kA);

    // What each control does, with a line to it; no line crosses another or a button.
    const float leftColumn = 400.f, rightColumn = 880.f;
    leader(canvas, sx - 30.f, sy - 30.f, leftColumn + 12.f, 150.f);
    caption(canvas, text, leftColumn, 120.f, true, "STICK: RUN", "AIMS PASSES AND SHOTS");
    leader(canvas, bx - spread - 12.f, by - 18.f, pcx - 10.f, 185.f);
    caption(canvas, text, pcx - 150.f, 80.f, false, "X: CHIP", "NO BALL: SLIDING TACKLE");
    leader(canvas, bx + 16.f, by - spread - 16.f, rightColumn - 12.f, 150.f);
    caption(canvas, text, rightColumn, 120.f, false, "Y: PAUSE", "THE MATCH MENU");
    leader(canvas, bx + spread + radius, by, rightColumn - 12.f, 335.f);
    caption(canvas, text, rightColumn, 305.f, false, "B: SHOOT", "HOLD FOR MORE POWER");
    leader(canvas, bx + 16.f, by + spread + 16.f, rightColumn - 12.f, 520.f);
    caption(canvas, text, rightColumn, 490.f, false, "A: PASS", "TO A TEAM-MATE");

    const std::string note = "BALL IN THE AIR: A OR B TO HEAD IT      PLAYERS SWITCH BY THEMSELVES";
    const int noteSize = 24;
    text.draw(canvas, note, noteSize, (fw - text.width(note, noteSize)) / 2.f, 660.f, {0.85f, 0.87f, 0.9f, 1.f});
    art::savePng(assets / "gfx/howToPlay.png", canvas);
}

}  // namespace tv::skin
