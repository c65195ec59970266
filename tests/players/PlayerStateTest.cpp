// The timelines of the action states, stepped by hand at 60 steps per second.

#include <gtest/gtest.h>

#include "PlayersTestSupport.h"
#include "core/players/PlayerBrain.h"
#include "core/players/PlayerState.h"

namespace tv::players_test {
namespace {

struct StateFixture : ::testing::Test {
    void SetUp() override {
        f.start();
        f.openPlay();
        // Keeps the ball well away from the spots where the tackles and falls take place; a test
        // that needs contact places it again.
        f.placeBall(Vec3(34.f, 95.f, 0.16f));
    }
    // Steps until the player is back in its LocomotionState; the number of steps taken.
    int untilLocomotion(Player& p, int limit = 600) {
        int n = 0;
        // A player already in locomotion gives 0. On a timeout the limit itself comes back, 600
        // steps or 10 s, which the callers' duration checks then reject.
        while (!p.isInState(p.states().locomotion) && n < limit) {
            stepState(*f.core, p);
            ++n;
        }
        return n;
    }
    Fixture f;
};

using SlidingTackle = StateFixture;

TEST_F(SlidingTackle, FullStrengthSlidesThenRisesAndEnds) {
    Player& p = f.player(0, 5);
    p.getPosition().set(30.f, 50.f, 0.f);
    p.getVelocity().set(3.f, 0.f, 0.f);
    // The tackle judges its reach by this squared distance. 1000 means about 32 m, so the ball
    // cannot be won and the slide runs its full course.
    p.toBallDist2 = 1000.f;
    const float run = p.baseLimits().runSpeed;
    p.setState(p.states().slidingTackle.start(1.f));
    SlidingTackleState& tackle = p.states().slidingTackle;

    int steps = 0;
    // 0.4 s of sliding at 1.4 x runSpeed along the running direction.
    while (!tackle.rising()) {
        stepState(*f.core, p);
        ++steps;
        // The slide speed is fixed from the first step and does not depend on the 3 m/s the player
        // came in with; only the direction is kept. ASSERT ends the test at the first step that
        // breaks this.
        ASSERT_NEAR(p.getVelocity().lenXY(), 1.4f * run, 1e-4f) << "step " << steps;
        ASSERT_GT(p.getVelocity().x, 0.f);
        ASSERT_FLOAT_EQ(p.getVelocity().y, 0.f);
        EXPECT_TRUE(p.isLocked());
        EXPECT_TRUE(p.canAct());  // NO_BALL_RECEIVING only
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.4f, 1.5f * kStep);  // the first step past 0.4 s
    // Adds the rising steps to the sliding ones, so the check below covers the whole tackle.
    steps += untilLocomotion(p);
    // 0.4 s sliding + 0.83 s rising: 1.23 s in all (the step past each limit).
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 1.23f, 2.f * kStep);
    // The player brakes while rising and is practically at rest when he gets control back.
    EXPECT_LT(p.getVelocity().lenXY(), 0.002f * 1.4f * run);
}

TEST_F(SlidingTackle, ComputerStrengthSlidesFor012Seconds) {
    Player& p = f.player(0, 5);
    p.getPosition().set(30.f, 50.f, 0.f);
    p.getVelocity().set(0.f, 3.f, 0.f);
    p.toBallDist2 = 1000.f;
    p.setState(p.states().slidingTackle.start(0.3f));
    int steps = 0;
    while (!p.states().slidingTackle.rising()) {
        stepState(*f.core, p);
        ++steps;
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.12f, kStep);
}

TEST_F(SlidingTackle, FromAStandstillSlidesAlongTheFacing) {
    Player& p = f.player(1, 5);
    p.getPosition().set(30.f, 50.f, 0.f);
    p.getVelocity().setZero();
    p.toBallDist2 = 1000.f;
    // Without a velocity there is no running direction, so the facing decides. The assertion pins
    // down the facing on which the expected +y slide rests.
    ASSERT_EQ(p.facing, Vec3(0.f, 1.f, 0.f));
    p.setState(p.states().slidingTackle.start(1.f));
    stepState(*f.core, p);
    EXPECT_FLOAT_EQ(p.getVelocity().x, 0.f);
    EXPECT_FLOAT_EQ(p.getVelocity().y, 1.4f * p.baseLimits().runSpeed);
}

// Ball and opponent are both close in the same step, the opponent at only 0.5 m. Winning the ball
// takes precedence and rules out the foul, in this step and the next.
TEST_F(SlidingTackle, WinningTheBallFoulsNobodyInTheSameStep) {
    Player& p = f.player(0, 5);
    Player& victim = f.player(1, 4);
    p.getPosition().set(30.f, 50.f, 0.f);
    p.getVelocity().set(0.f, -5.f, 0.f);
    victim.getPosition().set(30.5f, 50.f, 0.f);
    f.placeBall(Vec3(30.f, 49.f, 0.16f));
    // Matches the scene, 50 - 49 = 1 m squared, and is set by hand because the tackle reads this
    // field.
    p.toBallDist2 = 1.f;
    p.setState(p.states().slidingTackle.start(1.f));
    stepState(*f.core, p);
    // A reference to the player's own state object, so the checks after the second step see its
    // new values.
    const SlidingTackleState& tackle = p.states().slidingTackle;
    EXPECT_TRUE(tackle.ballWon());
    EXPECT_TRUE(tackle.canPoke());
    EXPECT_FALSE(tackle.fouled());
    EXPECT_FALSE(victim.isInState(victim.states().recover));
    stepState(*f.core, p);
    EXPECT_FALSE(tackle.canPoke());  // the chance to poke was the step the ball was won
    EXPECT_FALSE(tackle.fouled());
}

// Both opponents are close, and the one fouled is not the nearer at the start: 1 m against 0.6 m.
// One tackle commits at most one foul.
TEST_F(SlidingTackle, FoulsOnlyTheFirstOpponentInReach) {
    Player& p = f.player(0, 5);
    Player& first = f.player(1, 2);
    Player& second = f.player(1, 4);
    p.getPosition().set(30.f, 50.f, 0.f);
    p.getVelocity().set(0.f, -5.f, 0.f);
    first.getPosition().set(30.f, 49.f, 0.f);
    second.getPosition().set(30.6f, 50.f, 0.f);
    p.toBallDist2 = 1000.f;
    p.setState(p.states().slidingTackle.start(1.f));
    stepState(*f.core, p);
    EXPECT_TRUE(p.states().slidingTackle.fouled());
    EXPECT_TRUE(first.isInState(first.states().recover));
    EXPECT_FALSE(second.isInState(second.states().recover));
    EXPECT_EQ(f.audio.count(SoundId::AUDIENCE_BOO), 1);
    // The victim was pushed by a fifth of the tackler's velocity.
    EXPECT_FLOAT_EQ(first.getVelocity().y, 0.2f * p.getVelocity().y);
    // Ten steps are about 0.17 s, so the player is still inside the 0.4 s slide and close to the
    // second opponent, yet no further foul or boo may follow.
    for (int i = 0; i < 10; ++i) stepState(*f.core, p);
    EXPECT_FALSE(second.isInState(second.states().recover));
    EXPECT_EQ(f.audio.count(SoundId::AUDIENCE_BOO), 1);
}

// A goalkeeper gets half of the tackler's velocity instead of a fifth, and stays in locomotion
// instead of going into recover.
TEST_F(SlidingTackle, AFouledGoalkeeperIsPushedButStaysUp) {
    Player& p = f.player(0, 9);
    Player& keeper = f.player(1, 0);
    p.getPosition().set(34.f, 100.f, 0.f);
    p.getVelocity().set(0.f, 4.f, 0.f);
    keeper.getPosition().set(34.f, 101.f, 0.f);
    p.toBallDist2 = 1000.f;
    p.setState(p.states().slidingTackle.start(1.f));
    stepState(*f.core, p);
    EXPECT_TRUE(p.states().slidingTackle.fouled());
    EXPECT_TRUE(keeper.isInState(keeper.states().locomotion));
    EXPECT_FLOAT_EQ(keeper.getVelocity().y, 0.5f * p.getVelocity().y);
}

using Recover = StateFixture;

TEST_F(Recover, FallsLiesAndIsUpTwoSecondsAfterAOneSecondFoul) {
    Player& p = f.player(1, 7);
    p.getPosition().set(40.f, 40.f, 0.f);
    p.getVelocity().set(2.f, 0.f, 0.f);
    p.setState(p.states().recover.start(1.f));
    // The lying time is only part of the two seconds; falling and getting up take the rest.
    EXPECT_FLOAT_EQ(p.states().recover.lyingTime(), 0.8f);
    float lowest = 0.f;
    int steps = 0;
    while (!p.isInState(p.states().locomotion) && steps < 600) {
        stepState(*f.core, p);
        ++steps;
        lowest = std::min(lowest, p.getPosition().z);
        // Unlike the tackler, whose partial lock still lets him act, the fouled player cannot act
        // at any point, including the step that returns him to locomotion.
        EXPECT_FALSE(p.canAct());
    }
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 2.0f, 3.f * kStep);
    // Height goes below zero while he is down: 70 per cent of 1.85 m is 1.295 m under the standing
    // level of 0.
    EXPECT_NEAR(lowest, -1.85f * 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(p.getPosition().z, 0.f);
    EXPECT_TRUE(p.isFullyLocked());  // half a second more before acting again
    EXPECT_LT(p.getVelocity().lenXY(), 0.01f);
}

using Jump = StateFixture;

TEST_F(Jump, RisesHalfAMetreAndLandsExactlyOnTheGround) {
    Player& p = f.player(0, 8);
    p.getVelocity().set(5.f, 0.f, 0.f);
    p.toBall.set(1.f, 0.f, 0.f);
    p.setState(p.states().jump.start());
    // Entering the jump clears the 5 m/s run at once, before any step has been made.
    EXPECT_TRUE(p.getVelocity().isZeroXY());
    EXPECT_FLOAT_EQ(p.states().jump.heading(), Vec3(1.f, 0.f, 0.f).heading());
    float apex = 0.f;
    int steps = 0;
    while (!p.isInState(p.states().locomotion) && steps < 600) {
        stepState(*f.core, p);
        ++steps;
        apex = std::max(apex, p.getPosition().z);
    }
    // The height is sampled only once per step, so the true top may lie between two samples; 5 mm
    // allows for that.
    EXPECT_NEAR(apex, 0.5f, 0.005f);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.52f, 2.f * kStep);
    EXPECT_EQ(p.getPosition().z, 0.f);  // landed on the first step h was not positive
}

using Dive = StateFixture;

TEST_F(Dive, BetterGoalkeepersStayInTheAirLonger) {
    // Performs one whole dive with the given factor and returns the number of steps in the air.
    // The same goalkeeper is used for all three dives, so his position is reset each time.
    auto airborneSteps = [this](float factor) {
        GameConfig::get().goalieDiveFactor = factor;
        Player& k = f.player(0, 0);
        k.getPosition().set(34.f, 104.f, 0.f);
        k.setState(k.states().goalkeeperDive.start(Vec3(6.f, 0.f, 0.f)));
        int n = 0;
        while (k.states().goalkeeperDive.phase() == DivePhase::DIVING && k.getPosition().z > -1.85f && n < 600) {
            stepState(*f.core, k);
            // Tested again after the step so that the landing step is not counted. In the air the
            // sideways speed stays exactly 6, so a changed value or a height of -1.85 marks the
            // end of the flight.
            if (k.getPosition().z > -1.85f && k.getVelocity().x == 6.f) ++n;
            else break;
        }
        // Finishes the slide and the standing up, so the next call starts from locomotion.
        untilLocomotion(k);
        return n;
    };
    const int veryHard = airborneSteps(1.3f);
    const int normal = airborneSteps(1.5f);
    const int veryEasy = airborneSteps(3.0f);
    // A smaller factor means a longer flight: 1.3 stays up longer than 1.5, and 1.5 longer than
    // 3.0.
    EXPECT_GT(veryHard, normal);
    EXPECT_GT(normal, veryEasy);
    EXPECT_NEAR(static_cast<float>(normal) * kStep, 0.50f, 2.f * kStep);
}

// The time limit at the end is a lower bound: 0.5 s of flight plus 1.85 / 3 = 0.617 s of getting
// up makes 1.117 s, and the slide between them has to add more.
TEST_F(Dive, SlidesOutGetsUpAndEnds) {
    Player& k = f.player(1, 0);
    k.getPosition().set(34.f, 1.f, 0.f);
    k.setState(k.states().goalkeeperDive.start(Vec3(-6.f, 0.f, 0.f)));
    GoalkeeperDiveState& dive = k.states().goalkeeperDive;
    float progress = 0.f;
    bool slid = false;
    int steps = 0;
    while (!k.isInState(k.states().locomotion) && steps < 600) {
        stepState(*f.core, k);
        ++steps;
        progress = std::max(progress, dive.progress());
        // The DIVING phase covers both the flight and the slide on the ground. A height of exactly
        // -1.85 within that phase therefore shows that he slid.
        if (dive.phase() == DivePhase::DIVING && k.getPosition().z == -1.85f) slid = true;
    }
    EXPECT_TRUE(slid);
    EXPECT_GT(progress, 0.95f);
    EXPECT_LE(progress, 1.f);
    EXPECT_EQ(k.getPosition().z, 0.f);
    EXPECT_TRUE(k.getVelocity().isZeroXY());
    // Getting up takes 1.85 / 3 s at the end.
    EXPECT_GT(static_cast<float>(steps) * kStep, 0.5f + 1.85f / 3.f);
}

TEST_F(Dive, WithAlmostNoSpeedGoesStraightToStandingUp) {
    Player& k = f.player(1, 0);
    k.setState(k.states().goalkeeperDive.start(Vec3(0.1f, 0.f, 0.f)));
    GoalkeeperDiveState& dive = k.states().goalkeeperDive;
    while (dive.phase() == DivePhase::DIVING && k.getPosition().z > -1.84f) stepState(*f.core, k);
    // At 0.1 m/s there is nothing left to slide out, so a single step after reaching the ground
    // has to change the phase and clear the speed.
    stepState(*f.core, k);
    EXPECT_EQ(dive.phase(), DivePhase::STANDING_UP);
    EXPECT_TRUE(k.getVelocity().isZeroXY());
}

using Hop = StateFixture;

TEST_F(Hop, OneMetreForOneSecondThenLocked) {
    Player& p = f.player(0, 9);
    p.setState(p.states().hop.setFlag(true));
    EXPECT_TRUE(p.states().hop.flag());
    float top = 0.f;
    int steps = 0;
    // Runs only the steps that end within the first second, all of which must still be in the hop.
    // The 1e-6 keeps rounding in the summed time from dropping the last one.
    while (p.timeInState + kStep <= 1.f + 1e-6f) {
        stepState(*f.core, p);
        ++steps;
        top = std::max(top, p.getPosition().z);
        ASSERT_TRUE(p.isInState(p.states().hop));
    }
    EXPECT_NEAR(top, 1.f, 1e-3f);
    steps += untilLocomotion(p);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, 1.f, 2.f * kStep);
    EXPECT_EQ(p.getPosition().z, 0.f);
    // Landing does not give control back at once; the player returns to locomotion with a full
    // lock.
    EXPECT_TRUE(p.isFullyLocked());
}

using HoldPosition = StateFixture;

TEST_F(HoldPosition, HeldOnItsSpotAndReleasedWhenTheFreeKickIsOver) {
    Player& p = f.player(1, 3);
    const Vec3 spot(20.f, 30.f, 0.f);
    p.getVelocity().set(4.f, 4.f, 0.f);
    p.setState(p.states().holdPosition.setSpot(spot));
    // One step is enough to put him exactly on the spot and take away his speed, wherever he stood
    // before.
    stepState(*f.core, p);
    EXPECT_EQ(p.getPosition(), spot);
    EXPECT_TRUE(p.getVelocity().isZeroXY());
    // Play is on, not a free kick: the wall breaks up with a short individual lock.
    IdleBrain idle(*f.core);
    // act() is called directly, with a brain that does nothing, so the release must come from the
    // state itself.
    p.state().act(idle);
    EXPECT_TRUE(p.isInState(p.states().locomotion));
    EXPECT_TRUE(p.isFullyLocked());
    // lockUntil() is a point in match time, so the current time is subtracted to get the length.
    // It may lie anywhere from 0.2 to 0.7 s, and the checks allow for rounding in the subtraction.
    const float lock = p.lockUntil() - f.core->matchTime();
    EXPECT_GE(lock, 0.2f - 1e-5f);
    EXPECT_LE(lock, 0.7f + 1e-5f);
}

}  // namespace
}  // namespace tv::players_test
