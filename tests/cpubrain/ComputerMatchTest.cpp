// Computer against computer: a few minutes of play from fixed seeds produce passes by both
// sides, shots on goal and goals by both sides, never a NaN; the same seeds give the same
// match.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdint>

#include "core/match/MatchStats.h"
#include "CpuBrainFixture.h"

namespace tv::test {

namespace {

struct Tally {
    std::array<int, 2> passes{};
    std::array<int, 2> shotsOnGoal{};
    std::array<int, 2> goals{};
    int steps = 0;
};

// Plays minutes of match time (both halves) with the table, counting the passes as they
// leave (a new pass target appears).
Tally play(GameCore::Seeds seeds, int minutes) {
    CpuBrainFixture f(seeds);
    GameConfig::get().halfLengthSeconds = minutes * 30;
    f.core->startMatch(f.assignment, {});
    Tally tally;
    const Player* target = nullptr;
    const int limit = 60 * 60 * (2 * minutes + 4);  // room for the restarts and breaks
    for (; tally.steps < limit && f.core->isRunning(); ++tally.steps) {
        f.core->update(kStep);
        EXPECT_FALSE(anyNaN(*f.core)) << "step " << tally.steps;
        if (anyNaN(*f.core)) break;
        const Player* now = f.ai().passTarget();
        if (now != nullptr && now != target) ++tally.passes[static_cast<std::size_t>(now->team().index())];
        target = now;
    }
    EXPECT_FALSE(f.core->isRunning()) << "the match ends";
    for (int t = 0; t < 2; ++t) {
        tally.shotsOnGoal[static_cast<std::size_t>(t)] = f.core->stats().get(t).get(StatKind::SHOTS_ON_GOAL);
        tally.goals[static_cast<std::size_t>(t)] = f.core->stats().get(t).get(StatKind::GOALS);
    }
    return tally;
}

}  // namespace

TEST(CpuMatch, AFewMinutesAcrossSeedsBringPassesShotsAndGoalsForBothSides) {
    const GameCore::Seeds seeds[] = {{11u, 12u}, {2027u, 7u}, {31337u, 4u}, {8u, 80u}, {515u, 3u}, {90210u, 1u}};
    Tally all;
    for (const GameCore::Seeds& s : seeds) {
        const Tally t = play(s, 6);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_GT(t.passes[i], 5) << "seed " << s.shared << ", team " << i;
            all.passes[i] += t.passes[i];
            all.shotsOnGoal[i] += t.shotsOnGoal[i];
            all.goals[i] += t.goals[i];
        }
        EXPECT_GE(t.shotsOnGoal[0] + t.shotsOnGoal[1], t.goals[0] + t.goals[1]) << "seed " << s.shared;
        std::printf("seed %llu: passes %d/%d, shots on goal %d/%d, goals %d/%d, steps %d\n",
                    static_cast<unsigned long long>(s.shared), t.passes[0], t.passes[1], t.shotsOnGoal[0],
                    t.shotsOnGoal[1], t.goals[0], t.goals[1], t.steps);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(all.goals[i], 0) << "team " << i << " scores";
        EXPECT_GT(all.shotsOnGoal[i], all.goals[i]) << "team " << i << " also misses";
    }
}

TEST(CpuMatch, TheSameSeedsGiveTheSameMatch) {
    std::uint64_t hashes[2] = {};
    for (std::uint64_t& h : hashes) {
        CpuBrainFixture f({424242u, 99u});
        GameConfig::get().halfLengthSeconds = 30;
        f.core->startMatch(f.assignment, {});
        for (int i = 0; i < 60 * 45; ++i) f.core->update(kStep);
        h = stateHash(*f.core);
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace tv::test
