#pragma once
// The fixed geometry of the pitch besides its lines: both goal frames, the penalty spots
// and areas and the four corner boxes. checkOutOfPlay runs while play is on and awards
// throw-ins, goal kicks and corners for a ball that left the field; there are no boards.
//
// Pitch: x across 0..68 (touch lines), y along 0..105 (goal lines), metres. A ball is out
// when its centre is more than kOutMargin beyond a line.

#include <array>
#include <memory>

#include "core/ball/CornerBox.h"
#include "core/ball/GoalEnd.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class GoalFrame;

class BallCollisions {
public:
    static constexpr float kOutMargin = 0.21f;  // ball radius plus line width, metres

    explicit BallCollisions(GameCore& core);
    ~BallCollisions();

    // Before anybody touched the ball, a goal-line restart goes to the side defending that
    // line and a throw-in to the side defending the half it went out in.
    void checkOutOfPlay();
    // The frame of the half the position is in (y >= 52.5: the one at y = 105).
    GoalFrame& goalFrameNear(const Vec3& position);
    // Lines included.
    static bool isOnPitch(const Vec3& position);
    // x into [margin, 68 - margin], y into [margin, 105 - margin]; z kept.
    static void clampToPitch(float margin, Vec3& position);
    const Vec3& penaltySpot(GoalEnd end) const { return penaltySpots_[static_cast<std::size_t>(ordinal(end))]; }
    GoalFrame& goalFrame(GoalEnd end);
    // The area in front of the goal of that end (the frame at y = 0 for UP_FIELD), bounds
    // included.
    static bool isInPenaltyArea(const Vec3& position, GoalEnd end);
    // kind 0 to 3: the corners (0, 0), (68, 0), (68, 105), (0, 105).
    const CornerBox& cornerBox(int kind) const { return cornerBoxes_.at(static_cast<std::size_t>(kind)); }
    // The goal-frame checks of the play step, in order.
    std::array<GoalFrame*, 2> goalFrames();

private:
    GameCore& core_;
    std::array<std::unique_ptr<GoalFrame>, 2> frames_;
    std::array<Vec3, 2> penaltySpots_;
    std::array<CornerBox, 4> cornerBoxes_;
};

}  // namespace tv
