#pragma once
// Shared by both goalkeepers: keeps position on the goal line in line with the ball, catches
// a loose ball an opponent played into the area, holds it for a moment and kicks it long,
// and takes goal kicks.

#include "core/PlayerBrain.h"

namespace tv {

class GoalkeeperBrain : public PlayerBrain {
public:
    static constexpr float kHoldTime = 1.5f;  // seconds a caught ball is held

    using PlayerBrain::PlayerBrain;
    void onLocomotion() override;
    void onHop() override {}
    void onSlidingTackle() override {}
    void onGoalKick(GoalKickState& state) override;
    void onKickOff(KickOffState& state) override;
    // The goalkeeper holding the ball, if any (there is one ball, so one holder).
    const Player* holder() const { return holder_; }
    void reset() { holder_ = nullptr; }

private:
    const Player* holder_ = nullptr;
};

}  // namespace tv
