#pragma once
// The random spin a kicked ball gets: one to three hundredths of the rolling spin of the
// kick's velocity, times a factor (draws from the platform default generator).

#include "core/maths/Vec3.h"

namespace tv {

class SpinningEntity;

struct BallSpin {
    static void applyRandomSpin(const Vec3& velocity, float factor, SpinningEntity& ball);
};

}  // namespace tv
