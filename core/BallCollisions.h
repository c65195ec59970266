#pragma once
// The fixed geometry of the pitch besides its lines: both goal frames, the penalty spots
// and areas. checkOutOfPlay runs while play is on and awards throw-ins, goal kicks and
// corners for a ball that left the field.

#include <array>
#include <memory>

#include "core/GoalEnd.h"
#include "core/Vec3.h"

namespace tv {

class GameCore;
class GoalFrame;

class BallCollisions {
public:
    static constexpr float kOutMargin = 0.21f;  // ball radius plus line width, metres

    explicit BallCollisions(GameCore& core);
    ~BallCollisions();

    void checkOutOfPlay();
    GoalFrame& goalFrameNear(const Vec3& position);
    static bool isOnPitch(const Vec3& position);
    static void clampToPitch(float margin, Vec3& position);
    const Vec3& penaltySpot(GoalEnd end) const { return penaltySpots_[static_cast<std::size_t>(ordinal(end))]; }
    GoalFrame& goalFrame(GoalEnd end);
    static bool isInPenaltyArea(const Vec3& position, GoalEnd end);
    // The goal-frame checks of the play step, in order.
    std::array<GoalFrame*, 2> goalFrames();

private:
    GameCore& core_;
    std::array<std::unique_ptr<GoalFrame>, 2> frames_;
    std::array<Vec3, 2> penaltySpots_;
};

}  // namespace tv
