#pragma once
// Shared pieces of the player tests: a GameCore fixture that starts a match from fixed seeds
// with only a sound sink attached, plus helpers to stage a scene (everybody else far away,
// the ball where the test wants it).

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/support/AudioSink.h"
#include "core/players/BallPlayerContact.h"
#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/control/InputDevice.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/match/PlayOnState.h"
#include "core/records/PlayerRecord.h"
#include "core/players/PlayerState.h"
#include "core/players/ComputerBrain.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/players/HumanBrain.h"
#include "core/records/SquadTeam.h"
#include "match/MatchTestSupport.h"

namespace tv::players_test {

// The pad, the sink and the squads are the match tests' own (plain 60-rated squads unless
// a test asks for another rating).
using test::builtInTactics;
using test::kStep;
using test::makeSquad;
using test::RecordingAudio;
using test::ScriptedDevice;

struct Fixture {
    explicit Fixture(GameCore::Seeds seeds = {4242u, 2424u}) {
        GameConfig::get().reset();
        GameConfig::get().halfLengthSeconds = 600;
        core = std::make_unique<GameCore>(seeds);
        core->attachListeners(nullptr, &audio, nullptr);
        core->setTactics(builtInTactics());
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
    }
    ~Fixture() {
        core.reset();
        GameConfig::get().reset();
    }

    // Home plays with the given pads (none: a computer match).
    void start(const std::vector<InputDevice*>& homePads = {}) {
        std::vector<ControllerAssignment::Entry> entries;
        for (InputDevice* d : homePads) entries.emplace_back(d, TeamSide::HOME);
        assignment.setAssignments(entries);
        core->startMatch(assignment, homePads);
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) core->update(kStep);
    }
    Player& player(int team, int slot) { return core->teams().team(team).player(slot); }
    // Open play, every player unlocked and parked far from the middle of the pitch, each on
    // its own spot along the touch lines, standing still.
    void openPlay() {
        core->setState(core->states().playOn());
        core->setTeamControl(true);
        for (int i = 0; i < core->contact().playerCount(); ++i) {
            Player& p = core->contact().playerAt(i);
            p.clearLock();
            p.getPosition().set(i < 11 ? 1.f : 67.f, 5.f + 4.5f * static_cast<float>(i % 11), 0.f);
            p.getVelocity().setZero();
        }
    }
    void placeBall(const Vec3& at, const Vec3& velocity = Vec3()) {
        core->launchBall(at, velocity);
        core->setPreviousBallPosition(at);
    }

    RecordingAudio audio;
    std::unique_ptr<PlainSquadTeam> home = makeSquad("Home", 0xffcc0000u);
    std::unique_ptr<PlainSquadTeam> away = makeSquad("Away", 0xff0000ccu);
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

// Advances an action state by hand: the core's clocks, the player's time in state, the
// state's update, then the movement, as the contact pass does.
inline void stepState(GameCore& core, Player& p, float dt = kStep) {
    core.advanceTimes(dt);
    p.timeInState += core.scaledStep();
    p.state().update();
    p.getPosition().addScaled(p.getVelocity(), dt);
}

}  // namespace tv::players_test
