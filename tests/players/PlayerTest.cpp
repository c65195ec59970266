// Motion limits from the team strength and the ratings, the lock rules, send-off and set-up.

#include <gtest/gtest.h>

#include "PlayersTestSupport.h"
#include "core/players/PlayerBrain.h"
#include "core/players/PlayerState.h"

namespace tv::players_test {
namespace {

// Outfield ratings: pace 50, shot power 80, accuracy 70, passing 30, kick strength 90.
void giveDistinctRatings(PlainSquadTeam& team) {
    // The loop includes slot 0, the goalkeeper, so the zeros expected for the keeper's shooting
    // limits show that these ratings do not reach them.
    for (int i = 0; i < 11; ++i) {
        PlayerSkills& s = team.player(i).skills;
        // Every rating starts at 10, so a limit that read a rating not set below would come out as
        // k(10) = 0.74 and match no expected value.
        s.setAll(10);
        s.setRating(PlayerSkills::PACE, 50);
        s.setRating(PlayerSkills::SHOT_POWER, 80);
        s.setRating(PlayerSkills::SHOT_ACCURACY, 70);
        s.setRating(PlayerSkills::PASSING, 30);
        s.setRating(PlayerSkills::KICK_STRENGTH, 90);
    }
}

// One row of the table. The two MotionLimits are filled by position, so a change to the field
// order of that type silently shifts every number in the rows.
struct LimitsCase {
    const char* name;
    float cpuStrength;
    // With a pad on the home side the team strength counts as 1, whatever cpuStrength says: the
    // second row sets 0.6 and still expects 11 x 0.9 = 9.9.
    bool humanSide;
    // Puts 99 in place of every squad rating. The last row does so for a computer side, and
    // accuracy becomes 0.99 where the squad's own 70 would give 0.7.
    bool humanSkill99;
    MotionLimits outfield;
    // The keeper's running speed takes only half of the strength's distance from 1: 0.6 gives 6.6
    // x 0.8 = 5.28 and 1.2 gives 6.6 x 1.1. The dribble kick speed still takes the full strength.
    MotionLimits keeper;
};

class MotionLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(MotionLimitsTest, FollowTeamStrengthAndRatings) {
    const LimitsCase& c = GetParam();
    Fixture f;
    giveDistinctRatings(*f.home);
    // Has to come after the Fixture, whose constructor resets the shared config, and before the
    // start, after which the limits are read.
    GameConfig::get().cpuStrength = c.cpuStrength;
    if (c.humanSkill99) GameConfig::get().humanSkillLevel = PlayerSkills::uniform(99);
    ScriptedDevice pad;
    if (c.humanSide) f.start({&pad});
    else f.start();

    // EXPECT rather than ASSERT, so one run reports each field that differs, together with the
    // kind of player it belongs to.
    auto expectLimits = [](const MotionLimits& got, const MotionLimits& want, const char* who) {
        EXPECT_FLOAT_EQ(got.runSpeed, want.runSpeed) << who;
        EXPECT_FLOAT_EQ(got.secondSpeed, want.secondSpeed) << who;
        EXPECT_FLOAT_EQ(got.dribbleKickSpeed, want.dribbleKickSpeed) << who;
        EXPECT_FLOAT_EQ(got.shotPower, want.shotPower) << who;
        EXPECT_FLOAT_EQ(got.shotAccuracy, want.shotAccuracy) << who;
        EXPECT_FLOAT_EQ(got.kickStrength, want.kickStrength) << who;
        EXPECT_FLOAT_EQ(got.passPower, want.passPower) << who;
    };
    // One expectation serves slots 1 to 10 because they all received the same ratings.
    for (int slot = 1; slot < 11; ++slot) expectLimits(f.player(0, slot).baseLimits(), c.outfield, "outfield");
    expectLimits(f.player(0, 0).baseLimits(), c.keeper, "goalkeeper");
    // The working copy holds the team-strength speeds without the ratings.
    const float s = c.humanSide ? 1.f : c.cpuStrength;
    // In the first row this is 11 x 0.6 = 6.6, while the base limit above is 5.94 because it also
    // carries k(50) = 0.9.
    EXPECT_FLOAT_EQ(f.player(0, 3).limits().runSpeed, 11.f * s);
    EXPECT_FLOAT_EQ(f.player(0, 3).limits().passPower, 0.f);
}

// k(r) = 0.7 + 0.4 r / 100: k(50) 0.9, k(80) 1.02, k(90) 1.06, k(30) 0.82, k(99) 1.096.
INSTANTIATE_TEST_SUITE_P(
    Table, MotionLimitsTest,
    ::testing::Values(
        LimitsCase{"VeryEasyComputer", 0.6f, false, false,
                   {11.f * 0.6f * 0.9f, 0.9f * (11.f * 0.6f * 0.9f), 10.494f * 0.6f * 0.9f, 1.02f, 0.7f, 1.06f, 0.82f},
                   {5.28f, 5.28f, 10.494f * 0.6f, 0.f, 0.f, 0.f, 1.f}},
        LimitsCase{"HumanSideIgnoresCpuLevel", 0.6f, true, false,
                   {9.9f, 0.9f * 9.9f, 10.494f * 0.9f, 1.02f, 0.7f, 1.06f, 0.82f},
                   {6.6f, 6.6f, 10.494f, 0.f, 0.f, 0.f, 1.f}},
        LimitsCase{"HumanSkillLevelReplacesRatings", 1.2f, false, true,
                   {13.2f * 1.096f, 0.9f * (13.2f * 1.096f), 10.494f * 1.2f * 1.096f, 1.096f, 0.99f, 1.096f, 1.096f},
                   {6.6f * 1.1f, 6.6f * 1.1f, 10.494f * 1.2f, 0.f, 0.f, 0.f, 1.f}}),
    [](const ::testing::TestParamInfo<LimitsCase>& info) { return std::string(info.param.name); });

TEST(PlayerLock, RulesOfLocking) {
    Fixture f;
    f.start();
    GameCore& core = *f.core;
    Player& p = f.player(0, 4);
    // Removes any lock the start may have left, so the checks below depend only on the locks set
    // here.
    p.clearLock();

    // A duration of zero or less sets no lock at all, so the end time still reads -1 afterwards.
    p.lock(0.f, PlayerLock::FULL);
    p.lock(-1.f, PlayerLock::FULL);
    EXPECT_FALSE(p.isLocked());
    EXPECT_FLOAT_EQ(p.lockUntil(), -1.f);

    // The partial lock separates the three queries: the player may still act and is not fully
    // locked, but no longer counts as free.
    p.lock(0.5f, PlayerLock::NO_BALL_RECEIVING);
    EXPECT_TRUE(p.canAct());
    EXPECT_FALSE(p.isFree());
    EXPECT_FALSE(p.isFullyLocked());

    p.lock(0.25f, PlayerLock::FULL);  // a later lock replaces a longer one
    EXPECT_FALSE(p.canAct());
    EXPECT_FALSE(p.isFree());
    EXPECT_TRUE(p.isFullyLocked());
    // The end is kept as a point in match time, not as a remaining duration, so it moves closer
    // only when the match clock advances.
    EXPECT_FLOAT_EQ(p.lockUntil(), core.matchTime() + 0.25f);

    // A lock that ends exactly now still holds; a moment later it is over.
    core.advanceTimes(p.lockUntil() - core.matchTime());
    // Compared exactly and with ASSERT, because the boundary check that follows means nothing if
    // rounding left the clock slightly before or after the end.
    ASSERT_EQ(core.matchTime(), p.lockUntil());
    EXPECT_TRUE(p.isLocked());
    core.advanceTimes(0.001f);
    EXPECT_FALSE(p.isLocked());
    EXPECT_TRUE(p.isFree());
}

TEST(Player, SendOffIsFinalUntilTheNextSetUp) {
    Fixture f;
    f.start();
    Player& p = f.player(1, 3);
    // The slot comes first and the team second.
    EXPECT_EQ(p.toString(), "PLY 3 of 1");
    p.sendOff();
    EXPECT_TRUE(p.isSentOff());
    EXPECT_FALSE(p.canAct());
    EXPECT_FALSE(p.isFree());
    // Neither a state change nor stop() may bring the player back; only the new start further down
    // does.
    p.setState(p.states().locomotion);
    EXPECT_TRUE(p.isSentOff());
    p.stop();
    EXPECT_TRUE(p.isSentOff());

    // The second start reuses the same core and Player objects, so the reference p stays usable
    // and shows what the set-up restored.
    f.start();
    EXPECT_FALSE(p.isSentOff());
    EXPECT_TRUE(p.isInState(p.states().locomotion));
    EXPECT_EQ(f.core->teams().team(1).active().size(), 11u);
}

TEST(Player, SetUpResetsWhatAMatchLeftBehind) {
    Fixture f;
    f.start();
    Player& p = f.player(0, 6);
    Player& q = f.player(1, 6);
    // Each value from here on differs from what set-up should leave, so a field the set-up forgets
    // shows up below. The lock of 100 s easily outlasts the 30 steps run before the restart.
    p.lock(100.f, PlayerLock::FULL);
    p.yellowCards = 1;
    p.timeInState = 7.f;
    p.getVelocity().set(3.f, 4.f, 1.f);
    p.getPosition().z = -1.2f;
    p.facing.set(1.f, 0.f, 0.f);
    p.setState(p.states().recover.start(2.f));
    f.run(30);

    f.start();
    EXPECT_FALSE(p.isLocked());
    EXPECT_EQ(p.yellowCards, 0);
    EXPECT_FLOAT_EQ(p.timeInState, 0.f);
    EXPECT_TRUE(p.getVelocity().isZeroXY());
    EXPECT_FLOAT_EQ(p.getVelocity().z, 0.f);
    EXPECT_FLOAT_EQ(p.getPosition().z, 0.f);
    EXPECT_TRUE(p.isInState(p.states().locomotion));
    // Facing towards the attacked goal: team 0 plays towards y = 0, team 1 towards y = 105.
    EXPECT_EQ(p.facing, Vec3(0.f, -1.f, 0.f));
    EXPECT_EQ(q.facing, Vec3(0.f, 1.f, 0.f));
    // Checked on a new object, so it tests the default itself and not what some test wrote into
    // the shared config.
    EXPECT_EQ(GameConfig{}.cpuStrength, 1.f);
}

TEST(Player, FacingFollowsTheLastHorizontalVelocity) {
    Fixture f;
    f.start();
    f.openPlay();
    IdleBrain idle(*f.core);
    Player& p = f.player(0, 5);
    // The player keeps a plain pointer to this local brain. It is destroyed before the fixture, so
    // the computer brain has to be put back at the end of the test.
    p.brain = &idle;
    p.getVelocity().set(3.f, -3.f, 0.f);
    f.core->contact().stepPlayers(kStep);
    // (3, -3) has length 4.2426, so the unit vector is (0.7071, -0.7071).
    EXPECT_NEAR(p.facing.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(p.facing.y, -0.70710677f, 1e-6f);
    // Standing still keeps the last facing.
    p.getVelocity().setZero();
    // A zero velocity has no direction to normalise, so this step must leave the facing alone.
    f.core->contact().stepPlayers(kStep);
    EXPECT_NEAR(p.facing.x, 0.70710677f, 1e-6f);
    p.brain = &f.core->computerBrain();
}

}  // namespace
}  // namespace tv::players_test
