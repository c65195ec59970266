// Fader, fixed-rate ticker, action queue and slow motion, with their figures in single
// precision.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchTestSupport.h"
#include "core/match/ActionQueue.h"
#include "core/match/Fader.h"
#include "core/maths/FixedRateTicker.h"
#include "core/match/SlowMotion.h"

namespace tv::test {

TEST(Fader, FadeOutTableOverHalfASecond) {
    Fader fader;
    RecordingDisplay display;
    fader.fadeOut();
    EXPECT_TRUE(fader.isFading());
    EXPECT_EQ(fader.direction(), Fader::Direction::TO_BLACK);
    const float expected[10] = {0.01f, 0.04f, 0.09f, 0.16f, 0.25f, 0.36f, 0.49f, 0.64f, 0.81f, 1.f};
    for (int i = 0; i < 10; ++i) {
        fader.step(0.05f, display);
        ASSERT_EQ(display.fades.size(), static_cast<std::size_t>(i + 1));
        EXPECT_NEAR(display.fades[i], expected[i], 2e-7f) << "step " << i + 1;
        EXPECT_EQ(fader.isFading(), i < 9) << "step " << i + 1;
    }
    EXPECT_EQ(display.fades.back(), 1.f);  // clamped exactly
    fader.step(0.05f, display);            // idle: nothing more reaches the display
    EXPECT_EQ(display.fades.size(), 10u);
}

TEST(Fader, FadeInTableAndStop) {
    Fader fader;
    RecordingDisplay display;
    fader.fadeIn();
    EXPECT_EQ(fader.direction(), Fader::Direction::FROM_BLACK);
    const float expected[10] = {0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.09f, 0.04f, 0.01f, 0.f};
    for (int i = 0; i < 10; ++i) {
        fader.step(0.05f, display);
        EXPECT_NEAR(display.fades[i], expected[i], 2e-7f) << "step " << i + 1;
    }
    EXPECT_EQ(display.fades.back(), 0.f);
    EXPECT_FALSE(fader.isFading());

    // The direction is known from the very first step, even for a tiny step.
    fader.fadeOut();
    fader.step(1e-30f, display);
    EXPECT_EQ(fader.direction(), Fader::Direction::TO_BLACK);
    EXPECT_GE(display.fades.back(), 0.f);
    fader.stop();
    EXPECT_FALSE(fader.isFading());
}

TEST(FixedRateTicker, CarriesTheRemainder) {
    struct Case {
        float dt;
        int ticks;
        float kept;
    };
    FixedRateTicker ticker(5.f);  // interval 0.2 s
    const std::vector<Case> cases{{0.25f, 1, 0.049999997f}, {0.15f, 1, 0.f}, {0.1f, 0, 0.1f}, {0.5f, 3, 0.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ticker.tick(c.dt), c.ticks) << "dt " << c.dt;
        EXPECT_NEAR(ticker.accumulated(), c.kept, 1e-7f) << "dt " << c.dt;
    }
    EXPECT_EQ(ticker.tick(std::nanf("")), 0);
    EXPECT_EQ(ticker.accumulated(), 0.f);
    EXPECT_THROW(FixedRateTicker(0.f), std::invalid_argument);
}

TEST(FixedRateTicker, MatchAiRateOverOneSecond) {
    FixedRateTicker ticker(110.f);
    int total = 0;
    for (int i = 0; i < 60; ++i) total += ticker.tick(kStep);
    EXPECT_GE(total, 109);
    EXPECT_LE(total, 110);
}

TEST(ActionQueue, RunsDueActionsInOrder) {
    ActionQueue queue;
    std::vector<int> ran;
    queue.schedule(2.f, [&] { ran.push_back(2); });
    queue.schedule(1.f, [&] { ran.push_back(1); });
    queue.schedule(1.f, [&] { ran.push_back(11); });  // same time: after the first
    queue.run(1.5f);
    EXPECT_EQ(ran, (std::vector<int>{1, 11}));
    EXPECT_EQ(queue.size(), 1u);
    // An action may schedule another that is already due.
    queue.schedule(1.9f, [&] {
        ran.push_back(19);
        queue.schedule(0.f, [&] { ran.push_back(0); });
    });
    queue.run(2.f);
    EXPECT_EQ(ran, (std::vector<int>{1, 11, 19, 0, 2}));
    EXPECT_TRUE(queue.empty());
    queue.schedule(std::nanf(""), [&] { ran.push_back(-1); });
    queue.run(1e9f);
    EXPECT_EQ(ran.size(), 5u);
    EXPECT_THROW(queue.schedule(1.f, nullptr), std::invalid_argument);
}

TEST(SlowMotion, SlowsForItsRealDurationThenRestores) {
    SlowMotion slow;
    float scale = 0.9f;
    slow.update(0.015f, scale);
    EXPECT_EQ(scale, 0.9f);  // inactive
    slow.start(0.5f, scale);
    int steps = 0;
    while (slow.isActive()) {
        slow.update(kStep * scale, scale);
        if (slow.isActive()) {
            EXPECT_EQ(scale, SlowMotion::kScale);
        }
        ++steps;
        ASSERT_LT(steps, 1000);
    }
    EXPECT_EQ(scale, 0.9f);
    // The first step still ran at 0.9 (0.015 s scaled counts as 0.15 s); then 21 steps of
    // 1/60 s at a tenth of the speed use up the rest, and one more restores the scale.
    EXPECT_EQ(steps, 23);
}

}  // namespace tv::test
