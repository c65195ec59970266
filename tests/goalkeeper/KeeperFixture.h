#pragma once
// A real match for the goalkeeper tests, in open play with everybody parked along the touch
// lines, so that a test can stage the keeper and the ball as it wants.

#include <functional>

#include "core/ball/Ball.h"
#include "core/players/BallPlayerContact.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/match/PlayOnState.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerState.h"
#include "match/MatchTestSupport.h"

namespace tv::test {

struct KeeperFixture : MatchFixture {
    // Home (team 0) defends y = 105 in the first half; with humanHome the pad plays for it.
    explicit KeeperFixture(bool humanHome = false, GameCore::Seeds seeds = {12345u, 67890u}) : MatchFixture(seeds) {
        GameConfig::get().halfLengthSeconds = 600;
        if (humanHome) startMatch({{&pad, TeamSide::HOME}}, {&pad});
        else startMatch();
        openPlay();
    }

    GameCore& c() { return *core; }
    MatchTeam& team(int i) { return core->teams().team(i); }
    Player& keeper(int i = 0) { return team(i).goalkeeper(); }
    Player& outfield(int t, int slot) { return team(t).player(slot); }
    // The shared brain, pointed at the keeper as the step would.
    GoalkeeperBrain& brain(Player& keeper) {
        GoalkeeperBrain& b = core->goalkeeperBrain();
        b.pointAt(keeper);
        return b;
    }

    void openPlay() {
        core->setState(core->states().playOn());
        core->setTeamControl(true);
        for (int i = 0; i < core->contact().playerCount(); ++i) {
            Player& p = core->contact().playerAt(i);
            p.clearLock();
            p.stop();
            p.getPosition().set(i < 11 ? 1.f : 67.f, 5.f + 9.f * static_cast<float>(i % 11), 0.f);
        }
    }
    void placeKeeper(Player& k, const Vec3& at) {
        k.stop();
        k.clearLock();
        k.getPosition() = at;
    }
    // The ball in flight from `at`, kicked now by `kicker` (null: nobody), and the team AI
    // told about the new flight.
    void kick(const Vec3& at, const Vec3& velocity, Player* kicker) {
        core->launchBall(at, velocity);
        core->setPreviousBallPosition(at);
        core->ai().recordKick(at);
        if (kicker != nullptr) core->ai().setLastOwner(kicker);
        core->ai().step(0.f);
    }
    // Lets scaled match time pass without stepping the world (the time since the kick grows).
    void wait(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) core->advanceTimes(kStep);
    }
    void pushStick(float dirX, float dirY) { pushStickToward(*core, pad, dirX, dirY); }

    ScriptedDevice pad;
};

}  // namespace tv::test
