#include "view/render/PitchGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/gfx/SpriteBatch.h"

namespace tv::pitch {

namespace {

constexpr float kHalfLine = kLineWidth / 2.f;
constexpr float kLineTexture = 1.5f;  // metres per tile of the chalk texture

struct Box {
    float x0, x1, y0, y1, z0, z1;
};

// The posts and the crossbar of the goal at y = 0.
constexpr std::array<Box, 3> kFrameBoxes{{
    {kPostLeft - 0.05f, kPostLeft + 0.05f, -0.05f, 0.05f, 0.f, kCrossbarTop},
    {kPostRight - 0.05f, kPostRight + 0.05f, -0.05f, 0.05f, 0.f, kCrossbarTop},
    {kPostLeft + 0.05f, kPostRight - 0.05f, -0.05f, 0.05f, kNetHeight, kCrossbarTop},
}};

PitchVertex lineVertex(float x, float y, std::uint32_t colour) {
    return {x, y, 0.f, colour, x / kLineTexture, y / kLineTexture};
}

void addQuad(std::vector<PitchVertex>& out, const PitchVertex& a, const PitchVertex& b, const PitchVertex& c,
             const PitchVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

void addLineRect(std::vector<PitchVertex>& out, float x0, float y0, float x1, float y1, std::uint32_t colour) {
    addQuad(out, lineVertex(x0, y0, colour), lineVertex(x1, y0, colour), lineVertex(x1, y1, colour),
            lineVertex(x0, y1, colour));
}

// A band kHalfLine either side of the circle of radius r round (cx, cy), from angle a0 to a1.
void addArc(std::vector<PitchVertex>& out, float cx, float cy, float r, float a0, float a1, int segments,
            std::uint32_t colour) {
    const float inner = r - kHalfLine;
    const float outer = r + kHalfLine;
    for (int i = 0; i < segments; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
        addQuad(out, lineVertex(cx + inner * c0, cy + inner * s0, colour),
                lineVertex(cx + outer * c0, cy + outer * s0, colour),
                lineVertex(cx + outer * c1, cy + outer * s1, colour),
                lineVertex(cx + inner * c1, cy + inner * s1, colour));
    }
}

// The markings of one half, given by its goal line and the sign pointing into the pitch.
void addHalfMarkings(std::vector<PitchVertex>& out, float goalLine, float inward, std::uint32_t colour) {
    auto rect = [&](float x0, float x1, float depth0, float depth1) {
        const float ya = goalLine + inward * depth0;
        const float yb = goalLine + inward * depth1;
        addLineRect(out, x0, std::min(ya, yb), x1, std::max(ya, yb), colour);
    };
    // Goal line between the touch lines (the touch lines cover the corners).
    rect(kHalfLine, kWidth - kHalfLine, -kHalfLine, kHalfLine);
    // Penalty area: sides from the goal line to 16.5 m, joined at that depth.
    rect(14.f - kHalfLine, 14.f + kHalfLine, kHalfLine, 16.5f - kHalfLine);
    rect(54.f - kHalfLine, 54.f + kHalfLine, kHalfLine, 16.5f - kHalfLine);
    rect(14.f - kHalfLine, 54.f + kHalfLine, 16.5f - kHalfLine, 16.5f + kHalfLine);
    // Goal area: 5.5 m either side of the posts' inner faces, 5.5 m deep.
    rect(24.79f - kHalfLine, 24.79f + kHalfLine, kHalfLine, 5.5f - kHalfLine);
    rect(43.21f - kHalfLine, 43.21f + kHalfLine, kHalfLine, 5.5f - kHalfLine);
    rect(24.79f - kHalfLine, 43.21f + kHalfLine, 5.5f - kHalfLine, 5.5f + kHalfLine);
    // Penalty spot, a square of 0.15 m.
    rect(34.f - 0.075f, 34.f + 0.075f, 11.f - 0.075f, 11.f + 0.075f);
    // Penalty arc: the part of the circle round the spot outside the area.
    const float away = inward > 0.f ? std::numbers::pi_v<float> / 2.f : -std::numbers::pi_v<float> / 2.f;
    addArc(out, 34.f, goalLine + inward * 11.f, kCircleRadius, away - kPenaltyArcHalfAngle,
           away + kPenaltyArcHalfAngle, 16, colour);
}

void addFlatQuad(std::vector<FlatVertex>& out, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                 const FlatVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

struct Point {
    float x, y;
};

float cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain), counter-clockwise, of a handful of points.
std::vector<Point> hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Point> h(2 * points.size());
    std::size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0.f) --k;
        h[k++] = p;
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        const Point& p = points[i];
        while (k >= t && cross(h[k - 2], h[k - 1], p) <= 0.f) --k;
        h[k++] = p;
    }
    h.resize(k - 1);
    return h;
}

}  // namespace

std::vector<PitchVertex> markingVertices() {
    const std::uint32_t chalk = packColor(1.f, 1.f, 1.f, 0.6f);
    std::vector<PitchVertex> out;
    // Touch lines run past the goal lines by half a line, so the corners are covered once.
    addLineRect(out, -kHalfLine, -kHalfLine, kHalfLine, kLength + kHalfLine, chalk);
    addLineRect(out, kWidth - kHalfLine, -kHalfLine, kWidth + kHalfLine, kLength + kHalfLine, chalk);
    addLineRect(out, kHalfLine, kLength / 2.f - kHalfLine, kWidth - kHalfLine, kLength / 2.f + kHalfLine, chalk);
    addHalfMarkings(out, 0.f, 1.f, chalk);
    addHalfMarkings(out, kLength, -1.f, chalk);
    const float pi = std::numbers::pi_v<float>;
    addArc(out, kWidth / 2.f, kLength / 2.f, kCircleRadius, 0.f, 2.f * pi, 64, chalk);
    // Quarter rings inside the corners (0, 0), (68, 0), (68, 105), (0, 105).
    addArc(out, 0.f, 0.f, kCornerRadius, 0.f, pi / 2.f, 8, chalk);
    addArc(out, kWidth, 0.f, kCornerRadius, pi / 2.f, pi, 8, chalk);
    addArc(out, kWidth, kLength, kCornerRadius, pi, 1.5f * pi, 8, chalk);
    addArc(out, 0.f, kLength, kCornerRadius, 1.5f * pi, 2.f * pi, 8, chalk);
    return out;
}

std::vector<PitchVertex> dirtVertices(std::uint32_t colour) {
    std::vector<PitchVertex> out;
    const float x0 = 28.876f, x1 = 39.124f;
    addQuad(out, {x0, -1.f, 0.f, colour, 0.f, 0.f}, {x1, -1.f, 0.f, colour, 1.f, 0.f},
            {x1, 9.248f, 0.f, colour, 1.f, 1.f}, {x0, 9.248f, 0.f, colour, 0.f, 1.f});
    // The far patch is the mirror image, its goal-line edge at the goal.
    addQuad(out, {x0, 106.f, 0.f, colour, 0.f, 0.f}, {x1, 106.f, 0.f, colour, 1.f, 0.f},
            {x1, 95.752f, 0.f, colour, 1.f, 1.f}, {x0, 95.752f, 0.f, colour, 0.f, 1.f});
    return out;
}

std::vector<PitchVertex> netVertices() {
    const std::uint32_t white = packColor(1.f, 1.f, 1.f, 1.f);
    const float xl = kPostLeft, xr = kPostRight, yb = -kNetDepth, top = kNetHeight;
    auto v = [&](float x, float y, float z, float u, float t) {
        return PitchVertex{x, y, z, white, u / kNetTile, t / kNetTile};
    };
    std::vector<PitchVertex> out;
    // Back panel, across the goal and up.
    addQuad(out, v(xl, yb, 0.f, 0.f, 0.f), v(xr, yb, 0.f, xr - xl, 0.f), v(xr, yb, top, xr - xl, top),
            v(xl, yb, top, 0.f, top));
    // Side panels, from the goal line back and up.
    addQuad(out, v(xl, 0.f, 0.f, 0.f, 0.f), v(xl, yb, 0.f, kNetDepth, 0.f), v(xl, yb, top, kNetDepth, top),
            v(xl, 0.f, top, 0.f, top));
    addQuad(out, v(xr, 0.f, 0.f, 0.f, 0.f), v(xr, yb, 0.f, kNetDepth, 0.f), v(xr, yb, top, kNetDepth, top),
            v(xr, 0.f, top, 0.f, top));
    // Roof, from the crossbar back.
    addQuad(out, v(xl, 0.f, top, 0.f, 0.f), v(xr, 0.f, top, xr - xl, 0.f), v(xr, yb, top, xr - xl, kNetDepth),
            v(xl, yb, top, 0.f, kNetDepth));
    return out;
}

std::vector<FlatVertex> goalFrameVertices() {
    const std::uint32_t white = packColor(1.f, 1.f, 1.f, 1.f);
    std::vector<FlatVertex> out;
    for (const Box& b : kFrameBoxes) {
        auto p = [&](float x, float y, float z) { return FlatVertex{x, y, z, white}; };
        addFlatQuad(out, p(b.x0, b.y0, b.z1), p(b.x1, b.y0, b.z1), p(b.x1, b.y1, b.z1), p(b.x0, b.y1, b.z1));
        addFlatQuad(out, p(b.x0, b.y0, b.z0), p(b.x1, b.y0, b.z0), p(b.x1, b.y0, b.z1), p(b.x0, b.y0, b.z1));
        addFlatQuad(out, p(b.x0, b.y1, b.z0), p(b.x1, b.y1, b.z0), p(b.x1, b.y1, b.z1), p(b.x0, b.y1, b.z1));
        addFlatQuad(out, p(b.x0, b.y0, b.z0), p(b.x0, b.y1, b.z0), p(b.x0, b.y1, b.z1), p(b.x0, b.y0, b.z1));
        addFlatQuad(out, p(b.x1, b.y0, b.z0), p(b.x1, b.y1, b.z0), p(b.x1, b.y1, b.z1), p(b.x1, b.y0, b.z1));
    }
    return out;
}

std::vector<FlatVertex> goalFrameShadowVertices(const Vec3& light) {
    const std::uint32_t shade = packColor(0.f, 0.f, 0.f, 0.2f);
    std::vector<FlatVertex> out;
    for (int goal = 0; goal < 2; ++goal) {
        for (const Box& b : kFrameBoxes) {
            std::vector<Point> points;
            for (float x : {b.x0, b.x1})
                for (float y : {b.y0, b.y1})
                    for (float z : {b.z0, b.z1}) {
                        const float gy = goal == 0 ? y : kLength - y;
                        points.push_back({x + z * light.x, gy + z * light.y});
                    }
            const std::vector<Point> outline = hull(std::move(points));
            for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
                out.push_back({outline[0].x, outline[0].y, 0.f, shade});
                out.push_back({outline[i].x, outline[i].y, 0.f, shade});
                out.push_back({outline[i + 1].x, outline[i + 1].y, 0.f, shade});
            }
        }
    }
    return out;
}

}  // namespace tv::pitch
