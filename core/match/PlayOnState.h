#pragma once
// Open play. The out-of-play check runs only in this state; the referee, the goal frames
// and the player logic leave it.

#include "core/match/MatchState.h"

namespace tv {

class PlayOnState : public MatchState {
public:
    explicit PlayOnState(GameCore& core) : MatchState(MatchStateId::PLAY_ON, core) {}
    void accept(PlayerBrain& brain) override;
};

}  // namespace tv
