/*
 * Advances the running animation and routes each action state to its brain handler.
 */
#include "core/PlayerState.h"

#include <cmath>

#include "core/GameCore.h"
#include "core/Player.h"
#include "core/PlayerBrain.h"

namespace tv {

void LocomotionState::update() {
    const float speed = player_.getVelocity().lenXY();
    // At speed 11 the cycle advances 1.5 turns per unit of scaled time.
    const float phase = animPhase_ + (speed / 11.f) * 1.5f * core_.scaledStep();
    animPhase_ = phase - std::floor(phase);
    // Written as a negation so that NaN also resets the phase.
    if (!(animPhase_ >= 0.f && animPhase_ < 1.f)) animPhase_ = 0.f;
}

void LocomotionState::act(PlayerBrain& brain) { brain.onLocomotion(); }

void SentOffState::act(PlayerBrain& brain) { brain.onSentOff(); }

}  // namespace tv
