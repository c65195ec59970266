/*
 * Carries out the restarts in three stages. prepare stores team and spot, enter sets up ball,
 * players and taker, and update waits for a pending action before running it. The base class fixes
 * the order of the set-up, and the subclasses supply the taker, the spots and the extra steps such
 * as the wall. Team control is off from enter until the kick is released. Entering without a
 * prepared team throws.
 */
#include "core/match/RestartStates.h"

#include <cmath>
#include <stdexcept>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/ball/KickRequest.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/players/PlayerState.h"
#include "core/tactics/Tactics.h"

namespace tv {

namespace {

constexpr float kPostOffset = 3.66f;  // metres from the goal centre to the aim lines

// spot - 3 m along the x-y unit vector from the spot towards the goal centre.
Vec3 behind(const Vec3& spot, const Vec3& goalCentre) {
    // From a spot 10 m straight in front of the goal centre the result lies 13 m from it, on the
    // same line.
    Vec3 d(goalCentre.x - spot.x, goalCentre.y - spot.y, 0.f);
    d.normalizeXY();
    return Vec3(spot.x - 3.f * d.x, spot.y - 3.f * d.y, 0.f);
}

// Each player has his own state objects, so comparing addresses tells whether holdPosition is his
// current one.
bool holdsWallPlace(Player& p) { return &p.state() == &p.states().holdPosition; }

}  // namespace

// --- common ----------------------------------------------------------------------------------

void RestartState::prepare(MatchTeam& team, const Vec3& spot) {
    // A kick left over from an earlier use of this state must not run at the new restart.
    pendingAction_ = nullptr;
    team_ = &team;
    spot_.set(spot.x, spot.y, 0.f);
    ballVelocity_.setZero();
}

MatchTeam& RestartState::preparedTeam() const {
    if (team_ == nullptr) throw std::logic_error("restart state used before it was prepared.");
    return *team_;
}

const Vec3& RestartState::attackedGoalCentre() const {
    return core_.collisions().goalFrame(preparedTeam().goalEnd()).goalCentre();
}

Player* RestartState::chooseTaker() {
    MatchTeam& team = preparedTeam();
    Player* p = team.tactics().restartTaker(spot_);
    // A side without outfield players left still restarts: the goalkeeper takes it.
    if (p == nullptr || p->isSentOff()) p = &team.goalkeeper();
    return p;
}

// Defined in the source file because it is used just here; a caller elsewhere would find no
// definition to instantiate.
template <class SpotOf>
void RestartState::placeEveryPlayer(SpotOf spotOf) {
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        for (int i = 0; i < MatchTeam::kPlayers; ++i) {
            Player& p = team.player(i);
            if (p.isSentOff()) continue;
            p.stop();  // every spot lies on the ground, so stopping first changes nothing
            p.getPosition() = spotOf(team.tactics(), p);
        }
    }
}

void RestartState::placePlayers() {
    // Both tactics are brought up to date with the restart spot before any player asks for his
    // place.
    for (int t = 0; t < 2; ++t) core_.teams().team(t).tactics().update(spot_);
    placeEveryPlayer([](const Tactics& tactics, const Player& p) { return tactics.spotInPlay(p); });
}

void RestartState::enter() {
    // Called for its check alone, so that an unprepared state throws before anything is moved.
    preparedTeam();
    taker_ = chooseTaker();
    core_.launchBall(spot_, ballVelocity_);
    core_.ball().setAngularVelocity(0.f, 0.f, 0.f);
    taker_->lock(1.f, PlayerLock::FULL);
    placePlayers();
    // Must follow placePlayers, which moves the taker along with the others.
    taker_->getPosition() = takerPlace();
    core_.camera().jumpTo(core_.ballPosition());
    core_.kickRequest().clear();
    core_.setTeamControl(false);
    // Runs last so that the hook sees the final positions.
    afterPlacing();
}

bool RestartState::takerAtSpot() const {
    return taker_ != nullptr && taker_->getPosition().dist2XY(spot_) < kTakerReach2;
}

void RestartState::runPending() {
    // Cleared before the call, so the action runs once and anything it stores in pendingAction_ is
    // kept.
    SetPieceAction* action = pendingAction_;
    pendingAction_ = nullptr;
    action->run();
}

// --- goal kick -------------------------------------------------------------------------------

Player* GoalKickState::chooseTaker() { return &preparedTeam().goalkeeper(); }

void GoalKickState::placePlayers() {
    placeEveryPlayer([](const Tactics& tactics, const Player& p) { return tactics.centreSpot(p); });
}

Vec3 GoalKickState::takerPlace() {
    const float r = GameMath::random().nextFloat();
    const float r2 = GameMath::random().nextFloat();
    const float dir = static_cast<float>(direction(preparedTeam().goalEnd()));
    // Starts 3 to 5 m from the ball along the pitch and up to 1 m to either side. The draws are
    // named variables because the order of evaluation within the call's arguments is not fixed.
    return Vec3(spot_.x + (2.f * r2 - 1.f), spot_.y - (3.f + 2.f * r) * dir, 0.f);
}

void GoalKickState::accept(PlayerBrain& brain) { brain.onGoalKick(*this); }

void GoalKickState::update() {
    // Renewed on every step, so the goalkeeper's lock does not run out while he waits for the
    // kick.
    taker_->lock(1.f, PlayerLock::FULL);
    if (pendingAction_ == nullptr || !takerAtSpot()) return;
    core_.setTeamControl(true);
    runPending();
}

// --- throw-in --------------------------------------------------------------------------------

void ThrowInState::enter() {
    preparedTeam();
    // prepare has put the spot on the ground, and the base enter launches the ball from spot_, so
    // the height must be set in between.
    spot_.z = kThrowHeight;
    RestartState::enter();
}

Vec3 ThrowInState::takerPlace() { return Vec3(spot_.x, spot_.y, 0.f); }

void ThrowInState::accept(PlayerBrain& brain) { brain.onThrowIn(*this); }

void ThrowInState::update() {
    if (pendingAction_ == nullptr) {
        // Puts the ball back at hand height on every step, or it would drop while the thrower
        // waits.
        core_.launchBall(spot_, ballVelocity_);
        return;
    }
    // The thrower stands beyond the touch line; the ball starts inside it.
    spot_.x = GameMath::clamp(spot_.x, 0.f, 68.f);
    core_.launchBall(spot_, ballVelocity_);
    runPending();
    core_.setTeamControl(true);
}

// --- corner kick -----------------------------------------------------------------------------

Vec3 CornerKickState::takerPlace() {
    const float dir = static_cast<float>(direction(preparedTeam().goalEnd()));
    // A corner at x = 0 puts the taker at x = -2, and one at x = 68 at x = 70. He starts about 2.8
    // m from the ball and has to run up before takerAtSpot holds.
    return Vec3(spot_.x < 34.f ? spot_.x - 2.f : spot_.x + 2.f, spot_.y - 2.f * dir, 0.f);
}

void CornerKickState::accept(PlayerBrain& brain) { brain.onCorner(*this); }

void CornerKickState::update() {
    if (pendingAction_ == nullptr || !takerAtSpot()) return;
    core_.setTeamControl(true);
    taker_->lock(3.f, PlayerLock::FULL);
    runPending();
}

// --- free kick -------------------------------------------------------------------------------

void FreeKickState::prepare(MatchTeam& team, const Vec3& spot) {
    Vec3 s(spot.x, spot.y, 0.f);
    BallCollisions::clampToPitch(1.f, s);
    // Comes before attackedGoalCentre, which needs the team stored here.
    RestartState::prepare(team, s);
    const Vec3& goal = attackedGoalCentre();
    const float dx = goal.x - spot_.x;
    const float dy = goal.y - spot_.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // From 30 m the zone point lies 3 m ahead of the spot; from 60 m it lies 18 to 30 m ahead. A
    // random number is drawn just for the far case.
    const float k = d <= 52.5f ? 0.1f : 0.3f + 0.2f * GameMath::random().nextFloat();
    zonePoint_.set(spot_.x + k * dx, spot_.y + k * dy, 0.f);
}

void FreeKickState::enter() {
    core_.camera().follow(core_.ball());
    RestartState::enter();
}

void FreeKickState::placePlayers() {
    placeEveryPlayer([this](const Tactics& tactics, const Player& p) { return tactics.freeKickSpot(p, *this); });
}

Vec3 FreeKickState::takerPlace() { return behind(spot_, attackedGoalCentre()); }

void FreeKickState::afterPlacing() { formWall(); }

// Lines up defenders across the shot, from the far post's aim line towards the near one. For a
// spot at (34, 85) and a goal centre at (34, 105) the slots start at x = 32.33 and step by 1.05 up
// to 35.48; the next, 36.53, is past the end at 35.67, so the wall has room for four. It relies on
// the players having been placed already.
void FreeKickState::formWall() {
    const Vec3& goal = attackedGoalCentre();
    Vec3 toGoal(goal.x - spot_.x, goal.y - spot_.y, 0.f);
    const float d = toGoal.lenXY();
    // The zero test guards the division below; written as a negation, the range test also turns
    // away a NaN.
    if (!(d < kWallRange) || d == 0.f) return;
    const Vec3 u(toGoal.x / d, toGoal.y / d, 0.f);

    // The step along the wall points away from the pitch's long axis.
    Vec3 s(-u.y * kWallSpacing, u.x * kWallSpacing, 0.f);
    if ((spot_.x < 34.f && s.x > 0.f) || (spot_.x >= 34.f && s.x < 0.f)) s.scale(-1.f);

    // Where the wall line (9.15 m out, square to u) meets the line from the spot to an aim
    // point A: spot + t (A - spot) with t (A - spot).u = 9.15.
    auto onWallLine = [&](float aimX, Vec3& out) {
        const Vec3 a(aimX - spot_.x, goal.y - spot_.y, 0.f);
        const float along = a.x * u.x + a.y * u.y;
        // An aim point level with or behind the spot has no crossing in front of it, and then no
        // wall is formed.
        if (!(along > 0.f)) return false;
        const float t = kWallDistance / along;
        out.set(spot_.x + t * a.x, spot_.y + t * a.y, 0.f);
        return true;
    };
    const float farAim = spot_.x < 34.f ? goal.x + kPostOffset : goal.x - kPostOffset;
    const float nearAim = spot_.x < 34.f ? goal.x - kPostOffset : goal.x + kPostOffset;
    Vec3 slot;
    Vec3 end;
    if (!onWallLine(farAim, slot) || !onWallLine(nearAim, end)) return;

    MatchTeam& defenders = preparedTeam().opponent();
    int count = 0;
    // Each player taken moves the slot one step on, so places are filled without gaps in the order
    // of the calls.
    auto take = [&](Player& p) {
        p.states().holdPosition.setSpot(slot);
        p.setState(p.states().holdPosition);
        slot.x += s.x;
        slot.y += s.y;
        ++count;
    };
    auto candidate = [&](int i) -> Player* {
        Player& p = defenders.player(i);
        if (p.isSentOff() || holdsWallPlace(p)) return nullptr;
        return &p;
    };
    // Defenders within 10.98 m join without regard to kWallMax or the end of the wall. Player 0 is
    // left out of both passes.
    for (int i = 1; i < MatchTeam::kPlayers; ++i) {
        Player* p = candidate(i);
        if (p != nullptr && p->getPosition().dist2XY(spot_) < kWallReach2) take(*p);
    }
    // Gives the end test its direction along x. With s.x = 0 the product below is 0, and the cap
    // alone stops the filling.
    const float side = s.x > 0.f ? 1.f : (s.x < 0.f ? -1.f : 0.f);
    for (int i = 1; i < MatchTeam::kPlayers; ++i) {
        if (count >= kWallMax || (slot.x - end.x) * side > 0.f) break;
        // Skips those already taken in the first pass, so nobody gets two slots.
        Player* p = candidate(i);
        if (p != nullptr) take(*p);
    }
}

void FreeKickState::accept(PlayerBrain& brain) { brain.onFreeKick(*this); }

void FreeKickState::update() {
    if (pendingAction_ == nullptr || !takerAtSpot()) return;
    core_.setTeamControl(true);
    taker_->lock(3.f, PlayerLock::FULL);
    runPending();
}

// --- penalty ---------------------------------------------------------------------------------

void PenaltyKickState::prepare(MatchTeam& team) {
    // The base call clears the pending action; armed_ is cleared with it so that a later penalty
    // waits its extra step again.
    RestartState::prepare(team, core_.collisions().penaltySpot(team.goalEnd()));
    armed_ = false;
}

void PenaltyKickState::enter() {
    core_.camera().follow(core_.ball());
    RestartState::enter();
}

void PenaltyKickState::placePlayers() {
    placeEveryPlayer([this](const Tactics& tactics, const Player& p) { return tactics.penaltySpot(p, *this); });
}

Vec3 PenaltyKickState::takerPlace() {
    Vec3 p = behind(spot_, attackedGoalCentre());
    // A random sideways shift, so the run-up does not reveal one fixed line.
    p.x += GameMath::truncatedGaussian(2.f);
    return p;
}

void PenaltyKickState::accept(PlayerBrain& brain) { brain.onPenalty(*this); }

void PenaltyKickState::update() {
    if (pendingAction_ == nullptr || !takerAtSpot()) return;
    // The kick comes one step after the taker reached the ball with it prepared.
    if (!armed_) {
        // If the taker arrives in step n, that step just sets the flag and step n + 1 runs the
        // kick. Both conditions above must hold again then.
        armed_ = true;
        return;
    }
    core_.setTeamControl(true);
    taker_->lock(3.f, PlayerLock::FULL);
    core_.lockPlayers(0.1f, PlayerLock::FULL, false);
    runPending();
}

}  // namespace tv
