// Pitch geometry and the out-of-play decision at every line: which restart, for whom and
// where, the crowd's near miss and the statistics it counts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "GoalFrameFixture.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(OutOfPlay, RestartAtEachLine) {
    struct Case {
        const char* what;
        Vec3 ball;
        int lastTeam;  // -1: nobody has touched the ball yet
        MatchStateId restart;  // PLAY_ON: still in play
        int restartTeam;
        Vec3 spotMin;  // the spot lies in [spotMin, spotMax]
        Vec3 spotMax;
        float nearMiss;  // NaN: not played
        int shotsOnGoal[2];
        int corners[2];
    };
    // Team 0 attacks y = 0, team 1 attacks y = 105.
    const Case cases[] = {
        {"on the touch line", Vec3(-0.2f, 50.f, 0.16f), 0, MatchStateId::PLAY_ON, -1, {}, {}, kNaN, {0, 0}, {0, 0}},
        {"over the left touch line", Vec3(-0.22f, 50.f, 0.16f), 0, MatchStateId::THROW_IN, 1, Vec3(-1.f, 50.f, 0.f),
         Vec3(-1.f, 50.f, 0.f), kNaN, {0, 0}, {0, 0}},
        {"over the right touch line, y clamped", Vec3(70.f, 1.f, 0.16f), 1, MatchStateId::THROW_IN, 0,
         Vec3(69.f, 2.f, 0.f), Vec3(69.f, 2.f, 0.f), kNaN, {0, 0}, {0, 0}},
        {"right touch line near the far end", Vec3(68.3f, 104.f, 0.16f), 0, MatchStateId::THROW_IN, 1,
         Vec3(69.f, 103.f, 0.f), Vec3(69.f, 103.f, 0.f), kNaN, {0, 0}, {0, 0}},
        {"wide of the far goal by the attackers", Vec3(40.f, 105.3f, 0.16f), 1, MatchStateId::GOAL_KICK, 0,
         Vec3(40.f, 100.f, 0.f), Vec3(42.f, 101.f, 0.f), 0.61f, {0, 1}, {0, 0}},
        {"over the far line by the defenders", Vec3(50.f, 105.3f, 0.16f), 0, MatchStateId::CORNER, 1,
         Vec3(67.7f, 104.7f, 0.f), Vec3(67.7f, 104.7f, 0.f), kNaN, {0, 0}, {0, 1}},
        {"over the near line by the defenders", Vec3(10.f, -0.3f, 0.16f), 1, MatchStateId::CORNER, 0,
         Vec3(0.3f, 0.3f, 0.f), Vec3(0.3f, 0.3f, 0.f), kNaN, {0, 0}, {1, 0}},
        {"left of the near goal by the attackers", Vec3(30.f, -0.3f, 0.16f), 0, MatchStateId::GOAL_KICK, 1,
         Vec3(26.f, 4.f, 0.f), Vec3(28.f, 5.f, 0.f), 1.f - ((4.f - 3.66f) / 3.f) / 2.f, {1, 0}, {0, 0}},
        // Straight over the bar: the unclamped volume would be 1.61.
        {"over the far bar", Vec3(34.f, 105.5f, 3.f), 1, MatchStateId::GOAL_KICK, 0, Vec3(40.f, 100.f, 0.f),
         Vec3(42.f, 101.f, 0.f), 1.f, {0, 1}, {0, 0}},
        // A ball out over a corner is a goal-line ball.
        {"over the near corner", Vec3(-0.5f, -0.5f, 0.16f), 0, MatchStateId::GOAL_KICK, 1, Vec3(26.f, 4.f, 0.f),
         Vec3(28.f, 5.f, 0.f), kNaN, {0, 0}, {0, 0}},
        {"over the far corner by the defenders", Vec3(68.5f, 105.5f, 0.16f), 0, MatchStateId::CORNER, 1,
         Vec3(67.7f, 104.7f, 0.f), Vec3(67.7f, 104.7f, 0.f), kNaN, {0, 0}, {0, 1}},
        // Before the first touch: the side defending that line or that half restarts, and
        // nobody is credited with a shot.
        {"untouched, wide of the far goal", Vec3(38.f, 105.4f, 0.16f), -1, MatchStateId::GOAL_KICK, 0,
         Vec3(40.f, 100.f, 0.f), Vec3(42.f, 101.f, 0.f), 1.f - ((4.f - 3.66f) / 3.f) / 2.f, {0, 0}, {0, 0}},
        {"untouched, over the touch line", Vec3(-0.5f, 20.f, 0.16f), -1, MatchStateId::THROW_IN, 1,
         Vec3(-1.f, 20.f, 0.f), Vec3(-1.f, 20.f, 0.f), kNaN, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalFrameFixture f;
        GameCore& core = *f.core;
        if (c.lastTeam >= 0) f.touchedBy(c.lastTeam);
        core.ballPosition() = c.ball;
        core.collisions().checkOutOfPlay();

        if (c.restart == MatchStateId::PLAY_ON) {
            EXPECT_TRUE(core.isPlayOn());
            EXPECT_TRUE(f.audio.played.empty());
            continue;
        }
        ASSERT_TRUE(core.isState(MatchStateId::STOPPAGE));
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), 1);
        MatchState* next = core.states().stoppage().next();
        ASSERT_EQ(next->id(), c.restart);
        auto& restart = static_cast<RestartState&>(*next);
        EXPECT_EQ(restart.team(), &f.team(c.restartTeam));
        const Vec3& spot = restart.spot();
        EXPECT_GE(spot.x, c.spotMin.x);
        EXPECT_LE(spot.x, c.spotMax.x);
        EXPECT_GE(spot.y, c.spotMin.y);
        EXPECT_LE(spot.y, c.spotMax.y);
        EXPECT_EQ(spot.z, 0.f);
        if (std::isnan(c.nearMiss)) {
            EXPECT_EQ(f.audio.count(SoundId::AUDIENCE_NEAR_MISS), 0);
        } else {
            EXPECT_NEAR(f.audio.lastVolume(SoundId::AUDIENCE_NEAR_MISS), c.nearMiss, 1e-3f);
        }
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(core.stats().get(t).get(StatKind::SHOTS_ON_GOAL), c.shotsOnGoal[t]) << "team " << t;
            EXPECT_EQ(core.stats().get(t).get(StatKind::CORNER_KICKS), c.corners[t]) << "team " << t;
        }
    }
}

// In the step order the goal frames judge the ball first: one that rolls over the line
// between the posts is a goal, never a goal kick; just wide of the post it is a goal kick.
TEST(OutOfPlay, InsideTheGoalMouthIsAGoal) {
    struct Case {
        float x;
        MatchStateId expected;
    };
    const Case cases[] = {{36.f, MatchStateId::GOAL}, {31.f, MatchStateId::GOAL}, {38.5f, MatchStateId::STOPPAGE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GoalFrameFixture f;
        f.touchedBy(1);
        f.core->launchBall(Vec3(c.x, 104.8f, 0.16f), Vec3(0.f, 12.f, 0.f));
        for (int i = 0; i < 10 && f.core->isPlayOn(); ++i) f.ballStep();
        EXPECT_EQ(f.core->state().id(), c.expected);
        const int goals = f.core->stats().get(1).get(StatKind::GOALS);
        EXPECT_EQ(goals, c.expected == MatchStateId::GOAL ? 1 : 0);
        if (c.expected == MatchStateId::STOPPAGE) {
            EXPECT_EQ(f.core->states().stoppage().next()->id(), MatchStateId::GOAL_KICK);
        }
    }
}

TEST(PitchGeometry, PointTestsSpotsFramesAndCornerBoxes) {
    struct Area {
        Vec3 p;
        GoalEnd end;
        bool inside;
    };
    const Area areas[] = {
        {Vec3(14.f, 16.5f, 0.f), GoalEnd::UP_FIELD, true},   {Vec3(13.9f, 10.f, 0.f), GoalEnd::UP_FIELD, false},
        {Vec3(54.f, 0.f, 0.f), GoalEnd::UP_FIELD, true},     {Vec3(34.f, 16.6f, 0.f), GoalEnd::UP_FIELD, false},
        {Vec3(34.f, -0.1f, 0.f), GoalEnd::UP_FIELD, false},  {Vec3(34.f, 88.5f, 0.f), GoalEnd::DOWN_FIELD, true},
        {Vec3(54.1f, 100.f, 0.f), GoalEnd::DOWN_FIELD, false}, {Vec3(34.f, 10.f, 0.f), GoalEnd::DOWN_FIELD, false},
        {Vec3(kNaN, 10.f, 0.f), GoalEnd::UP_FIELD, false},
    };
    for (const Area& a : areas) {
        EXPECT_EQ(BallCollisions::isInPenaltyArea(a.p, a.end), a.inside) << a.p << " " << name(a.end);
    }
    EXPECT_TRUE(BallCollisions::isOnPitch(Vec3(0.f, 105.f, 3.f)));
    EXPECT_FALSE(BallCollisions::isOnPitch(Vec3(-0.01f, 50.f, 0.f)));
    EXPECT_FALSE(BallCollisions::isOnPitch(Vec3(34.f, 105.01f, 0.f)));
    Vec3 p(-3.f, 200.f, 1.f);
    BallCollisions::clampToPitch(1.f, p);
    EXPECT_EQ(p, Vec3(1.f, 104.f, 1.f));

    GoalFrameFixture f;
    BallCollisions& bc = f.core->collisions();
    EXPECT_EQ(bc.penaltySpot(GoalEnd::UP_FIELD), Vec3(34.f, 11.f, 0.f));
    EXPECT_EQ(bc.penaltySpot(GoalEnd::DOWN_FIELD), Vec3(34.f, 94.f, 0.f));
    EXPECT_EQ(&bc.goalFrameNear(Vec3(34.f, 52.5f, 0.f)), &bc.goalFrame(GoalEnd::DOWN_FIELD));
    EXPECT_EQ(&bc.goalFrameNear(Vec3(34.f, 52.4f, 0.f)), &bc.goalFrame(GoalEnd::UP_FIELD));
    EXPECT_EQ(bc.goalFrame(GoalEnd::UP_FIELD).lineY(), 0.f);
    EXPECT_EQ(bc.goalFrame(GoalEnd::DOWN_FIELD).leftAim(), Vec3(30.34f, 105.f, 0.f));
    EXPECT_EQ(bc.goalFrame(GoalEnd::DOWN_FIELD).rightAim(), Vec3(37.66f, 105.f, 0.f));

    // Each box is centred 15 m in from its corner's lines and reaches to within a ball radius
    // of them; its point lies half the radius towards the corner.
    const Vec3 corners[] = {Vec3(0.f, 0.f, 0.f), Vec3(68.f, 0.f, 0.f), Vec3(68.f, 105.f, 0.f), Vec3(0.f, 105.f, 0.f)};
    for (int k = 0; k < 4; ++k) {
        const CornerBox& box = bc.cornerBox(k);
        EXPECT_EQ(box.kind, k);
        EXPECT_NEAR(std::fabs(box.centre.x - corners[k].x), 15.f, 1e-5f);
        EXPECT_NEAR(std::fabs(box.centre.y - corners[k].y), 15.f, 1e-5f);
        EXPECT_NEAR(box.effectiveRadius, 14.84f, 1e-5f);
        EXPECT_NEAR(box.effectiveRadius2, 14.84f * 14.84f, 1e-3f);
        EXPECT_LT(box.point.dist2XY(corners[k]), box.centre.dist2XY(corners[k]));
        EXPECT_NEAR(std::fabs(box.point.x - box.centre.x), 7.42f, 1e-5f);
    }
    EXPECT_THROW(bc.cornerBox(4), std::out_of_range);
}

}  // namespace tv::test
