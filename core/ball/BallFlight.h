#pragma once
// The ball's motion between two ground contacts in closed form, so that it can be
// evaluated at any flight time without stepping. With (x0, y0, z0) = start, (vx, vy, vz) =
// start velocity and g = 9.81:
//   x(t) = x0 + vx (1 - 0.75^t) / 0.25   (likewise y; horizontal speed falls to 3/4 per s)
//   z(t) = z0 + vz t - g t^2 / 2, never below the ball radius 0.16
//   v(t) = (vx 0.75^t, vy 0.75^t, vz - g t)
// The position divides by 0.25, not by -ln 0.75, so position and velocity are not exact
// integrals of each other; every predictor of the game uses this same pair.

#include <array>

#include "core/maths/CachedPow.h"
#include "core/maths/Vec3.h"

namespace tv {

class SpinningEntity;

class BallFlight {
public:
    static constexpr float kGravity = 9.81f;   // m/s^2
    static constexpr float kRadius = 0.16f;    // metres
    static constexpr float kHorizontalDecay = 0.75f;  // per second

    BallFlight() { compute(); }
    BallFlight(const Vec3& position, const Vec3& velocity);

    float getLandingTime() const { return landingTime_; }
    const Vec3& getLandingPosition() const { return landingPosition_; }
    // Flight time at which y reaches the given value; NaN when it never does.
    float timeToReachY(float y) const;
    void positionAt(float t, Vec3& out) const;
    // The two flight times (earlier first) at which the centre is at height h; NaN when the
    // flight never reaches h.
    void timesAtHeight(float h, std::array<float, 2>& out) const;
    // Turns the landing into the next flight on the current pitch surface: a bounce when the
    // ball comes down faster than 0.25 m/s, else a rolling segment; pulls the ball's spin
    // towards rolling.
    void bounceFlight(SpinningEntity& ball, float overshoot);
    void restart(const Vec3& position, const Vec3& velocity);
    float getApexHeight() const { return apexHeight_; }
    void velocityAt(float t, Vec3& out) const;
    void landingPositionInto(Vec3& out) const { positionAt(landingTime_, out); }
    float computeLandingTime() const;
    float computeApexHeight() const;

    const Vec3& start() const { return start_; }
    const Vec3& startVelocity() const { return startVelocity_; }

private:
    void compute();
    // 0.75^t. A step asks for the same flight time several times over (the ball's position
    // and velocity, each goal frame), so the last power is kept. A rolling ball asks at time
    // 0, where any power is exactly 1.
    float decayAfter(float t) const { return t == 0.f ? 1.f : decay_(kHorizontalDecay, t); }

    Vec3 start_;
    Vec3 startVelocity_;
    float landingTime_ = 0.f;
    float apexHeight_ = 0.f;
    Vec3 landingPosition_;
    Vec3 scratchVelocity_;
    std::array<float, 2> roots_{};
    mutable CachedPow decay_;
};

}  // namespace tv
