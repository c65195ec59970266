#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ui/actions/Actions.h"
#include "ui/scene/Actor.h"

namespace tv::ui {
namespace {

namespace a = actions;

TEST(Actions, InterpolationsHitTheirEndsAndShapes) {
    struct Case {
        Interpolation f;
        float at25, at50;
    };
    const Case cases[] = {
        {interpolation::linear, 0.25f, 0.5f},
        {interpolation::smooth, 3 * 0.0625f - 2 * 0.015625f, 0.5f},
        {interpolation::pow2Out, 1 - 0.75f * 0.75f, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.f(0.f), 0.f);
        EXPECT_FLOAT_EQ(c.f(1.f), 1.f);
        EXPECT_FLOAT_EQ(c.f(0.25f), c.at25);
        EXPECT_FLOAT_EQ(c.f(0.5f), c.at50);
    }
}

// A sequence of a fade over 1 s, a delay of 0.5 s and a call, sampled at 0.25 s steps: the
// fade ends exactly on time, the delay takes no time from the fade, the call runs once.
TEST(Actions, ASequenceRunsItsPartsOnTime) {
    Actor actor;
    actor.setAlpha(0.f);
    int calls = 0;
    actor.addAction(a::sequence(a::fadeIn(1.f), a::delay(0.5f), a::run([&] { ++calls; })));
    struct Sample {
        float alpha;
        int calls;
        bool running;
    };
    const Sample timeline[] = {
        {0.25f, 0, true}, {0.5f, 0, true}, {0.75f, 0, true}, {1.f, 0, true},  // fade
        {1.f, 0, true},   {1.f, 1, false},                                    // delay, then the call
        {1.f, 1, false},
    };
    for (const Sample& s : timeline) {
        actor.act(0.25f);
        EXPECT_FLOAT_EQ(actor.baseColor().a, s.alpha);
        EXPECT_EQ(calls, s.calls);
        EXPECT_EQ(actor.hasActions(), s.running);
    }
}

TEST(Actions, ParallelPartsRunTogetherFromTheActorsCurrentValues) {
    Actor actor;
    actor.setScale(0.f);
    actor.setRotation(10.f);
    actor.setAlpha(0.f);
    actor.addAction(a::parallel(a::alpha(1.f, 2.f, interpolation::smooth), a::rotateBy(20.f, 2.f),
                                a::scaleTo(1.f, 1.f, 1.f)));
    actor.act(1.f);
    EXPECT_FLOAT_EQ(actor.baseColor().a, 0.5f);
    EXPECT_FLOAT_EQ(actor.getRotation(), 20.f);
    EXPECT_FLOAT_EQ(actor.getScaleX(), 1.f);
    actor.rotateBy(100.f);  // rotateBy is relative: outside turns add up
    actor.act(1.f);
    EXPECT_FLOAT_EQ(actor.getRotation(), 130.f);
    EXPECT_FLOAT_EQ(actor.baseColor().a, 1.f);
    EXPECT_FALSE(actor.hasActions());

    // A colour action blends every component; a zero duration jumps.
    actor.setColor(0, 0, 0, 1);
    actor.addAction(a::color(Color{1, 0.5f, 0, 1}, 2.f));
    actor.act(0.5f);
    EXPECT_FLOAT_EQ(actor.baseColor().r, 0.25f);
    EXPECT_FLOAT_EQ(actor.baseColor().g, 0.125f);
    actor.clearActions();
    actor.addAction(a::color(Color{0, 0, 1, 1}));
    actor.act(0.f);
    EXPECT_FLOAT_EQ(actor.baseColor().b, 1.f);
}

TEST(Actions, ForeverRepeatsAndACallMayReplaceTheActorsActions) {
    Actor actor;
    int ticks = 0;
    actor.addAction(a::forever(a::sequence(a::delay(1.f), a::run([&] { ++ticks; }))));
    for (int i = 0; i < 5; ++i) actor.act(1.f);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(actor.hasActions());

    // A shimmer-like loop: each round's call clears the actions and starts the next round.
    actor.clearActions();
    int rounds = 0;
    std::function<void()> start = [&] {
        actor.clearActions();
        actor.addAction(a::sequence(a::alpha(0.5f, 0.5f), a::run([&] {
                                        ++rounds;
                                        start();
                                    })));
    };
    start();
    for (int i = 0; i < 8; ++i) actor.act(0.25f);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(actor.getActions().size(), 1u);
}

}  // namespace
}  // namespace tv::ui
