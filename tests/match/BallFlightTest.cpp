// The closed-form ball flight, bounces and rolling on every surface, and the ball's spin.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "MatchTestSupport.h"
#include "core/ball/Ball.h"
#include "core/ball/BallFlight.h"
#include "core/ball/BallSpin.h"
#include "core/ball/BallTrajectory.h"
#include "core/maths/GameMath.h"
#include "core/ball/MatchEntity.h"
#include "core/ball/PitchSurface.h"

namespace tv::test {

namespace {

struct TrajectoryFixture : ::testing::Test {
    TrajectoryFixture() { GameConfig::get().reset(); }
    ~TrajectoryFixture() override { GameConfig::get().reset(); }
    SpinningEntity ball;
    RecordingAudio audio;
    BallTrajectory trajectory{ball, audio};
};

}  // namespace

TEST_F(TrajectoryFixture, UpwardLaunchLandsAtTwoSecondsAndBounces) {
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 0.f, 9.81f), 0.f);
    const BallFlight& flight = trajectory.flight();
    EXPECT_NEAR(flight.getLandingTime(), 2.f, 1e-6f);
    EXPECT_NEAR(flight.getApexHeight(), 5.065f, 1e-5f);
    Vec3 p;
    flight.positionAt(1.f, p);
    EXPECT_NEAR(p.z, 0.16f + 4.905f, 1e-5f);  // the apex after one second

    // Steps of a quarter second reach the landing exactly: the figures of the flight itself.
    for (int i = 0; i < 7; ++i) trajectory.update(0.25f);
    EXPECT_TRUE(audio.played.empty());
    trajectory.update(0.25f);
    ASSERT_EQ(audio.count(SoundId::BOUNCE), 1);
    EXPECT_NEAR(flight.startVelocity().z, 9.81f * 0.6f, 1e-5f);  // reflected with NORMAL's 0.6
    EXPECT_NEAR(audio.played[0].volume, 0.5886f, 1e-6f);
    EXPECT_EQ(trajectory.elapsed(), 0.f);
    EXPECT_NEAR(trajectory.lastBouncePosition().z, 0.16f, 1e-6f);
    EXPECT_NEAR(trajectory.lastImpactVelocity().z, -9.81f, 1e-5f);
}

TEST_F(TrajectoryFixture, LandingBetweenStepsBouncesFromTheCurrentMoment) {
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 0.f, 9.81f), 0.f);
    float elapsed = 0.f;
    int steps = 0;
    while (audio.played.empty()) {
        trajectory.update(kStep);
        elapsed += kStep;
        ++steps;
        ASSERT_LT(steps, 200);
    }
    // 120 steps of 1/60 s fall just short of 2 s in single precision; the 121st lands, and
    // the new flight starts from that moment, so it leaves a little faster than 5.886.
    EXPECT_EQ(steps, 121);
    EXPECT_NEAR(trajectory.flight().startVelocity().z, -0.6f * (9.81f - 9.81f * elapsed), 1e-4f);
    EXPECT_GT(trajectory.flight().startVelocity().z, 5.886f);
}

TEST_F(TrajectoryFixture, SlowBounceIsSilent) {
    // Comes down at 0.9 m/s (a little more by the overshoot): reflected below the 0.7 m/s
    // of the sound. From 1.3 m/s it is heard.
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 0.f, 0.9f), 0.f);
    for (int i = 0; i < 12; ++i) trajectory.update(kStep);
    EXPECT_GT(trajectory.flight().startVelocity().z, 0.5f);
    EXPECT_LE(trajectory.flight().startVelocity().z, 0.7f);
    EXPECT_EQ(audio.count(SoundId::BOUNCE), 0);
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 0.f, 1.3f), 0.f);
    for (int i = 0; i < 17; ++i) trajectory.update(kStep);
    EXPECT_GT(trajectory.flight().startVelocity().z, 0.7f);
    EXPECT_EQ(audio.count(SoundId::BOUNCE), 1);
}

TEST_F(TrajectoryFixture, RollingBallSlowsOnEachSurface) {
    struct Case {
        PitchSurface surface;
        double rolling;
    };
    const std::array<Case, 4> cases{{{PitchSurface::NORMAL, 0.993},
                                     {PitchSurface::WET, 0.991},
                                     {PitchSurface::MUDDY, 0.984},
                                     {PitchSurface::PLASTIC, 0.996}}};
    for (const Case& c : cases) {
        GameConfig::get().pitchSurface = c.surface;
        trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 10.f, 0.f), 0.f);
        EXPECT_EQ(trajectory.flight().getLandingTime(), 0.f);
        for (int i = 0; i < 60; ++i) trajectory.update(kStep);
        Vec3 v;
        trajectory.velocityAt(v);
        const double expected = 10.0 * 0.75 * std::pow(c.rolling, 60.0);
        EXPECT_NEAR(v.y, expected, 2e-3) << name(c.surface);
        EXPECT_EQ(v.z, 0.f) << name(c.surface);
        Vec3 p;
        trajectory.positionAt(p);
        EXPECT_EQ(p.z, 0.16f);
        EXPECT_GT(p.y, 52.5f + 5.f);
    }
    // About 4.9 m/s on the normal pitch.
    GameConfig::get().pitchSurface = PitchSurface::NORMAL;
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 10.f, 0.f), 0.f);
    for (int i = 0; i < 60; ++i) trajectory.update(kStep);
    Vec3 v;
    trajectory.velocityAt(v);
    EXPECT_NEAR(v.y, 4.92f, 0.01f);
}

TEST(BallFlight, ClosedFormQueries) {
    BallFlight flight(Vec3(10.f, 20.f, 0.16f), Vec3(4.f, -8.f, 6.26f));  // apex 0.16 + 2 m
    std::array<float, 2> roots{};
    flight.timesAtHeight(3.f, roots);
    EXPECT_TRUE(std::isnan(roots[0]));
    EXPECT_TRUE(std::isnan(roots[1]));
    flight.timesAtHeight(1.f, roots);
    EXPECT_LT(roots[0], roots[1]);

    Vec3 p;
    for (float t : {0.f, 0.5f, 2.f, 10.f}) {
        flight.positionAt(t, p);
        EXPECT_GE(p.z, 0.16f) << t;
    }
    // Horizontal travel is vx (1 - 0.75^t) / 0.25 and the speed falls to 3/4 each second.
    flight.positionAt(1.f, p);
    EXPECT_NEAR(p.x, 10.f + 4.f, 1e-5f);
    Vec3 v;
    flight.velocityAt(1.f, v);
    EXPECT_NEAR(v.x, 3.f, 1e-6f);
    EXPECT_NEAR(v.z, 6.26f - 9.81f, 1e-5f);
    const float t = flight.timeToReachY(12.f);
    flight.positionAt(t, p);
    EXPECT_NEAR(p.y, 12.f, 1e-4f);
    EXPECT_TRUE(std::isnan(flight.timeToReachY(-20.f)));  // beyond where it comes to rest
    EXPECT_EQ(flight.computeLandingTime(), flight.getLandingTime());
}

TEST_F(TrajectoryFixture, LaunchCountsAndRefusesNaN) {
    const auto before = trajectory.kickCount();
    trajectory.launch(Vec3(1.f, 2.f, 0.16f), Vec3(1.f, 0.f, 0.f), 0.f);
    EXPECT_EQ(trajectory.kickCount(), before + 1);
    EXPECT_FALSE(trajectory.kickCountDiffers(before + 1));
    EXPECT_TRUE(trajectory.kickCountDiffers(before));
    EXPECT_THROW(trajectory.launch(Vec3(std::nanf(""), 0.f, 0.f), Vec3(), 0.f), std::invalid_argument);
    EXPECT_EQ(trajectory.kickCount(), before + 1);
    // A launch part-way through a flight starts from the state it would have reached.
    trajectory.launch(Vec3(0.f, 0.f, 0.16f), Vec3(0.f, 10.f, 5.f), 0.5f);
    Vec3 p;
    trajectory.positionAt(p);
    EXPECT_NEAR(p.y, 10.f * (1.f - std::pow(0.75f, 0.5f)) / 0.25f, 1e-5f);
}

TEST(SpinningEntity, SpinTurnsTheOrientation) {
    SpinningEntity e;
    e.spin(1.f);
    EXPECT_EQ(e.orientation(), Quaternion());  // no spin: unchanged
    e.setAngularVelocity(0.f, 90.f, 0.f);      // rolling along +y at 90 degrees per second
    e.spin(1.f);
    // A quarter turn about the x axis.
    EXPECT_NEAR(e.orientation().x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(e.orientation().w, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(e.orientation().len2(), 1.f, 1e-6f);
}

TEST(BallSpin, KickGivesOneToThreeHundredthsOfTheRollingSpin) {
    GameMath::seed(1, 2);
    SpinningEntity e;
    const Vec3 v(5.f, 10.f, 3.f);
    for (int i = 0; i < 50; ++i) {
        BallSpin::applyRandomSpin(v, 1.f, e);
        const float rollX = v.x / Ball::kCircumference * 360.f;
        const float rollY = v.y / Ball::kCircumference * 360.f;
        EXPECT_GE(e.angularVelocity().x, rollX * 0.01f * 0.9999f);
        EXPECT_LT(e.angularVelocity().x, rollX * 0.03f * 1.0001f);
        EXPECT_GE(e.angularVelocity().y, rollY * 0.01f * 0.9999f);
        EXPECT_LT(e.angularVelocity().y, rollY * 0.03f * 1.0001f);
        EXPECT_EQ(e.angularVelocity().z, 0.f);
    }
}

TEST_F(TrajectoryFixture, BouncePullsSpinTowardsRolling) {
    ball.setAngularVelocity(0.f, 0.f, 0.f);
    trajectory.launch(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 10.f, 0.f), 0.f);
    trajectory.update(kStep);
    // Rolling: four fifths of the way to the rolling spin of the new ground speed.
    const float vy = trajectory.flight().startVelocity().y;
    EXPECT_NEAR(ball.angularVelocity().y, vy / Ball::kCircumference * 360.f * 4.f / 5.f, 1e-2f);
}

}  // namespace tv::test
