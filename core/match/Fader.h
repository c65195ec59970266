#pragma once
// The black overlay between a stoppage and the restart: a 0.5 s quadratic ramp to black
// (fadeOut) or back from black (fadeIn). The direction is kept explicitly, so the first
// step already knows which way it goes.

namespace tv {

class MatchDisplay;

class Fader {
public:
    enum class Direction { IDLE, TO_BLACK, FROM_BLACK };

    static constexpr float kDuration = 0.5f;  // seconds per fade

    // Advances by the unscaled play step and hands level squared to the display. Idle:
    // nothing happens. The step that completes a fade makes the fader idle.
    void step(float dt, MatchDisplay& display);
    bool isFading() const { return direction_ != Direction::IDLE; }
    void fadeOut();  // towards black
    void fadeIn();   // back from black
    void stop();
    Direction direction() const { return direction_; }
    // The linear level of the last step (0 clear, 1 black); its square goes to the display.
    float level() const { return level_; }

private:
    Direction direction_ = Direction::IDLE;
    float t_ = 0.f;  // seconds into the current fade
    float level_ = 0.f;
};

}  // namespace tv
