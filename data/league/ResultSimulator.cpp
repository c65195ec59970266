/*
 * Plays a fixture as a walk of momentum that scores at 10 or -10 and then restarts from 0. The
 * generator runs on from call to call, so with a fixed seed the results also depend on the order
 * of the calls.
 */
#include "data/league/ResultSimulator.h"

#include <algorithm>
#include <chrono>

namespace tv {

namespace {
constexpr int kMomentumForGoal = 10;
}

ResultSimulator::ResultSimulator()
    : random_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

MatchResult ResultSimulator::simulate(int matchMinutes, const Fixture& fixture) {
    const int h = std::max<int>(1, fixture.homeTeam().rating);
    const int a = std::max<int>(1, fixture.awayTeam().rating);
    MatchResult result;
    int momentum = 0;
    // Ninety minutes make 45 steps, so at most four goals can fall.
    for (int step = 0; step < matchMinutes / 2; ++step) {
        const int x = random_.nextInt(h + a - 1);
        if (x < h) {
            if (++momentum == kMomentumForGoal) {
                ++result.homeGoals;
                momentum = 0;
            }
        } else if (--momentum == -kMomentumForGoal) {
            ++result.awayGoals;
            momentum = 0;
        }
    }
    return result;
}

}  // namespace tv
