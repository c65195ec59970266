#pragma once
// A real GameCore in open play from fixed seeds, with a sink that records every sound and
// rumble, and a ball-only step that runs the ball's part of the play step (flight, goal
// frames, out of play) without the players, so that nobody else touches the ball.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/BallTrajectory.h"
#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/ball/GoalFrame.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/records/SquadTeam.h"
#include "match/MatchTestSupport.h"

namespace tv::test {

inline bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Team 0 attacks y = 0 (the UP_FIELD frame), team 1 attacks y = 105 (the DOWN_FIELD frame).
struct GoalFrameFixture {
    GoalFrameFixture() {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(GameCore::Seeds{2024u, 77u});
        core->attachListeners(nullptr, &audio, nullptr);
        core->setTactics(builtInTactics());
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
        core->startMatch(assignment, {});
        core->resumePlay();
        audio.clear();
    }
    ~GoalFrameFixture() {
        core.reset();
        GameConfig::get().reset();
    }

    GoalFrame& frame(GoalEnd end) { return core->collisions().goalFrame(end); }
    GoalFrame& far() { return frame(GoalEnd::DOWN_FIELD); }  // the goal at y = 105
    MatchTeam& team(int index) { return core->teams().team(index); }
    // The last touch, as the contact step would record it.
    void touchedBy(int teamIndex, int slot = 9) { core->ai().setOwner(&team(teamIndex).player(slot), 0.f); }

    // The ball's part of one play step: flight, goal frames, then out of play.
    void ballStep() {
        GameCore& c = *core;
        c.setPreviousBallPosition(c.ballPosition());
        c.advanceTimes(kStep);
        c.trajectory().update(kStep);
        c.trajectory().positionAt(c.ball().getPosition());
        c.trajectory().velocityAt(c.ball().getVelocity());
        for (GoalFrame* f : c.collisions().goalFrames()) f->check(c.previousBallPosition(), c.ballPosition());
        if (c.isPlayOn()) c.collisions().checkOutOfPlay();
    }
    void ballSteps(int n) {
        for (int i = 0; i < n; ++i) ballStep();
    }

    // One frame check of the path previous -> at with the ball in flight at `at` with
    // velocity v (as the step sees it after the flight moved the ball there).
    bool checkPath(GoalFrame& f, const Vec3& previous, const Vec3& at, const Vec3& v) {
        core->launchBall(at, v);
        return f.check(previous, core->ballPosition());
    }

    RecordingAudio audio;
    // Default kits: nothing here looks at colours.
    std::unique_ptr<PlainSquadTeam> home = makePlainSquad("Home");
    std::unique_ptr<PlainSquadTeam> away = makePlainSquad("Away");
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

}  // namespace tv::test
