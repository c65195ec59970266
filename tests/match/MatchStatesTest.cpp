// The state machine: setState and the stoppage, the stoppage and kick-off timelines.

#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "core/ball/Ball.h"
#include "core/match/KickOffState.h"
#include "core/ball/KickRequest.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/match/PlayOnState.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

// Steps until the current state is the given one; -1 when it never comes.
int stepsUntil(MatchFixture& f, MatchStateId id, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
        f.core->update(kStep);
        if (f.core->isState(id)) return i;
    }
    return -1;
}

}  // namespace

TEST(MatchStates, StoppageIsNeverThePreviousStateAndEveryEntryClearsTheKickRequest) {
    ScriptedDevice pad;
    MatchFixture f;
    f.startMatch({{&pad, TeamSide::HOME}});
    GameCore& core = *f.core;
    core.resumePlay();
    EXPECT_EQ(core.previousState().id(), MatchStateId::KICK_OFF);
    core.kickRequest().start(pad, KickKind::SHOOT, 0.5f);
    core.whistleThen(core.states().throwIn(), false);
    EXPECT_FALSE(core.kickRequest().isPending());
    EXPECT_TRUE(core.isState(MatchStateId::STOPPAGE));
    EXPECT_EQ(core.previousState().id(), MatchStateId::PLAY_ON);
    EXPECT_EQ(core.timeInState(), 0.f);
    EXPECT_EQ(core.states().stoppage().before(), &core.states().byId(MatchStateId::PLAY_ON));
    core.kickRequest().start(pad, KickKind::SHOOT, 0.5f);
    core.setState(core.states().playOn());
    EXPECT_EQ(core.previousState().id(), MatchStateId::PLAY_ON);  // the stoppage was skipped
    EXPECT_FALSE(core.kickRequest().isPending());
}

TEST(MatchStates, StoppageTimeline) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    core.fader().stop();  // the kick-off's fade-in
    const int whistles = f.audio.count(SoundId::WHISTLE);
    core.states().throwIn().prepare(core.teams().team(0), Vec3(-1.f, 40.f, 0.f));
    core.whistleThen(core.states().throwIn(), false);
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles);  // no whistle asked for

    int fadeStarted = -1;
    int entered = -1;
    for (int i = 1; i <= 200 && entered < 0; ++i) {
        core.update(kStep);
        if (fadeStarted < 0 && core.fader().isFading()) fadeStarted = i;
        if (core.isState(MatchStateId::THROW_IN)) entered = i;
    }
    // The fade to black starts half a second before the end, the next state comes when the
    // screen is black, 2.0 s after the whistle; then the screen fades in.
    EXPECT_NEAR(fadeStarted, 90, 1);
    EXPECT_NEAR(entered, 120, 1);
    EXPECT_EQ(core.fader().direction(), Fader::Direction::FROM_BLACK);
    EXPECT_EQ(core.previousState().id(), MatchStateId::PLAY_ON);
    ASSERT_FALSE(f.display.fades.empty());
    EXPECT_EQ(f.display.fades.back(), 1.f);
}

TEST(MatchStates, PassHeldShortensTheStoppageOnlyOnDevicesThatMayPause) {
    struct Case {
        bool humanMatch;
        bool pressOnAssigned;
        int expectedSteps;  // until the next state
    };
    const Case cases[] = {
        {false, false, 31},  // computer-only: any connected pad
        {true, true, 31},    // human match: the assigned pad
        {true, false, 120},  // human match: another pad does nothing
    };
    for (const Case& c : cases) {
        ScriptedDevice assigned{0};
        ScriptedDevice other{1};
        MatchFixture f;
        if (c.humanMatch) f.startMatch({{&assigned, TeamSide::AWAY}}, {&assigned, &other});
        else f.startMatch({}, {&assigned, &other});
        f.core->resumePlay();
        f.core->whistleThen(f.core->states().kickOff(), false);
        (c.pressOnAssigned ? assigned : other).hold(PadAction::PASS, true);
        const int steps = stepsUntil(f, MatchStateId::KICK_OFF);
        EXPECT_NEAR(steps, c.expectedSteps, 1) << c.humanMatch << c.pressOnAssigned;
    }
}

TEST(MatchStates, StoppageWaitsForARunningFade) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    core.whistleThen(core.states().playOn(), false);
    f.run(80);
    core.fader().fadeIn();  // still running at 1.5 s
    f.run(10);
    EXPECT_EQ(core.fader().direction(), Fader::Direction::FROM_BLACK);
    const int steps = stepsUntil(f, MatchStateId::PLAY_ON);
    // The fade in ends at about 1.83 s; then half a second of fading out.
    EXPECT_NEAR(90 + steps, 80 + 30 + 30, 2);
}

TEST(MatchStates, KickOffTimeline) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    KickOffState& kickOff = core.states().kickOff();
    ASSERT_TRUE(core.isState(MatchStateId::KICK_OFF));
    ASSERT_NE(kickOff.kickingTeam(), nullptr);
    EXPECT_EQ(core.ballPosition().x, 34.f);
    EXPECT_EQ(core.ballPosition().y, 52.5f);
    EXPECT_TRUE(core.ball().getVelocity().equals(Vec3()));
    // Everybody in the own half; the kicking side has its two forwards at the centre spot.
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core.teams().team(t);
        for (int i = 0; i < 11; ++i) {
            const Vec3& p = team.player(i).getPosition();
            const float own = team.goalEnd() == GoalEnd::UP_FIELD ? p.y - 52.5f : 52.5f - p.y;
            EXPECT_GE(own, 0.f) << t << " " << i;
            if (kickOff.kickingTeam() != &team) {
                EXPECT_GE(p.dist(Vec3(34.f, 52.5f, 0.f)), 9.15f) << t << " " << i;
            }
        }
    }
    int whistleStep = -1;
    int playOnStep = -1;
    for (int i = 1; i <= 400 && playOnStep < 0; ++i) {
        core.update(kStep);
        if (whistleStep < 0 && f.audio.count(SoundId::WHISTLE) == 1) whistleStep = i;
        if (core.isPlayOn()) playOnStep = i;
    }
    EXPECT_NEAR(whistleStep, 60, 1);  // 1.0 s after the state was entered
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), 1);
    EXPECT_TRUE(kickOff.whistled());
    // A computer side passes 2 s into the state.
    EXPECT_NEAR(playOnStep, 121, 2);
    EXPECT_EQ(core.previousState().id(), MatchStateId::KICK_OFF);
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), 1);
}

TEST(MatchStates, ThrowInNearTheCornerFlagIsTakenInsideThePitch) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    ThrowInState& throwIn = core.states().throwIn();
    throwIn.prepare(core.teams().team(1), Vec3(-1.f, 2.f, 0.f));
    core.setState(throwIn);
    EXPECT_EQ(core.ballPosition().z, ThrowInState::kThrowHeight);
    ASSERT_NE(throwIn.taker(), nullptr);
    const int steps = stepsUntil(f, MatchStateId::PLAY_ON, 600);
    EXPECT_GT(steps, 3 * 60 - 2);  // a computer side throws after 3 s
    EXPECT_GE(core.states().throwIn().spot().x, 0.f);
    EXPECT_EQ(f.audio.count(SoundId::THROW_IN), 1);
}

TEST(MatchStates, PenaltyIsTakenOneStepAfterTheTakerArrives) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    PenaltyKickState& penalty = core.states().penaltyKick();
    penalty.preparePenalty(core.teams().team(0));
    core.setState(penalty);
    EXPECT_EQ(core.ballPosition().y, 11.f);  // team 0 attacks y = 0
    Player* taker = penalty.taker();
    ASSERT_NE(taker, nullptr);
    // The prepared kick is held back until the taker stands within 1 m of the spot, and
    // then for one more step.
    int readyStep = -1;
    for (int i = 1; i <= 900; ++i) {
        core.update(kStep);
        if (core.isPlayOn()) {
            EXPECT_EQ(i, readyStep + 1);
            break;
        }
        const bool ready = !penalty.hasNoPendingAction() && taker->getPosition().dist2XY(penalty.spot()) < 1.f;
        if (ready && readyStep < 0) readyStep = i;
    }
    EXPECT_GT(readyStep, 0);
    EXPECT_TRUE(core.isPlayOn());
}

}  // namespace tv::test
