/*
 * Turns one 64-bit seed into a repeatable stream, from which all the other draws are derived.
 * Seeding fills the four state words, nextLong advances them, and the integer, float, bool and
 * Gaussian draws consume its output. The order and number of calls therefore decide what each
 * later call returns.
 */
#include "core/maths/Random.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tv {

namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::setSeed(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s_) word = splitmix64(state);
    // A kept Gaussian from the old seed would otherwise be the first one returned after reseeding.
    haveNextNextGaussian_ = false;
    nextNextGaussian_ = 0.0;
}

std::uint64_t Random::nextLong() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::int32_t Random::nextInt(std::int32_t bound) {
    if (bound <= 0) throw std::invalid_argument("bound must be positive: " + std::to_string(bound));
    // Rejection keeps every value equally likely.
    const std::uint64_t range = static_cast<std::uint64_t>(bound);
    // The largest multiple of range that fits: for bound 10 it ends in 610, so r % 10 meets each
    // remainder equally often.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t r;
    do {
        r = nextLong();
    } while (r >= limit);
    return static_cast<std::int32_t>(r % range);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
// yields 1.
float Random::nextFloat() { return static_cast<float>(nextLong() >> 40) * 0x1.0p-24f; }

double Random::nextDouble() { return static_cast<double>(nextLong() >> 11) * 0x1.0p-53; }

bool Random::nextBool() { return (nextLong() >> 63) != 0; }

double Random::nextGaussian() {
    // Marsaglia's polar method; the second value of each pair is kept for the next call.
    if (haveNextNextGaussian_) {
        haveNextNextGaussian_ = false;
        return nextNextGaussian_;
    }
    double v1, v2, s;
    do {
        v1 = 2.0 * nextDouble() - 1.0;
        v2 = 2.0 * nextDouble() - 1.0;
        // Points outside the unit circle are redrawn, and s = 0 too, because the logarithm and the
        // division below need s > 0.
        s = v1 * v1 + v2 * v2;
    } while (s >= 1.0 || s == 0.0);
    const double multiplier = std::sqrt(-2.0 * std::log(s) / s);
    nextNextGaussian_ = v2 * multiplier;
    haveNextNextGaussian_ = true;
    return v1 * multiplier;
}

}  // namespace tv
