#pragma once
// Static maths helpers shared by the match engine, the presentation and the settings.
//
// Two generators, both seedable so that a match can be replayed from its seeds; unless
// seed() is called first, each is seeded from the clock on first use:
// - random(): the shared generator. The restart states, the player brains, the settings
//   (random pitch surface), the league settings and truncatedGaussian draw from it.
// - platformDefault(): the "platform default" generator. randomRange draws its uniform
//   value from it, as do the ball's random spin, the crossbar fix-up and the celebration
//   effect (they call platformDefault().nextDouble()).
// Match thread only: neither generator is synchronised.

#include <cstdint>

#include "core/maths/Random.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameMath {
public:
    static Random& random();
    static Random& platformDefault();
    // Reseeds both generators (for a reproducible match or a test).
    static void seed(std::uint64_t shared, std::uint64_t platformDefaultSeed);

    // min + u * (max - min), u uniform in [0, 1) from platformDefault(). max below min is
    // allowed.
    static float randomRange(float min, float max);
    // value < min gives min, value > max gives max, otherwise value (NaN stays NaN).
    static float clamp(float value, float min, float max);
    // min <= value <= max; false when any is NaN.
    static bool inRange(float value, float min, float max);
    // Time to cover the dominant x-y axis distance at speed: max(dx, dy) / |speed|.
    static float timeAtSpeed(const Vec3& from, const Vec3& to, float speed);
    // dy < dx: dx / |velocity.x|, otherwise (ties too) dy / |velocity.y|. No zero guard.
    static float timeAlongDominantAxis(const Vec3& from, const Vec3& to, const Vec3& velocity);
    // Time (s) after which a chaser running straight at chaserSpeed meets the target moving
    // uniformly, in x-y; NaN when it never can (out untouched). On success out's x-y becomes
    // the meeting point (out's z is scaled by the time, so pass z = 0). A chaser exactly as
    // fast as the target is solved as the linear equation it then is.
    static float interceptTime(Vec3& out, const Vec3& targetPosition, const Vec3& targetVelocity,
                               const Vec3& chaserPosition, float chaserSpeed);
    // Standard normal from random(), redrawn until |g| <= limit. limit must be positive.
    static float truncatedGaussian(float limit);
};

}  // namespace tv
