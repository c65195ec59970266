#pragma once
// The frame just drawn, read back once, for window tests that check many pixels: x, y as GL
// counts them (from the bottom left, as a stage as large as its window does). Positions off
// the frame read its nearest edge. Needs a current GL context.

#include <algorithm>
#include <cstddef>

#include "platform/window/Screenshot.h"

namespace tv::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    int level() const { return (r + g + b) / 3; }  // grey level, 0..255
};

class FramePixels {
public:
    FramePixels(int width, int height) : width_(width), height_(height), pixels_(readFramebuffer(0, 0, width, height)) {}
    Rgb at(int x, int y) const {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        const std::size_t i =
            (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
        return {pixels_.rgba[i], pixels_.rgba[i + 1], pixels_.rgba[i + 2]};
    }

private:
    int width_;
    int height_;
    Pixmap pixels_;
};

}  // namespace tv::test
