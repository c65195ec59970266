#include "core/ball/NetPlane.h"

#include <cmath>

#include "core/ball/Ball.h"

namespace tv {

NetPlane::NetPlane(const Vec3& point, const Vec3& normal, const Vec3& lower, const Vec3& upper)
    : plane_(point, normal), lower_(lower), upper_(upper), point_(point), contactPlane_(point, normal) {}

bool NetPlane::collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity) {
    const float r = Ball::kRadius;
    const float dA = plane_.signedDistance(previous);
    const float dB = plane_.signedDistance(current);
    // side +1: the ball meets the net from inside the goal, -1 from outside.
    float side = 0.f;
    if (std::fabs(dB) < r) {
        side = dA < 0.f ? -1.f : 1.f;
    } else if (dA >= 0.f && dB <= 0.f) {
        side = 1.f;
    } else if (dA <= 0.f && dB >= 0.f) {
        side = -1.f;
    } else {
        return false;  // both on one side, clear of the net (or a NaN)
    }

    plane_.intersectSegment(previous, current, contactOut, true);
    if (!withinBounds(contactOut, lower_, upper_)) return false;

    // Where the ball's surface touches the net: its centre one radius off it, on the side it
    // came from. A ball that reaches that distance during this step is put where it did.
    // One that was already touching (resting on the roof, rolling along a side net, or
    // overlapping it) is put off the net beside where it got to, so that it keeps its motion
    // along the net instead of being sent back to where the step began for ever.
    Vec3 touch = point_;
    touch.addScaled(plane_.normal, r * side);
    contactPlane_.set(touch, plane_.normal);
    const float t = contactPlane_.crossingFraction(previous, current);
    if (t > 0.f && t <= 1.f) {
        contactPlane_.intersectSegment(previous, current, contactOut, false);
    } else {
        contactOut = current;
        contactOut.addScaled(plane_.normal, r * side - dB);
    }

    if (side > 0.f) {
        plane_.pushBack(velocity, kPushFactor);
    } else {
        plane_.pushFront(velocity, kPushFactor);
    }
    velocity.x *= kGroundSpeedKept;
    velocity.y *= kGroundSpeedKept;
    return true;
}

}  // namespace tv
