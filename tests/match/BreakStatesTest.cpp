// The goal, card and end-of-period states.

#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "core/match/CardState.h"
#include "core/match/GoalState.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/PeriodEndState.h"
#include "core/match/PlayOnState.h"
#include "core/players/Player.h"
#include "core/match/Referee.h"
#include "core/match/RestartStates.h"
#include "core/match/StepModes.h"

namespace tv::test {

namespace {

// Returns how many updates it took to reach the state, counted from 1. The state is checked after
// an update, so a match already in it still needs one step. The limit of 3000 steps is 50 s of
// match; -1 means it was not reached, which fails the callers' EXPECT_NEAR checks.
int stepsUntil(MatchFixture& f, MatchStateId id, int limit = 3000) {
    for (int i = 1; i <= limit; ++i) {
        f.core->update(kStep);
        if (f.core->isState(id)) return i;
    }
    return -1;
}

}  // namespace

TEST(GoalState, FiveSecondsThenTheKickOffAndWithAutoReplayTheReplay) {
    // The flag sits in the shared GameConfig, so both rounds write it themselves, before
    // startMatch.
    for (bool autoReplay : {false, true}) {
        MatchFixture f;
        GameConfig::get().autoReplay = autoReplay;
        f.startMatch();
        GameCore& core = *f.core;
        core.resumePlay();
        f.run(2);
        // Team 0 scores here, so team 1 has to take the kick-off checked below.
        core.goalScored(&core.teams().team(0).player(9), core.teams().team(0), Vec3(34.f, 20.f, 0.f), 20.f);
        const int steps = stepsUntil(f, MatchStateId::KICK_OFF);
        EXPECT_NEAR(steps, 300, 2) << autoReplay;  // fade out from 4.5 s, kick-off at 5 s
        EXPECT_EQ(core.states().kickOff().kickingTeam(), &core.teams().team(1));
        // Compares two booleans: without auto replay the current mode must not be the replay mode,
        // with it it must be.
        EXPECT_EQ(&core.currentMode() == &core.stepModes().replayMode(), autoReplay);
    }
}

TEST(GoalState, ScorersCelebrateOneByOne) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    MatchTeam& home = core.teams().team(0);
    core.goalScored(&home.player(9), home, Vec3(34.f, 20.f, 0.f), 20.f);
    GoalState& goal = core.states().goal();
    EXPECT_FALSE(goal.isCelebrating(home.player(9)));  // not before 0.3 s
    // 49 steps of 1/60 s. By then the last of the eleven has joined in, while the other side never
    // does.
    f.run(49);                                         // 0.82 s
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(goal.isCelebrating(home.player(i))) << i;
    EXPECT_FALSE(goal.isCelebrating(core.teams().team(1).player(9)));
}

TEST(CardState, YellowEndsAfterSevenSecondsAndBooks) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    Player& fouler = core.teams().team(1).player(4);
    // The free kick is prepared first because the card state is handed it as the state to follow.
    // When the card ends the match is in STOPPAGE, not yet in the free kick.
    core.states().freeKick().prepareFreeKick(core.teams().team(0), Vec3(30.f, 40.f, 0.f));
    CardState& card = core.states().card();
    card.prepare(CardType::YELLOW_CARD, fouler, core.states().freeKick());
    core.setState(card);
    int step = 0;
    // Leaves the loop with step equal to the number of updates made, or at 600 (10 s) if the card
    // never ends.
    for (; step < 600 && core.isState(MatchStateId::CARD); ++step) {
        core.update(kStep);
        // step counts from 0, so step 178 is the 179th update, at about 2.98 s. The update that
        // lands on 3 s itself is left unchecked.
        if (step < 179) {
            EXPECT_FALSE(card.message().has_value()) << step;  // nothing before 3 s
        }
    }
    // 7 s are 420 steps, and one more is needed for the time to be past 7 s rather than at it.
    EXPECT_NEAR(step, 421, 2);  // the step in which its time passes 7 s
    EXPECT_EQ(card.message(), std::optional<std::string>("YELLOW CARD\nfor Away 5"));
    EXPECT_TRUE(core.isState(MatchStateId::STOPPAGE));
    EXPECT_EQ(fouler.yellowCards, 1);
    EXPECT_EQ(core.stats().get(1).get(StatKind::YELLOW_CARDS), 1);
    EXPECT_TRUE(core.referee().isBooked(fouler));
    // A second booking sends him off.
    core.referee().book(fouler);
    EXPECT_TRUE(fouler.isSentOff());
    EXPECT_EQ(core.stats().get(1).get(StatKind::SECOND_YELLOW_CARDS), 1);
    EXPECT_EQ(core.teams().team(1).active().size(), 10u);
    // Removing player 4 closes the gap in the active list, so player 5 moves from place 5 to place
    // 4. After a sending-off activeIndex is no longer the index passed to player().
    EXPECT_EQ(core.teams().team(1).player(5).activeIndex, 4);
}

TEST(CardState, RedEndsOneStepAfterTenSecondsAndSendsOff) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    Player& fouler = core.teams().team(0).player(2);
    core.states().freeKick().prepareFreeKick(core.teams().team(1), Vec3(30.f, 40.f, 0.f));
    // Prepared straight from the kick-off, without resumePlay: the card state does not need play
    // to be running first.
    core.states().card().prepare(CardType::RED_CARD, fouler, core.states().freeKick());
    core.setState(core.states().card());
    EXPECT_TRUE(core.states().card().isSevere());
    int step = 0;
    for (; step < 900 && core.isState(MatchStateId::CARD); ++step) core.update(kStep);
    // The player walks off the pitch before the ten seconds are up.
    EXPECT_LE(step, 602);
    // Together with the bound above, the card must last more than 180 steps (3 s) and at most 602
    // (10 s and two steps). The loop limit of 900 lies outside that range, so a card that never
    // ends fails.
    EXPECT_GT(step, 3 * 60);
    EXPECT_TRUE(fouler.isSentOff());
    EXPECT_EQ(core.stats().get(0).get(StatKind::RED_CARDS), 1);
    EXPECT_EQ(text(CardType::SECOND_YELLOW_CARD), "SECOND YELLOW CARD");
}

TEST(PeriodEndState, PassAfterTwoSecondsEndsTheMatchAtOnce) {
    ScriptedDevice pad;
    MatchFixture f;
    f.startMatch({{&pad, TeamSide::HOME}});
    GameCore& core = *f.core;
    // The end of this period is the end of the match; after the first half, PERIOD_END would lead
    // to another kick-off instead.
    core.clock().nextPeriod();  // the second half
    core.resumePlay();
    // Moves the clock alone by about 11.7 s, past the end of the half, without updating players or
    // ball. The referee notices the end in the update that follows.
    for (int i = 0; i < 700; ++i) core.clock().advance(kStep, true);
    core.referee().update();
    ASSERT_TRUE(core.isState(MatchStateId::PERIOD_END));
    ASSERT_TRUE(core.referee().isMatchOver());
    // PASS stays held from here on. The match still ends once 2 s have passed, so no fresh press
    // after that moment is needed.
    pad.hold(PadAction::PASS, true);
    f.run(60);
    EXPECT_TRUE(core.isRunning());  // PASS counts only after 2 s
    EXPECT_NEAR(f.display.fades.back(), 0.2f, 0.01f);  // darkening towards half
    int steps = 0;
    while (core.isRunning() && steps < 200) {
        core.update(kStep);
        ++steps;
    }
    // The 60 steps already run count too: 2 s are 120 steps, and the match stops in the one after.
    EXPECT_NEAR(60 + steps, 121, 1);
    EXPECT_FALSE(f.audio.enabled);
}

TEST(PeriodEndState, HalfTimeLeadsToTheSecondHalfKickOff) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    // Taken before play starts and kept as a reference to the team itself, so it still names the
    // first side to kick off once the second half begins.
    MatchTeam& firstKickOff = core.referee().kickOffTeam();
    core.resumePlay();
    for (int i = 0; i < 700; ++i) core.clock().advance(kStep, true);
    core.referee().update();
    ASSERT_TRUE(core.isState(MatchStateId::PERIOD_END));
    // Computer-only: the end fade starts after 10 s, the stoppage after one more second.
    const int steps = stepsUntil(f, MatchStateId::KICK_OFF);
    // 11 s up to the stoppage are 660 steps; the other 120 are the 2 s until the kick-off, 780 in
    // all.
    EXPECT_NEAR(steps, 60 * 11 + 120, 3);
    EXPECT_EQ(core.states().kickOff().kickingTeam(), &firstKickOff.opponent());
    EXPECT_EQ(core.clock().period(), MatchPeriod::SECOND_HALF);
    EXPECT_TRUE(core.isRunning());
}

}  // namespace tv::test
