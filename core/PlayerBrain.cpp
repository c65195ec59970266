/*
 * Implements the movement, ball contact and restart behaviour that brains share. Control enters
 * through step, goes to the match state's accept and comes back to the handler for that state; in
 * open play it takes a second hop through the player's action state. Handlers steer by writing the
 * player's velocity, and play the ball directly or leave a prepared action with the restart state.
 * The brain keeps only a pointer to its current player, so it must be pointed at a player before
 * each use.
 */
#include "core/PlayerBrain.h"

#include <cmath>
#include <stdexcept>

#include "core/AudioSink.h"
#include "core/Ball.h"
#include "core/BallCollisions.h"
#include "core/CardState.h"
#include "core/GameCore.h"
#include "core/GoalFrame.h"
#include "core/KickOffState.h"
#include "core/MatchAI.h"
#include "core/MatchState.h"
#include "core/MatchTeam.h"
#include "core/PeriodEndState.h"
#include "core/Player.h"
#include "core/PlayerState.h"
#include "core/RestartStates.h"
#include "core/Tactics.h"

namespace tv {

void PlayerBrain::step(Player& player, PlayerBrain& brain) {
    // Must come before accept: the handlers read player(), and a shared brain would otherwise
    // still work on the previous player.
    brain.pointAt(player);
    player.core().state().accept(brain);
}

Player& PlayerBrain::player() const {
    if (player_ == nullptr) throw std::logic_error("brain used before it was pointed at a player.");
    return *player_;
}

void PlayerBrain::runTo(const Vec3& point, float speed) {
    Player& p = player();
    Vec3 v(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    const float d = v.lenXY();
    v.setLengthXY(speed);
    // Velocity shrinks with the remaining distance: at speed 6 and 0.5 m to go it becomes 3. Below
    // 1 cm it is zeroed, which stops jitter around the target and covers a distance of zero, where
    // there is no direction.
    if (d < 1.f) v.scaleXY(d);
    if (d < 0.01f) v.setZero();
    p.getVelocity() = v;
}

void PlayerBrain::runTowards(const Vec3& point, float speed) {
    Player& p = player();
    Vec3 v(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    v.setLengthXY(speed);
    p.getVelocity() = v;
}

void PlayerBrain::drift() {
    Player& p = player();
    // The base is the share of velocity left after one unit of scaled time: a random factor of 0.5
    // leaves 0.11. Raising it to the step length makes the slowdown independent of the step rate.
    p.getVelocity().scale(std::pow(0.01f + 0.2f * p.randomFactor(), core_.scaledStep()));
}

// Same decay as drift but much harder, with no variation between players: 0.1 % of the velocity is
// left after one unit of scaled time.
void PlayerBrain::brake() { player().getVelocity().scale(std::pow(0.001f, core_.scaledStep())); }

bool PlayerBrain::canPlayBall(bool close) const {
    const Player& p = player();
    if (core_.ai().ownerIsGoalkeeper()) return false;
    // The limits are squared distances, so they mean 1 m and 1.5 m; toBallDist2 has to be up to
    // date for the current step.
    if (p.toBallDist2 > (close ? 1.f : 2.25f)) return false;
    if (!p.isFree()) return false;
    return core_.ballPosition().z < p.reachHeight();
}

const GoalFrame& PlayerBrain::attackedGoal() const {
    return core_.collisions().goalFrame(player().team().goalEnd());
}

// The velocity is used as given, and isShot affects only the sound and its volume. The lock comes
// after taking ownership and keeps the kicker from receiving his own ball at once.
void PlayerBrain::kick(const Vec3& velocity, bool isShot) {
    Player& p = player();
    core_.playBall(velocity, false);
    core_.ai().setOwner(&p, 0.f);
    core_.ai().recordKick(core_.ballPosition());
    p.lock(0.3f, PlayerLock::NO_BALL_RECEIVING);
    core_.audio().play(isShot ? SoundId::SHOOT : SoundId::PASS, isShot ? 1.f : 0.5f);
}

void PlayerBrain::dribbleKick(const Vec3& direction, float speed) {
    Player& p = player();
    Vec3 v(direction.x, direction.y, 0.f);
    v.setLengthXY(speed);
    // A ball on or near the ground gets a small hop; one already higher is played flat, with no
    // upward speed.
    if (core_.ballPosition().z < 0.26f) v.z = 1.5f;
    core_.playBall(v, false);
    core_.ball().scaleAngularVelocity(0.9f);
    core_.audio().play(SoundId::DRIBBLE, 0.5f);
    core_.ai().setOwner(&p, 0.f);
    // Recorded apart from kicks, so dribbling does not restart timeSinceKick.
    core_.ai().recordDribble();
    p.lock(0.25f, PlayerLock::NO_BALL_RECEIVING);
}

// --- match-state handlers: outside open play players drift or walk back -------------------

void PlayerBrain::onStoppage(StoppageState&) { drift(); }
// Second dispatch: the action state picks the handler, onLocomotion for a running player and
// onSentOff for one sent off.
void PlayerBrain::onPlayOn(PlayOnState&) { player().state().act(*this); }
void PlayerBrain::onGoalKick(GoalKickState&) { drift(); }
void PlayerBrain::onThrowIn(ThrowInState&) { drift(); }
void PlayerBrain::onKickOff(KickOffState&) { drift(); }
void PlayerBrain::onCorner(CornerKickState&) { drift(); }
void PlayerBrain::onFreeKick(FreeKickState&) { drift(); }
void PlayerBrain::onPenalty(PenaltyKickState&) { drift(); }
void PlayerBrain::onPeriodEnd(PeriodEndState&) { drift(); }

void PlayerBrain::onGoal(GoalState&) {
    Player& p = player();
    // Walks back at 70 % of run speed to the spot for a side that is not kicking off, whichever
    // side scored.
    runTo(p.team().tactics().kickOffSpot(p, false), 0.7f * p.baseLimits().runSpeed);
}

void PlayerBrain::onCard(CardState&) { drift(); }

// --- outfield restarts -----------------------------------------------------------------------

bool FieldPlayerBrain::humanRun() const {
    const Player& p = player();
    return p.team().needsHumanPlayer() || p.isHumanControlled();
}

void FieldPlayerBrain::onPlayOn(PlayOnState&) { player().state().act(*this); }

void FieldPlayerBrain::onGoalKick(GoalKickState&) {
    Player& p = player();
    runTo(p.team().tactics().centreSpot(p), p.baseLimits().runSpeed);
}

namespace {

// The taker of a corner, free kick, penalty or throw-in: walks up to the ball and, after the
// wait, plays it towards the attacked goal (a throw to the nearest team-mate).
void takeRestart(PlayerBrain& brain, GameCore& core, RestartState& state, bool isThrow, float wait) {
    Player& p = brain.player();
    // Everyone but the taker holds his formation spot; this also covers a restart without a taker.
    if (state.taker() != &p) {
        brain.runTo(p.team().tactics().spotInPlay(p), p.baseLimits().runSpeed);
        return;
    }
    if (!isThrow) brain.runTo(state.spot(), 0.5f * p.baseLimits().runSpeed);
    // The pending check keeps a prepared action from being replaced on later steps while the taker
    // is still on his way.
    if (!state.hasNoPendingAction() || core.timeInState() <= wait) return;
    if (isThrow) {
        Player* receiver = nullptr;
        float best = 0.f;
        for (Player* m : p.team().active()) {
            if (m == &p || m->isGoalkeeper()) continue;
            const float d2 = m->getPosition().dist2XY(state.spot());
            // The null test lets the first candidate in, so best needs no large starting value. If
            // nobody qualifies, no action is set and the search runs again next step.
            if (receiver == nullptr || d2 < best) {
                receiver = m;
                best = d2;
            }
        }
        if (receiver != nullptr) state.setPendingAction(state.passer().prepare(p, *receiver, true));
        return;
    }
    Vec3 v = brain.attackedGoal().goalCentre();
    v.subXY(state.spot());
    v.z = 0.f;
    // The length is set on the ground plane before the lift is added, so the ball leaves at 22
    // horizontally however far the goal is, plus 6 upwards.
    v.setLengthXY(22.f);
    v.z = 6.f;
    state.setPendingAction(state.kicker().prepare(v, p, nullptr));
}

}  // namespace

void FieldPlayerBrain::onThrowIn(ThrowInState& state) { takeRestart(*this, core_, state, true, humanRun() ? 5.f : 3.f); }
void FieldPlayerBrain::onCorner(CornerKickState& state) { takeRestart(*this, core_, state, false, humanRun() ? 5.f : 3.f); }
void FieldPlayerBrain::onFreeKick(FreeKickState& state) { takeRestart(*this, core_, state, false, humanRun() ? 5.f : 3.f); }
// A side with human players gets 15 here instead of the 5 of other restarts before the kick is
// taken for it.
void FieldPlayerBrain::onPenalty(PenaltyKickState& state) { takeRestart(*this, core_, state, false, humanRun() ? 15.f : 3.f); }

void FieldPlayerBrain::onKickOff(KickOffState& state) {
    Player& p = player();
    MatchTeam& team = p.team();
    const bool kicksOff = state.kickingTeam() == &team;
    runTo(team.tactics().kickOffSpot(p, kicksOff), p.baseLimits().runSpeed);
    // Both teams are sent to their places above; from here on only the kicking side goes on, after
    // the whistle and while no pass is prepared.
    if (!kicksOff || !state.whistled() || !state.hasNoPendingAction()) return;
    const float wait = humanRun() ? 6.f : 2.f;
    // Only the outfield player nearest the ball prepares the pass, so team-mates running this
    // handler do not compete for it.
    if (core_.timeInState() <= wait || team.nearestOutfieldToBall() != &p) return;
    // The pass goes to the nearest team-mate; with nobody to receive it the kick-off waits.
    Player* receiver = nullptr;
    for (Player* m : team.byDistance()) {
        if (m != &p && !m->isGoalkeeper() && !m->isSentOff()) {
            receiver = m;
            break;
        }
    }
    if (receiver != nullptr) state.setPendingAction(state.passer().prepare(p, *receiver, false));
}

}  // namespace tv
