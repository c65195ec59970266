#pragma once
// A started computer-only match with play on, and helpers to stage a foul: where the two
// players stand, how the fouler runs and where the ball lies.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "match/MatchTestSupport.h"
#include "core/maths/GameMath.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/maths/Random.h"

namespace tv::test {

inline std::function<bool(float)> below(float x) {
    return [x](float r) { return r < x; };
}
inline std::function<bool(float)> above(float x) {
    return [x](float r) { return r > x; };
}
inline std::function<bool(float)> anyDraw() {
    return [](float) { return true; };
}

struct RefereeFixture : MatchFixture {
    // humanHome: the pad plays for the home side; otherwise a computer-only match in which
    // the pad may still pause or skip.
    explicit RefereeFixture(bool humanHome = false) {
        if (humanHome) startMatch({{&pad, TeamSide::HOME}}, {&pad});
        else startMatch({}, {&pad});
        core->resumePlay();
    }

    MatchTeam& home() { return core->teams().team(0); }  // attacks y = 0 in the first half
    MatchTeam& away() { return core->teams().team(1); }  // attacks y = 105

    // The fouled player stands at `at`; the fouler 1 m away in direction `from` (x-y),
    // running with `velocity`; the ball lies still at `ball`.
    void stage(Player& fouler, Player& fouled, const Vec3& at, Vec3 from, const Vec3& velocity, const Vec3& ball) {
        fouled.getPosition().set(at.x, at.y, 0.f);
        fouled.getVelocity().setZero();
        from.z = 0.f;
        from.setLengthXY(1.f);
        fouler.getPosition().set(at.x + from.x, at.y + from.y, 0.f);
        fouler.getVelocity().setFrom(velocity);
        core->launchBall(ball, Vec3());
    }
    // A fouler running straight in from `from` at 6 m/s.
    void stageStraightIn(Player& fouler, Player& fouled, const Vec3& at, const Vec3& from, const Vec3& ball) {
        Vec3 v = from;
        v.z = 0.f;
        v.setLengthXY(-6.f);
        stage(fouler, fouled, at, from, v, ball);
    }
    // A fouler running away from `from` with the ball at the fouled player's feet: no card.
    void stageHarmless(Player& fouler, Player& fouled, const Vec3& at, const Vec3& from) {
        Vec3 v = from;
        v.z = 0.f;
        v.setLengthXY(6.f);
        Vec3 spotBall = from;
        spotBall.setLengthXY(0.5f);
        spotBall.addXY(at);
        spotBall.z = 0.f;
        stage(fouler, fouled, at, from, v, spotBall);
    }

    // Burns draws of the shared generator until its next draws satisfy `wanted` in order,
    // so that the referee's next draws do.
    static void arrangeDraws(const std::vector<std::function<bool(float)>>& wanted) {
        for (int i = 0; i < 10000; ++i) {
            Random probe = GameMath::random();
            bool all = true;
            for (const auto& w : wanted) all = all && w(probe.nextFloat());
            if (all) return;
            GameMath::random().nextFloat();
        }
        FAIL() << "no such run of draws in 10000";
    }
    // The n-th next draw of the shared generator (0 = the next), without drawing it.
    static float peekDraw(int n) {
        Random probe = GameMath::random();
        float r = 0.f;
        for (int i = 0; i <= n; ++i) r = probe.nextFloat();
        return r;
    }

    // Keeps everybody from touching the ball for a while.
    void freezePlayers() { core->lockPlayers(1000.f, PlayerLock::FULL, true); }
    // Steps until the state is `id`; the number of steps, or -1 after `limit`.
    int stepsUntil(MatchStateId id, int limit = 3000) {
        for (int i = 1; i <= limit; ++i) {
            core->update(kStep);
            if (core->isState(id)) return i;
        }
        return -1;
    }

    ScriptedDevice pad;
};

}  // namespace tv::test
