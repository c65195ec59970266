/*
 * Condenses a running match into one number, so that two runs can be compared for exact equality,
 * and checks its main quantities for NaN. Both functions walk the ball, the contact's players and
 * the clocks; the hash adds the state id and the statistics.
 */
#include "MatchTestSupport.h"

#include <bit>
#include <cstring>

#include "core/ball/Ball.h"
#include "core/players/BallPlayerContact.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"

namespace tv::test {

namespace {

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    // Hashes the bit pattern, not the value, so the smallest numeric drift changes the result, and
    // 0.0 and -0.0 count as different.
    void add(float f) { add(std::bit_cast<std::uint32_t>(f)); }
    void add(const Vec3& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
};

}  // namespace

// The order of the add() calls is part of the result: moving or inserting one changes every hash,
// including any stored for comparison.
std::uint64_t stateHash(GameCore& core) {
    Hasher h;
    h.add(core.ballPosition());
    h.add(core.ball().getVelocity());
    for (int i = 0; i < core.contact().playerCount(); ++i) {
        Player& p = core.contact().playerAt(i);
        h.add(p.getPosition());
        h.add(p.getVelocity());
    }
    h.add(core.matchTime());
    h.add(core.realTime());
    h.add(core.clock().totalClock());
    h.add(static_cast<std::uint32_t>(core.state().id()));
    for (int t = 0; t < 2; ++t) {
        // Covers the statistics with ordinals 0 to 7; a kind beyond that would not affect the
        // hash.
        for (int k = 0; k < 8; ++k) h.add(static_cast<std::uint32_t>(core.stats().get(t).get(static_cast<StatKind>(k))));
    }
    return h.h;
}

bool anyNaN(GameCore& core) {
    auto bad = [](const Vec3& v) { return !v.isValid(); };
    if (bad(core.ballPosition()) || bad(core.ball().getVelocity())) return true;
    for (int i = 0; i < core.contact().playerCount(); ++i) {
        Player& p = core.contact().playerAt(i);
        if (bad(p.getPosition()) || bad(p.getVelocity())) return true;
    }
    return std::isnan(core.matchTime()) || std::isnan(core.realTime()) || std::isnan(core.clock().totalClock());
}

}  // namespace tv::test
