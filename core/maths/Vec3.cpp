/*
 * Holds the larger vector operations and the text form of floats. Equality and hashing share one
 * canonical bit pattern per component, and toString and the stream operator both go through
 * floatToString. The geometry helpers work on plain floats and touch no shared state. Trigonometry
 * is done in double and narrowed to float at the end.
 */
#include "core/maths/Vec3.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>
#include <ostream>

namespace tv {

namespace {

// Folds every NaN payload into one pattern, so that equals and hashCode agree: vectors that
// compare equal hash equally. The two zeros keep their different bits.
std::uint32_t canonicalBits(float f) {
    if (std::isnan(f)) return 0x7fc00000u;
    return std::bit_cast<std::uint32_t>(f);
}

}  // namespace

std::string floatToString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.f ? "Infinity" : "-Infinity";
    std::string out;
    // The sign bit is tested rather than value < 0, which would miss negative zero; that prints as
    // "-0.0".
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0.f) return out + "0.0";

    // Shortest round-trip digits in scientific form: "d[.ddd]e[+-]XX".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    if (sci.find('.') == std::string_view::npos) {
        // The text always shows two significant digits, so a one-digit shortest form gives
        // way to the closest two-digit one (1.4E-45, not 1.0E-45, for the least subnormal).
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 1);
        sci = std::string_view(buf, static_cast<std::size_t>(res.ptr - buf));
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    // Collects the bare digits, with the point implied after the first: 1234.5 arrives as
    // "1.2345e+03" and leaves "12345" with exponent 3.
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    // from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    if (exponent >= -3 && exponent < 7) {
        if (exponent >= 0) {
            const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
            // Too few digits to reach the point, so zeros fill the gap: 100 has digits "1" and
            // exponent 2, needs three integer digits and becomes "100.0".
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
                out += ".0";
            } else {
                // The point falls inside the digits: "12345" with exponent 3 splits after four
                // digits into "1234.5".
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        } else {
            out += "0.";
            // The exponent counts the first nonzero place, so one zero fewer is written: 0.05 has
            // exponent -2 and gets a single zero after the point.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        out += '.';
        // A lone digit still gets a fraction, as in "1.0E-4".
        out += digits.size() > 1 ? digits.substr(1) : std::string("0");
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const Vec3& v) { return os << v.toString(); }

bool Vec3::equals(const Vec3& other) const {
    return canonicalBits(x) == canonicalBits(other.x) && canonicalBits(y) == canonicalBits(other.y) &&
           canonicalBits(z) == canonicalBits(other.z);
}

// Multiplies by 31 per component in unsigned arithmetic, where overflow wraps; the same sums in
// signed integers would be undefined.
std::int32_t Vec3::hashCode() const {
    std::uint32_t h = 31u + canonicalBits(x);
    h = h * 31u + canonicalBits(y);
    h = h * 31u + canonicalBits(z);
    return static_cast<std::int32_t>(h);
}

std::string Vec3::toString() const {
    std::string out(1, '(');
    out.append(floatToString(x)).append(1, ',').append(floatToString(y)).append(1, ',');
    out.append(floatToString(z)).append(1, ')');
    return out;
}

Vec3& Vec3::mul(const Vec3& v) {
    x *= v.x;
    y *= v.y;
    z *= v.z;
    return *this;
}

Vec3& Vec3::cross(const Vec3& v) {
    return set(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

// Squared lengths are compared, so the square root is taken only when a resize is needed. A zero
// vector has no direction to stretch and stays zero even below min.
Vec3& Vec3::clampLength(float min, float max) {
    const float l2 = len2();
    if (l2 < min * min) {
        setLength(min);
    } else if (l2 > max * max) {
        setLength(max);
    }
    return *this;
}

Vec3& Vec3::limitLength(float max) {
    if (len2() > max * max) setLength(max);
    return *this;
}

// Resizes a copy, which also makes it work when v is this vector.
Vec3& Vec3::addWithLength(const Vec3& v, float l) {
    Vec3 resized = v;
    resized.setLength(l);
    return add(resized);
}

// Rounding can carry the quotient slightly past 1 or -1, so clamp it before passing it to acos.
float Vec3::cosAngle(const Vec3& v) const { return dot(v) / (len() * v.len()); }

Vec3& Vec3::rotateXY(float angle) {
    if (angle == 0.f) return *this;
    // Double-precision trigonometry rounded once to float: the same result on every libm.
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    // Both results are computed before x is overwritten, as ny still needs the old x.
    const float nx = x * c - y * s;
    const float ny = x * s + y * c;
    x = nx;
    y = ny;
    return *this;
}

float Vec3::dist2ToSegmentXY(const Vec3& a, const Vec3& b) const {
    if (a.equals(b)) return dist2XY(a);
    const Vec3 d(b.x - a.x, b.y - a.y, 0.f);
    // t is the position of the perpendicular's foot along the segment, 0 at a and 1 at b.
    const float t = ((x - a.x) * d.x + (y - a.y) * d.y) / d.len2XY();
    if (t < 0.f) return dist2XY(a);
    // t is NaN when a and b differ only in z, which equals does not treat as degenerate; both ends
    // then share the same x-y distance.
    if (!(t <= 1.f)) return dist2XY(b);  // also NaN
    const float px = a.x + t * d.x;
    const float py = a.y + t * d.y;
    const float dx = x - px;
    const float dy = y - py;
    return dx * dx + dy * dy;
}

float Vec3::angleXY(const Vec3& v) const {
    double a = std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) -
               std::atan2(static_cast<double>(y), static_cast<double>(x));
    // The difference of two atan2 values can span almost two turns, so it is brought back by one:
    // from 170 to -170 degrees gives -340, which becomes 20.
    if (a > std::numbers::pi) {
        a -= 2.0 * std::numbers::pi;
    } else if (a < -std::numbers::pi) {
        a += 2.0 * std::numbers::pi;
    }
    return static_cast<float>(a);
}

float Vec3::heading() const {
    return static_cast<float>(std::atan2(static_cast<double>(x), -static_cast<double>(y)));
}

void Vec3::perpendicularXY(Vec3& out) const { out.set(y, -x, 0.f); }

Vec3& Vec3::diffInto(Vec3& out, const Vec3& a, const Vec3& b) {
    // Computed before writing so that out may alias a or b.
    return out.set(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vec3& Vec3::subInto(Vec3& out, const Vec3& a, const Vec3& b) {
    // Computed before writing so that out may alias a or b.
    return out.set(b.x - a.x, b.y - a.y, b.z - a.z);
}

Vec3& Vec3::subXYInto(Vec3& out, const Vec3& a, const Vec3& b) { return out.setXY(b.x - a.x, b.y - a.y); }

// Weighting both ends, rather than adding t * (b - a), returns finite endpoints exactly at t = 0
// and t = 1. t is not clamped.
void Vec3::lerp(Vec3& out, const Vec3& a, const Vec3& b, float t) {
    const float u = 1.f - t;
    out.set(a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t);
}

bool Vec3::projectOnLineXY(Vec3& out, const Vec3& origin, const Vec3& direction, const Vec3& point) {
    // Dividing by the squared length lets direction have any length except zero.
    const float t = ((point.x - origin.x) * direction.x + (point.y - origin.y) * direction.y) /
                    (direction.x * direction.x + direction.y * direction.y);
    out.set(origin.x + t * direction.x, origin.y + t * direction.y, 0.f);
    return t > 0.f;
}

bool Vec3::intersectLinesXY(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4, Vec3& out) {
    const float c12 = p1.x * p2.y - p1.y * p2.x;
    const float c34 = p3.x * p4.y - p3.y * p4.x;
    // The cross product of the two line directions, zero when they are parallel. For (0,0)-(2,2)
    // and (0,2)-(2,0), c12 = 0, c34 = -4 and d = -8, giving (1,1).
    const float d = (p1.x - p2.x) * (p3.y - p4.y) - (p1.y - p2.y) * (p3.x - p4.x);
    if (d == 0.f) return false;
    out.setXY((c12 * (p3.x - p4.x) - c34 * (p1.x - p2.x)) / d, (c12 * (p3.y - p4.y) - c34 * (p1.y - p2.y)) / d);
    return true;
}

}  // namespace tv
