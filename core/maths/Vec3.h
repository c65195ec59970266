#pragma once
// The one vector type of the game: positions (metres, pitch coordinates: x across 0..68,
// y along 0..105, z up), velocities (m/s), directions and stick input. A plain value type
// with single-precision maths only; every stored intermediate is a float, so results match
// bit for bit across builds (the project compiles with -ffp-contract=off).
//
// Mutators change this vector and return it so that calls chain; queries leave it alone.
// Names ending in XY work on the ground plane and keep z. Angles are radians.

#include <cmath>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace tv {

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_) : x(x_), y(y_), z(0.f) {}
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // Shared constants; never modify.
    static const Vec3 ZERO;    // (0, 0, 0)
    static const Vec3 UNIT_Z;  // (0, 0, 1)
    static const Vec3 DOWN;    // (0, -1, 0), the default plane normal

    // One shared temporary that match-thread code may borrow for a moment. Vec3's own
    // operations never touch it, so any vector, the scratch included, may be their argument.
    static Vec3 scratch;

    // --- object operations -------------------------------------------------------------
    Vec3 copy() const { return *this; }
    // Exact compare of the bit patterns after canonicalising NaN: NaN equals NaN, 0.0 does
    // not equal -0.0.
    bool equals(const Vec3& other) const;
    std::int32_t hashCode() const;
    // "(x,y,z)", each component in the shortest text that reads back as the same float,
    // always with a fraction ("1.0"), exponent form below 1e-3 and from 1e7 on ("1.0E-4").
    std::string toString() const;

    // --- 3-D -----------------------------------------------------------------------------
    float len2() const { return x * x + y * y + z * z; }
    float len() const { return std::sqrt(len2()); }
    Vec3& setZero() { return set(0.f, 0.f, 0.f); }
    // No-op for the exact zero vector.
    Vec3& normalize() {
        const float l = len();
        if (l != 0.f) {
            x /= l;
            y /= l;
            z /= l;
        }
        return *this;
    }
    // No NaN component (infinities are valid). Unordered pairs are NaN tests two at a time.
    bool isValid() const { return !std::isunordered(x, y) && !std::isunordered(z, z); }
    Vec3& scale(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vec3& set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
        return *this;
    }
    Vec3& setFrom(const Vec3& v) { return set(v.x, v.y, v.z); }
    float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3& add(const Vec3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vec3& sub(const Vec3& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vec3& mul(const Vec3& v);  // component-wise
    Vec3& cross(const Vec3& v);  // this = this x v
    Vec3& addScaled(const Vec3& v, float s) {
        x += v.x * s;
        y += v.y * s;
        z += v.z * s;
        return *this;
    }
    Vec3& setLength(float l) { return normalize().scale(l); }  // zero stays zero
    Vec3& clampLength(float min, float max);  // strict comparisons on the squared length
    Vec3& limitLength(float max);
    // Adds v resized to length l; v is not changed.
    Vec3& addWithLength(const Vec3& v, float l);
    float cosAngle(const Vec3& v) const;  // no zero-length guard: NaN or infinity
    float dist2(const Vec3& v) const {
        const float dx = x - v.x;
        const float dy = y - v.y;
        const float dz = z - v.z;
        return dx * dx + dy * dy + dz * dz;
    }
    float dist(const Vec3& v) const { return std::sqrt(dist2(v)); }

    // --- ground plane ----------------------------------------------------------------------
    float len2XY() const { return x * x + y * y; }
    float lenXY() const { return std::sqrt(len2XY()); }
    bool isZeroXY() const { return x == 0.f && y == 0.f; }
    Vec3& setXY(float x_, float y_) {
        x = x_;
        y = y_;
        return *this;
    }
    Vec3& setXY(const Vec3& v) { return setXY(v.x, v.y); }
    Vec3& addXY(float dx, float dy) {
        x += dx;
        y += dy;
        return *this;
    }
    Vec3& addXY(const Vec3& v) { return addXY(v.x, v.y); }
    Vec3& subXY(const Vec3& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vec3& scaleXY(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vec3& addScaledXY(const Vec3& v, float s) {
        x += v.x * s;
        y += v.y * s;
        return *this;
    }
    // No-op when the x-y length is exactly 0.
    Vec3& normalizeXY() {
        const float l = lenXY();
        if (l != 0.f) {
            x /= l;
            y /= l;
        }
        return *this;
    }
    Vec3& setLengthXY(float l) { return normalizeXY().scaleXY(l); }
    Vec3& rotateXY(float angle);  // counter-clockwise; exact no-op for angle 0
    float dotXY(const Vec3& v) const { return x * v.x + y * v.y; }
    float dist2XY(const Vec3& v) const {
        const float dx = x - v.x;
        const float dy = y - v.y;
        return dx * dx + dy * dy;
    }
    // Squared x-y distance from this point to the segment a-b. A degenerate segment
    // (a equals b) gives the squared x-y distance to a.
    float dist2ToSegmentXY(const Vec3& a, const Vec3& b) const;
    // Signed angle from this to v, counter-clockwise positive, in [-pi, pi].
    float angleXY(const Vec3& v) const;
    // atan2(x, -y): 0 for (0,-1), pi/2 for (1,0), -pi/2 for (-1,0), pi for (0,1).
    float heading() const;
    // out = (y, -x, 0): this turned clockwise by a right angle.
    void perpendicularXY(Vec3& out) const;

    // --- static helpers --------------------------------------------------------------------
    // out = a - b; out may alias a or b.
    static Vec3& diffInto(Vec3& out, const Vec3& a, const Vec3& b);
    // out = b - a (note the order).
    static Vec3& subInto(Vec3& out, const Vec3& a, const Vec3& b);
    // out.xy = b.xy - a.xy, out.z kept.
    static Vec3& subXYInto(Vec3& out, const Vec3& a, const Vec3& b);
    static void lerp(Vec3& out, const Vec3& a, const Vec3& b, float t);
    // Foot of the perpendicular from point onto the line origin + t*direction (x-y, out.z
    // = 0); true when it lies ahead of the origin (t > 0).
    static bool projectOnLineXY(Vec3& out, const Vec3& origin, const Vec3& direction, const Vec3& point);
    // Intersection of line p1-p2 with line p3-p4 in x-y; false (out untouched) when parallel.
    static bool intersectLinesXY(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4, Vec3& out);

    // Same meaning as equals (NaN == NaN, 0.0 != -0.0), so containers and tests agree.
    bool operator==(const Vec3& other) const { return equals(other); }
};

inline constexpr Vec3 Vec3::ZERO{0.f, 0.f, 0.f};
inline constexpr Vec3 Vec3::UNIT_Z{0.f, 0.f, 1.f};
inline constexpr Vec3 Vec3::DOWN{0.f, -1.f, 0.f};
inline Vec3 Vec3::scratch{};

std::ostream& operator<<(std::ostream& os, const Vec3& v);  // the toString text

// Java-style shortest round-trip text of one float ("1.0", "1.0E-4", "NaN", "-Infinity").
std::string floatToString(float value);

}  // namespace tv

template <>
struct std::hash<tv::Vec3> {
    std::size_t operator()(const tv::Vec3& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.hashCode()));
    }
};
