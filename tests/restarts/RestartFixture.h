#pragma once
// A real match for the restart tests, started from fixed seeds.

#include <functional>

#include "core/match/GameCore.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/match/RestartStates.h"
#include "core/tactics/Tactics.h"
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

    bool playOn() const { return core->isPlayOn(); }

    void pushStick(float dirX, float dirY) { pushStickToward(*core, pad, dirX, dirY); }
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
