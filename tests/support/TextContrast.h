#pragma once
// How well dark text reads on its backing in the frame just drawn: the backing is read
// inside the actor's padding at its left edge, where no letter is, against the darkest pixel
// within the actor. Stage coordinates are taken for the frame's pixels (a stage as large as
// its window). Needs a current GL context.

#include <algorithm>

#include "platform/window/Screenshot.h"
#include "ui/scene/Actor.h"

namespace tv::test {

struct TextContrast {
    int backing = 0;  // grey level, 0..255
    int text = 255;   // the darkest grey level
    int letters = 0;  // pixels at least `difference` levels darker than the backing
};

inline TextContrast darkTextContrast(const ui::Actor& actor, int difference = 100) {
    const ui::Vec2f a = actor.localToStageCoordinates({0.f, 0.f});
    const ui::Vec2f b = actor.localToStageCoordinates({actor.getWidth(), actor.getHeight()});
    const int x0 = std::max(0, static_cast<int>(a.x));
    const int y0 = std::max(0, static_cast<int>(a.y));
    const int w = std::max(1, static_cast<int>(b.x) - x0);
    const int h = std::max(1, static_cast<int>(b.y) - y0);
    const Pixmap box = readFramebuffer(x0, y0, w, h);  // rows from the top
    const auto level = [&](int x, int rowFromTop) {
        const std::size_t i = (static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x)) * 4;
        return (box.rgba[i] + box.rgba[i + 1] + box.rgba[i + 2]) / 3;
    };
    TextContrast c;
    c.backing = level(std::min(2, w - 1), h / 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int l = level(x, y);
            c.text = std::min(c.text, l);
            if (l + difference <= c.backing) ++c.letters;
        }
    }
    return c;
}

}  // namespace tv::test
