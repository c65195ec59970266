// The out-of-play check: which restart, where and for whom, also before anybody touched
// the ball.

#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "core/ball/BallCollisions.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

// Each row drives the check directly: a last owner is set or left unset, the ball is placed, and
// checkOutOfPlay() runs without a full update. The result is read from the stoppage state, which
// holds the restart that follows it.
TEST(OutOfPlay, RestartsByWhereAndWhoTouchedLast) {
    struct Case {
        Vec3 ball;
        int lastTeam;  // -1: nobody touched the ball yet
        MatchStateId restart;
        int restartTeam;
        // Goal kicks carry NaN because their spot is tested as a range in the next test.
        Vec3 spot;  // NaN x: not checked exactly
    };
    // Team 0 attacks y = 0, team 1 attacks y = 105.
    const Case cases[] = {
        {Vec3(-0.22f, 50.f, 0.16f), 0, MatchStateId::THROW_IN, 1, Vec3(-1.f, 50.f, 0.f)},
        {Vec3(70.f, 1.f, 0.16f), 1, MatchStateId::THROW_IN, 0, Vec3(69.f, 2.f, 0.f)},
        {Vec3(67.f, 105.3f, 0.16f), 0, MatchStateId::CORNER, 1, Vec3(67.7f, 104.7f, 0.f)},
        {Vec3(10.f, -0.3f, 0.16f), 1, MatchStateId::CORNER, 0, Vec3(0.3f, 0.3f, 0.f)},
        {Vec3(40.f, 105.3f, 0.16f), 1, MatchStateId::GOAL_KICK, 0, Vec3(std::nanf(""), 0.f, 0.f)},
        // Before the first touch: the side defending that line restarts.
        {Vec3(40.f, 105.3f, 0.16f), -1, MatchStateId::GOAL_KICK, 0, Vec3(std::nanf(""), 0.f, 0.f)},
        {Vec3(40.f, -0.3f, 0.16f), -1, MatchStateId::GOAL_KICK, 1, Vec3(std::nanf(""), 0.f, 0.f)},
        {Vec3(-0.5f, 80.f, 0.16f), -1, MatchStateId::THROW_IN, 0, Vec3(-1.f, 80.f, 0.f)},
    };
    for (const Case& c : cases) {
        MatchFixture f;
        f.startMatch();
        GameCore& core = *f.core;
        // Leaves the kick-off state that startMatch() ends in, so that the check is made in open
        // play.
        core.resumePlay();
        if (c.lastTeam >= 0) core.ai().setOwner(&core.teams().team(c.lastTeam).player(7), 0.f);
        core.ballPosition() = c.ball;
        core.collisions().checkOutOfPlay();
        // Must hold before next() is read. A failed ASSERT ends the whole test, so the rows after
        // it are not tried.
        ASSERT_TRUE(core.isState(MatchStateId::STOPPAGE)) << c.ball.toString();
        MatchState* next = core.states().stoppage().next();
        // The id is settled before the cast below, since static_cast does not check the type
        // itself.
        ASSERT_EQ(next->id(), c.restart) << c.ball.toString();
        auto& restart = static_cast<RestartState&>(*next);
        EXPECT_EQ(restart.team(), &core.teams().team(c.restartTeam)) << c.ball.toString();
        // NaN compares unequal to everything, itself included, so the marker has to be found with
        // isnan.
        if (!std::isnan(c.spot.x)) {
            EXPECT_EQ(restart.spot(), c.spot) << c.ball.toString();
        }
        EXPECT_GE(f.audio.count(SoundId::WHISTLE), 1);
    }
}

TEST(OutOfPlay, GoalKickSpotNearMissAndCornerCount) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    core.ai().setOwner(&core.teams().team(1).player(9), 0.f);
    core.ballPosition() = Vec3(40.f, 105.3f, 0.16f);
    core.collisions().checkOutOfPlay();
    const Vec3& spot = core.states().goalKick().spot();
    // The ball left at x = 40, and the spot may lie up to 2 m further from the middle, 4 to 5 m in
    // front of the line.
    EXPECT_GE(spot.x, 40.f);
    EXPECT_LE(spot.x, 42.f);
    EXPECT_GE(spot.y, 105.f - 5.f);
    EXPECT_LE(spot.y, 105.f - 4.f);
    // Without this count the loop below would pass when no such sound was played at all.
    ASSERT_EQ(f.audio.count(SoundId::AUDIENCE_NEAR_MISS), 1);
    for (const auto& p : f.audio.played) {
        if (p.sound != SoundId::AUDIENCE_NEAR_MISS) continue;
        // The ball crosses at x = 40, 6 m from the middle of the 68 m wide pitch. (6 - 3.66) / 3 =
        // 0.78, half of that is 0.39, which leaves 0.61.
        EXPECT_NEAR(p.volume, 0.61f, 1e-3f);  // 1 - ((6 - 3.66) / 3) / 2
    }
    EXPECT_EQ(core.stats().get(1).get(StatKind::SHOTS_ON_GOAL), 1);

    MatchFixture g;
    g.startMatch();
    g.core->resumePlay();
    g.core->ai().setOwner(&g.core->teams().team(0).player(3), 0.f);
    g.core->ballPosition() = Vec3(50.f, 105.3f, 0.16f);
    g.core->collisions().checkOutOfPlay();
    // The corner is counted for team 1, which takes it, not for team 0, which played the ball out.
    EXPECT_EQ(g.core->stats().get(1).get(StatKind::CORNER_KICKS), 1);
    // Still in play on the line.
    MatchFixture h;
    h.startMatch();
    h.core->resumePlay();
    // Together with the first row above this brackets the limit: -0.2 is still in, -0.22 is out.
    h.core->ballPosition() = Vec3(-0.2f, 50.f, 0.16f);
    h.core->collisions().checkOutOfPlay();
    EXPECT_TRUE(h.core->isPlayOn());
}

TEST(OutOfPlay, PitchGeometry) {
    EXPECT_TRUE(BallCollisions::isInPenaltyArea(Vec3(14.f, 16.5f, 0.f), GoalEnd::UP_FIELD));
    // The area's edges belong to it, so x = 14 counts as inside while 13.9 does not, though y = 10
    // is deep enough.
    EXPECT_FALSE(BallCollisions::isInPenaltyArea(Vec3(13.9f, 10.f, 0.f), GoalEnd::UP_FIELD));
    EXPECT_TRUE(BallCollisions::isInPenaltyArea(Vec3(34.f, 100.f, 0.f), GoalEnd::DOWN_FIELD));
    Vec3 p(-3.f, 200.f, 1.f);
    BallCollisions::clampToPitch(1.f, p);
    // With a margin of 1 m, x goes from -3 to 1 and y from 200 to 104; the height stays as it was.
    EXPECT_EQ(p, Vec3(1.f, 104.f, 1.f));
    EXPECT_TRUE(BallCollisions::isOnPitch(Vec3(68.f, 0.f, 0.f)));
    // This test has no tolerance beyond the line, unlike checkOutOfPlay(), so the two cannot
    // replace each other.
    EXPECT_FALSE(BallCollisions::isOnPitch(Vec3(68.01f, 0.f, 0.f)));
}

}  // namespace tv::test
