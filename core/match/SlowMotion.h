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
    // Ends slow motion at once and gives the time scale back (the match is over).
    void stop(float& timeScale);
    // A new game speed written while slow motion runs is the scale it gives back.
    void setScaleAfter(float scale) { savedScale_ = scale; }

private:
    bool active_ = false;
    float remaining_ = 0.f;  // real seconds
    float savedScale_ = 1.f;
};

}  // namespace tv
