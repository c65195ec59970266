/*
 * Evaluates one flight segment directly from its start position and velocity. restart and
 * bounceFlight set that start and then call compute, which caches the landing time, landing
 * position and apex; changing start_ or startVelocity_ without it would leave those stale. Landing
 * is the later of the two times at which the centre is one ball radius above the ground.
 */
#include "core/ball/BallFlight.h"

#include <cmath>
#include <limits>

#include "core/ball/Ball.h"
#include "core/support/GameConfig.h"
#include "core/ball/MatchEntity.h"
#include "core/ball/PitchSurface.h"

namespace tv {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kBounceSpeed = 0.25f;  // m/s downwards; slower landings roll
}

BallFlight::BallFlight(const Vec3& position, const Vec3& velocity) { restart(position, velocity); }

void BallFlight::restart(const Vec3& position, const Vec3& velocity) {
    start_ = position;
    startVelocity_ = velocity;
    compute();
}

void BallFlight::compute() {
    timesAtHeight(kRadius, roots_);
    // A start below the radius with too little lift has no such time and lands at 0.
    landingTime_ = std::isnan(roots_[1]) ? 0.f : roots_[1];
    apexHeight_ = computeApexHeight();
    positionAt(landingTime_, landingPosition_);
}

float BallFlight::computeLandingTime() const {
    std::array<float, 2> r{};
    timesAtHeight(kRadius, r);
    return std::isnan(r[1]) ? 0.f : r[1];
}

float BallFlight::computeApexHeight() const {
    // 19.62 is 2 g: rising at 9.81 m/s adds 4.905 m to the start height.
    return start_.z + startVelocity_.z * startVelocity_.z / 19.62f;
}

void BallFlight::positionAt(float t, Vec3& out) const {
    // The factor is 1 after one second and approaches 4, so a ball at 10 m/s covers 10 m in the
    // first second and at most 40 m in all.
    const float decay = (1.f - decayAfter(t)) / 0.25f;
    const float x = start_.x + startVelocity_.x * decay;
    const float y = start_.y + startVelocity_.y * decay;
    float z = start_.z + startVelocity_.z * t - kGravity * t * t / 2.f;
    if (z < kRadius) z = kRadius;
    out.set(x, y, z);
}

void BallFlight::velocityAt(float t, Vec3& out) const {
    const float decay = decayAfter(t);
    out.set(startVelocity_.x * decay, startVelocity_.y * decay, startVelocity_.z - kGravity * t);
}

void BallFlight::timesAtHeight(float h, std::array<float, 2>& out) const {
    const double g = kGravity;
    const double vz = startVelocity_.z;
    const double a = vz / g;
    const double disc = vz * vz / (g * g) - 2.0 * (static_cast<double>(h) - start_.z) / g;
    // The negated test also catches NaN. From z = 0.16 at 4.905 m/s upwards, a and root are both
    // 0.5, which gives the times 0 and 1 s.
    if (!(disc >= 0.0)) {
        out[0] = out[1] = kNaN;
        return;
    }
    const double root = std::sqrt(disc);
    out[0] = static_cast<float>(a - root);
    out[1] = static_cast<float>(a + root);
}

float BallFlight::timeToReachY(float y) const {
    // ln(1 - 0.25 (y - y0) / vy) / ln 0.75; a zero speed or an unreachable y gives NaN.
    const float arg = 1.f - 0.25f * (y - start_.y) / startVelocity_.y;
    // An arg of 0 or less means the slowing ball never gets that far. At 10 m/s, a y 10 m ahead
    // gives 0.75 and so 1 s; 40 m ahead gives 0 and so NaN.
    if (!(arg > 0.f) || !std::isfinite(arg)) return kNaN;
    return std::log(arg) / -0.287682072f;
}

void BallFlight::bounceFlight(SpinningEntity& ball, float overshoot) {
    constexpr float C = Ball::kCircumference;
    const PitchSurface surface = GameConfig::get().pitchSurface;
    const Vec3& b = bounceFactor(surface);
    const Vec3& r = rollingFactor(surface);
    const float t = landingTime_ + overshoot;
    velocityAt(t, scratchVelocity_);
    const Vec3 w = ball.angularVelocity();
    if (-scratchVelocity_.z > kBounceSpeed) {
        // Position comes first because it still needs the old startVelocity_, which the next line
        // overwrites.
        positionAt(t, start_);
        velocityAt(t, startVelocity_);
        startVelocity_.mul(b);
        // Blend the spin a third of the way towards rolling at the new ground speed.
        ball.setAngularVelocity((startVelocity_.x / C * 360.f * b.y + 2.f * w.x) / 3.f,
                                (startVelocity_.y / C * 360.f * b.x + 2.f * w.y) / 3.f, w.z);
    } else {
        positionAt(t, start_);
        velocityAt(t, startVelocity_);
        startVelocity_.mul(r);
        // Rolling: four fifths of the way to the rolling spin, without the hook.
        const float wx = (startVelocity_.x / C * 360.f * 4.f + w.x) / 5.f;
        const float wy = (startVelocity_.y / C * 360.f * 4.f + w.y) / 5.f;
        ball.setAngularVelocityQuietly(wx, wy, w.z);
    }
    compute();
}

}  // namespace tv
