#pragma once
// A real match for the restart tests, started from fixed seeds.

#include <functional>

#include "core/GameCore.h"
#include "core/KickOffState.h"
#include "core/MatchCamera.h"
#include "core/MatchStates.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"
#include "core/PlayerBrain.h"
#include "core/RestartStates.h"
#include "core/Tactics.h"
#include "match/MatchTestSupport.h"

namespace tv::test {

// Does nothing: a taker that never walks up.
class StandingBrain : public FieldPlayerBrain {
public:
    using FieldPlayerBrain::FieldPlayerBrain;
    void onLocomotion() override {}
    void onHop() override {}
    void onSlidingTackle() override {}
    void onCorner(CornerKickState&) override {}
    void onFreeKick(FreeKickState&) override {}
    void onPenalty(PenaltyKickState&) override {}
    void onThrowIn(ThrowInState&) override {}
    void onGoalKick(GoalKickState&) override {}
};

struct RestartFixture : MatchFixture {
    // A computer match, or one where pad plays for the home side (team 0, attacking y = 0
    // in the first half).
    explicit RestartFixture(bool humanHome = false) {
        if (humanHome) startMatch({{&pad, TeamSide::HOME}}, {&pad});
        else startMatch();
    }

    GameCore& c() { return *core; }
    MatchTeam& team(int i) { return core->teams().team(i); }

    // Enters the prepared restart, as after the stoppage.
    template <typename State>
    State& enter(State& state) {
        core->setState(state);
        return state;
    }

    // Steps until pred holds, at most maxSteps; the number of steps taken, or -1.
    int stepUntil(const std::function<bool()>& pred, int maxSteps) {
        for (int i = 1; i <= maxSteps; ++i) {
            core->update(kStep);
            if (pred()) return i;
        }
        return -1;
    }
    bool playOn() const { return core->isPlayOn(); }

    // The stick setting (one of the four pushes) whose pitch direction best matches dir.
    void pushStick(float dirX, float dirY) {
        const float sticks[4][2] = {{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}};
        int best = 0;
        float bestDot = -2.f;
        for (int k = 0; k < 4; ++k) {
            Vec3 v(sticks[k][0], sticks[k][1], 0.f);
            core->camera().takeDirection(v);
            const float dot = v.x * dirX + v.y * dirY;
            if (dot > bestDot) {
                bestDot = dot;
                best = k;
            }
        }
        pad.setStick(sticks[best][0], sticks[best][1]);
    }
    // Holds the action for the given steps and releases it in the next one.
    void pressFor(PadAction a, int steps) {
        pad.hold(a, true);
        run(steps);
        pad.hold(a, false);
        run(1);
    }

    ScriptedDevice pad;
    StandingBrain standingBrain{*core};
};

}  // namespace tv::test
