// The goal line: what is a goal, for whom and who scored it; that a goal is reported once;
// and that a shot coming back off a post is no goal even when its straight path would have
// crossed the line.

#include <gtest/gtest.h>

#include <cmath>

#include "GoalFrameFixture.h"
#include "core/match/GoalState.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/Player.h"

namespace tv::test {

TEST(GoalLine, WhatCrossesTheLine) {
    struct Case {
        const char* what;
        GoalEnd end;
        Vec3 from;
        Vec3 to;
        int lastTeam;  // -1: nobody touched the ball
        int lastSlot;
        bool playOn;
        int scoringTeam;  // -1: no goal
        bool ownGoal;
    };
    const Case cases[] = {
        {"through the middle", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.5f, 1.f), Vec3(34.f, 105.5f, 1.f), 1, 9, true, 1,
         false},
        {"into the near goal", GoalEnd::UP_FIELD, Vec3(36.f, 0.5f, 1.f), Vec3(36.f, -0.5f, 1.f), 0, 9, true, 0, false},
        {"by a defender", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.5f, 1.f), Vec3(34.f, 105.5f, 1.f), 0, 4, true, 1, true},
        {"before anybody touched it", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.5f, 1.f), Vec3(34.f, 105.5f, 1.f), -1, 0,
         true, 1, false},
        {"at rest over the line but short of the plane", GoalEnd::DOWN_FIELD, Vec3(34.f, 105.1f, 0.16f),
         Vec3(34.f, 105.1f, 0.16f), 1, 9, true, -1, false},
        {"stopping short of the plane", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.9f, 1.f), Vec3(34.f, 105.2f, 1.f), 1, 9,
         true, -1, false},
        {"wide of the post", GoalEnd::DOWN_FIELD, Vec3(30.f, 104.5f, 1.f), Vec3(30.f, 105.5f, 1.f), 1, 9, true, -1,
         false},
        {"over the bar", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.5f, 2.75f), Vec3(34.f, 105.5f, 2.75f), 1, 9, true, -1,
         false},
        {"coming back out", GoalEnd::DOWN_FIELD, Vec3(34.f, 105.5f, 1.f), Vec3(34.f, 104.5f, 1.f), 1, 9, true, -1,
         false},
        // A ball kicked after the whistle.
        {"while play is stopped", GoalEnd::DOWN_FIELD, Vec3(34.f, 104.5f, 1.f), Vec3(34.f, 105.5f, 1.f), 1, 9, false,
         -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalFrameFixture f;
        GameCore& core = *f.core;
        if (c.lastTeam >= 0) f.touchedBy(c.lastTeam, c.lastSlot);
        const Vec3 kick(c.from.x, c.end == GoalEnd::UP_FIELD ? 17.f : 88.f, 0.f);
        core.ai().recordKick(kick);
        if (!c.playOn) core.whistleThen(core.states().kickOff(), false);
        f.audio.clear();

        const Vec3 v = Vec3(c.to).sub(c.from).scale(60.f);
        EXPECT_FALSE(f.checkPath(f.frame(c.end), c.from, c.to, v));  // no post, bar or net on these paths
        const bool goal = c.scoringTeam >= 0;
        EXPECT_EQ(core.isState(MatchStateId::GOAL), goal);
        EXPECT_EQ(f.audio.count(SoundId::GOAL), goal ? 1 : 0);
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(core.stats().get(t).get(StatKind::GOALS), goal && t == c.scoringTeam ? 1 : 0);
        }
        if (!goal) continue;
        const MatchEvent& event = core.states().goal().event();
        EXPECT_EQ(event.team, f.team(c.scoringTeam).record());
        EXPECT_EQ(event.ownGoal, c.ownGoal);
        if (c.lastTeam >= 0) {
            EXPECT_EQ(event.player, f.team(c.lastTeam).player(c.lastSlot).record());
        } else {
            EXPECT_EQ(event.player, nullptr);  // nobody is credited
        }
        EXPECT_EQ(event.position, kick);
        // From the kick to where the ball crossed the plane 0.21 m behind the line.
        EXPECT_NEAR(event.value, 17.21f, 1e-3f);
        // The other side kicks off.
        EXPECT_EQ(core.states().kickOff().kickingTeam(), &f.team(1 - c.scoringTeam));

        // The ball is still behind the line in the next step: no second goal.
        f.core->ballPosition() = c.to;
        f.frame(c.end).check(c.from, f.core->ballPosition());
        EXPECT_EQ(core.stats().get(c.scoringTeam).get(StatKind::GOALS), 1);
    }
}

// A shot along +y that would reach y = 105.27 in one step (past the plane at 105.21): clear
// of the posts it is a goal; into the post it comes back out and is none, in that step and
// after; grazing the inside of the post it still goes in.
TEST(GoalLine, ShotOffThePostIsNoGoal) {
    struct Case {
        float x;
        bool goal;
        bool hitsPost;
    };
    const Case cases[] = {{34.f, true, false}, {30.4f, false, true}, {30.495f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GoalFrameFixture f;
        f.touchedBy(1);
        f.core->launchBall(Vec3(c.x, 104.7f, 0.5f), Vec3(0.f, 30.f, 0.f));
        f.ballStep();
        EXPECT_EQ(f.core->isState(MatchStateId::GOAL), c.goal);
        EXPECT_EQ(f.audio.count(SoundId::HIT_POST), c.hitsPost ? 1 : 0);
        if (!c.goal) {
            EXPECT_LT(f.core->ballPosition().y, 105.f);
        }
        f.ballSteps(90);
        EXPECT_EQ(f.core->stats().get(1).get(StatKind::GOALS), c.goal ? 1 : 0);
        EXPECT_EQ(f.audio.count(SoundId::GOAL), c.goal ? 1 : 0);
        EXPECT_TRUE(isFinite(f.core->ballPosition()));
    }
}

// The same through the whole match step, players and all.
TEST(GoalLine, InTheMatchStep) {
    {
        SCOPED_TRACE("off the post");
        GoalFrameFixture f;
        f.touchedBy(1);
        f.core->launchBall(Vec3(30.4f, 104.7f, 0.5f), Vec3(0.f, 30.f, 0.f));
        f.core->update(kStep);
        EXPECT_EQ(f.audio.count(SoundId::HIT_POST), 1);
        EXPECT_FALSE(f.core->isState(MatchStateId::GOAL));
        EXPECT_EQ(f.core->stats().get(1).get(StatKind::GOALS), 0);
        EXPECT_LT(f.core->ballPosition().y, 105.f);
    }
    {
        SCOPED_TRACE("in, and counted once");
        GoalFrameFixture f;
        f.touchedBy(1);
        f.core->launchBall(Vec3(34.f, 104.5f, 1.f), Vec3(0.f, 40.f, 0.f));
        for (int i = 0; i < 90; ++i) f.core->update(kStep);
        EXPECT_EQ(f.core->stats().get(1).get(StatKind::GOALS), 1);
        EXPECT_EQ(f.core->stats().get(0).get(StatKind::GOALS), 0);
        EXPECT_EQ(f.audio.count(SoundId::GOAL), 1);
    }
}

}  // namespace tv::test
