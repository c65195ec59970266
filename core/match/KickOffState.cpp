/*
 * Places ball, players and camera for a kick-off, then waits for the whistle and the prepared
 * action. setKickingTeam() must come before enter(), which compares each team with the stored one
 * to choose its formation. After that update() passes through two stages, separated by whistled_.
 */
#include "core/match/KickOffState.h"

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/players/BallPlayerContact.h"
#include "core/match/GameCore.h"
#include "core/ball/KickRequest.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/tactics/Tactics.h"

namespace tv {

void KickOffState::setKickingTeam(MatchTeam& team) {
    pendingAction_ = nullptr;
    kickingTeam_ = &team;
    spot_.set(34.f, 52.5f, 0.f);
    ballVelocity_.setZero();
}

void KickOffState::enter() {
    core_.camera().follow(core_.ball());
    core_.launchBall(spot_, ballVelocity_);
    core_.ball().setAngularVelocity(0.f, 0.f, 0.f);
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        const bool kicksOff = &team == kickingTeam_;
        for (int i = 0; i < MatchTeam::kPlayers; ++i) {
            Player& p = team.player(i);
            p.stop();
            // A player who was sent off is stopped like the others but not moved to a kick-off
            // spot.
            if (p.isSentOff()) continue;
            p.getPosition() = team.tactics().kickOffSpot(p, kicksOff);
            p.facing.set(0.f, static_cast<float>(direction(team.goalEnd())), 0.f);
        }
    }
    // Needs the ball already launched from the spot; it skips the gradual approach that follow()
    // alone would give.
    core_.camera().jumpTo(core_.ballPosition());
    core_.kickRequest().clear();
    core_.setTeamControl(false);
    core_.fader().fadeIn();
    whistled_ = false;
}

void KickOffState::accept(PlayerBrain& brain) { brain.onKickOff(*this); }

void KickOffState::update() {
    if (core_.timeInState() < kWhistleDelay) return;
    if (!whistled_) {
        whistled_ = true;
        core_.audio().play(SoundId::WHISTLE, 0.75f);
        core_.resetInputs();
        core_.setTeamControl(true);
        // Drops an action prepared before the whistle, so only one set after it can start play.
        pendingAction_ = nullptr;
        return;
    }
    if (pendingAction_ != nullptr) {
        SetPieceAction* action = pendingAction_;
        // Cleared before run(), so the action cannot run twice and one that it sets itself is
        // kept.
        pendingAction_ = nullptr;
        action->run();
        core_.setTeamControl(true);
    }
}

}  // namespace tv
