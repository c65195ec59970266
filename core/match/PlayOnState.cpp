/*
 * Passes a player's brain to its open-play handler.
 */
#include "core/match/PlayOnState.h"

#include "core/players/PlayerBrain.h"

namespace tv {

void PlayOnState::accept(PlayerBrain& brain) { brain.onPlayOn(*this); }

}  // namespace tv
