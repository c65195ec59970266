#pragma once
// One panel of a goal net: a bounded plane whose normal points into the goal. A ball whose
// surface reaches the panel from either side is stopped on it: the speed into the net is
// reversed and kept at 30 %, and the ground speed cut to 40 %.
//
// Bounds are per axis; a NaN bound does not limit its axis, and a NaN coordinate passes.

#include "core/maths/Plane.h"
#include "core/maths/Vec3.h"

namespace tv {

class NetPlane {
public:
    static constexpr float kPushFactor = 1.3f;      // 1 cancels the speed into the net, 2 reflects it
    static constexpr float kGroundSpeedKept = 0.4f;
    static constexpr float kRoofMinZ = 2.44f;       // metres

    NetPlane(const Vec3& point, const Vec3& normal, const Vec3& lower, const Vec3& upper);

    bool isRoof() const { return point_.z >= kRoofMinZ; }
    // The ball's path in this step is previous -> current. On contact contactOut is where
    // the ball's surface touches the net and velocity (changed in place) its new velocity.
    bool collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity);
    // lower <= value <= upper, where a NaN bound or a NaN value passes.
    static bool withinBound(float value, float lower, float upper) { return !(value < lower) && !(value > upper); }
    static bool withinBounds(const Vec3& p, const Vec3& lower, const Vec3& upper) {
        return withinBound(p.x, lower.x, upper.x) && withinBound(p.y, lower.y, upper.y) &&
               withinBound(p.z, lower.z, upper.z);
    }

    const Plane& plane() const { return plane_; }
    const Vec3& lower() const { return lower_; }
    const Vec3& upper() const { return upper_; }

private:
    Plane plane_;
    Vec3 lower_;
    Vec3 upper_;
    Vec3 point_;
    Plane contactPlane_;  // the plane the ball's centre is on when its surface touches the net
};

}  // namespace tv
