/*
 * Runs the break between periods in two phases, told apart by fadeStart_: negative while the
 * summary shows, then the time at which the closing fade began. The referee has already moved the
 * clock on when another period follows, so the kick-off team read here is that of the coming
 * period.
 */
#include "core/match/PeriodEndState.h"

#include <algorithm>

#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchCamera.h"
#include "core/support/MatchDisplay.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeams.h"
#include "core/players/PlayerBrain.h"
#include "core/match/Referee.h"

namespace tv {

void PeriodEndState::enter() {
    // The state object is reused, so the mark of the last break must go.
    fadeStart_ = -1.f;
    ballSpot_ = core_.ballPosition();
    core_.camera().moveTo(ballSpot_, 1.f);
    elapsed_ = 0.f;
}

void PeriodEndState::accept(PlayerBrain& brain) { brain.onPeriodEnd(*this); }

void PeriodEndState::update() {
    elapsed_ += core_.step();
    if (fadeStart_ < 0.f) {
        // Reaches half darkness after 2.5 s; the overlay is full after 2 s, and squaring makes it
        // start slowly (0.25 after 1 s).
        core_.display().setFade(std::min(elapsed_ / 5.f, 0.5f));
        const float o = std::min(elapsed_ / 2.f, 1.f);
        overlayLevel_ = o * o;
        if (core_.timeInState() > 2.f) {
            if (isPassHeld() || (core_.teams().noHumans() && core_.timeInState() > 10.f)) fadeStart_ = elapsed_;
        }
        return;
    }
    core_.camera().moveTo(GameConfig::pitchCentre, 0.1f);
    const float t = elapsed_ - fadeStart_;
    core_.display().setFade(std::max(0.5f - t, 0.f));
    const float o = std::max(1.f - t, 0.f);
    overlayLevel_ = o * o;
    if (core_.referee().isMatchOver()) {
        core_.setRunning(false);
    } else if (t > 1.f) {
        core_.states().kickOff().setKickingTeam(core_.referee().kickOffTeam());
        core_.whistleThen(core_.states().kickOff(), false);
    }
}

}  // namespace tv
