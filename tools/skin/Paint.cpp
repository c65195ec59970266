/*
 * Turns shade callbacks into smooth-edged pixels: paint averages a callback over a sub-pixel grid
 * and blends the result into the canvas, and the distance functions tell such a callback which
 * side of an edge a sample lies on.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace tv::skin {

Rgba withAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void paint(Canvas& canvas, int x0, int y0, int x1, int y1, const std::function<Rgba(float, float)>& shade,
           int samples) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, canvas.width);
    y1 = std::min(y1, canvas.height);
    const float step = 1.f / static_cast<float>(samples);
    const float count = static_cast<float>(samples * samples);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Averaged premultiplied, so a half-covered edge keeps the shape's colour.
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    Rgba c = shade(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // Skipping an uncovered pixel also keeps the divisions below from being by zero. If 8
            // of 16 samples are opaque red, a is 8: the colour stays full red and alpha is 8 / 16
            // = 0.5.
            if (a <= 0.f) continue;
            canvas.blend(x, y, {r / a, g / a, b / a, a / count});
        }
    }
}

float circleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

float roundedBoxDistance(float x, float y, float left, float top, float right, float bottom, float radius) {
    float cx = (left + right) / 2.f, cy = (top + bottom) / 2.f;
    // Half extents of the box shrunk by radius, which the return takes off again to round the
    // corners, so radius must not exceed half the shorter side. For a 24 x 24 box with radius 6,
    // the point (0, 12) has qx = 12 - 6 = 6 and the result is 6 + 0 - 6 = 0, on the edge.
    float hx = (right - left) / 2.f - radius, hy = (bottom - top) / 2.f - radius;
    float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float segmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // Clamping t makes the nearest point an end of the segment when the projection falls beyond
    // it; a zero-length segment measures to (ax, ay).
    float t = len2 > 0.f ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.f, 1.f) : 0.f;
    return std::hypot(ax + dx * t - x, ay + dy * t - y);
}

}  // namespace tv::skin
