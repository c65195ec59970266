#pragma once
// A rectangle of the frame just drawn, read back once and clamped to the window, for the
// window tests' checks at known places. Pixels are addressed in window pixels as GL counts
// them (x from the left, y from the bottom).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "platform/window/Screenshot.h"

namespace tv::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightness() const { return std::min({r, g, b}); }
    int level() const { return (r + g + b) / 3; }  // grey level, 0..255
    int difference(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

class FramePixels {
public:
    // The whole window.
    FramePixels(int windowWidth, int windowHeight)
        : FramePixels(windowWidth, windowHeight, 0, 0, windowWidth - 1, windowHeight - 1) {}
    // The square of `radius` around (cx, cy).
    static FramePixels around(int windowWidth, int windowHeight, int cx, int cy, int radius) {
        return FramePixels(windowWidth, windowHeight, cx - radius, cy - radius, cx + radius, cy + radius);
    }

    // A point outside the rectangle reads its nearest edge.
    Rgb at(int x, int y) const {
        x = std::clamp(x, x0_, x1_);
        y = std::clamp(y, y0_, y1_);
        // The rows come from the top.
        const std::size_t i = static_cast<std::size_t>(((y1_ - y) * width() + (x - x0_)) * 4);
        return {pixels_.rgba[i], pixels_.rgba[i + 1], pixels_.rgba[i + 2]};
    }
    Rgb at(float x, float y) const { return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))); }
    // How many pixels of the rectangle pass the test.
    int count(const std::function<bool(const Rgb&)>& test) const {
        int n = 0;
        for (int y = y0_; y <= y1_; ++y) {
            for (int x = x0_; x <= x1_; ++x) n += test(at(x, y)) ? 1 : 0;
        }
        return n;
    }

private:
    FramePixels(int windowWidth, int windowHeight, int x0, int y0, int x1, int y1)
        : x0_(std::clamp(x0, 0, windowWidth - 1)),
          y0_(std::clamp(y0, 0, windowHeight - 1)),
          x1_(std::clamp(x1, 0, windowWidth - 1)),
          y1_(std::clamp(y1, 0, windowHeight - 1)),
          pixels_(readFramebuffer(x0_, y0_, width(), y1_ - y0_ + 1)) {}
    int width() const { return x1_ - x0_ + 1; }

    int x0_, y0_, x1_, y1_;
    Pixmap pixels_;
};

}  // namespace tv::test
