/*
 * Supplies the random generators and the small numeric and geometric helpers of the match. The two
 * generators are function-local statics that keep separate sequences, so draws from one do not
 * shift the other, and a repeatable run needs both seeds and the same order of draws. The time
 * helpers work in the x-y plane and report an impossible interception as NaN, which callers must
 * test for.
 */
#include "core/maths/GameMath.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tv {

namespace {

std::uint64_t clockSeed(std::uint64_t salt) {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The salt keeps the two generators on different seeds even if both read the same clock value.
    return static_cast<std::uint64_t>(now) ^ salt;
}

}  // namespace

Random& GameMath::random() {
    static Random generator(clockSeed(0x5ca1ab1eull));
    return generator;
}

Random& GameMath::platformDefault() {
    static Random generator(clockSeed(0xdefa017ull));
    return generator;
}

void GameMath::seed(std::uint64_t shared, std::uint64_t platformDefaultSeed) {
    random().setSeed(shared);
    platformDefault().setSeed(platformDefaultSeed);
}

float GameMath::randomRange(float min, float max) {
    const double u = platformDefault().nextDouble();
    // The sum is done in double and rounded to float only once, at the end.
    return static_cast<float>(static_cast<double>(min) + u * (static_cast<double>(max) - static_cast<double>(min)));
}

float GameMath::clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool GameMath::inRange(float value, float min, float max) { return min <= value && value <= max; }

float GameMath::timeAtSpeed(const Vec3& from, const Vec3& to, float speed) {
    return timeAlongDominantAxis(from, to, Vec3(speed, speed, 0.f));
}

float GameMath::timeAlongDominantAxis(const Vec3& from, const Vec3& to, const Vec3& velocity) {
    const float dx = std::fabs(to.x - from.x);
    const float dy = std::fabs(to.y - from.y);
    if (dy < dx) return dx / std::fabs(velocity.x);
    return dy / std::fabs(velocity.y);
}

float GameMath::interceptTime(Vec3& out, const Vec3& targetPosition, const Vec3& targetVelocity,
                              const Vec3& chaserPosition, float chaserSpeed) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Solve |r + v t| = s t for t >= 0: (v.v - s^2) t^2 + 2 (v.r) t + r.r = 0.
    const float rx = targetPosition.x - chaserPosition.x;
    const float ry = targetPosition.y - chaserPosition.y;
    // Negative when the chaser is faster than the target, which makes q negative and t1 the later
    // root.
    const float a = targetVelocity.len2XY() - chaserSpeed * chaserSpeed;
    const float b = 2.f * (targetVelocity.x * rx + targetVelocity.y * ry);
    const float c = rx * rx + ry * ry;
    float t;
    if (a == 0.f) {
        // Equal speeds: b t + c = 0.
        if (b != 0.f) {
            t = -c / b;
        } else {
            t = c == 0.f ? 0.f : kNaN;
        }
        if (!(t >= 0.f)) return kNaN;
    } else {
        const float disc = b * b - 4.f * a * c;
        if (disc < 0.f) return kNaN;
        const float p = -b / (2.f * a);
        const float q = std::sqrt(disc) / (2.f * a);
        const float t1 = p - q;
        const float t2 = p + q;
        // Example: a target 10 m away in x moving at 3 m/s in y, with a chaser at 5 m/s, gives a =
        // -16, b = 0, c = 100, so t1 = 2.5 and t2 = -2.5; t1 is taken and they meet 7.5 m along y.
        if (t2 < t1 && t2 > 0.f) {
            t = t2;
        } else if (t1 >= 0.f) {
            t = t1;
        } else {
            return kNaN;
        }
    }
    // out is overwritten before targetPosition is added, so the two must not be the same object.
    out.setXY(targetVelocity);
    out.scale(t);
    out.addXY(targetPosition);
    return t;
}

float GameMath::truncatedGaussian(float limit) {
    // Written as a negated test so that a NaN limit is rejected too; with one, the loop below
    // would never end.
    if (!(limit > 0.f)) throw std::invalid_argument("truncatedGaussian needs a positive limit");
    float g;
    do {
        g = static_cast<float>(random().nextGaussian());
    } while (!(std::fabs(g) <= limit));
    return g;
}

}  // namespace tv
