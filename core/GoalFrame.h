#pragma once
// One goal. So far only the plane just behind the goal line that decides a goal: a ball
// that crosses it between the posts and under the bar while play is on is a goal for the
// side attacking this end. Posts, crossbar and nets are not colliders yet.

#include "core/GoalEnd.h"
#include "core/Vec3.h"

namespace tv {

class GameCore;

class GoalFrame {
public:
    static constexpr float kPostX1 = 30.29f;  // post centres, metres
    static constexpr float kPostX2 = 37.71f;
    static constexpr float kBarZ = 2.49f;     // crossbar centre height

    GoalFrame(GameCore& core, GoalEnd end);

    // Once per step with the ball position at the start of the step and now; true when the
    // ball hit part of the frame (which drops a pending kick request).
    bool check(const Vec3& previous, const Vec3& current);
    bool isAtGoalLine(const Vec3& position) const;
    // True when the segment crosses the goal-line plane inside the goal and ends behind it;
    // contactOut gets the crossing point.
    bool crossed(const Vec3& previous, const Vec3& current, Vec3& contactOut) const;

    GoalEnd goalEnd() const { return end_; }
    float lineY() const { return lineY_; }
    const Vec3& goalCentre() const { return centre_; }
    const Vec3& leftAim() const { return leftAim_; }
    const Vec3& rightAim() const { return rightAim_; }

private:
    GameCore& core_;
    GoalEnd end_;
    float lineY_;  // 0 or 105
    float side_;   // -1 at y = 0, +1 at y = 105 ("behind" is away from the pitch)
    Vec3 centre_;
    Vec3 leftAim_;
    Vec3 rightAim_;
    Vec3 contact_;
};

}  // namespace tv
