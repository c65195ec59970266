#pragma once
// Small value types of the UI: points and rectangles in pixels, y up.

namespace tv::ui {

struct Vec2f {
    float x = 0.f;
    float y = 0.f;
};

struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool empty() const { return !(width > 0.f) || !(height > 0.f); }
};

// Alignment bits, combinable (top | left).
namespace Align {
inline constexpr int center = 1;
inline constexpr int top = 2;
inline constexpr int bottom = 4;
inline constexpr int left = 8;
inline constexpr int right = 16;
inline constexpr int topLeft = top | left;
inline constexpr int topRight = top | right;
inline constexpr int bottomLeft = bottom | left;
inline constexpr int bottomRight = bottom | right;
}  // namespace Align

}  // namespace tv::ui
