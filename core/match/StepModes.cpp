/*
 * Advances the match, the replay or the paused match by one step, depending on the mode that is
 * set. The play step is a fixed sequence: pause check, times and time scale, ball motion, AI and
 * players, then the rule checks, so later stages work on the ball position the earlier ones wrote.
 * The replay mode moves only its own playback and the camera. The pause mode runs the menu and
 * borrows the play step while the match is in the period-end state.
 */
#include "core/match/StepModes.h"

#include <cmath>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/players/BallPlayerContact.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/CrowdAtmosphere.h"
#include "core/match/GameCore.h"
#include "core/ball/GoalFrame.h"
#include "core/control/InputDevice.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchClock.h"
#include "core/support/MatchDisplay.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeams.h"
#include "core/support/MenuListener.h"
#include "core/match/Referee.h"
#include "core/replay/Replay.h"

namespace tv {

// --- play ----------------------------------------------------------------------------------

void MatchStepMode::render() { core_.display().render(); }

void MatchStepMode::enter() { core_.camera().follow(core_.ball()); }

void MatchStepMode::playStep(float dt, bool pauseCheck) {
    GameCore& c = core_;
    if (pauseCheck) {
        c.trace(PlayStep::PAUSE_CHECK);
        bool pressed = false;
        for (InputDevice* d : c.devices()) {
            if (d->wasPressed(PadAction::START)) pressed = true;  // every device is asked
        }
        if (pressed) {
            c.setMode(c.stepModes().pauseMode());
            c.menuListener().openPauseMenu();
            // Leaving before the times advance keeps the match exactly where it was when START was
            // pressed.
            return;
        }
    }
    c.trace(PlayStep::TIMES);
    c.advanceTimes(dt);
    // This copy is taken before slow motion may rewrite the time scale, so the stages below all
    // share one step length.
    const float s = c.scaledStep();

    c.trace(PlayStep::SLOW_MOTION);
    c.slowMotion().update(c.scaledStep(), c.timeScaleRef());
    c.trace(PlayStep::ACTIONS);
    c.actions().run(c.realTime());
    c.trace(PlayStep::PREVIOUS_BALL);
    // Must come before the trajectory moves the ball: the goal frames below test the path from
    // this position to the new one.
    c.setPreviousBallPosition(c.ballPosition());
    c.trace(PlayStep::TRAJECTORY);
    c.trajectory().update(s);
    c.trace(PlayStep::SPIN);
    c.ball().spin(s);
    c.trace(PlayStep::BALL_FROM_TRAJECTORY);
    // The ball takes its position and velocity from the trajectory before a pending kick request
    // runs, so the kick starts from this step's position.
    c.trajectory().positionAt(c.ball().getPosition());
    c.trajectory().velocityAt(c.ball().getVelocity());
    if (c.kickRequest().isPending()) {
        c.trace(PlayStep::KICK_REQUEST);
        c.runKickRequest();
    }
    c.trace(PlayStep::MATCH_AI);
    c.ai().step(s);
    c.trace(PlayStep::TEAMS);
    c.teams().step();
    c.trace(PlayStep::CONTACT);
    c.contact().stepPlayers(s);
    c.trace(PlayStep::STATS);
    c.stats().update();
    c.trace(PlayStep::CLOCK);
    c.clock().update();
    c.trace(PlayStep::CAMERA);
    c.camera().update(s);
    if (!c.ai().ownerIsGoalkeeper()) {
        c.trace(PlayStep::GOAL_FRAMES);
        for (GoalFrame* frame : c.collisions().goalFrames()) {
            // A goal frame that reports a hit cancels the kick request, so it cannot act on the
            // ball after the rebound.
            if (frame->check(c.previousBallPosition(), c.ballPosition())) c.kickRequest().clear();
        }
    }
    if (c.isPlayOn()) {
        c.trace(PlayStep::COLLISIONS);
        c.collisions().checkOutOfPlay();
    }
    c.trace(PlayStep::REFEREE);
    c.referee().update();
    c.trace(PlayStep::STATE);
    c.state().update();
    c.trace(PlayStep::CROWD);
    c.crowd().update();
}

// --- replay --------------------------------------------------------------------------------

void ReplayStepMode::render() { core_.display().renderReplay(); }

void ReplayStepMode::enter() {
    replay_.startPlayback();
    core_.camera().follow(replay_.ballSubject());
}

void ReplayStepMode::step(float dt) {
    float playback = dt * 0.5f;  // half speed without stick input
    for (InputDevice* d : core_.devices()) {
        Vec3 dir;
        d->getDirection(dir);
        // The first pad with its stick beyond 0.1 sets the speed and ends a pause; its buttons and
        // the pads after it are not read in this step.
        if (std::fabs(dir.x) > 0.1f) {
            replay_.setState(ReplayPlayback::PLAY);
            // The sign of x gives the direction: with dt 0.02, x = 1 plays 0.06 s forward and x =
            // -0.5 plays 0.03 s backward.
            playback = dt * 3.f * dir.x;
            break;
        }
        if (d->wasPressed(PadAction::SHOOT)) {
            core_.setMode(core_.stepModes().matchMode());
            return;
        }
        if (d->wasPressed(PadAction::PASS)) {
            replay_.setState(replay_.playbackState() == ReplayPlayback::PAUSE ? ReplayPlayback::PLAY
                                                                              : ReplayPlayback::PAUSE);
            // Returning here means playback does not move in the step that toggles the pause.
            return;
        }
    }
    if (replay_.playbackState() != ReplayPlayback::PAUSE) {
        replay_.advance(playback);
        core_.camera().update(playback);
    }
}

// --- pause ---------------------------------------------------------------------------------

void ScaledStepMode::render() {
    core_.display().render();
    core_.menuListener().draw();
}

void ScaledStepMode::step(float dt) {
    core_.menuListener().act(dt);
    if (!core_.isState(MatchStateId::PERIOD_END)) {
        // Only the camera moves on behind the menu here, and it needs the time scale applied by
        // hand because the play step is skipped.
        core_.camera().update(dt * core_.timeScale());
        return;
    }
    // The break goes on under the menu; the play step applies the time scale itself, and
    // START does not reopen the menu.
    matchMode_.playStep(dt, false);
}

}  // namespace tv
