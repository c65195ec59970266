/*
 * Runs a timed break between two match states: prepare sets the end time and both states, and
 * update switches to the next state once the fade-out is complete. Entering without prepare ends
 * in std::logic_error at that point.
 */
#include "core/match/StoppageState.h"

#include <stdexcept>

#include "core/match/GameCore.h"
#include "core/players/PlayerBrain.h"

namespace tv {

void StoppageState::prepare(float, MatchState& before, MatchState& next) {
    pendingAction_ = nullptr;
    endTime_ = core_.realTime() + kDuration;
    done_ = false;
    before_ = &before;
    next_ = &next;
}

void StoppageState::accept(PlayerBrain& brain) { brain.onStoppage(*this); }

void StoppageState::update() {
    TimedState::update();
    if (isFadedOut()) {
        if (next_ == nullptr) throw std::logic_error("stoppage entered without a next state.");
        core_.setState(*next_);
        core_.fader().fadeIn();
    }
}

}  // namespace tv
