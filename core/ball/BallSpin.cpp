/*
 * Gives a kicked ball a small random spin that replaces the spin it had.
 */
#include "core/ball/BallSpin.h"

#include "core/ball/Ball.h"
#include "core/maths/GameMath.h"
#include "core/ball/MatchEntity.h"

namespace tv {

void BallSpin::applyRandomSpin(const Vec3& velocity, float factor, SpinningEntity& ball) {
    constexpr float C = Ball::kCircumference;
    const float u1 = static_cast<float>(GameMath::platformDefault().nextDouble());
    const float u2 = static_cast<float>(GameMath::platformDefault().nextDouble());
    // With factor 1 and a draw of 0.5, an axis gets 2% of its rolling spin; separate draws let the
    // axes differ.
    ball.setAngularVelocity(velocity.x / C * 360.f * factor * (1.f + 2.f * u1) * 0.01f,
                            velocity.y / C * 360.f * factor * (1.f + 2.f * u2) * 0.01f, 0.f);
}

}  // namespace tv
