#pragma once
// A ring of 64 scratch vectors for short-lived intermediates in per-step physics and AI code,
// so that no step allocates. A vector from the pool stays valid only until 64 further pool
// calls have been made anywhere. Match thread only.

#include <array>
#include <cstdint>

#include "core/maths/Vec3.h"

namespace tv {

class Vec3Pool {
public:
    static constexpr std::uint32_t kSize = 64;

    static Vec3& get();                                // set to (0, 0, 0)
    static Vec3& getXYZ(float x, float y, float z);    // set to (x, y, z)
    static Vec3& getCopy(const Vec3& v);               // set to a copy of v

private:
    static Vec3& next();
    static std::array<Vec3, kSize> vectors_;
    static std::uint32_t counter_;
};

}  // namespace tv
