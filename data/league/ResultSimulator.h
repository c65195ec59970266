#pragma once
// Computes the results of the fixtures the user does not play: a random walk of momentum,
// one step per minute of a half, the home side pushing with chance h / (h + a - 1) for
// ratings h and a. Ten steps one way make a goal, so halves shorter than ten minutes
// always end 0:0.

#include <cstdint>

#include "core/maths/Random.h"
#include "data/league/Fixture.h"

namespace tv {

class ResultSimulator {
public:
    // Seeded from the clock.
    ResultSimulator();
    // One generator for the league's life; a fixed seed makes the results reproducible.
    explicit ResultSimulator(std::uint64_t seed) : random_(seed) {}

    // matchMinutes: both halves together. Ratings below 1 count as 1.
    MatchResult simulate(int matchMinutes, const Fixture& fixture);

private:
    Random random_;
};

}  // namespace tv
