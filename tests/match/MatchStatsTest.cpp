// Statistics, possession and the goal event with its message.

#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "core/players/BallPlayerContact.h"
#include "core/match/GoalState.h"
#include "core/match/KickOffState.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/TeamControl.h"

namespace tv::test {

TEST(MatchStats, PossessionShares) {
    GameCore core{GameCore::Seeds{3, 4}};
    MatchStats& stats = core.stats();
    // Both possession counters start at 1, so an untouched match divides 1 by 2 and not zero by
    // zero.
    EXPECT_EQ(stats.possessionPercent(0), 50);
    EXPECT_EQ(stats.possessionPercent(1), 50);
    stats.get(0).add(StatKind::POSSESSION);  // 2 : 1
    // 2 of 3 is 66.7 %, cut to 66. The other side gets the remainder, 34 and not 33, so that the
    // two shares add up to 100.
    EXPECT_EQ(stats.possessionPercent(0), 66);
    EXPECT_EQ(stats.possessionPercent(1), 34);
    stats.get(1).add(StatKind::POSSESSION, 7);  // 2 : 8
    EXPECT_EQ(stats.possessionPercent(0), 20);
    EXPECT_EQ(stats.possessionPercent(1), 80);
    stats.reset();
    // A reset returns possession to 1 while goals go back to 0.
    EXPECT_EQ(stats.get(1).get(StatKind::POSSESSION), 1);
    EXPECT_EQ(stats.get(1).get(StatKind::GOALS), 0);
    EXPECT_THROW(stats.get(2), std::invalid_argument);
}

TEST(MatchStats, CountsPossessionForTheLastOutfieldOwnerWhilePlayIsOn) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    MatchStats& stats = core.stats();
    Player& keeper = core.teams().team(0).goalkeeper();
    Player& striker = core.teams().team(1).player(9);

    stats.update();  // nobody has touched the ball: nothing counts
    core.resumePlay();
    stats.update();
    // The sum is still the two starting counts, so neither the update during the kick-off nor the
    // one in open play without an owner added anything.
    EXPECT_EQ(stats.get(0).get(StatKind::POSSESSION) + stats.get(1).get(StatKind::POSSESSION), 2);

    core.ai().setOwner(&keeper, 0.f);
    stats.update();  // a goalkeeper's possession is not counted
    EXPECT_EQ(stats.get(0).get(StatKind::POSSESSION), 1);

    core.ai().setOwner(&striker, 0.f);
    // Clearing the owner does not clear lastOutfieldOwner(), so each of the two updates below
    // credits team 1, taking its count from 1 to 3.
    core.ai().setOwner(nullptr, 0.f);  // loose ball: the last owner's side keeps it
    stats.update();
    stats.update();
    EXPECT_EQ(stats.get(1).get(StatKind::POSSESSION), 3);
    EXPECT_EQ(core.ai().lastOutfieldOwner(), &striker);

    // The whistle puts the core into the stoppage, where an update adds nothing even though the
    // last outfield owner is still known.
    core.whistleThen(core.states().kickOff(), false);
    stats.update();  // play stopped
    EXPECT_EQ(stats.get(1).get(StatKind::POSSESSION), 3);
}

TEST(MatchStats, SummaryLines) {
    GameCore core{GameCore::Seeds{3, 4}};
    MatchStats& stats = core.stats();
    stats.get(0).add(StatKind::GOALS, 2);
    stats.get(1).add(StatKind::GOALS, 11);
    stats.get(1).add(StatKind::CORNER_KICKS, 4);
    // Adding 2 to the starting count of 1 makes 3 : 1, hence 75% and 25% in the summary.
    stats.get(0).add(StatKind::POSSESSION, 2);  // 3 : 1
    EXPECT_EQ(stats.summary(), " 2    GOALS   11\n75% POSSESSION 25%\n 0  CORNER KICKS   4\n");
}

TEST(GameCoreGoal, OwnGoalCreditsTheScoringSideAndTheOtherKicksOff) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    MatchTeam& home = core.teams().team(0);
    MatchTeam& away = core.teams().team(1);
    Player& defender = home.player(3);
    // The second argument is the side that gets the goal, not the scorer's side. A home defender
    // with the away team is what makes this an own goal.
    core.goalScored(&defender, away, Vec3(30.f, 90.f, 0.f), 17.46f);

    EXPECT_TRUE(core.isState(MatchStateId::GOAL));
    EXPECT_EQ(core.stats().get(1).get(StatKind::GOALS), 1);
    // An own goal also counts as a shot on goal for the side credited with it.
    EXPECT_EQ(core.stats().get(1).get(StatKind::SHOTS_ON_GOAL), 1);
    EXPECT_EQ(core.stats().get(0).get(StatKind::GOALS), 0);
    GoalState& goal = core.states().goal();
    EXPECT_TRUE(goal.isOwnGoal());
    // The event refers to the squad records, not to the MatchTeam and Player objects of the
    // running match.
    EXPECT_EQ(goal.event().team, f.away.get());
    EXPECT_EQ(goal.event().player, &f.home->player(3));
    // The distance is cut to one decimal, so 17.46 shows as 17.4 where rounding would give 17.5.
    // Player index 3 carries the name "Home 4" because the squad's names count from 1.
    EXPECT_EQ(goal.message(), std::optional<std::string>("OWN GOAL\nby Home 4 (17.4m)"));
    EXPECT_EQ(core.states().kickOff().kickingTeam(), &home);
    EXPECT_FALSE(home.control().autoSwitch());
}

TEST(GameCoreGoal, GoalWithoutAScorerCreditsNobody) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    // With no scorer there is no side to compare with the credited team, so the goal is not an own
    // goal and the message leaves out the "by" line.
    core.goalScored(nullptr, core.teams().team(0), Vec3(34.f, 52.5f, 0.f), 52.51f);
    EXPECT_FALSE(core.states().goal().isOwnGoal());
    EXPECT_EQ(core.states().goal().event().player, nullptr);
    EXPECT_EQ(core.states().goal().message(), std::optional<std::string>("G O A L ! (52.5m)"));
    EXPECT_EQ(core.stats().get(0).get(StatKind::GOALS), 1);
}

TEST(GameCoreGoal, BallOverTheLineBetweenThePostsIsAGoal) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    // Team 1 attacks y = 105; its striker kicked last.
    Player& striker = core.teams().team(1).player(9);
    // The owner supplies the scorer's name for the event, and the recorded kick position supplies
    // the point its distance is measured from.
    core.ai().setOwner(&striker, 0.f);
    core.ai().recordKick(Vec3(34.f, 88.f, 0.f));
    // At 40 m/s one step covers about 0.67 m, carrying the ball from y = 104.5 past the line at
    // 105 within the single update below.
    core.launchBall(Vec3(34.f, 104.5f, 1.f), Vec3(0.f, 40.f, 0.f));
    core.update(kStep);
    EXPECT_TRUE(core.isState(MatchStateId::GOAL));
    EXPECT_EQ(core.stats().get(1).get(StatKind::GOALS), 1);
    EXPECT_EQ(f.audio.count(SoundId::GOAL), 1);
    EXPECT_EQ(core.states().goal().event().player, &f.away->player(9));
    // The event's value is the distance from the kick at y = 88 to the ball in the goal, about
    // 17.2 m.
    EXPECT_NEAR(core.states().goal().event().value, 105.21f - 88.f, 0.1f);
}

}  // namespace tv::test
