/*
 * Smooths each frame's time, cuts it into steps and draws once, however many steps ran.
 */
#include "app/screens/FixedStepScreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tv {

FixedStepScreen::FixedStepScreen(StepRemainder policy, FrameTimeSource frameTimeSource)
    : policy_(policy), frameTimeSource_(std::move(frameTimeSource)) {
    if (!frameTimeSource_) throw std::invalid_argument("frame time source cannot be null.");
}

void FixedStepScreen::render(float /*delta*/) {
    advance(frameTime_.sample(frameTimeSource_()));
    draw();
}

int FixedStepScreen::advance(float smoothedFrameTime) {
    if (!std::isfinite(smoothedFrameTime)) throw std::invalid_argument("frame time must be finite.");
    remaining_ = policy_ == StepRemainder::CARRY ? remaining_ + smoothedFrameTime : smoothedFrameTime;
    int steps = 0;
    // With 0.04 s, two steps of 1/60 s leave about 0.0067 s, too little for a third; CARRY adds
    // that to the next frame, DROP overwrites it there.
    while (remaining_ >= minStep) {
        const float dt = std::min(remaining_, maxStep);
        step(dt);
        remaining_ -= dt;
        ++steps;
    }
    return steps;
}

}  // namespace tv
