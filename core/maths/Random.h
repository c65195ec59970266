#pragma once
// A small, fast, seedable pseudo-random generator (xoshiro256**, seeded through splitmix64).
// The same seed gives the same sequence on every platform and build. Not thread-safe: each
// generator belongs to one thread.

#include <cstdint>

namespace tv {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { setSeed(seed); }

    void setSeed(std::uint64_t seed);

    std::uint64_t nextLong();             // 64 uniform bits
    std::int32_t nextInt(std::int32_t bound);  // uniform in [0, bound); bound must be > 0
    float nextFloat();                    // uniform in [0, 1)
    double nextDouble();                  // uniform in [0, 1)
    bool nextBool();
    double nextGaussian();                // standard normal (mean 0, deviation 1)

private:
    std::uint64_t s_[4] = {};
    double nextNextGaussian_ = 0.0;
    bool haveNextNextGaussian_ = false;
};

}  // namespace tv
