// The play step's fixed order, and the pause and replay modes.

#include <gtest/gtest.h>

#include <vector>

#include "MatchTestSupport.h"
#include "core/ball/Ball.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/PeriodEndState.h"
#include "core/players/Player.h"
#include "core/replay/Replay.h"
#include "core/match/StepModes.h"

namespace tv::test {

namespace {

// Keeps the steps in the order they are reported, so a test can compare a whole update or count
// one step.
struct Recorder : PlayStepTrace {
    void passed(PlayStep step) override { steps.push_back(step); }
    std::vector<PlayStep> steps;
};

struct StepFixture : ::testing::Test {
    StepFixture() {
        f.startMatch({}, {&pad1, &pad2});  // computer-only: every connected pad may pause
        f.core->setPlayStepTrace(&trace);
    }
    // Members are destroyed in reverse order, so the trace goes before the match. Unhooking it
    // here keeps the core from holding a pointer to a dead recorder.
    ~StepFixture() override { f.core->setPlayStepTrace(nullptr); }

    // The pads come before the match fixture because it is given their addresses; declared this
    // way, they outlive it.
    ScriptedDevice pad1{0};
    ScriptedDevice pad2{1};
    MatchFixture f;
    Recorder trace;
};

using P = PlayStep;

}  // namespace

TEST_F(StepFixture, PlayOnRunsEveryComponentInOrder) {
    f.core->resumePlay();
    f.core->launchBall(Vec3(30.f, 40.f, 3.f), Vec3(0.f, -20.f, 4.f));
    // A pending request is what brings KICK_REQUEST into the list; the next test shows the update
    // without one.
    f.core->kickRequest().start(pad1, KickKind::SHOOT, 0.5f);
    f.core->update(kStep);
    const std::vector<PlayStep> expected{P::PAUSE_CHECK, P::TIMES,       P::SLOW_MOTION, P::ACTIONS,
                                         P::PREVIOUS_BALL, P::TRAJECTORY, P::SPIN,       P::BALL_FROM_TRAJECTORY,
                                         P::KICK_REQUEST, P::MATCH_AI,    P::TEAMS,      P::CONTACT,
                                         P::STATS,        P::CLOCK,       P::CAMERA,     P::GOAL_FRAMES,
                                         P::COLLISIONS,   P::REFEREE,     P::STATE,      P::CROWD};
    EXPECT_EQ(trace.steps, expected);
}

// One update in the kick-off state gives 18 steps instead of 20: KICK_REQUEST and COLLISIONS are
// missing, and the order of the others is unchanged.
TEST_F(StepFixture, OutOfPlayCheckOnlyInPlayOnAndKickRequestOnlyWhenPending) {
    ASSERT_TRUE(f.core->isState(MatchStateId::KICK_OFF));
    f.core->update(kStep);
    const std::vector<PlayStep> expected{P::PAUSE_CHECK, P::TIMES,    P::SLOW_MOTION, P::ACTIONS,
                                         P::PREVIOUS_BALL, P::TRAJECTORY, P::SPIN,    P::BALL_FROM_TRAJECTORY,
                                         P::MATCH_AI,    P::TEAMS,    P::CONTACT,     P::STATS,
                                         P::CLOCK,       P::CAMERA,   P::GOAL_FRAMES, P::REFEREE,
                                         P::STATE,       P::CROWD};
    EXPECT_EQ(trace.steps, expected);
}

TEST_F(StepFixture, GoalkeeperOwningTheBallHoldsBackTheGoalFrames) {
    f.core->resumePlay();
    Player& keeper = f.core->teams().team(0).goalkeeper();
    // A loose ball an opponent played, at the keeper's feet in his area: he takes it.
    f.core->ai().setOwner(&f.core->teams().team(1).player(9), 0.f);
    // Clearing the owner after the opponent had it makes the ball loose while leaving him as the
    // last to play it.
    f.core->ai().setOwner(nullptr, 0.f);
    f.core->launchBall(keeper.getPosition(), Vec3());
    f.core->update(kStep);
    ASSERT_EQ(f.core->ai().owner(), &keeper);
    // Nobody owned the ball when the update began, so the goal frames are skipped in the very
    // update in which the keeper takes it. The decision therefore has to be made after ownership
    // has been settled.
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), P::GOAL_FRAMES), 0);
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), P::COLLISIONS), 1);
}

TEST_F(StepFixture, StartOnTwoPadsPausesOnceAndFreezesTheWorld) {
    f.run(30);
    pad1.hold(PadAction::START, true);
    pad2.hold(PadAction::START, true);
    f.core->update(kStep);  // the pads see the press in this update
    // The values are taken after the pausing update, so that only the paused updates are compared
    // with them.
    const float realTime = f.core->realTime();
    const float matchTime = f.core->matchTime();
    const float inState = f.core->timeInState();
    const Vec3 ball = f.core->ballPosition();
    EXPECT_EQ(&f.core->currentMode(), &f.core->stepModes().pauseMode());
    EXPECT_EQ(f.menu.opened, 1);

    // Emptied so that a single step reported during the pause would show up below.
    trace.steps.clear();
    const Vec3 corner(10.f, 10.f, 0.f);
    // Gives the camera somewhere to go; otherwise its movement during the pause could not be seen.
    f.core->camera().moveTo(corner, 1.f);
    const Vec3 camera = f.core->camera().getPosition();
    f.run(20);  // START still held: no further menu
    EXPECT_EQ(f.menu.opened, 1);
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_EQ(f.core->realTime(), realTime);
    EXPECT_EQ(f.core->matchTime(), matchTime);
    EXPECT_EQ(f.core->timeInState(), inState);
    EXPECT_EQ(f.core->ballPosition(), ball);
    EXPECT_NE(f.core->camera().getPosition(), camera);  // the camera still moves
    // The figure covers the 20 updates since the pause began, about 0.333 s; the pausing update
    // itself adds nothing to it.
    EXPECT_NEAR(f.menu.acted, 20 * kStep, 1e-5f);       // menus on the unscaled step
    f.core->render();
    // Twenty paused updates came before this one render, so updating alone does not draw the menu.
    EXPECT_EQ(f.menu.draws, 1);

    f.core->setMode(f.core->stepModes().matchMode());  // "BACK TO MATCH"
    // START is still down on both pads, yet time runs on: a held button does not count as a new
    // press.
    f.core->update(kStep);
    EXPECT_GT(f.core->realTime(), realTime);
}

// Unlike a pause in play, one during the break lets real time and the break's own clock continue.
// The scale of 0.75 is there to show which step each of them uses.
TEST_F(StepFixture, PauseDuringTheBreakKeepsTheBreakGoingOnceScaled) {
    f.core->setTimeScale(0.75f);
    f.core->setState(f.core->states().periodEnd());
    pad1.hold(PadAction::START, true);
    f.core->update(kStep);
    ASSERT_EQ(&f.core->currentMode(), &f.core->stepModes().pauseMode());
    pad1.hold(PadAction::START, false);
    f.core->update(kStep);
    pad1.hold(PadAction::START, true);  // pressed again while paused
    const float real = f.core->realTime();
    f.core->update(kStep);
    EXPECT_EQ(f.menu.opened, 1);
    EXPECT_NEAR(f.core->realTime() - real, kStep, 1e-7f);          // the unscaled step
    // Scaled once, the step is 0.75 / 60 = 0.0125 s; scaled twice it would be about 0.0094 s, far
    // outside the tolerance.
    EXPECT_NEAR(f.core->scaledStep(), kStep * 0.75f, 1e-7f);       // scaled once, not twice
    // Three updates have run but two steps are counted, and at full length: about 0.033 s, where
    // scaled steps would give 0.025 s.
    EXPECT_NEAR(f.core->states().periodEnd().elapsed(), 2 * kStep, 1e-6f);
}

TEST_F(StepFixture, ReplayModeIsLeftWithShootAndPausedWithPass) {
    f.core->setMode(f.core->stepModes().replayMode());
    // The addresses are compared, not the positions: the camera follows a live reference, which
    // has to change with the mode.
    EXPECT_EQ(&f.core->camera().target(), &f.core->replay().ballSubject().getPosition());
    f.core->render();
    EXPECT_EQ(f.display.replayRenders, 1);
    pad2.hold(PadAction::PASS, true);
    f.core->update(kStep);
    EXPECT_EQ(f.core->replay().playbackState(), ReplayPlayback::PAUSE);
    pad2.hold(PadAction::PASS, false);
    f.run(2);  // RELEASED, then UP: only a press from UP counts as a new press
    pad2.hold(PadAction::PASS, true);
    f.core->update(kStep);
    EXPECT_EQ(f.core->replay().playbackState(), ReplayPlayback::PLAY);
    // A stick pushed sideways wins over the buttons of later pads.
    pad1.setStick(-1.f, 0.f);
    pad2.hold(PadAction::SHOOT, true);
    f.core->update(kStep);
    // The new SHOOT press was passed over in this update because of the stick on the earlier pad.
    EXPECT_EQ(&f.core->currentMode(), &f.core->stepModes().replayMode());
    pad1.setStick(0.f, 0.f);
    f.core->update(kStep);  // SHOOT is still held, not newly pressed
    // The missed press cannot be used later, so the button has to go up and down again before it
    // ends the replay.
    pad2.hold(PadAction::SHOOT, false);
    f.run(2);
    pad2.hold(PadAction::SHOOT, true);
    f.core->update(kStep);
    EXPECT_EQ(&f.core->currentMode(), &f.core->stepModes().matchMode());
    // Leaving the replay must give the camera back the match ball, or it would go on following the
    // replay's.
    EXPECT_EQ(&f.core->camera().target(), &f.core->ballPosition());
}

}  // namespace tv::test
