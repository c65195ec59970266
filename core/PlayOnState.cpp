/*
 * Routes a brain to its onPlayOn handler during open play.
 */
#include "core/PlayOnState.h"

#include "core/PlayerBrain.h"

namespace tv {

void PlayOnState::accept(PlayerBrain& brain) { brain.onPlayOn(*this); }

}  // namespace tv
