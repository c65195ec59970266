/*
 * Covers the scalar and vector helpers and the random generator behind them. Results that are
 * exact in binary are compared with ==, others within a tolerance. Tests of random draws seed
 * first, so a failure repeats on the next run. GameMath keeps its generators as shared state and
 * takes two seeds, so a test that needs known numbers has to call seed() right before drawing.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/maths/GameMath.h"
#include "core/maths/Random.h"

namespace tv {
namespace {

TEST(GameMath, ClampAndRange) {
    EXPECT_EQ(GameMath::clamp(5, 0, 1), 1);
    EXPECT_EQ(GameMath::clamp(-1, 0, 1), 0);
    EXPECT_EQ(GameMath::clamp(0.5f, 0, 1), 0.5f);
    // NaN is passed through and not moved to a bound, so a caller that can meet it has to deal
    // with it.
    EXPECT_TRUE(std::isnan(GameMath::clamp(std::nanf(""), 0, 1)));
    EXPECT_TRUE(GameMath::inRange(1, 0, 1));
    EXPECT_TRUE(GameMath::inRange(0, 0, 1));
    // This is the next float above 1: the upper bound is included, but nothing beyond it.
    EXPECT_FALSE(GameMath::inRange(1.0000001f, 0, 1));
    // NaN as value or as bound makes the answer false.
    EXPECT_FALSE(GameMath::inRange(std::nanf(""), 0, 1));
    EXPECT_FALSE(GameMath::inRange(0.5f, std::nanf(""), 1));
}

TEST(GameMath, DominantAxisTime) {
    // The y distance 4 is larger than the x distance 3, so the time is 4 / 2 = 2; x would have
    // given 3.
    EXPECT_EQ(GameMath::timeAlongDominantAxis(Vec3(0, 0), Vec3(3, 4), Vec3(1, 2)), 2.f);
    // A tie goes to y.
    EXPECT_EQ(GameMath::timeAlongDominantAxis(Vec3(0, 0), Vec3(4, 4), Vec3(1, 2)), 2.f);
    // Here x dominates: -6 / -3 = 2. Distance and speed keep their signs, which cancel.
    EXPECT_EQ(GameMath::timeAlongDominantAxis(Vec3(0, 0), Vec3(-6, 1), Vec3(-3, 0)), 2.f);
    // The larger distance is x, 1 to -7, so -8 / -4 = 2.
    EXPECT_EQ(GameMath::timeAtSpeed(Vec3(1, 1), Vec3(-7, 3), -4), 2.f);
    // The dominant axis is y, where the speed is 0: the result is infinity, not an error.
    EXPECT_TRUE(std::isinf(GameMath::timeAlongDominantAxis(Vec3(0, 0), Vec3(0, 4), Vec3(1, 0))));
}

// The wanted time t is when the target's distance from the chaser equals speed * t. With the
// target at 10 moving at -3 and a chaser at speed 5, 10 - 3t = 5t gives t = 1.25 and a meeting
// point at 6.25. At equal speeds the squared term drops out and the equation turns linear, hence
// the separate cases.
TEST(GameMath, InterceptTime) {
    struct Case {
        Vec3 target, velocity, chaser;
        float speed;
        float time;  // NaN: never
        Vec3 meet;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{10, 0}, {0, 0}, {0, 0}, 5, 2, {10, 0}},             // target at rest
        {{10, 0}, {6, 0}, {0, 0}, 5, nan, {}},                // runs away faster
        {{10, 0}, {-3, 0}, {0, 0}, 5, 1.25f, {6.25f, 0}},     // comes towards the chaser
        {{10, 0}, {4, 0}, {0, 0}, 5, 10, {50, 0}},            // slower, same direction
        {{10, 0}, {0, 5}, {0, 0}, 5, nan, {}},                // equal speed, moving across
        {{10, 0}, {-5, 0}, {0, 0}, 5, 1, {5, 0}},             // equal speed, head on: linear
        {{10, 0}, {5, 0}, {0, 0}, 5, nan, {}},                // equal speed, running away
        {{3, 4}, {0, 0}, {3, 4}, 0, 0, {3, 4}},               // already there, both still
    };
    for (const auto& c : cases) {
        // No case meets here, so the test can tell that the output is left untouched when there is
        // no interception.
        Vec3 out(-1, -1, 0);
        const float t = GameMath::interceptTime(out, c.target, c.velocity, c.chaser, c.speed);
        // NaN never equals itself, so "never" needs a branch of its own.
        if (std::isnan(c.time)) {
            EXPECT_TRUE(std::isnan(t)) << c.target.toString() << c.velocity.toString();
            EXPECT_EQ(out, Vec3(-1, -1, 0));
        } else {
            EXPECT_NEAR(t, c.time, 1e-5) << c.target.toString() << c.velocity.toString();
            EXPECT_NEAR(out.x, c.meet.x, 1e-4);
            EXPECT_NEAR(out.y, c.meet.y, 1e-4);
        }
    }
}

TEST(GameMath, TruncatedGaussianStaysInside) {
    GameMath::seed(7, 8);
    // About 13 in 100 plain Gaussian values lie beyond 1.5, so a missing cut would show quickly.
    for (int i = 0; i < 20000; ++i) {
        const float g = GameMath::truncatedGaussian(1.5f);
        ASSERT_LE(std::fabs(g), 1.5f);
    }
    EXPECT_THROW(GameMath::truncatedGaussian(0.f), std::invalid_argument);
    EXPECT_THROW(GameMath::truncatedGaussian(std::nanf("")), std::invalid_argument);
}

TEST(GameMath, RandomRange) {
    GameMath::seed(1, 2);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(GameMath::randomRange(2, 2), 2.f);
        const float up = GameMath::randomRange(-1, 3);
        ASSERT_GE(up, -1.f);
        ASSERT_LT(up, 3.f);
        // The first argument can be drawn and the second cannot, also when they are reversed: this
        // range includes 3 and excludes -1.
        const float down = GameMath::randomRange(3, -1);
        ASSERT_GT(down, -1.f);
        ASSERT_LE(down, 3.f);
    }
}

TEST(GameMath, SeedsMakeSequencesReproducible) {
    // Four values a round in a fixed order, so index 4k + 1 is always the nextInt result.
    const auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(GameMath::randomRange(0, 100));
            values.push_back(GameMath::random().nextInt(10));
            values.push_back(GameMath::truncatedGaussian(2));
            values.push_back(GameMath::random().nextFloat());
        }
        return values;
    };
    GameMath::seed(42, 43);
    const auto first = draw();
    GameMath::seed(42, 43);
    EXPECT_EQ(draw(), first);
    GameMath::seed(42, 44);  // only the platform default changes
    const auto other = draw();
    EXPECT_NE(other, first);
    // The nextInt values depend on the first seed alone, so they match although the second one
    // changed.
    for (std::size_t i = 1; i < first.size(); i += 4) EXPECT_EQ(other[i], first[i]);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random rng(123);
    int counts[4] = {};
    int trues = 0;
    double sum = 0, sumSquares = 0;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        const float f = rng.nextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        const double d = rng.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int k = rng.nextInt(4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
        ++counts[k];
        trues += rng.nextBool() ? 1 : 0;
        const double g = rng.nextGaussian();
        sum += g;
        sumSquares += g * g;
    }
    // 40000 draws over 4 values give about 10000 each, with 1000 allowed either way.
    for (int c : counts) EXPECT_NEAR(c, kDraws / 4, kDraws / 40);
    EXPECT_NEAR(trues, kDraws / 2, kDraws / 40);
    // The mean of 40000 standard Gaussian values strays by about 0.005, so 0.03 leaves ample room.
    EXPECT_NEAR(sum / kDraws, 0.0, 0.03);
    EXPECT_NEAR(sumSquares / kDraws, 1.0, 0.05);
    EXPECT_THROW(rng.nextInt(0), std::invalid_argument);
    EXPECT_EQ(rng.nextInt(1), 0);
}

TEST(Random, SameSeedSameSequenceAfterReseed) {
    Random a(99);
    Random b(5);
    a.nextGaussian();  // leaves a cached second value behind
    a.setSeed(77);
    b.setSeed(77);
    // Gaussian draws come in pairs with one value kept back. Mixing in nextLong shows that both
    // generators keep that value at the same points, and that setSeed dropped the old one.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.nextGaussian(), b.nextGaussian());
        ASSERT_EQ(a.nextLong(), b.nextLong());
    }
}

}  // namespace
}  // namespace tv
