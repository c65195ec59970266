// Whole matches with one side on a scripted pad and the other on the computer: a minute of
// match time without NaN or a crash, the same every time for the same seeds and input.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "PlayersTestSupport.h"
#include "core/ball/Ball.h"
#include "core/tactics/MatchAI.h"

namespace tv::players_test {
namespace {

// What one match leaves for comparison. The counters show that the pad really took part, and the
// hash condenses the final state into one number.
struct MatchOutcome {
    std::uint64_t hash = 1469598103934665603ull;
    int steps = 0;
    int heldSteps = 0;  // steps in which the pad held a player
    int kicks = 0;
    int passes = 0;
    bool nan = false;
    float matchTime = 0.f;
};

// Folds the bit pattern of a float into the hash, lowest byte first. Working on bits makes the
// smallest rounding difference count, and the result depends on the order of the calls.
void mix(std::uint64_t& h, float f) {
    const auto v = std::bit_cast<std::uint32_t>(f);
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xffu;
        // The product wraps modulo 2^64, which is well defined for unsigned integers.
        h *= 1099511628211ull;
    }
}

// Infinities fail this test too, so the nan flag of the outcome stands for any value that is not
// finite.
bool valid(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The pad steers its player at the ball and presses the buttons in a fixed rhythm.
MatchOutcome playScriptedMatch(GameCore::Seeds seeds) {
    Fixture f(seeds);
    // Overrides the 600 s set by the Fixture constructor, and must precede the start. Two halves
    // of 30 s give the minute of match time.
    GameConfig::get().halfLengthSeconds = 30;
    ScriptedDevice pad{0};
    f.start({&pad});
    MatchOutcome out;
    // Fetched only after the start, because a start replaces the human brains of the match before
    // it.
    HumanBrain& brain = *f.core->teams().team(0).humanBrains()[0];
    // The cap of 9000 steps, 150 s, ends the loop even if the match never stops running.
    while (f.core->isRunning() && out.steps < 60 * 150) {
        const int s = out.steps;
        Player* held = nullptr;
        for (Player* p : f.core->teams().team(0).outfield()) {
            if (p->brain == &brain) held = p;
        }
        // Chases the ball for 200 of every 240 steps. The zero check keeps a player standing on
        // the ball from normalising a vector without length.
        if (held != nullptr && s % 240 < 200 && !held->toBall.isZeroXY()) {
            Vec3 d = held->toBall;
            d.normalizeXY();
            pad.setStick(d.x, d.y);
        } else {
            // Steps 200 to 219 of each cycle push towards y = 0, the goal the home side attacks,
            // and the last 20 leave the stick centred. Without a held player the push also fills
            // the first 200.
            pad.setStick(0.f, s % 240 < 220 ? -1.f : 0.f);
        }
        // The rhythms have different periods, so the buttons meet the stick phases and each other
        // in changing combinations.
        pad.hold(PadAction::PASS, s % 120 >= 100 && s % 120 < 106);
        pad.hold(PadAction::SHOOT, s % 180 >= 150 && s % 180 < 170);
        pad.hold(PadAction::CHIP_OR_SLIDING_TACKLE, s % 300 == 77);
        pad.hold(PadAction::SWITCH_PLAYER, s % 420 == 5);
        f.core->update(kStep);
        ++out.steps;
        out.heldSteps += held != nullptr ? 1 : 0;
        if (!valid(f.core->ballPosition()) || !valid(f.core->ball().getVelocity())) out.nan = true;
        for (int i = 0; i < f.core->contact().playerCount(); ++i) {
            const Player& p = f.core->contact().playerAt(i);
            if (!valid(p.getPosition()) || !valid(p.getVelocity())) out.nan = true;
        }
        // Stopping at once makes out.steps the number of the first bad step, which the failure
        // message prints.
        if (out.nan) break;
    }
    out.kicks = f.audio.count(SoundId::SHOOT);
    out.passes = f.audio.count(SoundId::PASS);
    out.matchTime = f.core->matchTime();
    mix(out.hash, f.core->ballPosition().x);
    mix(out.hash, f.core->ballPosition().y);
    mix(out.hash, f.core->matchTime());
    for (int i = 0; i < f.core->contact().playerCount(); ++i) {
        const Player& p = f.core->contact().playerAt(i);
        mix(out.hash, p.getPosition().x);
        mix(out.hash, p.getPosition().y);
        mix(out.hash, p.getVelocity().x);
    }
    return out;
}

TEST(ScriptedMatch, AHumanSideAgainstTheComputerPlaysAMinuteWithoutNaN) {
    const MatchOutcome m = playScriptedMatch({777u, 888u});
    EXPECT_FALSE(m.nan) << "after step " << m.steps;
    EXPECT_GE(m.matchTime, 60.f);
    EXPECT_GT(m.heldSteps, m.steps / 2);
    EXPECT_GT(m.kicks + m.passes, 3);
}

TEST(ScriptedMatch, SameSeedsAndInputGiveTheSameMatch) {
    // Each call builds its own Fixture, which resets the config and both squads, so the second
    // match inherits nothing from the first.
    const MatchOutcome a = playScriptedMatch({31u, 41u});
    const MatchOutcome b = playScriptedMatch({31u, 41u});
    EXPECT_EQ(a.steps, b.steps);
    // Equality is exact on purpose: a single differing bit in a hashed position, velocity or time
    // fails the test.
    EXPECT_EQ(a.hash, b.hash);
}

}  // namespace
}  // namespace tv::players_test
