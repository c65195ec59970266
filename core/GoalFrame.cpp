/*
 * Tests whether the ball's path over one step passed through the goal mouth, and reports the goal.
 * check keeps the crossing point found by crossed in contact_ and measures the shot's length over
 * the ground from it.
 */
#include "core/GoalFrame.h"

#include <cmath>

#include "core/AudioSink.h"
#include "core/GameCore.h"
#include "core/MatchAI.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"

namespace tv {

GoalFrame::GoalFrame(GameCore& core, GoalEnd end)
    : core_(core),
      end_(end),
      lineY_(end == GoalEnd::UP_FIELD ? 0.f : 105.f),
      side_(end == GoalEnd::UP_FIELD ? -1.f : 1.f),
      centre_(34.f, lineY_, 0.f),
      leftAim_(30.34f, lineY_, 0.f),
      rightAim_(37.66f, lineY_, 0.f) {}

bool GoalFrame::isAtGoalLine(const Vec3& p) const {
    return end_ == GoalEnd::UP_FIELD ? p.y <= 0.16f : p.y >= 104.84f;
}

bool GoalFrame::crossed(const Vec3& previous, const Vec3& current, Vec3& contactOut) const {
    // Plane y = line + 0.21 s with its normal pointing into the pitch: d(p) = -s (p.y - yPlane).
    const float yPlane = lineY_ + 0.21f * side_;
    // Distances are positive on the pitch side: at the 105 end the plane is y = 105.21, so a ball
    // going from 105.11 to 105.31 has dA 0.1, dB -0.1 and t 0.5.
    const float dA = -side_ * (previous.y - yPlane);
    const float dB = -side_ * (current.y - yPlane);
    if ((dA < 0.f && dB < 0.f) || (dA > 0.f && dB > 0.f)) return false;
    if (!(dB <= 0.f)) return false;
    // Equal values can only both be 0 after the tests above, and the division below would then be
    // 0 / 0.
    if (dA == dB) {
        contactOut = current;  // moving along the plane
    } else {
        const float t = dA / (dA - dB);
        contactOut.set(previous.x + (current.x - previous.x) * t, previous.y + (current.y - previous.y) * t,
                       previous.z + (current.z - previous.z) * t);
    }
    return contactOut.x >= kPostX1 && contactOut.x <= kPostX2 && contactOut.z >= 0.f && contactOut.z <= kBarZ;
}

bool GoalFrame::check(const Vec3& previous, const Vec3& current) {
    if (!core_.isPlayOn() || !crossed(previous, current, contact_)) return false;
    core_.audio().play(SoundId::GOAL, 1.f);
    // The scoring side follows from the end and not from the scorer, so an own goal counts for the
    // opponent.
    MatchTeam& defender = core_.teams().teamNotAttacking(end_);
    MatchTeam& scoring = defender.opponent();
    Player* scorer = core_.ai().lastOutfieldOwner();
    const Vec3& kick = core_.ai().lastKickPosition();
    const float dx = contact_.x - kick.x;
    const float dy = contact_.y - kick.y;
    core_.goalScored(scorer, scoring, kick, std::sqrt(dx * dx + dy * dy));
    return false;
}

}  // namespace tv
