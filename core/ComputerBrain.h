#pragma once
// Shared by every computer-controlled outfield player: the chaser of each team runs to the
// ball and plays it towards the attacked goal, shooting from close range; the others keep
// their place in the formation.

#include "core/PlayerBrain.h"

namespace tv {

class ComputerBrain : public FieldPlayerBrain {
public:
    using FieldPlayerBrain::FieldPlayerBrain;
    void onLocomotion() override;
};

}  // namespace tv
