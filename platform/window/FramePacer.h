#pragma once
// Holds the main loop to a fixed frame rate where vertical sync does nothing (a virtual
// display, a driver that ignores the swap interval). Deadlines follow an absolute schedule so
// sleep overshoot never adds up; a frame that overruns its deadline starts a new schedule
// instead of being followed by a burst of short catch-up frames.

namespace tv {

// Time source of the pacer; the desktop uses the steady clock, tests a scripted one.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double now() = 0;                   // seconds, monotonic
    virtual void sleepUntil(double time) = 0;   // seconds on the now() scale
};

class SteadyFrameClock : public FrameClock {
public:
    double now() override;
    void sleepUntil(double time) override;
};

class FramePacer {
public:
    // interval: seconds per frame (1/60 for 60 frames per second); must be > 0.
    explicit FramePacer(FrameClock& clock, double interval = 1.0 / 60.0);

    // Starts the schedule: the first frame ends no earlier than one interval from now.
    void start();
    // Called when a frame's work is done: waits for the frame's deadline and returns the
    // duration of the frame that just ended (seconds since the previous end or start()).
    double endFrame();

    double interval() const { return interval_; }
    double nextDeadline() const { return deadline_; }

private:
    FrameClock& clock_;
    double interval_;
    double deadline_ = 0.0;
    double lastEnd_ = 0.0;
};

}  // namespace tv
