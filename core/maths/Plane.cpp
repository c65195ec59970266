/*
 * Represents a plane as a unit normal and an offset, and uses them for distances, segment
 * crossings and pushing vectors out of the plane's back side. The distance and crossing results
 * hold only while normal and offset belong together, so change both through set.
 */
#include "core/maths/Plane.h"

#include <cmath>

#include "core/maths/GameMath.h"

namespace tv {

Plane::Plane() { set(Vec3::ZERO, Vec3::DOWN); }

Plane::Plane(const Vec3& point, const Vec3& normalArg) { set(point, normalArg); }

void Plane::set(const Vec3& point, const Vec3& normalArg) {
    normal.setFrom(normalArg).normalize();
    // Uses the normal already scaled to length 1, so that signedDistance is a true distance and is
    // 0 at point.
    offset = -normal.dot(point);
}

float Plane::signedDistance(const Vec3& p) const { return normal.dot(p) + offset; }

void Plane::pushBack(Vec3& v, float factor) const { pushAlongNormal(normal, v, factor); }

void Plane::pushFront(Vec3& v, float factor) {
    reversedNormal.set(-normal.x, -normal.y, -normal.z);
    pushAlongNormal(reversedNormal, v, factor);
}

float Plane::crossingFraction(const Vec3& a, const Vec3& b) const {
    const float da = signedDistance(a);
    const float db = signedDistance(b);
    // Distances of 2 and -1 give 2/3, the share of the way from a to b; equal distances divide by
    // zero, which intersectSegment catches.
    return da / (da - db);
}

bool Plane::crosses(const Vec3& a, const Vec3& b) const {
    const float da = signedDistance(a);
    const float db = signedDistance(b);
    // An end lying exactly on the plane counts as crossing.
    return !((da < 0.f && db < 0.f) || (da > 0.f && db > 0.f));
}

void Plane::intersectSegment(const Vec3& a, const Vec3& b, Vec3& out, bool clampToSegment) const {
    if (a.equals(b)) {
        out.setFrom(a);
        return;
    }
    float t = crossingFraction(a, b);
    // A segment lying in the plane gives 0/0: no single crossing point, so keep a.
    if (std::isinf(t) || std::isnan(t)) {
        out.setFrom(a);
        return;
    }
    if (clampToSegment) t = GameMath::clamp(t, 0.f, 1.f);
    const Vec3 start = a;  // out may alias a or b
    const Vec3 end = b;
    out.set(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z + (end.z - start.z) * t);
}

float Plane::pushAlongNormal(const Vec3& normal, Vec3& vector, float factor) {
    const float d = vector.dot(normal);
    // Only a vector pointing against the normal changes: factor 1 removes that part and 2 mirrors
    // it. With normal (0, 0, 1), z = -4 and factor 1.5, z becomes 2.
    if (d < 0.f) vector.addScaled(normal, -d * factor);
    return d;
}

}  // namespace tv
