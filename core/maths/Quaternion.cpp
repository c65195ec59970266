/*
 * Builds, composes and renormalises rotations in place, each mutator returning the object so that
 * calls chain.
 */
#include "core/maths/Quaternion.h"

#include <cmath>

namespace tv {

Quaternion& Quaternion::setIdentity() {
    x = y = z = 0.f;
    w = 1.f;
    return *this;
}

Quaternion& Quaternion::setFromAxisDegrees(const Vec3& axis, float angleDegrees) {
    const float l = axis.len();
    if (l == 0.f) return setIdentity();
    const float half = angleDegrees * (3.14159265f / 180.f) * 0.5f;
    // Dividing by the axis length here saves normalising the axis: (0,0,2) with 90 degrees gives s
    // = 0.354, so z = 0.707 and w = 0.707.
    const float s = std::sin(half) / l;
    x = axis.x * s;
    y = axis.y * s;
    z = axis.z * s;
    w = std::cos(half);
    return normalize();
}

Quaternion& Quaternion::preMultiply(const Quaternion& q) {
    // All four results are held back until the end, since each one reads every old component.
    const float nx = q.w * x + q.x * w + q.y * z - q.z * y;
    const float ny = q.w * y + q.y * w + q.z * x - q.x * z;
    const float nz = q.w * z + q.z * w + q.x * y - q.y * x;
    const float nw = q.w * w - q.x * x - q.y * y - q.z * z;
    x = nx;
    y = ny;
    z = nz;
    w = nw;
    return *this;
}

Quaternion& Quaternion::normalize() {
    const float l2 = len2();
    if (l2 == 0.f) return *this;
    const float inv = 1.f / std::sqrt(l2);
    x *= inv;
    y *= inv;
    z *= inv;
    w *= inv;
    return *this;
}

bool Quaternion::isValid() const { return !(std::isnan(x) || std::isnan(y) || std::isnan(z) || std::isnan(w)); }

}  // namespace tv
