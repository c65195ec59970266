#pragma once
// A rotation as a unit quaternion (x, y, z, w), single precision. Used for the ball's
// orientation and the replay frames.

#include "core/maths/Vec3.h"

namespace tv {

struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;  // identity

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    Quaternion& setIdentity();
    // Rotation by angleDegrees about axis (need not be unit length; a zero axis gives the
    // identity), built from the half angle and normalised.
    Quaternion& setFromAxisDegrees(const Vec3& axis, float angleDegrees);
    // this = q * this (q applied after this rotation).
    Quaternion& preMultiply(const Quaternion& q);
    Quaternion& normalize();  // no-op for the zero quaternion
    float len2() const { return x * x + y * y + z * z + w * w; }
    bool isValid() const;  // no NaN component
    bool operator==(const Quaternion&) const = default;
};

}  // namespace tv
