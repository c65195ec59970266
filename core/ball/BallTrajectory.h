#pragma once
// Owns the ball's current closed-form flight, advances its clock, turns each landing into a
// bounce or a rolling segment, plays the bounce sound and counts launches. A rolling ball's
// flight lands at once, so every step then starts a new rolling segment and the ball slows
// down geometrically.

#include <cstdint>

#include "core/ball/BallFlight.h"
#include "core/maths/Vec3.h"

namespace tv {

class AudioSink;
class SpinningEntity;

class BallTrajectory {
public:
    BallTrajectory(SpinningEntity& ball, AudioSink& audio);

    // Handles the landing of the current flight (at most one per step): a new flight from
    // the state at landing time + overshoot; BOUNCE at vz / 10 when it leaves upwards
    // faster than 0.7 m/s.
    void bounce();
    void update(float dt);
    bool kickCountDiffers(std::int32_t count) const { return kickCount_ != count; }
    void positionAt(Vec3& out) const { flight_.positionAt(elapsed_, out); }
    // A new flight, already elapsedTime seconds old. Both vectors must be valid (no NaN):
    // std::invalid_argument otherwise, and the flight is left as it was.
    void launch(const Vec3& position, const Vec3& velocity, float elapsedTime);
    void velocityAt(Vec3& out) const { flight_.velocityAt(elapsed_, out); }

    BallFlight& flight() { return flight_; }
    const BallFlight& flight() const { return flight_; }
    float elapsed() const { return elapsed_; }
    std::int32_t kickCount() const { return kickCount_; }
    const Vec3& lastBouncePosition() const { return lastBouncePosition_; }
    const Vec3& lastImpactVelocity() const { return lastImpactVelocity_; }
    void setAudio(AudioSink& audio) { audio_ = &audio; }
    // A new match: the ball lies still at the centre spot (the launch count goes on).
    void reset();

private:
    BallFlight flight_;
    AudioSink* audio_;
    float elapsed_ = 0.f;
    Vec3 lastBouncePosition_;
    Vec3 lastImpactVelocity_;
    SpinningEntity& ball_;
    std::int32_t kickCount_ = 0;
};

}  // namespace tv
