/*
 * Runs the set pieces, from placing ball and players to releasing the prepared kick or throw. A
 * restart is prepared with a team and spot, then entered, then updated each step until a brain has
 * left a pending action and the taker is ready. The action is cleared before it runs, so it runs
 * once. Derived states vary the taker's place, the readiness test and the locks, while the spot,
 * team and taker are shared through the base class.
 */
#include "core/RestartStates.h"

#include <cmath>

#include "core/Ball.h"
#include "core/BallCollisions.h"
#include "core/GameCore.h"
#include "core/GameMath.h"
#include "core/KickRequest.h"
#include "core/MatchCamera.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"
#include "core/PlayerBrain.h"
#include "core/Tactics.h"

namespace tv {

namespace {

Vec3 attackedGoalCentre(const MatchTeam& team) {
    return Vec3(34.f, team.goalEnd() == GoalEnd::UP_FIELD ? 0.f : 105.f, 0.f);
}

// spot - 3 m along the x-y unit vector from the spot towards the attacked goal.
Vec3 behindSpot(const Vec3& spot, const MatchTeam& team) {
    Vec3 d = attackedGoalCentre(team);
    d.subXY(spot);
    d.z = 0.f;
    d.normalizeXY();
    // Stepping back along the line to the goal lets the taker run up facing it: from (34, 20)
    // towards a goal at y = 0 the place is (34, 23).
    return Vec3(spot.x - 3.f * d.x, spot.y - 3.f * d.y, 0.f);
}

}  // namespace

void RestartState::prepare(MatchTeam& team, const Vec3& spot) {
    // States are reused, so an action left from an earlier restart must not fire in this one.
    pendingAction_ = nullptr;
    team_ = &team;
    spot_ = spot;
    spot_.z = 0.f;
    ballVelocity_.setZero();
}

Player* RestartState::chooseTaker() { return team_->tactics().restartTaker(spot_); }

Vec3 RestartState::takerPlace() const { return spot_; }

bool RestartState::readyToRun() const {
    // Measured on the ground only, so the raised spot of a throw-in would not matter. Takers
    // placed 2 or 3 m away start outside this radius and have to walk up first.
    return taker_ != nullptr && taker_->getPosition().dist2XY(spot_) < 1.f;
}

void RestartState::enter() {
    // Catches a missing prepare before chooseTaker and takerPlace dereference the team.
    if (team_ == nullptr) throw std::logic_error("restart entered before it was prepared.");
    taker_ = chooseTaker();
    core_.launchBall(spot_, ballVelocity_);
    core_.ball().setAngularVelocity(0.f, 0.f, 0.f);
    if (taker_ != nullptr) taker_->lock(1.f, PlayerLock::FULL);
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        // Formation places are computed for the restart spot before spotInPlay is read below.
        team.tactics().update(spot_);
        for (int i = 0; i < MatchTeam::kPlayers; ++i) {
            Player& p = team.player(i);
            p.stop();
            if (p.isSentOff()) continue;
            p.getPosition() = team.tactics().spotInPlay(p);
        }
    }
    // Comes after the loop, which has just put the taker on his formation spot like everyone else.
    if (taker_ != nullptr) taker_->getPosition() = takerPlace();
    core_.camera().jumpTo(core_.ballPosition());
    core_.kickRequest().clear();
    // Team control stays off until the prepared action is about to run, or for a throw-in until
    // just after it.
    core_.setTeamControl(false);
}

void RestartState::update() {
    // The pending test comes first, so readyToRun is asked only once an action exists; the
    // penalty's arming depends on that order.
    if (pendingAction_ == nullptr || !readyToRun()) return;
    core_.setTeamControl(true);
    beforeRun();
    SetPieceAction* action = pendingAction_;
    pendingAction_ = nullptr;
    action->run();
}

// --- goal kick ---------------------------------------------------------------------------

Player* GoalKickState::chooseTaker() { return &team_->goalkeeper(); }

Vec3 GoalKickState::takerPlace() const {
    const float r = GameMath::random().nextFloat();
    const float r2 = GameMath::random().nextFloat();
    const float dir = static_cast<float>(direction(team_->goalEnd()));
    // The random draws vary the run-up: r2 shifts the keeper up to 1 m sideways, and r = 0.5 gives
    // a distance of 4 along the pitch.
    return Vec3(spot_.x + (2.f * r2 - 1.f), spot_.y - (3.f + 2.f * r) * dir, 0.f);
}

void GoalKickState::accept(PlayerBrain& brain) { brain.onGoalKick(*this); }

void GoalKickState::update() {
    // Renewed each step, so the one-second lock cannot run out while the kick is awaited.
    if (taker_ != nullptr) taker_->lock(1.f, PlayerLock::FULL);
    RestartState::update();
}

// --- throw-in ----------------------------------------------------------------------------

void ThrowInState::enter() {
    // prepare flattens the spot to the ground, so the height is set here, before the base class
    // launches the ball from it.
    spot_.z = kThrowHeight;
    RestartState::enter();
    if (taker_ != nullptr) taker_->getPosition().z = 0.f;
}

Vec3 ThrowInState::takerPlace() const { return Vec3(spot_.x, spot_.y, 0.f); }

void ThrowInState::accept(PlayerBrain& brain) { brain.onThrowIn(*this); }

void ThrowInState::update() {
    if (pendingAction_ == nullptr) {
        // Relaunched from the spot on each step, which keeps the ball at throwing height instead
        // of letting it fall while the thrower waits.
        core_.launchBall(spot_, ballVelocity_);
        return;
    }
    // A throw taken near a corner flag still starts inside the touch lines.
    spot_.x = GameMath::clamp(spot_.x, 0.f, 68.f);
    core_.launchBall(spot_, ballVelocity_);
    SetPieceAction* action = pendingAction_;
    pendingAction_ = nullptr;
    // There is no readiness test here: the taker already stands at the spot, so the throw goes on
    // the first step that finds an action.
    action->run();
    core_.setTeamControl(true);
}

// --- corner kick -------------------------------------------------------------------------

Vec3 CornerKickState::takerPlace() const {
    const float dir = static_cast<float>(direction(team_->goalEnd()));
    // The taker stands outside the nearer touch line: a corner at x = 0 puts him at -2, one at x =
    // 68 at 70.
    return Vec3(spot_.x < 34.f ? spot_.x - 2.f : spot_.x + 2.f, spot_.y - 2.f * dir, 0.f);
}

void CornerKickState::accept(PlayerBrain& brain) { brain.onCorner(*this); }

void CornerKickState::beforeRun() {
    if (taker_ != nullptr) taker_->lock(3.f, PlayerLock::FULL);
}

// --- free kick ---------------------------------------------------------------------------

void FreeKickState::prepareFreeKick(MatchTeam& team, const Vec3& spot) {
    Vec3 s(spot.x, spot.y, 0.f);
    BallCollisions::clampToPitch(1.f, s);
    prepare(team, s);
}

void FreeKickState::enter() {
    // After a foul the camera follows the fouled player, so it is turned back to the ball before
    // the base class makes it jump there.
    core_.camera().follow(core_.ball());
    RestartState::enter();
}

Vec3 FreeKickState::takerPlace() const { return behindSpot(spot_, *team_); }

void FreeKickState::accept(PlayerBrain& brain) { brain.onFreeKick(*this); }

void FreeKickState::beforeRun() {
    if (taker_ != nullptr) taker_->lock(3.f, PlayerLock::FULL);
}

// --- penalty -----------------------------------------------------------------------------

void PenaltyKickState::preparePenalty(MatchTeam& team) {
    prepare(team, core_.collisions().penaltySpot(team.goalEnd()));
    // Cleared for each new penalty, or the one-step delay in readyToRun would be skipped the
    // second time.
    armed_ = false;
}

void PenaltyKickState::enter() {
    core_.camera().follow(core_.ball());
    RestartState::enter();
}

Vec3 PenaltyKickState::takerPlace() const {
    Vec3 p = behindSpot(spot_, *team_);
    // The sideways shift varies the angle of the run-up; the distance back along the pitch stays
    // the same.
    p.x += GameMath::truncatedGaussian(2.f);
    return p;
}

bool PenaltyKickState::readyToRun() const {
    if (!RestartState::readyToRun()) return false;
    // The kick comes one step after the taker reached the spot with a prepared kick.
    if (!armed_) {
        armed_ = true;
        return false;
    }
    return true;
}

void PenaltyKickState::beforeRun() {
    if (taker_ != nullptr) taker_->lock(3.f, PlayerLock::FULL);
    // The other restarts hold only the taker here; a penalty also briefly locks players through
    // the core as the kick is released.
    core_.lockPlayers(0.1f, PlayerLock::FULL, false);
}

void PenaltyKickState::accept(PlayerBrain& brain) { brain.onPenalty(*this); }

}  // namespace tv
