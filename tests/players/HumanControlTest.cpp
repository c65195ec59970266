// A scripted pad drives a human player through a headless match: running, passing,
// shooting, chipping, sliding in and heading.

#include <gtest/gtest.h>

#include <cmath>

#include "PlayersTestSupport.h"
#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/players/TeamControl.h"

namespace tv::players_test {
namespace {

// Open play; the home side on one pad whose logic holds `slot`, with the ball where the
// test puts it. Automatic switching stays on, so each scene keeps the held player nearest.
struct HumanFixture : ::testing::Test {
    void SetUp() override {
        f.start({&pad});
        f.openPlay();
    }
    HumanBrain& brain() { return *f.core->teams().team(0).humanBrains()[0]; }
    Player& hold(int slot, const Vec3& at) {
        Player& p = f.player(0, slot);
        p.getPosition() = at;
        f.core->teams().team(0).control().giveHumanBrainTo(p);
        return p;
    }
    // Steps until the sound count rises (a kick) or the limit; the steps taken.
    int untilSound(SoundId id, int limit) {
        const int before = f.audio.count(id);
        int n = 0;
        while (f.audio.count(id) == before && n < limit) {
            f.core->update(kStep);
            ++n;
        }
        return n;
    }
    ScriptedDevice pad{0};
    Fixture f;
};

TEST_F(HumanFixture, RunsWhereTheStickPoints) {
    Player& p = hold(6, Vec3(30.f, 60.f, 0.f));
    f.placeBall(Vec3(34.f, 40.f, 0.16f));
    pad.setStick(1.f, 0.f);
    f.run(10);
    ASSERT_EQ(p.brain, &brain());
    EXPECT_NEAR(p.getVelocity().x, p.baseLimits().runSpeed, 1e-3f);
    EXPECT_NEAR(p.getVelocity().y, 0.f, 1e-4f);
    EXPECT_GT(p.getPosition().x, 31.f);
    // Centred: the player brakes to a near stop.
    pad.setStick(0.f, 0.f);
    f.run(60);
    EXPECT_LT(p.getVelocity().lenXY(), 0.05f);
}

TEST_F(HumanFixture, PassesToTheTeamMateAheadWhoThenTakesTheController) {
    Player& p = hold(6, Vec3(30.f, 60.f, 0.f));
    Player& mate = f.player(0, 9);
    mate.getPosition().set(30.f, 45.f, 0.f);
    f.placeBall(Vec3(30.f, 59.5f, 0.16f));
    f.run(5);  // the player takes the ball (stick centred: he traps it)
    EXPECT_EQ(f.core->ai().lastOwner(), &p);
    pad.hold(PadAction::PASS, true);
    f.run(3);
    pad.hold(PadAction::PASS, false);
    ASSERT_LT(untilSound(SoundId::PASS, 30), 30);
    EXPECT_EQ(f.core->ai().passTarget(), &mate);
    const Vec3& v = f.core->ball().getVelocity();
    // Along the facing, towards the attacked goal, led a little ahead of the running mate.
    EXPECT_LT(v.y, -15.f);
    EXPECT_LT(std::fabs(v.x), 0.3f * std::fabs(v.y));
    // The ball reaches him; a computer player of a side with a pad hands himself over.
    for (int i = 0; i < 120 && mate.brain != &brain(); ++i) f.core->update(kStep);
    EXPECT_EQ(mate.brain, &brain());
}

TEST_F(HumanFixture, NoPassWithoutAFreeTeamMateAhead) {
    Player& p = hold(6, Vec3(30.f, 20.f, 0.f));
    for (int slot = 0; slot < 11; ++slot) {
        if (slot != 6) f.player(0, slot).getPosition().set(2.f + 3.f * static_cast<float>(slot), 95.f, 0.f);
    }
    f.placeBall(Vec3(30.f, 19.5f, 0.16f));
    f.run(5);
    pad.hold(PadAction::PASS, true);
    f.run(3);
    pad.hold(PadAction::PASS, false);
    f.run(5);
    EXPECT_EQ(f.audio.count(SoundId::PASS), 0);
    EXPECT_EQ(f.core->ai().lastOwner(), &p);
    EXPECT_LT(f.core->ballPosition().dist2XY(p.getPosition()), 1.f);
}

TEST_F(HumanFixture, ShootsAtTheGoalWithAftertouch) {
    Player& p = hold(9, Vec3(34.f, 20.f, 0.f));
    f.placeBall(Vec3(34.f, 18.8f, 0.16f));
    pad.hold(PadAction::SHOOT, true);  // held while running onto the ball
    pad.setStick(0.f, -1.f);
    ASSERT_LT(untilSound(SoundId::SHOOT, 60), 60);
    const Vec3& v = f.core->ball().getVelocity();
    EXPECT_LT(v.y, -15.f);
    EXPECT_NEAR(v.x, 0.f, 1e-3f);  // a human shot has no random error
    EXPECT_GT(v.z, 0.f);
    EXPECT_TRUE(f.core->kickRequest().isPending());
    EXPECT_EQ(f.core->kickRequest().kind(), KickKind::SHOOT);
    EXPECT_TRUE(p.isFullyLocked());
    EXPECT_EQ(f.core->ai().lastOwner(), &p);
}

TEST_F(HumanFixture, ChipsWhenOnTheBall) {
    hold(7, Vec3(34.f, 50.f, 0.f));
    f.placeBall(Vec3(34.f, 49.5f, 0.16f));
    f.run(3);
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, true);
    ASSERT_LT(untilSound(SoundId::SHOOT, 30), 30);
    const Vec3& v = f.core->ball().getVelocity();
    EXPECT_NEAR(v.lenXY(), 10.f, 1e-3f);
    EXPECT_FLOAT_EQ(v.z, 6.f);
    EXPECT_EQ(f.core->kickRequest().kind(), KickKind::CHIP);
}

TEST_F(HumanFixture, ASlidingTackleWinsTheBallAndPokesItOn) {
    Player& p = hold(7, Vec3(30.f, 60.f, 0.f));
    f.placeBall(Vec3(30.f, 57.f, 0.16f));
    pad.setStick(0.f, -1.f);
    f.run(1);
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, true);
    f.run(1);
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, false);
    ASSERT_TRUE(p.isInState(p.states().slidingTackle));
    ASSERT_LT(untilSound(SoundId::SHOOT, 40), 40);
    const Vec3& v = f.core->ball().getVelocity();
    EXPECT_LT(v.y, -10.f);  // on along the slide, faster than the slider
    EXPECT_FLOAT_EQ(v.z, 2.f);
    EXPECT_EQ(f.core->ai().lastOwner(), &p);
    EXPECT_TRUE(p.states().slidingTackle.ballWon());
    // One poke only.
    f.run(20);
    EXPECT_EQ(f.audio.count(SoundId::SHOOT), 1);
}

// The slide keeps the direction the player was running in: turning the stick as the button
// goes down does not steer it.
TEST_F(HumanFixture, ASlidingTackleSlidesAlongTheRunningDirection) {
    Player& p = hold(7, Vec3(20.f, 60.f, 0.f));
    f.placeBall(Vec3(40.f, 60.5f, 0.16f));  // ahead, out of reach of the slide
    pad.setStick(1.f, 0.f);
    f.run(10);
    ASSERT_GT(p.getVelocity().x, 1.f);
    pad.setStick(0.f, -1.f);
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, true);
    f.run(1);
    pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, false);
    ASSERT_TRUE(p.isInState(p.states().slidingTackle));
    f.run(5);
    const Vec3& v = p.getVelocity();
    EXPECT_NEAR(v.lenXY(), 1.4f * p.baseLimits().runSpeed, 1e-3f);
    EXPECT_NEAR(v.y, 0.f, 1e-3f);
    EXPECT_GT(v.x, 0.f);
}

// The running step runs in the step of a kick too: the shooter, locked by the shot, brakes
// at once instead of running on at last step's velocity.
TEST_F(HumanFixture, TheShooterBrakesInTheStepOfTheShot) {
    Player& p = hold(9, Vec3(34.f, 22.f, 0.f));
    f.placeBall(Vec3(34.f, 18.8f, 0.16f));
    pad.hold(PadAction::SHOOT, true);
    pad.setStick(0.f, -1.f);
    Vec3 before;
    int steps = 0;
    for (const int shots = f.audio.count(SoundId::SHOOT); f.audio.count(SoundId::SHOOT) == shots && steps < 60; ++steps) {
        before = p.getVelocity();
        f.core->update(kStep);
    }
    ASSERT_LT(steps, 60);
    ASSERT_GT(before.lenXY(), 1.f);
    EXPECT_TRUE(p.isFullyLocked());
    EXPECT_NEAR(p.getVelocity().lenXY(), before.lenXY() * std::pow(0.001f, f.core->scaledStep()), 1e-3f);
}

struct HeaderCase {
    const char* name;
    float lift;  // m/s upwards
    bool hops;
};

class Header : public HumanFixture, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(Header, HopsOnlyForABallRisingHighEnough) {
    const HeaderCase& c = GetParam();
    Player& p = hold(8, Vec3(30.f, 50.f, 0.f));
    f.placeBall(Vec3(30.f, 56.f, 0.16f), Vec3(0.f, -3.f, c.lift));
    f.run(1);
    pad.hold(PadAction::SHOOT, true);
    f.run(1);
    EXPECT_EQ(p.isInState(p.states().hop), c.hops);
    if (c.hops) {
        EXPECT_TRUE(p.states().hop.flag());
    }
}

// Apex 0.16 + v^2 / 19.62: 1.43 m for 5 m/s, 0.98 m for 4 m/s.
INSTANTIATE_TEST_SUITE_P(Table, Header,
                         ::testing::Values(HeaderCase{"HighBall", 5.f, true}, HeaderCase{"LowBall", 4.f, false}),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tv::players_test
