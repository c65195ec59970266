// The ball in the goalkeeper's hands: claimed every step, released after 3 s by a computer
// keeper (up to 10 s while it is crowded), after 5 s or by pad on a side with a controller;
// and goal kicks, which are always taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/match/MatchState.h"
#include "core/match/MatchStats.h"
#include "core/match/RestartStates.h"
#include "goalkeeper/KeeperFixture.h"

namespace tv::test {

namespace {

// Team 0's keeper catches a slow ball an opponent played; the real time of the catch.
float catchBall(KeeperFixture& f) {
    Player& keeper = f.keeper(0);
    f.placeKeeper(keeper, Vec3(34.f, 100.f, 0.f));
    f.kick(Vec3(34.f, 99.7f, 1.f), Vec3(0.f, 5.f, 0.f), &f.outfield(1, 9));
    f.brain(keeper).handleBallContact();
    EXPECT_EQ(f.c().goalkeeperBrain().holder(), &keeper);
    return f.c().realTime();
}

struct Release {
    float heldFor = -1.f;  // real seconds from the catch; -1: still held
    Vec3 velocity;         // of the ball right after
};

// Steps while the keeper holds the ball, checking at every step that it stays claimed and
// in the hands; beforeStep runs before each step.
Release holdUntilRelease(KeeperFixture& f, float caughtAt, int maxSteps, const std::function<void(int)>& beforeStep = {}) {
    Player& keeper = f.keeper(0);
    for (int i = 0; i < maxSteps; ++i) {
        if (beforeStep) beforeStep(i);
        f.c().update(kStep);
        if (f.c().goalkeeperBrain().holder() == nullptr) {
            Release r;
            r.heldFor = f.c().realTime() - caughtAt;
            r.velocity = f.c().ball().getVelocity();
            return r;
        }
        EXPECT_TRUE(f.c().isPlayOn()) << "step " << i;
        EXPECT_EQ(f.c().ai().owner(), &keeper) << "step " << i;
        EXPECT_TRUE(f.c().ai().ownerIsGoalkeeper()) << "step " << i;
        EXPECT_LT(f.c().ballPosition().dist2XY(keeper.getPosition()), 1.f) << "step " << i;
        if (::testing::Test::HasFailure()) break;
    }
    return {};
}

}  // namespace

// Nobody near: the computer keeper lets the ball go 3 s after the catch, up the pitch.
TEST(GoalkeeperHolding, ComputerReleasesAfterThreeSeconds) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        KeeperFixture f(false, {seed, seed + 50});
        const float caughtAt = catchBall(f);
        const Release r = holdUntilRelease(f, caughtAt, 6 * 60);
        EXPECT_GT(r.heldFor, 3.f);
        EXPECT_LE(r.heldFor, 3.f + 1.5f * kStep);
        EXPECT_LT(r.velocity.y, 0.f);  // team 0 attacks y = 0
        EXPECT_EQ(f.audio.count(SoundId::SHOOT) + f.audio.count(SoundId::PASS), 1);
    }
}

// An opponent standing 4 m away keeps the ball in the keeper's hands, but only up to 10 s.
TEST(GoalkeeperHolding, CrowdedKeeperWaitsUntilTenSeconds) {
    KeeperFixture f;
    const float caughtAt = catchBall(f);
    Player& opponent = f.outfield(1, 9);
    const Release r = holdUntilRelease(f, caughtAt, 12 * 60, [&](int) {
        const Vec3& ball = f.c().ballPosition();
        opponent.getPosition().set(ball.x + 4.f, ball.y, 0.f);
        opponent.getVelocity().setZero();
    });
    EXPECT_GT(r.heldFor, 10.f);
    EXPECT_LE(r.heldFor, 10.f + 1.5f * kStep);
}

// A side with a controller: the keeper waits 5 s for the pad, then kicks long by itself; a
// SHOOT release kicks out at once with the charge; PASS throws to the team-mate the stick
// points at.
TEST(GoalkeeperHolding, HumanSideReleasesByPadOrAfterFiveSeconds) {
    {
        SCOPED_TRACE("no input");
        KeeperFixture f(true);
        const float caughtAt = catchBall(f);
        const Release r = holdUntilRelease(f, caughtAt, 7 * 60);
        EXPECT_GT(r.heldFor, 5.f);
        EXPECT_LE(r.heldFor, 5.f + 1.5f * kStep);
        EXPECT_LT(r.velocity.y, 0.f);
        EXPECT_EQ(f.audio.count(SoundId::SHOOT), 1);
    }
    {
        SCOPED_TRACE("SHOOT held 0.5 s and released");
        KeeperFixture f(true);
        const float caughtAt = catchBall(f);
        const Release r = holdUntilRelease(f, caughtAt, 3 * 60, [&](int i) { f.pad.hold(PadAction::SHOOT, i >= 60 && i < 90); });
        EXPECT_NEAR(r.heldFor, 1.5f + kStep, 1.5f * kStep);
        EXPECT_NEAR(r.velocity.len(), 15.f + 12.f * 0.5f, 12.f * 2.f * kStep);
        EXPECT_LT(r.velocity.y, 0.f);
        EXPECT_TRUE(f.keeper(0).isFullyLocked());
    }
    {
        SCOPED_TRACE("PASS with the stick up the pitch");
        KeeperFixture f(true);
        Player& mate = f.outfield(0, 6);
        const float caughtAt = catchBall(f);
        const Release r = holdUntilRelease(f, caughtAt, 3 * 60, [&](int i) {
            mate.getPosition().set(34.f, 80.f, 0.f);  // 20 m straight up the pitch
            mate.getVelocity().setZero();
            mate.clearLock();
            f.pushStick(0.f, -1.f);
            f.pad.hold(PadAction::PASS, i == 60);
        });
        EXPECT_NEAR(r.heldFor, 1.f + kStep, 1.5f * kStep);
        EXPECT_EQ(f.c().ai().passTarget(), &mate);
        EXPECT_EQ(f.audio.count(SoundId::PASS), 1);
        EXPECT_LT(r.velocity.y, 0.f);
    }
}

// Goal kicks need nobody at a pad: the keeper kicks long after the wait (3 s on a computer
// side, 5 s with a controller) and play goes on.
TEST(GoalkeeperGoalKick, AlwaysTaken) {
    for (bool human : {false, true}) {
        SCOPED_TRACE(human ? "human side" : "computer side");
        KeeperFixture f(human);
        GoalKickState& kick = f.c().states().goalKick();
        kick.prepare(f.team(0), Vec3(41.f, 100.5f, 0.f));  // team 0 defends y = 105
        f.c().setState(kick);
        const int steps = f.stepUntil([&] { return f.c().isPlayOn(); }, 12 * 60);
        ASSERT_GT(steps, 0);
        EXPECT_GT(static_cast<float>(steps) * kStep, human ? 5.f : 3.f);
        EXPECT_LT(f.c().ball().getVelocity().y, -5.f);  // long, up the pitch
        EXPECT_EQ(f.c().goalkeeperBrain().holder(), nullptr);
    }
}

// A whole computer match: whatever the keepers catch they let go again, every restart is
// taken within seconds, and the match comes to its end without a NaN.
TEST(GoalkeeperMatch, EveryHeldBallAndRestartGoesOn) {
    MatchFixture f;
    GameConfig::get().halfLengthSeconds = 120;
    f.startMatch();
    int heldSteps = 0;
    int longestHold = 0;
    int inState = 0;
    int longestState = 0;
    const MatchState* state = &f.core->state();
    int steps = 0;
    for (; steps < 60 * 60 * 10 && f.core->isRunning(); ++steps) {
        f.core->update(kStep);
        heldSteps = f.core->goalkeeperBrain().holder() != nullptr ? heldSteps + 1 : 0;
        longestHold = std::max(longestHold, heldSteps);
        inState = &f.core->state() == state ? inState + 1 : 0;
        const MatchStateId id = f.core->state().id();
        const bool restart = id == MatchStateId::GOAL_KICK || id == MatchStateId::THROW_IN || id == MatchStateId::CORNER ||
                             id == MatchStateId::FREE_KICK || id == MatchStateId::PENALTY || id == MatchStateId::KICK_OFF;
        if (restart) longestState = std::max(longestState, inState);
        state = &f.core->state();
        ASSERT_FALSE(anyNaN(*f.core)) << "step " << steps;
    }
    EXPECT_FALSE(f.core->isRunning());
    EXPECT_LE(static_cast<float>(longestHold) * kStep, 10.f + 2.f * kStep);
    EXPECT_LT(static_cast<float>(longestState) * kStep, 20.f);
}

}  // namespace tv::test
