// Aftertouch: bending a shot keeps its speed, a held pass rises and speeds up, any state
// change ends it.

#include <gtest/gtest.h>

#include <cmath>

#include "MatchTestSupport.h"
#include "core/ball/Ball.h"
#include "core/ball/BallFlight.h"
#include "core/ball/BallTrajectory.h"
#include "core/ball/KickRequest.h"
#include "core/match/MatchStates.h"
#include "core/match/RestartStates.h"

namespace tv::test {

namespace {

struct KickFixture : ::testing::Test {
    KickFixture() {
        f.startMatch({{&pad, TeamSide::HOME}});
        f.core->resumePlay();
    }
    // A ball far from every player, so that only the aftertouch changes its flight.
    void launch(const Vec3& velocity) {
        start = Vec3(30.f, 40.f, 2.7f);
        startVelocity = velocity;
        f.core->launchBall(start, startVelocity);
        reference.restart(start, startVelocity);
        elapsed = 0.f;
    }
    // One match step; the reference flight advances alongside.
    void step() {
        f.core->update(kStep);
        elapsed += f.core->scaledStep();
    }
    Vec3 referenceVelocity() const {
        Vec3 v;
        reference.velocityAt(elapsed, v);
        return v;
    }

    ScriptedDevice pad{0};
    MatchFixture f;
    Vec3 start;
    Vec3 startVelocity;
    BallFlight reference;
    float elapsed = 0.f;
};

}  // namespace

TEST_F(KickFixture, ShotWithTheStickCentredKeepsItsFlight) {
    f.core->update(kStep);  // let the pad report its state once
    launch(Vec3(0.f, -25.f, 4.f));
    f.core->kickRequest().start(pad, KickKind::SHOOT, 0.6f);
    const auto kicks = f.core->trajectory().kickCount();
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(f.core->trajectory().kickCount(), kicks);
    EXPECT_TRUE(f.core->kickRequest().isPending());
    const Vec3 v = f.core->ball().getVelocity();
    EXPECT_NEAR(v.x, 0.f, 1e-6f);
    EXPECT_NEAR(v.y, referenceVelocity().y, 1e-4f);
}

TEST_F(KickFixture, StickSidewaysBendsTheShotAndKeepsItsSpeed) {
    pad.setStick(0.f, -1.f);  // aimed up the pitch, towards y = 0
    f.core->update(kStep);
    launch(Vec3(0.f, -25.f, 4.f));
    f.core->kickRequest().start(pad, KickKind::SHOOT, 0.6f);
    EXPECT_NEAR(f.core->kickRequest().heading(), 0.f, 1e-6f);
    pad.setStick(1.f, 0.f);  // then pushed right
    int steps = 0;
    while (f.core->kickRequest().isPending()) {
        // The flight the ball is on before this step's bend.
        const BallFlight unbent(f.core->ballPosition(), f.core->ball().getVelocity());
        step();
        ++steps;
        ASSERT_LT(steps, 100);
        Vec3 before;
        unbent.velocityAt(f.core->scaledStep(), before);
        EXPECT_NEAR(f.core->ball().getVelocity().len(), before.len(), 1e-4f) << "step " << steps;
    }
    EXPECT_NEAR(steps, 42, 1);  // 0.7 s of 1/60 s steps
    const Vec3 v = f.core->ball().getVelocity();
    EXPECT_GT(v.x, 5.f);   // curved to the right
    EXPECT_LT(v.y, -5.f);  // still on its way
    EXPECT_GT(f.core->ballPosition().x, start.x);
}

TEST_F(KickFixture, HeldPassRisesByChargeTimesSevenAndSpeedsUp) {
    pad.hold(PadAction::PASS, true);
    f.core->update(kStep);
    f.core->update(kStep);  // PASS is DOWN now
    launch(Vec3(0.f, -15.f, 5.f));
    const float charge = 0.5f;
    f.core->kickRequest().start(pad, KickKind::PASS, charge);
    while (f.core->kickRequest().isPending()) step();
    const Vec3 v = f.core->ball().getVelocity();
    const Vec3 ref = referenceVelocity();
    // charge x 10 m/s per second of lift over 0.7 s, on top of the speed-up, which scales
    // the vertical speed too.
    EXPECT_GE(v.z - ref.z, charge * 7.f);
    EXPECT_GT(v.lenXY(), ref.lenXY() * 1.3f);  // (1 + 0.75 s) in every step
    EXPECT_NEAR(v.x, 0.f, 1e-4f);
}

TEST_F(KickFixture, ChipGainsTwentyMetresPerSecondWhileHeld) {
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, true);
    f.core->update(kStep);
    f.core->update(kStep);
    launch(Vec3(0.f, -10.f, 6.f));
    f.core->kickRequest().start(pad, KickKind::CHIP, 0.6f);
    step();
    EXPECT_NEAR(f.core->ball().getVelocity().len(), referenceVelocity().len() + 20.f * kStep, 1e-3f);
    // Released: the pass rule applies, and without PASS held nothing changes.
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, false);
    step();
    const auto kicks = f.core->trajectory().kickCount();
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(f.core->trajectory().kickCount(), kicks);
}

TEST_F(KickFixture, AnyStateChangeEndsTheAftertouch) {
    pad.setStick(1.f, 0.f);
    f.core->update(kStep);
    launch(Vec3(0.f, -25.f, 4.f));
    f.core->kickRequest().start(pad, KickKind::SHOOT, 0.6f);
    step();
    ASSERT_TRUE(f.core->kickRequest().isPending());
    f.core->whistleThen(f.core->states().throwIn(), false);
    EXPECT_FALSE(f.core->kickRequest().isPending());
}

}  // namespace tv::test
