// Fireworks with a seeded generator: nothing before start, bursts within 3 s from one point
// in one colour, the next wait only after the last spark, the spark squares.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/maths/GameMath.h"
#include "menus/widgets/CelebrationEffect.h"
#include "ui/skin/Drawable.h"

namespace tv {
namespace {

// Drives the fireworks widget by hand in fixed steps of a sixtieth of a second and reads its
// sparks back after each step. A firework counts down a delay, bursts all its sparks from one
// point, lets them burn out and then waits again; the delay is below zero while sparks fly. Size
// and start come before the steps, except where a test leaves one out on purpose. The drawn square
// of a spark is checked apart from that cycle, on a spark filled in by hand. The random generator
// is shared, so it is seeded before each test.
constexpr float kStep = 1.f / 60.f;

class CelebrationEffectTest : public ::testing::Test {
protected:
    void SetUp() override { GameMath::seed(11, 42); }

    ui::BaseDrawable white_;
};

// Looks at the first spark alone and lets it stand for the whole firework.
bool launched(const Firework& firework) { return firework.sparks().front().launched; }

TEST_F(CelebrationEffectTest, NothingBurstsBeforeStart) {
    CelebrationEffect effect(white_);
    effect.setSize(400.f, 300.f);
    ASSERT_EQ(effect.fireworks().size(), 10u);
    // 3600 steps are one minute, twenty times the longest wait of a started firework.
    for (int i = 0; i < 60 * 60; ++i) effect.act(kStep);
    for (const Firework& firework : effect.fireworks()) {
        EXPECT_FALSE(launched(firework));
        // Exact equality is sound here: taking 1/60 from the largest float changes nothing,
        // because so small a step is lost in rounding.
        EXPECT_EQ(firework.delay(), std::numeric_limits<float>::max());
        // A spark never launched is never drawn.
        EXPECT_FALSE(CelebrationEffect::quadOf(firework.sparks().front(), 0.5).has_value());
    }
}

TEST_F(CelebrationEffectTest, EveryFireworkBurstsWithinThreeSecondsFromOnePointInOneColour) {
    CelebrationEffect effect(white_);
    effect.setSize(400.f, 300.f);
    effect.start();
    for (const Firework& firework : effect.fireworks()) {
        EXPECT_GE(firework.delay(), 0.f);
        EXPECT_LT(firework.delay(), 3.f);
    }
    // One flag per firework, so each is checked in the step of its burst and not later, when its
    // sparks have moved apart.
    std::array<bool, CelebrationEffect::kFireworks> checked{};
    // 181 steps, one more than three seconds: a delay just under 3 has run out even if the steps
    // add up slightly short.
    for (int step = 0; step < 3 * 60 + 1; ++step) {
        effect.act(kStep);
        for (std::size_t i = 0; i < effect.fireworks().size(); ++i) {
            const Firework& firework = effect.fireworks()[i];
            if (checked[i] || !launched(firework)) continue;
            checked[i] = true;
            SCOPED_TRACE(i);
            // In the step of the burst no spark has moved yet.
            const Spark& first = firework.sparks().front();
            EXPECT_GE(first.position.x, 0.f);
            EXPECT_LT(first.position.x, 400.f);
            EXPECT_GE(first.position.y, 0.f);
            EXPECT_LT(first.position.y, 300.f);
            for (float channel : {firework.colour().r, firework.colour().g, firework.colour().b}) {
                EXPECT_GE(channel, 0.3f);
                EXPECT_LT(channel, 1.f);
            }
            EXPECT_EQ(firework.colour().a, 1.f);
            for (const Spark& spark : firework.sparks()) {
                EXPECT_EQ(spark.position.x, first.position.x);
                EXPECT_EQ(spark.position.y, first.position.y);
                EXPECT_EQ(spark.colour.r, firework.colour().r);
                EXPECT_EQ(spark.colour.g, firework.colour().g);
                EXPECT_EQ(spark.colour.b, firework.colour().b);
                EXPECT_GE(spark.totalLife, 1.f);
                EXPECT_LE(spark.totalLife, 6.f);
                EXPECT_EQ(spark.life, spark.totalLife);
                // Own speed up to 33 on a drift of 30 to 63.
                EXPECT_LE(std::hypot(spark.velocity.x, spark.velocity.y), 63.f + 33.f + 1e-3f);
            }
        }
    }
    // The loop skips fireworks that have not burst, so without this check one that stayed silent
    // would pass unnoticed.
    for (bool c : checked) EXPECT_TRUE(c);
}

TEST_F(CelebrationEffectTest, AFireworkWaitsAgainOnlyWhenItsLongestLivedSparkHasBurntOut) {
    CelebrationEffect effect(white_);
    effect.setSize(400.f, 300.f);
    effect.start();
    const Firework& firework = effect.fireworks()[3];
    while (!launched(firework)) effect.act(kStep);
    float longest = 0.f;
    for (const Spark& spark : firework.sparks()) longest = std::max(longest, spark.totalLife);
    float flying = 0.f;
    // The delay stays negative during the flight and becomes zero or more once a new wait is
    // drawn, which ends the loop.
    while (firework.delay() < 0.f) {
        effect.act(kStep);
        flying += kStep;
        // Lives reach 6 s at most, so 7 s stops the test instead of looping for ever.
        ASSERT_LT(flying, 7.f);
    }
    // The step that found every spark burnt out is the first at or past the longest life.
    EXPECT_GE(flying, longest - 1e-3f);
    // The end is noticed in a whole step, hence up to one step late; the extra 0.001 absorbs the
    // rounding of several hundred added steps.
    EXPECT_LT(flying, longest + kStep + 1e-3f);
    EXPECT_LT(firework.delay(), 3.f);
}

TEST_F(CelebrationEffectTest, ASparkShrinksFromSideThreeToOneAndIsGoneAtTheEndOfItsLife) {
    Spark spark;
    spark.launched = true;
    spark.position.set(10.f, 20.f, 0.f);
    spark.totalLife = 4.f;
    struct Case {
        float life;
        double u;
        float side;
        float alpha;
    };
    // The side follows 1 + 2f, where f is life / totalLife: 4/4 gives 3 and 1/4 gives 1.5. With u
    // at 0 the opacity is f itself, so 0.25 in the third case.
    const Case cases[] = {
        {4.f, 0.0, 3.f, 1.f},     // launch: full size, f = 1
        {4.f, 0.9, 3.f, 1.f},     // twinkle clamped to full opacity
        {1.f, 0.0, 1.5f, 0.25f},  // a quarter left
        {1.f, 1.0, 1.5f, 0.575f}, // the brightest twinkle at that age
    };
    for (const Case& c : cases) {
        spark.life = c.life;
        const auto quad = CelebrationEffect::quadOf(spark, c.u);
        ASSERT_TRUE(quad.has_value());
        EXPECT_FLOAT_EQ(quad->side, c.side);
        EXPECT_FLOAT_EQ(quad->alpha, c.alpha);
        // The spark's position is the middle of its square. For side 3 at (10, 20) the corner is
        // (8.5, 21.5).
        EXPECT_FLOAT_EQ(quad->x, 10.f - c.side / 2.f);
        EXPECT_FLOAT_EQ(quad->y, 20.f + c.side / 2.f);
    }
    // A step can land on zero or overshoot it, so both count as burnt out.
    for (float life : {0.f, -0.1f}) {
        spark.life = life;
        EXPECT_FALSE(CelebrationEffect::quadOf(spark, 0.5).has_value());
    }
}

TEST_F(CelebrationEffectTest, AZeroSizedWidgetBurstsFromItsOrigin) {
    CelebrationEffect effect(white_);
    effect.start();
    for (int i = 0; i < 3 * 60 + 1; ++i) effect.act(kStep);
    for (const Firework& firework : effect.fireworks()) {
        ASSERT_TRUE(launched(firework));
    }
    // A fresh burst, looked at before its first flight step.
    Firework probe(effect);
    // Calling the burst directly leaves out the delay and the step, so the positions are still
    // those of the launch.
    probe.burst();
    for (const Spark& spark : probe.sparks()) {
        EXPECT_EQ(spark.position.x, 0.f);
        EXPECT_EQ(spark.position.y, 0.f);
    }
}

TEST_F(CelebrationEffectTest, TheSameSeedGivesTheSameFireworks) {
    const auto run = [this] {
        // Seeding inside the lambda gives both runs the same starting state; the second would
        // otherwise carry on from where the first left the generator.
        GameMath::seed(5, 77);
        CelebrationEffect effect(white_);
        effect.setSize(640.f, 480.f);
        effect.start();
        for (int i = 0; i < 5 * 60; ++i) effect.act(kStep);
        std::vector<float> figures;
        for (const Firework& firework : effect.fireworks()) {
            figures.push_back(firework.delay());
            for (const Spark& spark : firework.sparks()) {
                figures.insert(figures.end(), {spark.position.x, spark.position.y, spark.life, spark.colour.r});
            }
        }
        return figures;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace tv
