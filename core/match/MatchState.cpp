/*
 * Holds what the match states share: their names, the check for a held PASS button and the timed
 * ending. A timed state goes through start(), repeated update() calls and finish(), after which
 * isFadedOut() tells the derived state that it may move on.
 */
#include "core/match/MatchState.h"

#include "core/match/GameCore.h"
#include "core/players/HumanBrain.h"
#include "core/control/InputDevice.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"

namespace tv {

std::string_view name(MatchStateId id) {
    switch (id) {
        case MatchStateId::STOPPAGE: return "STOPPAGE";
        case MatchStateId::PLAY_ON: return "PLAY_ON";
        case MatchStateId::GOAL_KICK: return "GOAL_KICK";
        case MatchStateId::THROW_IN: return "THROW_IN";
        case MatchStateId::KICK_OFF: return "KICK_OFF";
        case MatchStateId::CORNER: return "CORNER";
        case MatchStateId::FREE_KICK: return "FREE_KICK";
        case MatchStateId::PENALTY: return "PENALTY";
        case MatchStateId::PERIOD_END: return "PERIOD_END";
        case MatchStateId::GOAL: return "GOAL";
        case MatchStateId::CARD: return "CARD";
    }
    // Reached only by a value outside the enum.
    return "?";
}

MatchState::MatchState(MatchStateId id, GameCore& core) : core_(core), kicker_(core), passer_(core), id_(id) {}

bool MatchState::isPassHeld() const {
    if (core_.teams().noHumans()) {
        for (const InputDevice* d : core_.devices()) {
            if (d->isDown(PadAction::PASS)) return true;
        }
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        for (const auto& brain : core_.teams().team(i).humanBrains()) {
            if (brain->device().isDown(PadAction::PASS)) return true;
        }
    }
    return false;
}

void TimedState::start(float duration) {
    pendingAction_ = nullptr;
    endTime_ = core_.realTime() + duration;
    // Must be reset on every use, since the state object still holds true from its last run.
    done_ = false;
}

void TimedState::finish() {
    done_ = true;
    core_.fader().fadeOut();
}

bool TimedState::isFadedOut() const { return done_ && !core_.fader().isFading(); }

void TimedState::update() {
    if (!done_ && isPassHeld()) finish();
    // A 5 s state starts its fade at 4.5 s. If another fade is still running, the timed ending
    // waits for it, whereas PASS does not. done_ keeps finish() from restarting the fade on every
    // step.
    if (!done_ && core_.realTime() >= endTime_ - 0.5f && !core_.fader().isFading()) finish();
}

}  // namespace tv
