#pragma once
// A computer-only match from fixed seeds with the built-in 4-3-3 table, put into open play a
// second after the start with every player standing still off the pitch. A test then stages
// a scene (ball, a few players, a pass candidate) and lets the shared computer brain decide
// for one player, as the per-step player pass would.

#include <memory>
#include <string>
#include <vector>

#include "core/ball/Ball.h"
#include "core/players/BallPlayerContact.h"
#include "core/ball/BallTrajectory.h"
#include "core/players/ComputerBrain.h"
#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/PlayOnState.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/players/PlayerState.h"
#include "core/tactics/TacticsFile.h"
#include "match/MatchTestSupport.h"
#include "support/BuiltInTactics.h"

namespace tv::test {

// What one decision did with the ball.
enum class Act { NONE, SHOT, PASS, CROSS, DRIBBLE };

inline const char* name(Act a) {
    switch (a) {
        case Act::NONE: return "NONE";
        case Act::SHOT: return "SHOT";
        case Act::PASS: return "PASS";
        case Act::CROSS: return "CROSS";
        case Act::DRIBBLE: return "DRIBBLE";
    }
    return "?";
}

struct CpuBrainFixture : MatchFixture {
    // homePad: a controller for the home side (team 0), which then has a human brain.
    explicit CpuBrainFixture(GameCore::Seeds seeds = {777u, 888u}, InputDevice* homePad = nullptr)
        : MatchFixture(seeds) {
        // The half length is read when the match starts: it does not care that the squads
        // are already set.
        GameConfig::get().halfLengthSeconds = 600;
        std::vector<InputDevice*> pads;
        if (homePad != nullptr) {
            assignment.setAssignments({{homePad, TeamSide::HOME}});
            pads.push_back(homePad);
        }
        core->startMatch(assignment, pads);
        core->setState(core->states().playOn());
        // A second of play: every kick and touch time of the start lies well in the past.
        for (int i = 0; i < 60; ++i) core->advanceTimes(kStep);
        parkEveryone();
    }
    MatchTeam& team(int t) { return core->teams().team(t); }
    Player& player(int t, int slot) { return team(t).player(slot); }
    MatchAI& ai() { return core->ai(); }
    ComputerBrain& brain() { return core->computerBrain(); }

    // Everybody still, unlocked, running and off the pitch beyond the touch line x = 68,
    // rated closed for a pass; nobody owns or has touched the ball.
    void parkEveryone() {
        for (int t = 0; t < 2; ++t) {
            for (int i = 0; i < MatchTeam::kPlayers; ++i) {
                Player& p = player(t, i);
                p.stop();
                p.clearLock();
                p.getPosition().set(100.f + 4.f * static_cast<float>(i), 20.f + 60.f * static_cast<float>(t), 0.f);
                p.openness = 0.f;
                p.brain = p.isGoalkeeper() ? static_cast<PlayerBrain*>(&core->goalkeeperBrain()) : &brain();
            }
        }
        ai().reset();
    }
    void ballAt(const Vec3& at, const Vec3& velocity = Vec3()) {
        core->launchBall(at, velocity);
        core->setPreviousBallPosition(at);
    }
    void put(Player& p, const Vec3& at, const Vec3& velocity = Vec3()) {
        p.getPosition().set(at.x, at.y, 0.f);
        p.getVelocity() = velocity;
    }

    // What the contact pass measures before the brains run: distances to the ball, each
    // team's order by distance, nearest outfield player and chaser.
    void measure() {
        const Vec3& ball = core->ballPosition();
        for (int i = 0; i < core->contact().playerCount(); ++i) {
            Player& p = core->contact().playerAt(i);
            p.toBall.set(ball.x - p.getPosition().x, ball.y - p.getPosition().y, 0.f);
            p.toBallDist2 = p.toBall.len2XY();
            p.toTarget = p.toBall;
            p.toTargetDist2 = p.toBallDist2;
        }
        for (int t = 0; t < 2; ++t) {
            MatchTeam& tm = team(t);
            BallPlayerContact::sortByBallDistance(tm.byDistance());
            tm.nearestOutfield = tm.byDistance()[0]->isGoalkeeper() ? tm.byDistance()[1] : tm.byDistance()[0];
            tm.chaser = nullptr;
            for (Player* p : tm.byDistance()) {
                if (!p->isLocked() && !p->isGoalkeeper() && !p->isSentOff()) {
                    tm.chaser = p;
                    break;
                }
            }
        }
    }
    // Makes c (null: nobody) the only open player, and so the pass candidate, of its team.
    void candidate(int t, Player* c) {
        measure();
        for (Player* p : team(t).outfield()) p->openness = p == c ? 1.f : 0.f;
        ai().choosePassCandidates();
    }

    // One decision of the player's brain in open play; what it did with the ball.
    Act decide(Player& p) {
        measure();
        const std::int32_t kicks = core->trajectory().kickCount();
        PlayerBrain::step(p, *p.brain);
        if (core->trajectory().kickCount() == kicks) return Act::NONE;
        const float now = core->matchTime();
        if (ai().passTarget() != nullptr && p.lockKind() == PlayerLock::NO_BALL_RECEIVING &&
            p.lockUntil() == now + 0.3f) {
            return Act::PASS;
        }
        if (p.lockKind() == PlayerLock::FULL && p.lockUntil() == now + 0.5f) return Act::SHOT;
        if (p.lockKind() == PlayerLock::FULL && p.lockUntil() == now + 1.f) return Act::CROSS;
        if (!p.isLocked() && ai().lastDribbleTime() == now && ai().owner() == &p) return Act::DRIBBLE;
        return Act::NONE;
    }
    // Ready for the next decision from the same scene: the last one's kick, lock and
    // possession undone.
    void again(Player& p) {
        p.clearLock();
        p.stop();
        ai().reset();
        core->advanceTimes(kStep);
    }

};

}  // namespace tv::test
