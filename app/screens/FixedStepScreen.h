#pragma once
// Base of the two top screens: turns the smoothed frame time into content steps of at most
// 1/60 s while at least 1/120 s is left, then draws once. The match drops what is left below
// 1/120 s (a match step never runs late); the menus carry it into the next frame.

#include "app/screens/FrameTimeAverage.h"

#include <functional>

namespace tv {

// What happens to the time left below the minimum step at the end of a frame.
enum class StepRemainder { DROP, CARRY };

class FixedStepScreen {
public:
    // Yields the duration of the last frame, seconds (the desktop's deltaTime).
    using FrameTimeSource = std::function<float()>;

    static constexpr float maxStep = 1.0f / 60.0f;   // seconds, 0.016666668
    static constexpr float minStep = 1.0f / 120.0f;  // seconds, 0.008333334

    FixedStepScreen(StepRemainder policy, FrameTimeSource frameTimeSource);
    virtual ~FixedStepScreen() = default;
    FixedStepScreen(const FixedStepScreen&) = delete;
    FixedStepScreen& operator=(const FixedStepScreen&) = delete;

    // Made current by the application listener.
    virtual void show() = 0;
    // One frame: delta is ignored in favour of the source's frame time, which is smoothed,
    // stepped and followed by one draw().
    virtual void render(float delta);
    virtual void dispose() {}

    // Steps the content for an already smoothed frame time; returns the number of steps.
    int advance(float smoothedFrameTime);

    const FrameTimeAverage& frameTime() const { return frameTime_; }
    float remaining() const { return remaining_; }
    StepRemainder policy() const { return policy_; }

protected:
    // Advances the content by dt seconds (0 < dt <= maxStep).
    virtual void step(float dt) = 0;
    virtual void draw() = 0;

private:
    StepRemainder policy_;
    FrameTimeSource frameTimeSource_;
    FrameTimeAverage frameTime_{1.0f / 60.0f};
    float remaining_ = 0.0f;  // seconds not yet stepped
};

}  // namespace tv
