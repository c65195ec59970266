#pragma once
// Temporarily slows the world step to a tenth; the saved time scale comes back afterwards.

namespace tv {

class SlowMotion {
public:
    static constexpr float kScale = 0.1f;

    // Starts (or restarts) slow motion for duration real seconds; the current scale is
    // saved unless slow motion is already running.
    void start(float duration, float& timeScale);
    // Once per play step with the scaled step of this step.
    void update(float scaledStep, float& timeScale);
    bool isActive() const { return active_; }
    float remaining() const { return remaining_; }
    // Ends slow motion without touching any time scale (a new match).
    void reset() { active_ = false; }

private:
    bool active_ = false;
    float remaining_ = 0.f;  // real seconds
    float savedScale_ = 1.f;
};

}  // namespace tv
