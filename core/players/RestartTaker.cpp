/*
 * Prepares restart kicks as pending actions on the match state. Apart from the kick-off, a handler
 * first rejects a player who is not the taker, then lets takerFrame either walk up to an action
 * already prepared or fire the automatic kick once the wait is over. Only while the pads are open
 * are the human devices read, and what they prepare replaces an automatic kick made in the same
 * step. The state's pending action is the shared memory between steps: once it is set, later calls
 * prepare nothing more. The kick-off has no fixed taker, so there the first player able to pass
 * sets it.
 */
#include "core/players/RestartTaker.h"

#include <cmath>

#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/players/HumanBrain.h"
#include "core/control/InputDevice.h"
#include "core/match/KickOffState.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/match/RestartStates.h"

namespace tv {

namespace {

constexpr float kGoalWidth = 7.32f;  // metres; a penalty is aimed up to 0.7 of it either side

float uniform() { return GameMath::random().nextFloat(); }

// The device's stick as a pitch direction (z = 0); zero when the stick is centred.
Vec3 stickDirection(GameCore& core, const InputDevice& device) {
    Vec3 d;
    if (device.isCentred()) return d;
    device.feedDirection(core.camera(), d);
    // Callers add their own lift, so any height from the camera mapping must not leak into the
    // kick's direction.
    d.z = 0.f;
    return d;
}

// What a restart offers the pad: a short pass (not at the penalty), and a charged kick.
struct PadKick {
    float cap = 1.f;          // seconds of charge that count
    bool shortPass = true;    // PASS plays to the best team-mate in the stick direction
    bool needsStick = true;   // a centred stick prepares no kick
    bool isThrow = false;
};

// The human-run side's pads, in turn; a later one overrides an earlier one in this step.
template <typename MakeKick>
void readPads(PlayerBrain& brain, RestartState& state, const PadKick& kind, MakeKick makeKick) {
    Player& taker = brain.player();
    GameCore& core = taker.core();
    for (const auto& human : taker.team().humanBrains()) {
        InputDevice& device = human->device();
        const Vec3 d = stickDirection(core, device);
        if (kind.shortPass && device.wasPressed(PadAction::PASS)) {
            if (Player* receiver = brain.bestPassTarget(d)) {
                state.setPendingAction(state.passer().prepare(taker, *receiver, kind.isThrow));
                // Skips the SHOOT check, so a release on the same pad cannot replace this pass.
                // When no receiver is found, the charge is still read below.
                continue;
            }
        }
        const float c = device.getChargeTime(PadAction::SHOOT, kind.cap);
        // NaN from the device means there is no charge to play in this step.
        if (std::isnan(c) || (kind.needsStick && d.isZeroXY())) continue;
        // Capping keeps the kick formulas in range: a corner held for 3 s counts as 1 s and leaves
        // at 5 + 29 = 34 m/s, not 92.
        makeKick(std::fmin(c, kind.cap), d, device);
    }
}

// Common to every taker: walk up to a prepared kick, or make the computer kick once the
// side has waited long enough. Returns whether the pads may still be read.
template <typename ComputerKick>
bool takerFrame(PlayerBrain& brain, RestartState& state, bool walksUp, float humanWait,
                ComputerKick computerKick) {
    Player& taker = brain.player();
    // A prepared action closes the pads for good, so nobody can change the kick while the taker is
    // walking up.
    if (!state.hasNoPendingAction()) {
        if (walksUp) brain.approach();
        return false;
    }
    const bool computer = RestartTaker::isComputerRun(taker);
    if (taker.core().timeInState() > (computer ? RestartTaker::kComputerWait : humanWait)) computerKick();
    // On a human-run side this stays true even when the automatic kick was just made, so a pad
    // used in this very step still wins.
    return !computer;
}

}  // namespace

// Asks about the team, not the brain now on the taker, so a human side's taker run by the computer
// brain still gets the longer wait.
bool RestartTaker::isComputerRun(const Player& taker) {
    // Only a side with human logics can have its taker held by one.
    return !taker.team().needsHumanPlayer();
}

bool RestartTaker::onCorner(PlayerBrain& brain, CornerKickState& state) {
    Player& taker = brain.player();
    if (state.taker() != &taker) return false;
    GameCore& core = taker.core();
    const bool padsOpen = takerFrame(brain, state, true, kHumanWait, [&] {
        // Into the goal area: 1 to 13 m out from the attacked goal line, at x = 34.
        const float goalY = state.attackedGoalCentre().y;
        const float out = 1.f + 12.f * uniform();
        const Vec3& ball = core.ballPosition();
        // The low branch uses out directly as y, which puts that goal line at y = 0. For a goal at
        // y = 105 and a draw of 0.5, out is 7 and the target is y = 98.
        Vec3 v(34.f - ball.x, (goalY < 52.5f ? out : goalY - out) - ball.y, 0.f);
        v.setLength(20.f + 3.f * uniform());
        // Lift is added after the length is set, so the ball keeps its full 20 to 23 m/s along the
        // ground.
        v.z = 6.f + 2.f * uniform();
        PlayerBrain::perturbKick(v, 1.f, 1.f, 1.f);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr));
    });
    if (!padsOpen) return true;
    PadKick kind;
    kind.cap = 1.f;
    readPads(brain, state, kind, [&](float charge, const Vec3& d, InputDevice&) {
        Vec3 v(d.x, d.y, 0.f);
        // Normalising before the lift goes in gives the same climb however far the stick is
        // pushed. The length then covers all three axes: half a second of charge gives 19.5 m/s,
        // about 17.4 along the ground and 8.7 upwards.
        v.normalizeXY();
        v.z = 0.5f;
        v.setLength(5.f + 29.f * charge);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr));
    });
    return true;
}

bool RestartTaker::onFreeKick(PlayerBrain& brain, FreeKickState& state) {
    Player& taker = brain.player();
    if (state.taker() != &taker) return false;
    const bool padsOpen = takerFrame(brain, state, true, kHumanWait, [&] {
        const Vec3& goal = state.attackedGoalCentre();
        Vec3 v(goal.x - state.spot().x, goal.y - state.spot().y, 0.f);
        const float d0 = v.lenXY();
        // Speed and lift both grow with the distance to goal. From 21 m the kick gets 20 + 2 = 22
        // m/s along the ground and 6 + 0.6 = 6.6 m/s upwards.
        v.setLengthXY(20.f + 10.f * d0 / 105.f);
        v.z = 6.f + 3.f * d0 / 105.f;
        PlayerBrain::perturbKick(v, 7.f, 2.f, 4.f);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr));
    });
    if (!padsOpen) return true;
    PadKick kind;
    kind.cap = 2.f;
    readPads(brain, state, kind, [&](float charge, const Vec3& d, InputDevice& device) {
        Vec3 v(d.x, d.y, 0.f);
        v.setLengthXY(25.f);
        // Charge changes only the lift, from 5 m/s to 9 after one second and 13 after two. The
        // divisor must match kind.cap.
        v.z = 5.f + 8.f * charge / 2.f;
        // Unlike the other pad kicks, this one hands the device on to the kicker.
        state.setPendingAction(state.kicker().prepare(v, taker, &device));
    });
    return true;
}

bool RestartTaker::onPenalty(PlayerBrain& brain, PenaltyKickState& state) {
    Player& taker = brain.player();
    if (state.taker() != &taker) return false;
    const float dir = static_cast<float>(direction(taker.team().goalEnd()));
    const bool padsOpen = takerFrame(brain, state, true, kHumanPenaltyWait, [&] {
        // The aim is a sideways offset over 11 m forward, and dir turns it towards the attacked
        // goal. Scaling to 18 m/s comes before the lift, which therefore adds 2.16 to 7.2 m/s on
        // top.
        Vec3 v(0.7f * GameMath::truncatedGaussian(1.f) * kGoalWidth, 11.f * dir, 0.f);
        v.setLength(18.f);
        v.z = 0.72f * (3.f + 7.f * uniform());
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr));
    });
    if (!padsOpen) return true;
    PadKick kind;
    kind.cap = 2.f;
    kind.shortPass = false;
    kind.needsStick = false;  // a centred stick shoots straight
    readPads(brain, state, kind, [&](float charge, const Vec3& d, InputDevice&) {
        // Only the sideways part of the stick counts. Full right gives 0.7 x 7.32 = 5.12 m across
        // for 11 m forward, and pushing up or down changes nothing.
        Vec3 v(0.7f * GameMath::clamp(d.x, -1.f, 1.f) * kGoalWidth, 11.f * dir, 0.f);
        v.setLength(18.f);
        v.z = 0.72f * (3.f + 7.f * charge / 2.f);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr));
    });
    return true;
}

bool RestartTaker::onThrowIn(PlayerBrain& brain, ThrowInState& state) {
    Player& taker = brain.player();
    if (state.taker() != &taker) return false;
    GameCore& core = taker.core();
    // The false means the taker does not walk up here once the throw is prepared.
    const bool padsOpen = takerFrame(brain, state, false, kHumanWait, [&] {
        Player* candidate = core.ai().passCandidate(taker.team());
        // Without a usable team-mate the throw goes towards the attacked goal instead, so the wait
        // still ends with an action.
        if (candidate != nullptr && candidate != &taker && !candidate->isSentOff()) {
            state.setPendingAction(state.passer().prepare(taker, *candidate, true));
            return;
        }
        Vec3 v = state.attackedGoalCentre();
        v.sub(core.ballPosition());
        v.setLength(10.f + 3.f * uniform());
        PlayerBrain::perturbKick(v, 1.f, 1.f, 1.f);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr, true));
    });
    if (!padsOpen) return true;
    PadKick kind;
    kind.cap = 1.f;
    kind.isThrow = true;
    readPads(brain, state, kind, [&](float charge, const Vec3& d, InputDevice&) {
        Vec3 v(d.x, d.y, 0.f);
        // The throw starts flat, at 9 m/s without charge and 16.2 at full charge.
        v.setLengthXY((15.f + 12.f * charge) * 0.6f);
        state.setPendingAction(state.kicker().prepare(v, taker, nullptr, true));
    });
    return true;
}

bool RestartTaker::onGoalKick(PlayerBrain& brain, GoalKickState& state) {
    Player& keeper = brain.player();
    if (state.taker() != &keeper) return false;
    GameCore& core = keeper.core();
    const float dir = static_cast<float>(direction(keeper.team().goalEnd()));
    const bool padsOpen = takerFrame(brain, state, true, kHumanWait, [&] {
        // The length covers the lift too, so the climb stays at 0.7 up for 1 forward at every
        // speed from 15 to 27 m/s.
        Vec3 v(0.f, dir, 0.7f);
        v.setLength(15.f + 12.f * uniform());
        PlayerBrain::perturbKick(v, 4.f, 1.f, 1.f);
        state.setPendingAction(state.kicker().prepare(v, keeper, nullptr));
    });
    if (!padsOpen) return true;
    // Has its own loop because a centred stick is allowed, PASS is not read and the direction is
    // corrected first. As in readPads, the last pad with a charge wins.
    for (const auto& human : keeper.team().humanBrains()) {
        InputDevice& device = human->device();
        const float c = device.getChargeTime(PadAction::SHOOT, 1.f);
        if (std::isnan(c)) continue;
        Vec3 v = stickDirection(core, device);
        // A centred stick kicks forward with a random sideways drift of up to 0.2 for each 1
        // forward.
        if (v.isZeroXY()) v.set(0.2f - 0.4f * uniform(), dir, 0.f);
        if (v.y * dir < 0.f) v.y = -v.y;  // never back towards the own goal
        v.z = 0.f;
        // Must come before the lift is set, or the climb would depend on the stick. Half a second
        // of charge gives 21 m/s in all, about 12 of it upwards.
        v.normalizeXY();
        v.z = 0.7f;
        v.setLength(15.f + 12.f * std::fmin(c, 1.f));
        state.setPendingAction(state.kicker().prepare(v, keeper, nullptr));
    }
    return true;
}

bool RestartTaker::onKickOff(PlayerBrain& brain, KickOffState& state) {
    Player& p = brain.player();
    MatchTeam& team = p.team();
    // The pending-action test lets just one player of the side prepare the kick-off. False hands
    // the player back to the brain.
    if (state.kickingTeam() != &team || p.isSentOff() || !state.whistled() || !state.hasNoPendingAction()) {
        return false;
    }
    GameCore& core = p.core();
    const bool computer = isComputerRun(p);
    if (core.timeInState() > (computer ? kComputerKickOffWait : kHumanKickOffWait)) {
        Player* receiver = team.nearestOutfieldToBall();
        // The receiver is the outfield player nearest the ball, so that player fails this test and
        // another one of the side makes the pass.
        if (receiver != nullptr && receiver != &p && !receiver->isSentOff()) {
            state.setPendingAction(state.passer().prepare(p, *receiver, false));
            return true;
        }
    }
    if (computer) return false;
    for (const auto& human : team.humanBrains()) {
        InputDevice& device = human->device();
        if (!device.wasPressed(PadAction::PASS)) continue;
        if (Player* receiver = brain.bestPassTarget(stickDirection(core, device))) {
            state.setPendingAction(state.passer().prepare(p, *receiver, false));
            // The first pad that finds a receiver decides, whereas in readPads a later pad
            // overrides.
            return true;
        }
    }
    return false;
}

}  // namespace tv
