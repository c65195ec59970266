/*
 * Paints small picture sheets from formulas alone: a painter makes a Canvas, describes a shape as
 * a function of u and v, has paintRect sample that function over a pixel rectangle, and hands the
 * canvas to savePng. The ball sheet and the window icons both take their ball colours from
 * ballFaces and ballColour, which are tied together by the order of the face list. The painters
 * share no changeable state and write different files, so the order of the calls in makeSprites
 * does not affect the pictures.
 */
#include "Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "Canvas.h"

namespace tv::art {

namespace {

constexpr float kPi = 3.14159265f;

// Fills a rectangle of the canvas from a function of the position inside it (0..1 on both
// axes), 4 x 4 samples a pixel.
void paintRect(Canvas& canvas, int x0, int y0, int w, int h, const std::function<Rgba(float, float)>& shade) {
    // Shade functions return plain colour with alpha beside it, not colour already multiplied by
    // alpha, because the weighting happens here.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba sum;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid, at 0.125, 0.375, 0.625 and 0.875
                    // of the pixel, so u and v never reach exactly 0 or 1.
                    float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f) / static_cast<float>(w);
                    float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f) / static_cast<float>(h);
                    Rgba c = shade(u, v);
                    // Colour is weighted by alpha so that transparent samples do not tint an edge.
                    // With 4 opaque red samples and 12 of alpha 0, the sums are r = 4 and a = 4,
                    // which gives pure red at alpha 4 / 16 = 0.25.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            // A pixel with no coverage keeps this fully transparent white; dividing by its alpha
            // sum would be 0 / 0.
            Rgba out{1.f, 1.f, 1.f, 0.f};
            if (sum.a > 0.f) out = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 16.f};
            canvas.blend(x0 + x, y0 + y, out);
        }
    }
}

// --- ball panels ----------------------------------------------------------------------

struct Dir {
    float x, y, z;
};

// The vector must not be zero, since its length is the divisor.
Dir normalised(float x, float y, float z) {
    float l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

// Three parallel lists: entry i of each describes the same face. Pentagons fill 0 to 11 and
// hexagons follow from 12, an order that ballColour relies on for its coloured faces.
struct BallFaces {
    std::vector<Dir> normals;
    std::vector<float> distance;  // plane distance of the face, edge length 1
    std::vector<bool> pentagon;
};

// The 32 faces of a truncated icosahedron: 12 pentagons on the icosahedron's corners and 20
// hexagons on its faces.
BallFaces ballFaces() {
    BallFaces f;
    const float p = (1.f + std::sqrt(5.f)) / 2.f;
    const float q = 1.f / p;
    // Each pass adds three normals, so the four passes fill 0 to 11. Face 3 opens the pass a = -1,
    // b = 1 and points along (0, -1, p).
    for (int a : {-1, 1}) {
        for (int b : {-1, 1}) {
            f.normals.push_back(normalised(0.f, static_cast<float>(a), static_cast<float>(b) * p));
            f.normals.push_back(normalised(static_cast<float>(a), static_cast<float>(b) * p, 0.f));
            f.normals.push_back(normalised(static_cast<float>(a) * p, 0.f, static_cast<float>(b)));
        }
    }
    for (std::size_t i = 0; i < 12; ++i) {
        f.distance.push_back(2.3274f);
        f.pentagon.push_back(true);
    }
    // Each pass adds five normals, two from the inner loop and three after it. Face 12 is
    // therefore (-1, -1, -1), and face 19 is the third of the second pass, (0, -q, p).
    for (int a : {-1, 1}) {
        for (int b : {-1, 1}) {
            for (int c : {-1, 1}) f.normals.push_back(normalised(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)));
            f.normals.push_back(normalised(0.f, static_cast<float>(a) * q, static_cast<float>(b) * p));
            f.normals.push_back(normalised(static_cast<float>(a) * q, static_cast<float>(b) * p, 0.f));
            f.normals.push_back(normalised(static_cast<float>(a) * p, 0.f, static_cast<float>(b) * q));
        }
    }
    for (std::size_t i = 12; i < f.normals.size(); ++i) {
        f.distance.push_back(2.2673f);
        f.pentagon.push_back(false);
    }
    return f;
}

// The ball's colour in a direction. Two red hexagons and a blue pentagon break the symmetry
// so that spin shows.
Rgba ballColour(const BallFaces& faces, Dir d) {
    int best = -1;
    float bestValue = -1e9f, secondValue = -1e9f;
    for (std::size_t i = 0; i < faces.normals.size(); ++i) {
        const Dir& n = faces.normals[i];
        // A ray from the centre along d meets the plane of a face at distance / (n . d). The
        // largest inverse of that is the plane met first, which is the face seen in this
        // direction.
        float value = (n.x * d.x + n.y * d.y + n.z * d.z) / faces.distance[i];
        if (value > bestValue) {
            // The old best becomes the runner-up, so one pass finds both values that the seam test
            // needs.
            secondValue = bestValue;
            bestValue = value;
            best = static_cast<int>(i);
        } else if (value > secondValue) {
            secondValue = value;
        }
    }
    Rgba colour = faces.pentagon[static_cast<std::size_t>(best)] ? Rgba{0.08f, 0.08f, 0.09f, 1.f}
                                                                  : Rgba{0.96f, 0.96f, 0.95f, 1.f};
    // These are positions in the list built by ballFaces; reordering its loops would move the
    // colours to other faces.
    if (best == 12 || best == 19) colour = {0.85f, 0.14f, 0.12f, 1.f};
    if (best == 3) colour = {0.1f, 0.25f, 0.75f, 1.f};
    // Stitched seams where two faces meet.
    float seam = (bestValue - secondValue) / bestValue;
    // Near an edge both planes are met at almost the same distance. Values of 0.430 and 0.426
    // differ by 0.0093 of the larger one, under 0.012, so the point is drawn mostly grey.
    if (seam < 0.012f) colour = mix(colour, {0.45f, 0.45f, 0.45f, 1.f}, 0.8f);
    return colour;
}

void makeBall(const std::filesystem::path& assets) {
    BallFaces faces = ballFaces();
    Canvas ball(256, 128);
    // u is the azimuth, v runs from one pole to the other, as the ball mesh maps them.
    paintRect(ball, 0, 0, 256, 128, [&](float u, float v) {
        float phi = u * 2.f * kPi;
        // v = 0 gives theta = pi, the pole at z = -1, and v = 1 the pole at z = +1. In u the
        // picture closes on itself, because phi covers one full turn.
        float theta = (1.f - v) * kPi;
        Dir d{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
        return ballColour(faces, d);
    });
    savePng(assets / "gfx/ball_texture.png", ball);
}

// --- markers and shadows ----------------------------------------------------------------

void makeSpritesA(const std::filesystem::path& assets) {
    Canvas sheet(512, 256);
    // Ball shadow: a soft dark disc filling most of its square.
    paintRect(sheet, 0, 0, 64, 64, [](float u, float v) {
        // Doubling the distance makes r = 1 at the middle of each side. The fade ends at 0.95, so
        // the disc dies out before it touches the border of its square.
        float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f;
        float a = 0.62f * (1.f - smoothstep(0.35f, 0.95f, r));
        return Rgba{0.f, 0.f, 0.f, a};
    });
    // Controller marker on the ground: a white ring with a bright notch at the front,
    // tinted by the device's colour.
    paintRect(sheet, 0, 64, 64, 64, [](float u, float v) {
        float dx = u - 0.5f, dy = v - 0.5f;
        float r = std::sqrt(dx * dx + dy * dy) * 2.f;
        float ring = 1.f - smoothstep(0.06f, 0.11f, std::fabs(r - 0.8f));
        // The glow is a wider and weaker band round the same radius; taking the larger of the two
        // alphas keeps it from brightening the ring itself.
        float glow = 0.35f * (1.f - smoothstep(0.f, 0.25f, std::fabs(r - 0.8f)));
        return Rgba{1.f, 1.f, 1.f, std::max(ring, glow)};
    });
    // Overhead marker of the human-controlled player, in screen space: a ring with an
    // arrow head above it.
    paintRect(sheet, 196, 64, 64, 64, [](float u, float v) {
        float dx = u - 0.5f, dy = v - 0.5f;
        float r = std::sqrt(dx * dx + dy * dy) * 2.f;
        float ring = 1.f - smoothstep(0.05f, 0.1f, std::fabs(r - 0.82f));
        // small triangle pointing down at the top of the ring
        float tx = std::fabs(u - 0.5f);
        // The allowed half width shrinks as v grows, from about 0.16 at v = 0.02 to nothing at v =
        // 0.2, so the tip points down.
        bool tri = v < 0.2f && v > 0.02f && tx < (0.2f - v) * 0.9f;
        float a = std::max(ring, tri ? 1.f : 0.f);
        float edge = 0.25f * (1.f - smoothstep(0.1f, 0.22f, std::fabs(r - 0.82f)));
        Rgba c{1.f, 1.f, 1.f, std::max(a, edge)};
        // Where the white shape covers less than half, the pixel turns to a faint black of at most
        // 0.25 alpha. This gives the marker a dark rim that sets it off from a bright background.
        if (a < 0.5f && edge > 0.f) c = {0.f, 0.f, 0.f, edge};
        return c;
    });
    savePng(assets / "gfx/spritesA.png", sheet);
}

// --- nets -------------------------------------------------------------------------------

void makeNet(const std::filesystem::path& assets) {
    // One tile holds 8 x 8 meshes and repeats seamlessly.
    const int size = 128;
    // A whole number of meshes puts strings on the tile's borders, half on each side, which is
    // what makes the repeat seamless. Each mesh is 128 / 8 = 16 pixels wide.
    const float cells = 8.f;
    Canvas net(size, size);
    paintRect(net, 0, 0, size, size, [&](float u, float v) {
        float fu = u * cells - std::floor(u * cells);
        float fv = v * cells - std::floor(v * cells);
        // Distance to the nearest string in mesh widths: 0 on the string, 0.5 in the middle of the
        // hole.
        float du = std::min(fu, 1.f - fu);
        float dv = std::min(fv, 1.f - fv);
        float d = std::min(du, dv);
        float string = 1.f - smoothstep(0.05f, 0.11f, d);
        float knot = (du < 0.13f && dv < 0.13f) ? 1.f : 0.f;
        float a = std::max(string * 0.85f, knot * 0.95f);
        return Rgba{0.97f, 0.97f, 0.97f, a};
    });
    savePng(assets / "gfx/net.png", net);
}

// --- window icons -------------------------------------------------------------------------

void makeIcon(const std::filesystem::path& path, int size, const BallFaces& faces) {
    Canvas icon(size, size);
    const float radius = 0.18f;  // corner radius of the tile
    paintRect(icon, 0, 0, size, size, [&](float u, float v) {
        // The clamp gives the nearest point of an inner square. Beside a straight edge the
        // distance cannot exceed the radius, so only corners are cut: (0.05, 0.05) is 0.184 from
        // (0.18, 0.18) and falls outside.
        float cx = std::clamp(u, radius, 1.f - radius), cy = std::clamp(v, radius, 1.f - radius);
        float corner = std::sqrt((u - cx) * (u - cx) + (v - cy) * (v - cy));
        if (corner > radius) return Rgba{};
        // pitch green with a stripe, a centre circle, and the ball on top
        Rgba colour = (static_cast<int>(v * 4.f) % 2 == 0) ? Rgba{0.2f, 0.55f, 0.2f, 1.f} : Rgba{0.17f, 0.49f, 0.18f, 1.f};
        float dc = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
        // The line is 0.05 of the tile wide, under one pixel at size 16, so the smallest icon goes
        // without it.
        if (size >= 32 && std::fabs(dc - 0.4f) < 0.025f) colour = {0.9f, 0.95f, 0.9f, 1.f};
        float bx = (u - 0.5f) / 0.3f, by = (v - 0.5f) / 0.3f;
        float b2 = bx * bx + by * by;
        if (b2 < 1.f) {
            // Height of the unit sphere above this point, which turns the flat disc into
            // directions on the ball's near side.
            float bz = std::sqrt(1.f - b2);
            Dir d = normalised(bx, -by, bz);
            // turned so that a pentagon faces the viewer
            Dir turned = normalised(d.x, d.y * 0.85f + d.z * 0.53f, -d.y * 0.53f + d.z * 0.85f);
            Rgba c = ballColour(faces, turned);
            // The light comes from the upper left. Its direction is just under unit length, so the
            // factor stays between 0.55 and 1 and cannot push a colour past its own value.
            float light = 0.55f + 0.45f * std::max(0.f, -0.4f * bx - 0.4f * by + 0.82f * bz);
            colour = {c.r * light, c.g * light, c.b * light, 1.f};
            if (b2 > 0.86f) colour = mix(colour, {0.f, 0.f, 0.f, 1.f}, 0.5f);
        }
        return colour;
    });
    savePng(path, icon);
}

// --- on-screen controls ---------------------------------------------------------------------

void makeOnScreenControls(const std::filesystem::path& assets) {
    Canvas sheet(512, 512);
    // Stick ring (0, 0, 256, 256) and knob (256, 0, 128, 128).
    paintRect(sheet, 0, 0, 256, 256, [](float u, float v) {
        float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f;
        float ring = 1.f - smoothstep(0.03f, 0.05f, std::fabs(r - 0.92f));
        // A faint fill inside the ring; the larger alpha wins, so ring and fill do not add up.
        float fill = r < 0.92f ? 0.18f : 0.f;
        return Rgba{1.f, 1.f, 1.f, std::max(ring, fill)};
    });
    paintRect(sheet, 256, 0, 128, 128, [](float u, float v) {
        float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f;
        if (r > 0.94f) return Rgba{};
        float light = 0.75f + 0.25f * (1.f - v);
        return Rgba{light, light, light, r > 0.86f ? 0.9f : 0.75f};
    });
    // Buttons: PASS (384, 0), SHOOT (256, 128), CHIP_OR_SLIDING_TACKLE (384, 128), START
    // (0, 256), each 128 x 128: a disc with its symbol.
    struct Button {
        int x, y;
        Rgba colour;
        // Selects the drawing in the switch below; 3 has no case of its own and takes the default,
        // two upright bars.
        int symbol;
    };
    const Button buttons[4] = {{384, 0, {0.15f, 0.7f, 0.25f, 1.f}, 0},
                               {256, 128, {0.85f, 0.2f, 0.15f, 1.f}, 1},
                               {384, 128, {0.15f, 0.4f, 0.9f, 1.f}, 2},
                               {0, 256, {0.8f, 0.8f, 0.8f, 1.f}, 3}};
    for (const Button& b : buttons) {
        paintRect(sheet, b.x, b.y, 128, 128, [b](float u, float v) {
            float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2.f;
            if (r > 0.94f) return Rgba{};
            Rgba c = b.colour;
            if (r > 0.84f) c = mix(c, {1.f, 1.f, 1.f, 1.f}, 0.6f);
            bool ink = false;
            float x = u - 0.5f, y = v - 0.5f;
            switch (b.symbol) {
                case 0: ink = x > -0.2f && x < 0.22f && std::fabs(y) < (0.22f - x) * 0.55f; break;  // pass: arrow
                case 1: {  // shoot: two arrows
                    float x1 = x + 0.12f, x2 = x - 0.1f;
                    ink = (x1 > -0.12f && x1 < 0.12f && std::fabs(y) < (0.12f - x1) * 0.9f) ||
                          (x2 > -0.12f && x2 < 0.12f && std::fabs(y) < (0.12f - x2) * 0.9f);
                    break;
                }
                case 2: {  // chip: an arch
                    // Only the half of the circle above its centre is kept, since y grows
                    // downwards.
                    float d = std::sqrt(x * x + (y - 0.12f) * (y - 0.12f));
                    ink = y < 0.12f && std::fabs(d - 0.22f) < 0.05f;
                    break;
                }
                default: ink = std::fabs(y) < 0.2f && (std::fabs(x + 0.09f) < 0.05f || std::fabs(x - 0.09f) < 0.05f);
            }
            if (ink) c = {1.f, 1.f, 1.f, 1.f};
            // Set last, so that disc, rim and symbol all end with the same alpha.
            c.a = 0.9f;
            return c;
        });
    }
    savePng(assets / "gfx/on_screen_controller.png", sheet);
}

}  // namespace

void makeSprites(const std::filesystem::path& assets) {
    makeBall(assets);
    makeSpritesA(assets);
    makeNet(assets);
    makeOnScreenControls(assets);
    // The face table is built once and lent to all six icon calls.
    BallFaces faces = ballFaces();
    for (int size : {16, 32, 128}) {
        std::string name = "icon" + std::to_string(size) + ".png";
        makeIcon(assets / "gfx" / name, size, faces);
        makeIcon(assets / "com/kelvarn/torvanta" / name, size, faces);
    }
}

}  // namespace tv::art
