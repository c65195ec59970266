/*
 * Tests whether the ball's step crossed a bounded plane from front to back.
 */
#include "core/ball/GoalLinePlane.h"

#include "core/ball/NetPlane.h"

namespace tv {

namespace {

// With the goal line at y = 105 and normal (0, -1, 0), the point moves to y = 105.21.
Vec3 behind(const Vec3& point, const Vec3& normal) {
    Vec3 n = normal;
    n.normalize();
    return Vec3(point).addScaled(n, -GoalLinePlane::kBehindLine);
}

}  // namespace

GoalLinePlane::GoalLinePlane(const Vec3& point, const Vec3& normal, const Vec3& lower, const Vec3& upper)
    : plane_(behind(point, normal), normal), lower_(lower), upper_(upper) {}

bool GoalLinePlane::crossed(const Vec3& previous, const Vec3& current, Vec3& contactOut) const {
    if (!plane_.crosses(previous, current)) return false;
    plane_.intersectSegment(previous, current, contactOut, false);
    if (!NetPlane::withinBounds(contactOut, lower_, upper_)) return false;
    // A ball coming back out towards the pitch crosses too, but ends at a positive distance.
    return plane_.signedDistance(current) <= 0.f;
}

}  // namespace tv
