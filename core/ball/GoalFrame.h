#pragma once
// One goal as a set of colliders: two posts, the crossbar, four net panels and the plane
// just behind the goal line that decides a goal. check() runs every step with the ball's
// path; a part of the frame the ball touches changes its velocity and relaunches it from
// the contact point, and a ball that crosses the goal-line plane between the posts and
// under the bar while play is on is a goal for the side attacking this end.
//
// The goal-line test sees the ball after any relaunch in the same step, so a shot that
// comes back off a post is no goal.

#include <array>

#include "core/ball/GoalEnd.h"
#include "core/ball/GoalLinePlane.h"
#include "core/ball/GoalPost.h"
#include "core/ball/NetPlane.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;

class GoalFrame {
public:
    static constexpr float kPostX1 = 30.29f;   // post centres, metres
    static constexpr float kPostX2 = 37.71f;
    static constexpr float kBarZ = 2.49f;      // crossbar centre height, metres
    static constexpr float kNetDepth = 2.f;    // from the goal line to the back of the net, metres
    static constexpr float kNearLine = 0.16f;  // ball radius: how close to the line the nets are tested

    enum class Net : int { LEFT_SIDE = 0, RIGHT_SIDE, BACK, ROOF };  // the order check() tests them in

    GoalFrame(GameCore& core, GoalEnd end);

    // Starts the ball's new flight from the contact point with the contact velocity, already
    // as old as the ball took to get from there to where it is, and halves its spin.
    void relaunchAfterContact();
    // Once per step with the ball position at the start of the step and the ball's live
    // position (a reference: it moves with each relaunch); true when the ball hit a post,
    // the crossbar or a net (the step then drops a pending kick request).
    bool check(const Vec3& previous, const Vec3& current);
    bool isAtGoalLine(const Vec3& position) const;

    GoalEnd goalEnd() const { return end_; }
    float lineY() const { return lineY_; }
    const Vec3& goalCentre() const { return centre_; }
    const Vec3& leftAim() const { return leftAim_; }    // inner face of the post at x = 30.29
    const Vec3& rightAim() const { return rightAim_; }  // inner face of the post at x = 37.71

    GoalPost& post(int index) { return posts_.at(static_cast<std::size_t>(index)); }
    CrossbarContact& crossbar() { return crossbar_; }
    NetPlane& net(Net which) { return nets_.at(static_cast<std::size_t>(which)); }
    const GoalLinePlane& goalLine() const { return goalLine_; }
    BackBar& backBar() { return backBar_; }

private:
    // launchBallAt with the contact point and velocity unless one of them (or t) is not a
    // finite number, which would poison the flight; false then.
    bool relaunch(float flightTime);

    GameCore& core_;
    GoalEnd end_;
    float lineY_;  // 0 or 105
    float side_;   // -1 at y = 0, +1 at y = 105: "behind" is away from the pitch
    std::array<GoalPost, 2> posts_;
    CrossbarContact crossbar_;
    GoalLinePlane goalLine_;
    std::array<NetPlane, 4> nets_;
    BackBar backBar_;
    Vec3 contactPosition_;
    Vec3 contactVelocity_;
    Vec3 centre_;
    Vec3 leftAim_;
    Vec3 rightAim_;
};

}  // namespace tv
