#include "core/ball/GoalFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/GameCore.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"

namespace tv {

namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();  // an axis a bound does not limit
constexpr float kSlowRelaunch = 1.f;         // m/s; a ball this slow restarts at the contact point
constexpr float kRoofFrontEdge = 0.231f;     // metres from the goal line
constexpr float kRoofRestingSpeed2 = 0.01f;  // (m/s)^2 of ground speed
constexpr float kRoofPushOff = 0.5f;         // m/s, towards the back of the goal
constexpr float kLoudNetSpeed2 = 4.f;        // (m/s)^2

float lineOf(GoalEnd end) { return end == GoalEnd::UP_FIELD ? 0.f : 105.f; }
float sideOf(GoalEnd end) { return end == GoalEnd::UP_FIELD ? -1.f : 1.f; }

bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The nets' y span: from a ball radius in front of the line to a radius behind the back.
float netNear(GoalEnd end) { return lineOf(end) - Ball::kRadius * sideOf(end); }
float netFar(GoalEnd end) { return lineOf(end) + (GoalFrame::kNetDepth + Ball::kRadius) * sideOf(end); }
float netMinY(GoalEnd end) { return std::min(netNear(end), netFar(end)); }
float netMaxY(GoalEnd end) { return std::max(netNear(end), netFar(end)); }

constexpr float kRoofMinX = 30.13f;  // the roof reaches a ball radius past the posts, metres
constexpr float kRoofMaxX = 37.87f;

}  // namespace

GoalFrame::GoalFrame(GameCore& core, GoalEnd end)
    : core_(core),
      end_(end),
      lineY_(lineOf(end)),
      side_(sideOf(end)),
      posts_{GoalPost(core, Vec3(kPostX1, lineOf(end), 0.f)), GoalPost(core, Vec3(kPostX2, lineOf(end), 0.f))},
      crossbar_(core, Vec3(lineOf(end), kBarZ, kNone)),
      goalLine_(Vec3(0.f, lineOf(end), 0.f), Vec3(0.f, -sideOf(end), 0.f), Vec3(kPostX1, kNone, 0.f),
                Vec3(kPostX2, kNone, kBarZ)),
      nets_{NetPlane(Vec3(kPostX1, 0.f, 0.f), Vec3(1.f, 0.f, 0.f), Vec3(kNone, netMinY(end), 0.f),
                     Vec3(kNone, netMaxY(end), kBarZ)),
            NetPlane(Vec3(kPostX2, 0.f, 0.f), Vec3(-1.f, 0.f, 0.f), Vec3(kNone, netMinY(end), 0.f),
                     Vec3(kNone, netMaxY(end), kBarZ)),
            NetPlane(Vec3(0.f, lineOf(end) + kNetDepth * sideOf(end), 0.f), Vec3(0.f, -sideOf(end), 0.f),
                     Vec3(kPostX1, kNone, 0.f), Vec3(kPostX2, kNone, kBarZ)),
            NetPlane(Vec3(0.f, 0.f, kBarZ), Vec3(0.f, 0.f, -1.f), Vec3(kRoofMinX, netMinY(end), kNone),
                     Vec3(kRoofMaxX, netMaxY(end), kNone))},
      backBar_(core, Vec3(lineOf(end) + kNetDepth * sideOf(end), end == GoalEnd::DOWN_FIELD ? 0.f : 0.01f, kNone)),
      centre_(34.f, lineY_, 0.f),
      leftAim_(30.34f, lineY_, 0.f),
      rightAim_(37.66f, lineY_, 0.f) {}

bool GoalFrame::isAtGoalLine(const Vec3& p) const {
    return end_ == GoalEnd::UP_FIELD ? p.y <= kNearLine : p.y >= 105.f - kNearLine;
}

bool GoalFrame::relaunch(float flightTime) {
    if (!isFinite(contactPosition_) || !isFinite(contactVelocity_) || !std::isfinite(flightTime)) {
        Log::get().warnf("Goal frame contact without a finite result at %s, velocity %s; ball left as it was",
                         contactPosition_.toString().c_str(), contactVelocity_.toString().c_str());
        return false;
    }
    core_.launchBallAt(contactPosition_, contactVelocity_, flightTime);
    core_.ball().scaleAngularVelocity(0.5f);
    return true;
}

void GoalFrame::relaunchAfterContact() {
    const float speed = contactVelocity_.len();
    float t = 0.f;
    if (speed <= kSlowRelaunch) {
        Log::get().log("POST HIT. slow speed => t=0");
    } else {
        const float d = core_.ballPosition().dist(contactPosition_);
        t = d / speed;
        Log::get().logf("POST HIT. d2: %f | speed: %f | t :%f", static_cast<double>(d), static_cast<double>(speed),
                        static_cast<double>(t));
    }
    relaunch(t);
}

bool GoalFrame::check(const Vec3& previous, const Vec3& current) {
    core_.trajectory().velocityAt(contactVelocity_);
    bool hit = false;

    // The posts and the bar stand on the goal line and touch the ball's centre within 0.16 m
    // of their axes: a path that keeps a metre or more to one side of the line misses them
    // all, and is spared their tests. Asked afresh for each, as a hit moves the ball (current).
    auto mayTouch = [&] {
        constexpr float kClear = 1.f;  // metres from the goal line
        const bool above = previous.y > lineY_ + kClear && current.y > lineY_ + kClear;
        const bool below = previous.y < lineY_ - kClear && current.y < lineY_ - kClear;
        return !above && !below;
    };
    for (GoalPost& post : posts_) {
        if (mayTouch() && post.collide(previous, current, contactPosition_, contactVelocity_)) {
            relaunchAfterContact();
            hit = true;
        }
    }
    if (mayTouch() && crossbar_.collide(previous, current, contactPosition_, contactVelocity_)) {
        relaunchAfterContact();
        hit = true;
    }

    if (isAtGoalLine(current) || isAtGoalLine(previous)) {
        Vec3 path = current;  // each net is tested from where the last one left the ball
        for (NetPlane& net : nets_) {
            if (!net.collide(previous, path, contactPosition_, contactVelocity_)) continue;
            const Vec3& ballVelocity = core_.ball().getVelocity();
            if (net.isRoof() && std::fabs(contactPosition_.y - lineY_) < kRoofFrontEdge &&
                ballVelocity.len2XY() < kRoofRestingSpeed2) {
                // A ball lying still on the front edge of the roof is pushed off behind.
                contactVelocity_.y += kRoofPushOff * side_;
                Log::get().log("Resoliving 'ball on top net' issue.");
            }
            if (contactVelocity_.len2() > kLoudNetSpeed2) core_.audio().play(SoundId::HIT_NET, 1.f);
            const float speed = ballVelocity.len();
            const float t = speed <= kSlowRelaunch ? 0.f : contactPosition_.dist(core_.ballPosition()) / speed;
            relaunch(t);
            path = contactPosition_;
            hit = true;
        }
    }

    // current is the ball itself, so a ball sent back by a post or a net above is judged
    // where it is now.
    if (core_.isPlayOn() && goalLine_.crossed(previous, current, contactPosition_)) {
        core_.audio().play(SoundId::GOAL, 1.f);
        MatchTeam& scoring = core_.teams().teamNotAttacking(end_).opponent();
        Player* scorer = core_.ai().lastOutfieldOwner();  // null before any outfield touch: nobody credited
        const Vec3& kick = core_.ai().lastKickPosition();
        const float dx = contactPosition_.x - kick.x;
        const float dy = contactPosition_.y - kick.y;
        core_.goalScored(scorer, scoring, kick, std::sqrt(dx * dx + dy * dy));
    }
    return hit;
}

}  // namespace tv
