#pragma once
// An oriented plane (unit normal and offset) that the goal nets use to push the ball back.
// Signed distance of p: normal . p + offset. The push operations with factor 1 cancel the
// part of a velocity pointing into the plane, with 2 reflect it, between absorb the rest.

#include "core/maths/Vec3.h"

namespace tv {

class Plane {
public:
    Vec3 normal;          // unit
    float offset = 0.f;   // -(normal . point on the plane)
    Vec3 reversedNormal;  // scratch, rewritten by pushFront

    Plane();  // through the origin with normal DOWN (0, -1, 0)
    Plane(const Vec3& point, const Vec3& normal);

    // normal = normal argument normalised; offset = -(normal . point).
    void set(const Vec3& point, const Vec3& normalArg);
    float signedDistance(const Vec3& p) const;
    // d = v . normal; when d < 0: v += normal * (-d * factor).
    void pushBack(Vec3& v, float factor) const;
    // As pushBack with the normal reversed.
    void pushFront(Vec3& v, float factor);
    // Fraction of the way from a to b at which the segment meets the plane (+-inf or NaN
    // when both distances are equal).
    float crossingFraction(const Vec3& a, const Vec3& b) const;
    // False only when both points lie strictly on the same side; 0 counts as crossing.
    bool crosses(const Vec3& a, const Vec3& b) const;
    // The point where the line a-b meets the plane, optionally clamped to the segment. A
    // degenerate segment or one parallel to the plane gives a (never NaN from 0/0).
    void intersectSegment(const Vec3& a, const Vec3& b, Vec3& out, bool clampToSegment) const;

    // d = vector . normal; when d < 0: vector += normal * (-d * factor). Returns d.
    static float pushAlongNormal(const Vec3& normal, Vec3& vector, float factor);
};

}  // namespace tv
