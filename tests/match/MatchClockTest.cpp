// The match clock: fast in open play, real time while stopped, periods and added time; and
// the referee ending the periods.

#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "core/ball/Ball.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/Referee.h"
#include "core/match/RestartStates.h"

namespace tv::test {

namespace {

// Uses a GameCore in which no match is started, so the clock moves only through run(). `clock` is
// a reference into `core`, which therefore has to be declared first.
struct ClockFixture : ::testing::Test {
    GameCore core{GameCore::Seeds{1, 2}};
    MatchClock& clock = core.clock();
    // Converts seconds to whole steps of 1/60 s, rounded to the nearest: 1.05 s gives 63 steps.
    // Plain truncation could drop a step when the float product lands just below a whole number.
    void run(float seconds, bool running) {
        const int steps = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < steps; ++i) clock.advance(kStep, running);
    }
};

}  // namespace

TEST_F(ClockFixture, OpenPlayEndsTheHalfInTheRealHalfLength) {
    clock.setHalfLength(300.f);
    // -1 means that time is not up yet, which keeps it distinct from the 0 reached at the moment
    // the half ends.
    EXPECT_EQ(clock.overtime(), -1.f);
    EXPECT_FALSE(clock.isTimeUp());
    run(299.f, true);
    // 299 s of a 300 s half is 299 / 300 * 45 = 44.85 match minutes, cut down to 44.
    EXPECT_EQ(clock.minute(), 44);
    EXPECT_FALSE(clock.isTimeUp());
    run(1.05f, true);
    EXPECT_TRUE(clock.isTimeUp());
    EXPECT_EQ(clock.minute(), 45);
    EXPECT_NEAR(clock.overtime(), 0.f, 0.05f);
    EXPECT_EQ(clock.addedMinutes(), 0);
    // Added time: every 300/45 s of open play one more minute.
    run(300.f / 45.f, true);
    // The earlier runs left the clock three steps past 300 s, so it now stands at about 306.7 s,
    // just beyond the edge of minute 46 instead of exactly on it.
    EXPECT_EQ(clock.minute(), 46);
    EXPECT_EQ(clock.addedMinutes(), 1);
    run(2.f * 300.f / 45.f, true);
    EXPECT_EQ(clock.addedMinutes(), 3);
    EXPECT_NEAR(clock.totalReal(), 300.f + 3.f * 300.f / 45.f, 0.1f);
}

TEST_F(ClockFixture, StoppedPlayRunsAtRealTime) {
    clock.setHalfLength(300.f);
    run(59.f, false);
    EXPECT_EQ(clock.minute(), 0);
    run(1.5f, false);
    EXPECT_EQ(clock.minute(), 1);  // one match minute per real minute
    // The period clock counts in open-play seconds. While stopped it gains 300 / 2700 = 1/9 s per
    // real second, 2700 being the seconds in 45 minutes, so 60.5 s add about 6.7. totalReal()
    // takes the 60.5 s unscaled.
    EXPECT_NEAR(clock.periodClock(), 60.5f * 300.f / 2700.f, 1e-3f);
    EXPECT_NEAR(clock.totalReal(), 60.5f, 1e-2f);
}

TEST_F(ClockFixture, NextPeriodRestartsTheMinuteButNotTheTotals) {
    clock.setHalfLength(180.f);
    run(185.f, true);
    ASSERT_TRUE(clock.isTimeUp());
    const float total = clock.totalClock();
    clock.nextPeriod();
    EXPECT_EQ(clock.period(), MatchPeriod::SECOND_HALF);
    EXPECT_EQ(clock.minute(), 0);
    EXPECT_FALSE(clock.isTimeUp());
    EXPECT_EQ(clock.totalClock(), total);
    run(170.f, true);
    EXPECT_FALSE(clock.isTimeUp());
    // 170 s of a 180 s half is 42.5 match minutes, cut down to 42.
    EXPECT_EQ(clock.matchTime(), (MatchTime{MatchPeriod::SECOND_HALF, 42}));
    run(10.1f, true);
    EXPECT_TRUE(clock.isTimeUp());
    // The extra-time halves run at the same rate with a third of the length.
    clock.nextPeriod();
    // 15 of 45 minutes at 180 s per half gives 60 s, so the 30 s run below reaches minute 7.5,
    // shown as 7.
    EXPECT_NEAR(clock.realLength(MatchPeriod::EXTRA_TIME_FIRST_HALF), 60.f, 1e-4f);
    run(30.f, true);
    EXPECT_EQ(clock.minute(), 7);
}

TEST_F(ClockFixture, RefusesANonsenseHalfLength) {
    EXPECT_THROW(clock.setHalfLength(0.f), std::invalid_argument);
    // NaN needs its own case because every ordered comparison with it is false, so a check for
    // values <= 0 alone would let it through.
    EXPECT_THROW(clock.setHalfLength(std::nanf("")), std::invalid_argument);
    // A refused call leaves the previous length in place, here the initial 10 s.
    EXPECT_EQ(clock.halfLength(), 10.f);
}

TEST(MatchTime, OrdersByPeriodThenMinute) {
    // The period outranks the minute: minute 50 in first-half added time still comes before minute
    // 0 of the second half.
    EXPECT_LT((MatchTime{MatchPeriod::FIRST_HALF, 50}), (MatchTime{MatchPeriod::SECOND_HALF, 0}));
    EXPECT_LT((MatchTime{MatchPeriod::SECOND_HALF, 3}), (MatchTime{MatchPeriod::SECOND_HALF, 4}));
    EXPECT_EQ(lengthMinutes(MatchPeriod::EXTRA_TIME_SECOND_HALF), 15);
    EXPECT_EQ(matchPeriodByName("SECOND_HALF"), MatchPeriod::SECOND_HALF);
}

// --- the referee ends periods ----------------------------------------------------------------

TEST(Referee, TimeUpInMidfieldEndsThePeriodAtOnce) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    core.launchBall(Vec3(34.f, 60.f, 0.16f), Vec3());
    // Advances the clock alone, without core.update(), so the ball stays in midfield and the
    // referee acts only when called below. 601 steps are 10 s plus one step of slack for float
    // error.
    for (int i = 0; i < 601 && !core.clock().isTimeUp(); ++i) core.clock().advance(kStep, true);
    ASSERT_TRUE(core.clock().isTimeUp());
    const int whistles = f.audio.count(SoundId::WHISTLE);
    core.referee().update();
    EXPECT_TRUE(core.isState(MatchStateId::PERIOD_END));
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1);
    EXPECT_EQ(core.clock().period(), MatchPeriod::SECOND_HALF);
    EXPECT_EQ(core.teams().team(0).goalEnd(), GoalEnd::DOWN_FIELD);  // ends switched
    EXPECT_FALSE(core.referee().isMatchOver());
}

TEST(Referee, NearAGoalThePeriodRunsToTenPercentOver) {
    MatchFixture f;
    // Has to follow the fixture's construction, which resets the configuration, and precede
    // startMatch() so that the match begins with this length.
    GameConfig::get().halfLengthSeconds = 100;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    core.launchBall(Vec3(34.f, 95.f, 0.16f), Vec3());
    EXPECT_NEAR(core.referee().endLimit(), 110.f, 1e-4f);
    // 6030 steps are 100.5 s: past the 100 s half but short of the 110 s limit. The 600 further
    // steps below bring it to 110.5 s, where the ball's position no longer delays the end.
    for (int i = 0; i < 6000 + 30; ++i) core.clock().advance(kStep, true);
    core.referee().update();
    EXPECT_TRUE(core.isPlayOn());  // time is up but the ball is near a goal
    for (int i = 0; i < 600; ++i) core.clock().advance(kStep, true);
    core.referee().update();
    EXPECT_TRUE(core.isState(MatchStateId::PERIOD_END));
}

TEST(Referee, ThrowInAwardedAfterTimeUpEndsThePeriod) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    for (int i = 0; i < 700; ++i) core.clock().advance(kStep, true);
    // The side and spot are set before the whistle names the throw-in as the next state. The
    // referee's update then replaces that pending restart with the end of the period.
    core.states().throwIn().prepare(core.teams().team(0), Vec3(-1.f, 80.f, 0.f));
    core.whistleThen(core.states().throwIn(), true);
    core.referee().update();
    EXPECT_TRUE(core.isState(MatchStateId::PERIOD_END));
}

TEST(Referee, KickOffAlternatesBetweenHalves) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    MatchTeam& first = core.referee().kickOffTeam();
    // Only the clock moves on, with no referee update in between, yet kickOffTeam() must already
    // give the other side.
    core.clock().nextPeriod();
    EXPECT_EQ(&core.referee().kickOffTeam(), &first.opponent());
}

}  // namespace tv::test
