#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr double kInterval = 1.0 / 60.0;

// Time moves only when the loop works (advance) or sleeps; sleeps may overshoot.
class ScriptedClock : public tv::FrameClock {
public:
    double now() override { return time; }
    void sleepUntil(double t) override {
        wakeTimes.push_back(t);
        if (t > time) time = t + overshoot;
    }
    void advance(double seconds) { time += seconds; }

    double time = 100.0;
    double overshoot = 0.0;
    std::vector<double> wakeTimes;
};

TEST(FramePacerTest, SleepsToEachDeadlineWithoutDrift) {
    ScriptedClock clock;
    clock.overshoot = 0.001;  // a coarse sleep
    tv::FramePacer pacer(clock, kInterval);
    pacer.start();
    for (int frame = 1; frame <= 5; ++frame) {
        clock.advance(0.004);  // a light frame
        const double duration = pacer.endFrame();
        ASSERT_EQ(clock.wakeTimes.size(), static_cast<size_t>(frame));
        // Deadlines stay on the start's schedule although every sleep ran 1 ms long.
        EXPECT_NEAR(clock.wakeTimes.back(), 100.0 + frame * kInterval, 1e-9);
        EXPECT_NEAR(duration, frame == 1 ? kInterval + 0.001 : kInterval, 1e-9);
    }
}

TEST(FramePacerTest, LongFrameIsNotFollowedByCatchUpFrames) {
    ScriptedClock clock;
    tv::FramePacer pacer(clock, kInterval);
    pacer.start();
    clock.advance(0.004);
    pacer.endFrame();  // ends at 100 + 1/60

    clock.advance(0.1);  // a stall of six frames
    const double stalled = clock.time;
    EXPECT_NEAR(pacer.endFrame(), 0.1, 1e-9);
    EXPECT_EQ(clock.wakeTimes.size(), 1u);  // no sleep after an overrun

    // The following frames are whole intervals again, measured from the end of the stall.
    for (int frame = 1; frame <= 3; ++frame) {
        clock.advance(0.004);
        EXPECT_NEAR(pacer.endFrame(), kInterval, 1e-9);
        EXPECT_NEAR(clock.wakeTimes.back(), stalled + frame * kInterval, 1e-9);
    }
}

TEST(FramePacerTest, FrameSlightlyOverItsDeadlineStartsAFreshInterval) {
    ScriptedClock clock;
    tv::FramePacer pacer(clock, kInterval);
    pacer.start();
    clock.advance(kInterval + 0.002);
    EXPECT_NEAR(pacer.endFrame(), kInterval + 0.002, 1e-9);
    clock.advance(0.001);
    EXPECT_NEAR(pacer.endFrame(), kInterval, 1e-9);
}

TEST(FramePacerTest, RefusesAnIntervalThatIsNotPositive) {
    ScriptedClock clock;
    EXPECT_THROW(tv::FramePacer(clock, 0.0), std::invalid_argument);
    EXPECT_THROW(tv::FramePacer(clock, -1.0), std::invalid_argument);
}

TEST(FramePacerTest, SteadyClockSleepsUntilTheGivenTime) {
    tv::SteadyFrameClock clock;
    const double before = clock.now();
    clock.sleepUntil(before + 0.002);
    EXPECT_GE(clock.now(), before + 0.002);
}

}  // namespace
