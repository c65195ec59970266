#include "app/screens/FixedStepScreen.h"
#include "app/screens/FrameTimeAverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float kSixtieth = 1.0f / 60.0f;

// Records what the base asks of its content, in order.
class RecordingScreen : public tv::FixedStepScreen {
public:
    RecordingScreen(tv::StepRemainder policy, std::vector<float> frames)
        : FixedStepScreen(policy, [this] { return nextFrame(); }), frames_(std::move(frames)) {}

    void show() override {}

    std::vector<float> steps;
    std::vector<std::string> calls;  // "step" and "draw" in call order

protected:
    void step(float dt) override {
        steps.push_back(dt);
        calls.push_back("step");
    }
    void draw() override { calls.push_back("draw"); }

private:
    float nextFrame() {
        if (next_ >= frames_.size()) throw std::logic_error("frame script exhausted");
        return frames_[next_++];
    }
    std::vector<float> frames_;
    std::size_t next_ = 0;
};

TEST(FrameTimeAverageTest, StartsAsTenFramesOfTheInitialValue) {
    tv::FrameTimeAverage average(kSixtieth);
    EXPECT_EQ(average.count(), 10);
    EXPECT_FLOAT_EQ(average.mean(), kSixtieth);
    EXPECT_FLOAT_EQ(average.sum(), 10.0f * kSixtieth);
}

TEST(FrameTimeAverageTest, LongFrameCountsAsSixTimesTheMean) {
    tv::FrameTimeAverage average(kSixtieth);
    EXPECT_FLOAT_EQ(average.sample(1.0f), static_cast<float>((10.0 / 60.0 + 6.0 / 60.0) / 11.0));
    EXPECT_EQ(average.count(), 11);

    // A sample inside the range is taken as it is.
    tv::FrameTimeAverage plain(kSixtieth);
    EXPECT_FLOAT_EQ(plain.sample(0.05f), static_cast<float>((10.0 / 60.0 + 0.05) / 11.0));
    // A frame of no time at all lowers the mean; it is no error.
    tv::FrameTimeAverage zero(kSixtieth);
    EXPECT_FLOAT_EQ(zero.sample(0.0f), static_cast<float>((10.0 / 60.0) / 11.0));
}

// Forty hours of frames alternating around 1/60 s: the mean stays the frames' mean (a float
// sum stops taking in single frames long before that and drifts low).
TEST(FrameTimeAverageTest, MeanHoldsAfterALongSteadyRun) {
    tv::FrameTimeAverage average(kSixtieth);
    const std::int64_t frames = 40LL * 3600 * 60;
    for (std::int64_t i = 0; i < frames; ++i) average.sample(i % 2 == 0 ? 0.0157f : 0.0176f);
    const double expected = (10.0 * kSixtieth + static_cast<double>(frames) / 2.0 * (0.0157f + 0.0176f)) /
                            static_cast<double>(frames + 10);
    EXPECT_NEAR(average.mean(), expected, expected * 1e-5);
    EXPECT_EQ(average.count(), frames + 10);
}

TEST(FrameTimeAverageTest, NotANumberSampleLeavesTheMean) {
    tv::FrameTimeAverage average(kSixtieth);
    EXPECT_FLOAT_EQ(average.sample(std::numeric_limits<float>::quiet_NaN()), kSixtieth);
    EXPECT_EQ(average.count(), 11);
    EXPECT_FLOAT_EQ(average.sample(std::numeric_limits<float>::infinity()),
                    static_cast<float>((11.0 / 60.0 + 6.0 / 60.0) / 12.0));
}

TEST(FrameTimeAverageTest, InitialValueMustBePositive) {
    for (float initial : {0.0f, -kSixtieth, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(initial);
        try {
            tv::FrameTimeAverage average(initial);
            ADD_FAILURE() << "accepted " << initial;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "initial value must be > 0");
        }
    }
}

TEST(FixedStepScreenTest, StepConstants) {
    EXPECT_EQ(tv::FixedStepScreen::maxStep, 0.016666668f);
    EXPECT_EQ(tv::FixedStepScreen::minStep, 0.008333334f);
}

// One frame after an optional earlier one, by smoothed frame time.
struct AdvanceCase {
    const char* name;
    tv::StepRemainder policy;
    float earlier;  // smoothed time of the frame before, 0 for none
    float smoothed;
    std::vector<float> steps;
    float remaining;
};

TEST(FixedStepScreenTest, StepsBySmoothedFrameTime) {
    using tv::StepRemainder;
    const float leftOver = 0.02f - kSixtieth;  // 0.00333 s
    const std::vector<AdvanceCase> cases = {
        {"60 fps", StepRemainder::DROP, 0.0f, kSixtieth, {kSixtieth}, 0.0f},
        {"0.02 s, match drops the rest", StepRemainder::DROP, 0.0f, 0.02f, {kSixtieth}, leftOver},
        {"0.02 s, menus carry the rest", StepRemainder::CARRY, 0.0f, 0.02f, {kSixtieth}, leftOver},
        {"match starts afresh", StepRemainder::DROP, 0.02f, 0.008f, {}, 0.008f},
        {"menus add the carry", StepRemainder::CARRY, 0.02f, 0.008f, {leftOver + 0.008f}, 0.0f},
        {"0.008 s on the match", StepRemainder::DROP, 0.0f, 0.008f, {}, 0.008f},
        {"0.008 s on the menus", StepRemainder::CARRY, 0.0f, 0.008f, {}, 0.008f},
        {"30 fps", StepRemainder::DROP, 0.0f, 2.0f * kSixtieth, {kSixtieth, kSixtieth}, 0.0f},
        {"33 fps", StepRemainder::DROP, 0.0f, 0.03f, {kSixtieth, 0.03f - kSixtieth}, 0.0f},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingScreen screen(c.policy, {});
        if (c.earlier > 0.0f) {
            screen.advance(c.earlier);
            screen.steps.clear();
        }
        EXPECT_EQ(screen.advance(c.smoothed), static_cast<int>(c.steps.size()));
        ASSERT_EQ(screen.steps.size(), c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) EXPECT_NEAR(screen.steps[i], c.steps[i], 1e-6f) << i;
        EXPECT_NEAR(screen.remaining(), c.remaining, 1e-6f);
    }
}

TEST(FixedStepScreenTest, RenderSmoothsTheSourceNotTheDelta) {
    // One frame of a whole second: it counts as 0.1 s, so the mean is 0.02424 s: one step of
    // 1/60 and 0.00758 s left over, below the minimum step.
    RecordingScreen screen(tv::StepRemainder::DROP, {1.0f});
    screen.render(5.0f);
    const float mean = static_cast<float>((10.0 / 60.0 + 6.0 / 60.0) / 11.0);
    EXPECT_FLOAT_EQ(screen.frameTime().mean(), mean);
    ASSERT_EQ(screen.steps.size(), 1u);
    EXPECT_FLOAT_EQ(screen.steps[0], kSixtieth);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"step", "draw"}));
}

TEST(FixedStepScreenTest, DrawsEveryFrameEvenWithoutAStep) {
    // Frames of no time pull the mean down: (10/60) / (10 + k) after k frames, below 1/120 s
    // from the eleventh frame on, so the match stops stepping but keeps drawing.
    RecordingScreen screen(tv::StepRemainder::DROP, std::vector<float>(12, 0.0f));
    for (int k = 1; k <= 12; ++k) {
        screen.calls.clear();
        screen.render(0.0f);
        SCOPED_TRACE(k);
        if (k <= 9) {
            EXPECT_EQ(screen.calls, (std::vector<std::string>{"step", "draw"}));
        } else if (k >= 11) {
            EXPECT_EQ(screen.calls, (std::vector<std::string>{"draw"}));
        }
    }
}

// Ten frames of 0.02 s each. The mean creeps up from 1/60 towards 0.02 s: (10/60 + 0.02 k) /
// (10 + k) after k frames, between 0.01697 and 0.01810 s, so the match runs one step of 1/60
// per frame and drops the rest, while the menus pile up the excess (0.00030 s, 0.00056 s,
// ...) until it passes 1/120 s in the ninth frame, which runs a second, short step.
TEST(FixedStepScreenTest, ScriptedFramesRunTheExactSteps) {
    const std::vector<float> frames(10, 0.02f);
    RecordingScreen match(tv::StepRemainder::DROP, frames);
    RecordingScreen menus(tv::StepRemainder::CARRY, frames);

    std::vector<int> matchSteps;
    std::vector<int> menuSteps;
    double smoothedTotal = 0.0;
    for (std::size_t k = 1; k <= frames.size(); ++k) {
        std::size_t before = match.steps.size();
        match.render(0.0f);
        matchSteps.push_back(static_cast<int>(match.steps.size() - before));
        before = menus.steps.size();
        menus.render(0.0f);
        menuSteps.push_back(static_cast<int>(menus.steps.size() - before));
        EXPECT_NEAR(menus.frameTime().mean(), (10.0 / 60.0 + 0.02 * k) / (10.0 + k), 1e-6) << k;
        smoothedTotal += menus.frameTime().mean();
    }
    EXPECT_EQ(matchSteps, std::vector<int>(10, 1));
    EXPECT_EQ(menuSteps, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 1}));
    for (float s : match.steps) EXPECT_FLOAT_EQ(s, kSixtieth);
    // The menus' short step is the whole carry of the first nine frames.
    EXPECT_NEAR(menus.steps[9], 0.009374f, 2e-6f);

    // The menus lose no time: what they stepped plus what they hold is every smoothed frame.
    double menuTotal = menus.remaining();
    for (float s : menus.steps) menuTotal += s;
    EXPECT_NEAR(menuTotal, smoothedTotal, 1e-5);
}

TEST(FixedStepScreenTest, RefusesAMissingFrameTimeSource) {
    class Empty : public tv::FixedStepScreen {
    public:
        Empty() : FixedStepScreen(tv::StepRemainder::DROP, nullptr) {}
        void show() override {}
        void step(float) override {}
        void draw() override {}
    };
    EXPECT_THROW(Empty{}, std::invalid_argument);
}

}  // namespace
