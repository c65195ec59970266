// When the referee ends a period, and the break that follows: half time, the second half's
// kick-off and the end of the match.

#include <gtest/gtest.h>

#include "RefereeFixture.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchStates.h"
#include "core/match/PeriodEndState.h"
#include "core/match/Referee.h"
#include "core/match/RestartStates.h"
#include "core/match/StepModes.h"
#include "core/match/StoppageState.h"

namespace tv::test {

// With 10 s halves: in midfield (less than 21 m from the halfway line) the whistle comes in
// the step in which the time runs up; elsewhere the period runs on to 11 s, 10 % over.
TEST(PeriodEnd, InMidfieldAtOnceNearAGoalUpToTenPercentOver) {
    struct Case {
        float ballY;
        float endsAt;  // clock seconds
    };
    const Case cases[] = {{60.f, 10.f}, {52.5f, 10.f}, {73.4f, 10.f}, {31.6f, 10.f},
                          {73.6f, 11.f}, {95.f, 11.f},  {12.f, 11.f}};
    for (const Case& c : cases) {
        RefereeFixture f;
        GameCore& core = *f.core;
        ASSERT_EQ(core.clock().halfLength(), 10.f);
        EXPECT_NEAR(core.referee().endLimit(), 11.f, 1e-5f);
        f.freezePlayers();
        const int whistles = f.audio.count(SoundId::WHISTLE);
        float before = 0.f;
        bool ended = false;
        for (int i = 0; i < 900 && !ended; ++i) {
            core.launchBall(Vec3(30.f, c.ballY, 0.f), Vec3());  // the ball stays where it is
            before = core.clock().totalClock();
            core.update(kStep);
            ended = core.isState(MatchStateId::PERIOD_END);
            if (!ended) {
                ASSERT_TRUE(core.isPlayOn()) << c.ballY;
            }
        }
        ASSERT_TRUE(ended) << c.ballY;
        EXPECT_LT(before, c.endsAt) << c.ballY;
        EXPECT_GE(core.clock().totalClock(), c.endsAt) << c.ballY;
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1) << c.ballY;
        // Half time: the ends are switched and the second half's clock and limit are ready.
        EXPECT_EQ(core.clock().period(), MatchPeriod::SECOND_HALF) << c.ballY;
        EXPECT_FALSE(core.clock().isTimeUp()) << c.ballY;
        EXPECT_EQ(f.home().goalEnd(), GoalEnd::DOWN_FIELD) << c.ballY;
        EXPECT_EQ(f.away().goalEnd(), GoalEnd::UP_FIELD) << c.ballY;
        EXPECT_NEAR(core.referee().endLimit(), 11.f, 1e-5f) << c.ballY;
        EXPECT_FALSE(core.referee().isMatchOver()) << c.ballY;
    }
}

// Time up while play is stopped: a goal kick, corner or throw-in to come ends the period at
// once; anything else keeps it open at least 5 clock seconds more.
TEST(PeriodEnd, StoppageAfterTimeUp) {
    struct Case {
        MatchStateId next;
        bool endsAtOnce;
    };
    const Case cases[] = {{MatchStateId::GOAL_KICK, true},   {MatchStateId::CORNER, true},
                          {MatchStateId::THROW_IN, true},    {MatchStateId::FREE_KICK, false},
                          {MatchStateId::PENALTY, false}};
    for (const Case& c : cases) {
        RefereeFixture f;
        GameCore& core = *f.core;
        for (int i = 0; i < 630; ++i) core.clock().advance(kStep, true);  // 10.5 s
        ASSERT_TRUE(core.clock().isTimeUp());
        MatchStates& states = core.states();
        MatchTeam& team = f.home();
        switch (c.next) {
            case MatchStateId::GOAL_KICK: states.goalKick().prepare(team, Vec3(30.f, 100.f, 0.f)); break;
            case MatchStateId::CORNER: states.cornerKick().prepare(team, Vec3(0.3f, 0.3f, 0.f)); break;
            case MatchStateId::THROW_IN: states.throwIn().prepare(team, Vec3(-1.f, 80.f, 0.f)); break;
            case MatchStateId::FREE_KICK: states.freeKick().prepare(team, Vec3(30.f, 30.f, 0.f)); break;
            default: states.penaltyKick().prepare(team); break;
        }
        core.whistleThen(states.byId(c.next), true);
        const float clock = core.clock().periodClock();
        core.referee().update();
        EXPECT_EQ(core.isState(MatchStateId::PERIOD_END), c.endsAtOnce) << static_cast<int>(c.next);
        if (!c.endsAtOnce) {
            EXPECT_NEAR(core.referee().endLimit(), clock + 5.f, 1e-4f) << static_cast<int>(c.next);
        }
    }

    // A longer limit is kept.
    RefereeFixture f;
    GameCore& core = *f.core;
    for (int i = 0; i < 601; ++i) core.clock().advance(kStep, true);
    core.referee().extendLimit(20.f);
    const float limit = core.referee().endLimit();
    core.states().freeKick().prepare(f.home(), Vec3(30.f, 30.f, 0.f));
    core.whistleThen(core.states().freeKick(), true);
    core.referee().update();
    EXPECT_EQ(core.referee().endLimit(), limit);
}

// A computer-only match from its kick-off to its end, with 10 s halves.
TEST(PeriodEnd, HalfTimeTheSecondHalfAndTheEndOfTheMatch) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    MatchTeam& firstKickOff = core.referee().kickOffTeam();
    EXPECT_EQ(core.states().kickOff().kickingTeam(), &firstKickOff);
    const GoalEnd homeEnd = core.teams().team(0).goalEnd();
    PeriodEndState& periodEnd = core.states().periodEnd();

    auto stepsUntil = [&](MatchStateId id, int limit) {
        for (int i = 1; i <= limit; ++i) {
            core.update(kStep);
            if (core.isState(id)) return i;
        }
        return -1;
    };

    ASSERT_GT(stepsUntil(MatchStateId::PERIOD_END, 60 * 300), 0);
    EXPECT_EQ(core.clock().period(), MatchPeriod::SECOND_HALF);
    EXPECT_EQ(core.teams().team(0).goalEnd(), opposite(homeEnd));
    EXPECT_FALSE(core.referee().isMatchOver());

    // Half time: the picture darkens to half over 2.5 s under the summary, which shows fully
    // after 2 s; after 10 s the end fade, after one more second the stoppage.
    f.run(120);
    EXPECT_NEAR(periodEnd.overlayLevel(), 1.f, 1e-5f);
    f.run(30);
    EXPECT_NEAR(f.display.fades.back(), 0.5f, 1e-3f);
    EXPECT_FALSE(periodEnd.fadeStarted());
    const int toFade = stepsUntil(MatchStateId::STOPPAGE, 900);
    EXPECT_NEAR(150 + toFade, 601 + 61, 2);
    EXPECT_EQ(f.display.fades.back(), 0.f);
    EXPECT_EQ(periodEnd.overlayLevel(), 0.f);
    EXPECT_EQ(core.states().stoppage().next(), &core.states().kickOff());
    EXPECT_NEAR(stepsUntil(MatchStateId::KICK_OFF, 200), 120, 1);
    EXPECT_EQ(core.states().kickOff().kickingTeam(), &firstKickOff.opponent());
    EXPECT_TRUE(core.isRunning());

    // The end of the second half ends the match: the summary, then, with nobody to press
    // PASS, the end fade after 10 s, and the match stops in its first step.
    ASSERT_GT(stepsUntil(MatchStateId::PERIOD_END, 60 * 300), 0);
    EXPECT_TRUE(core.referee().isMatchOver());
    EXPECT_EQ(core.clock().period(), MatchPeriod::SECOND_HALF);
    EXPECT_EQ(core.teams().team(0).goalEnd(), opposite(homeEnd));  // not switched again
    int steps = 0;
    while (core.isRunning() && steps < 900) {
        core.update(kStep);
        ++steps;
    }
    EXPECT_FALSE(core.isRunning());
    EXPECT_NEAR(steps, 602, 1);
    EXPECT_TRUE(core.isState(MatchStateId::PERIOD_END));
    EXPECT_FALSE(f.audio.enabled);
}

// The pause menu opened at half time: the break goes on under it, at the unscaled pace,
// until its stoppage; then the match stands still until play resumes.
TEST(PeriodEnd, TheBreakGoesOnUnderThePauseMenu) {
    RefereeFixture f;
    GameCore& core = *f.core;
    core.setTimeScale(0.75f);
    f.freezePlayers();
    core.launchBall(Vec3(34.f, 52.5f, 0.f), Vec3());
    ASSERT_GT(f.stepsUntil(MatchStateId::PERIOD_END, 900), 0);
    f.pad.hold(PadAction::START, true);
    f.run(1);
    f.pad.hold(PadAction::START, false);
    ASSERT_EQ(&core.currentMode(), &core.stepModes().pauseMode());
    EXPECT_EQ(f.menu.opened, 1);
    const int toStoppage = f.stepsUntil(MatchStateId::STOPPAGE, 900);
    EXPECT_NEAR(toStoppage, 601 + 61, 1);  // the step that paused moved nothing
    EXPECT_EQ(f.menu.opened, 1);
    const float realTime = core.realTime();
    f.run(200);
    EXPECT_TRUE(core.isState(MatchStateId::STOPPAGE));
    EXPECT_EQ(core.realTime(), realTime);
    core.setMode(core.stepModes().matchMode());
    EXPECT_NEAR(f.stepsUntil(MatchStateId::KICK_OFF, 200), 120, 1);
}

}  // namespace tv::test
