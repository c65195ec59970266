#pragma once
// The match ball. One per GameCore for the life of the program. Its position and velocity
// are set every play step from the closed-form flight (BallTrajectory).

#include "core/ball/MatchEntity.h"

namespace tv {

class GameCore;

class Ball : public SpinningEntity {
public:
    static constexpr float kRadius = 0.16f;              // metres
    static constexpr float kCircumference = 1.00530958f;  // 2 pi r, metres

    explicit Ball(GameCore& core) : core_(core) {}
    GameCore& core() { return core_; }

private:
    GameCore& core_;
};

}  // namespace tv
