#pragma once
// The round parts of a goal frame. A GoalPost is a vertical cylinder tested in the ground
// plane; CrossbarContact and BackBar are horizontal bars along x, tested as posts in swapped
// coordinates: (x, y, z) maps to (y, z, x), so the bar's cross-section lies in the swapped
// ground plane and the swapped z is the position along the bar.
//
// A contact reflects the ball only when it moves into the collider (negative normal speed);
// a ball leaving it, or sliding exactly along it, passes untouched.

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;

class GoalPost {
public:
    static constexpr float kRadius = 0.05f;          // metres
    static constexpr float kTopOfPost = 2.6f;        // metres; a ball higher passes over
    static constexpr float kRestitution = 0.9f;      // kept share of the normal speed
    static constexpr float kLeaveStep = 0.02f;       // seconds of the new velocity added to the contact
    static constexpr float kImpactForFullVolume = 25.f;  // normal speed, m/s

    GoalPost(GameCore& core, const Vec3& centre, float radius = kRadius);
    virtual ~GoalPost() = default;

    // Whether a contact point (in this collider's own coordinates) lies on the collider.
    virtual bool isWithinExtent(const Vec3& position) const;
    // The ball's path in this step is previous -> current. On contact contactOut is the point
    // the ball leaves from and velocity (changed in place) its new velocity; the hit sound,
    // the controllers' rumble and, in open play, the crowd's near miss are raised.
    virtual bool collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity);

    const Vec3& centre() const { return centre_; }
    float radius() const { return radius_; }

protected:
    GameCore& core_;

private:
    Vec3 centre_;
    float radius_ = kRadius;
    Vec3 first_;   // the two points where the path's line meets the contact circle
    Vec3 second_;
};

class CrossbarContact : public GoalPost {
public:
    static constexpr float kMinX = 30.18f;  // the bar's ends, with the ball's reach, metres
    static constexpr float kMaxX = 37.82f;
    static constexpr float kRestingSpeed = 0.00001f;  // m/s across the bar below which the ball would sit on it

    // centre in swapped coordinates: (line y, height, NaN).
    CrossbarContact(GameCore& core, const Vec3& centre, float radius = GoalPost::kRadius);

    bool isWithinExtent(const Vec3& position) const override;
    bool collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity) override;

    static Vec3 toSwapped(const Vec3& v) { return Vec3(v.y, v.z, v.x); }
    static Vec3 fromSwapped(const Vec3& v) { return Vec3(v.z, v.x, v.y); }
};

// The thin bar along the bottom of the back of the net; built with the frame for its owners
// to use, never tested by the frame's own check.
class BackBar : public CrossbarContact {
public:
    static constexpr float kRadius = 0.01f;  // metres

    BackBar(GameCore& core, const Vec3& centre) : CrossbarContact(core, centre, kRadius) {}
};

}  // namespace tv
