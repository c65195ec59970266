/*
 * Runs the clock of the current flight and swaps in the next flight on landing; elapsed_ counts
 * from the start of flight_, so the two must change together.
 */
#include "core/ball/BallTrajectory.h"

#include <stdexcept>

#include "core/support/AudioSink.h"
#include "core/support/GameConfig.h"
#include "core/ball/MatchEntity.h"

namespace tv {

BallTrajectory::BallTrajectory(SpinningEntity& ball, AudioSink& audio) : audio_(&audio), ball_(ball) {}

void BallTrajectory::reset() {
    Vec3 spot = GameConfig::pitchCentre;
    spot.z = BallFlight::kRadius;
    flight_.restart(spot, Vec3::ZERO);
    elapsed_ = 0.f;
    lastBouncePosition_.setZero();
    lastImpactVelocity_.setZero();
}

void BallTrajectory::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= flight_.getLandingTime()) {
        lastBouncePosition_ = flight_.getLandingPosition();
        // Read before bounce, which replaces the flight this velocity comes from.
        flight_.velocityAt(elapsed_, lastImpactVelocity_);
        bounce();
    }
}

void BallTrajectory::bounce() {
    const float overshoot = elapsed_ - flight_.getLandingTime();
    elapsed_ = overshoot;
    flight_.bounceFlight(ball_, overshoot);
    // The new flight already starts at the state after the overshoot, so keeping that time on the
    // clock would count it twice.
    elapsed_ = 0.f;
    const float vz = flight_.startVelocity().z;
    if (vz > 0.7f) audio_->play(SoundId::BOUNCE, vz / 10.f);
}

void BallTrajectory::launch(const Vec3& position, const Vec3& velocity, float elapsedTime) {
    if (!position.isValid() || !velocity.isValid()) throw std::invalid_argument("ball launch needs valid vectors.");
    flight_.restart(position, velocity);
    elapsed_ = elapsedTime;
    ++kickCount_;
}

}  // namespace tv
