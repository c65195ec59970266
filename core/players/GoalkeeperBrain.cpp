#include "core/players/GoalkeeperBrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/BallSpin.h"
#include "core/ball/BallTrajectory.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/players/HumanBrain.h"
#include "core/control/InputDevice.h"
#include "core/match/KickOffState.h"
#include "core/ball/KickRequest.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/maths/Plane.h"
#include "core/players/Player.h"
#include "core/players/PlayerState.h"
#include "core/match/RestartStates.h"
#include "core/players/RestartTaker.h"
#include "core/tactics/Tactics.h"

namespace tv {

namespace {

constexpr float kPitchLength = 105.f;      // metres
constexpr float kCentreX = 34.f;           // metres
constexpr float kBarHeight = 2.44f;        // metres: a ball higher at the line goes over
constexpr float kStandingHands = 2.225f;   // metres: hand height of an upright keeper
constexpr float kLyingHands = 1.3f;        // metres: hand height of a keeper lying flat
constexpr float kBodyHeight = 1.85f;       // metres
constexpr float kHighJumpLimit = 4.1f;     // metres: higher balls are not worth a jump
constexpr float kLongKickChance = 0.7f;
constexpr float kKickBase = 15.f;          // m/s
constexpr float kKickRange = 12.f;         // m/s added by the charge or by chance
constexpr float kKickLift = 0.7f;          // upward part of a keeper's kick direction

float halfJump() { return GameConfig::jumpTunableB / 2.f; }

float uniform() { return GameMath::random().nextFloat(); }

float attackSign(const Player& p) { return static_cast<float>(direction(p.team().goalEnd())); }

}  // namespace

const char* name(GoalkeeperDanger danger) {
    switch (danger) {
        case GoalkeeperDanger::NONE: return "NONE";
        case GoalkeeperDanger::LOW: return "LOW";
        case GoalkeeperDanger::HIGH: return "HIGH";
    }
    return "NONE";
}

// --- positioning -----------------------------------------------------------------------------

void GoalkeeperBrain::goalkeeperSpot(GameCore& core, const Player& goalkeeper, Vec3& out) {
    const GoalEnd end = goalkeeper.team().goalEnd();
    const Vec3& goal = core.collisions().goalFrame(opposite(end)).goalCentre();
    const Vec3& p = core.ai().landingPoint();
    const float x = kCentreX + 6.32f * GameMath::clamp(p.x - goal.x, -8.66f, 8.66f) / 17.32f;
    // On a parabola from 0.5 m out (ball at the line) to 17 m out (ball at the far end).
    const float along = std::min(std::fabs(p.y - goal.y), kPitchLength) / kPitchLength;
    const float y = goal.y + static_cast<float>(direction(end)) * (0.5f + 16.5f * along * along);
    out.set(x, y, 0.f);
}

void GoalkeeperBrain::takeUpPosition() {
    Player& p = player();
    Vec3 spot;
    goalkeeperSpot(core_, p, spot);
    runTo(spot, p.baseLimits().runSpeed);
}

// --- judging the ball ------------------------------------------------------------------------

GoalkeeperDanger GoalkeeperBrain::dangerOfBall() const {
    const Player& p = player();
    const Vec3& ball = core_.ballPosition();
    const Vec3& v = core_.ball().getVelocity();
    if (!(v.y * attackSign(p) < 0.f)) return GoalkeeperDanger::NONE;  // not towards the own goal
    const float dy = p.getPosition().y - ball.y;
    if (!(std::fabs(dy) < kRange) || !(std::fabs(dy / v.y) < kHorizon)) return GoalkeeperDanger::NONE;
    const GoalFrame& goal = ownGoal();
    const Vec3 ahead(ball.x + v.x, ball.y + v.y, 0.f);
    Vec3 crossing;
    if (!Vec3::intersectLinesXY(ball, ahead, goal.leftAim(), goal.rightAim(), crossing)) return GoalkeeperDanger::NONE;
    const float p1 = goal.leftAim().x;
    const float p2 = goal.rightAim().x;
    GoalkeeperDanger danger = GoalkeeperDanger::NONE;
    if (p1 - 1.f <= crossing.x && crossing.x <= p2 + 1.f) danger = GoalkeeperDanger::HIGH;
    else if (p1 - 2.5f <= crossing.x && crossing.x <= p2 + 2.5f) danger = GoalkeeperDanger::LOW;
    Log::get().logf("goalieDanger: %s", name(danger));
    return danger;
}

bool GoalkeeperBrain::ballAtGoalLine(Vec3& out) const {
    const BallFlight& flight = core_.trajectory().flight();
    const float t = flight.timeToReachY(ownGoal().lineY());
    if (std::isnan(t)) return false;
    flight.positionAt(t, out);
    return out.isValid();
}

float GoalkeeperBrain::interceptDare() {
    const int kick = core_.trajectory().kickCount();
    if (kick != dareKick_) {
        dareKick_ = kick;
        dare_ = uniform();
    }
    return dare_;
}

// --- reactions -------------------------------------------------------------------------------

bool GoalkeeperBrain::reactToHighBall() {
    Player& p = player();
    const BallTrajectory& trajectory = core_.trajectory();
    const BallFlight& flight = trajectory.flight();
    if (!(flight.getApexHeight() > Player::kKeeperReach)) return false;
    std::array<float, 2> times{};
    flight.timesAtHeight(Player::kKeeperReach, times);
    if (std::isnan(times[1])) return false;
    Vec3 drop;
    flight.positionAt(times[1], drop);
    if (!BallCollisions::isInPenaltyArea(drop, opposite(p.team().goalEnd()))) return false;
    // Negative once the ball has come below the reach: right under it the keeper still jumps.
    const float tB = times[1] - trajectory.elapsed();
    const float run = p.baseLimits().runSpeed;
    if (p.getPosition().dist2XY(drop) < 0.09f) {
        if (tB <= halfJump()) p.setState(p.states().jump.start());
        else runTo(drop, run);
        return true;
    }
    const float tRun = GameMath::timeAlongDominantAxis(p.getPosition(), drop, Vec3(run, run, 0.f));
    if (!(tB > 1.1f * tRun + halfJump())) return false;
    runTo(drop, run);
    return true;
}

bool GoalkeeperBrain::reactToShot() {
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    const Vec3& v = core_.ball().getVelocity();
    const float dir = attackSign(p);
    if (v.y * dir > 0.f) {
        takeUpPosition();
        return true;
    }
    const Vec3& pos = p.getPosition();
    const float dy = pos.y - ball.y;
    // Also refuses a ball moving along the goal line (vy = 0): it never arrives.
    if (!(std::fabs(dy) < kRange) || !(std::fabs(dy / v.y) < kHorizon)) return false;
    const GoalkeeperDanger danger = dangerOfBall();
    const float run = p.baseLimits().runSpeed;

    if (dy * dir > 0.f) {  // the ball is already between the keeper and its goal
        if (moveToInterception()) return false;
        if (danger == GoalkeeperDanger::NONE) return false;
        Vec3 atLine;
        // A ball that stops short of the line stays low: go after it.
        if (!ballAtGoalLine(atLine) || atLine.z <= kBarHeight) chaseBall(true);
        else drift();
        return true;
    }

    const Vec3 q(ball.x + v.x * dy / v.y, pos.y, 0.f);
    const float tB = GameMath::timeAlongDominantAxis(ball, q, v);
    const float dx = std::fabs(pos.x - q.x);
    const float tRun = dx / run;
    const float tDive = dx / kDiveSpeed;
    if (tRun + halfJump() <= tB) {
        if (moveToInterception()) return true;
        if (danger == GoalkeeperDanger::NONE) return false;
        if (danger == GoalkeeperDanger::HIGH) runTo(q, run);
        else drift();
        return true;
    }
    if (danger == GoalkeeperDanger::NONE) return false;
    Vec3 atLine;
    const bool reaches = ballAtGoalLine(atLine);
    if (reaches && atLine.z > Player::kKeeperReach) {
        if (atLine.z < kHighJumpLimit && pos.dist2XY(atLine) < 4.f) p.setState(p.states().jump.start());
        else drift();
        return true;
    }
    if (danger == GoalkeeperDanger::HIGH && tDive > tB) {
        const float vx = GameMath::clamp((q.x - pos.x) / tB, -kMaxDiveSpeed, kMaxDiveSpeed);
        p.setState(p.states().goalkeeperDive.start(Vec3(vx, 0.f, 0.f)));
        return true;
    }
    runTo(q, run);
    if (pos.dist2XY(q) < 0.2f && tB < halfJump()) {
        const BallTrajectory& trajectory = core_.trajectory();
        Vec3 then;
        trajectory.flight().positionAt(trajectory.elapsed() + tB, then);
        if (then.z > kBodyHeight) p.setState(p.states().jump.start());
    }
    return true;
}

bool GoalkeeperBrain::moveToInterception() {
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    if (!(std::fabs(ball.y - p.getPosition().y) < kRange)) return false;
    if (!(core_.trajectory().flight().getApexHeight() < Player::kKeeperReach)) return false;
    const Vec3 from(ball.x, ball.y, 0.f);
    Vec3 velocity = core_.ball().getVelocity();
    velocity.z = 0.f;
    Vec3 point;
    const float run = p.baseLimits().runSpeed;
    if (std::isnan(GameMath::interceptTime(point, from, velocity, p.getPosition(), run))) return false;
    point.z = 0.f;
    if (!point.isValid() || !BallCollisions::isInPenaltyArea(point, opposite(p.team().goalEnd()))) return false;
    // Close to the goal it always goes; farther out it dares the more the nearer the point.
    const float fromLine = std::fabs(point.y - ownGoal().lineY());
    if (!(fromLine < 5.f) && !(interceptDare() < 1.f - fromLine / 16.5f)) return false;
    // The point's text costs an allocation: only worth it while debugging.
    if (Log::get().isDebugEnabled()) Log::get().logf("MOVE TO INTERCEPTION %s", point.toString().c_str());
    runTo(point, run);
    return true;
}

// --- ball contact ----------------------------------------------------------------------------

float GoalkeeperBrain::handHeight() const {
    return kLyingHands + (kStandingHands - kLyingHands) * (player().getPosition().z + kBodyHeight) / kBodyHeight;
}

void GoalkeeperBrain::contactCheck() {
    Player& p = player();
    if (p.isBallOwner()) return;
    if (!(core_.ballPosition().z < Player::kKeeperReach) || !(p.toBallDist2 < kContactDist2) || !p.isFree()) return;
    handleBallContact();
}

void GoalkeeperBrain::handleBallContact() {
    Player& p = player();
    MatchAI& ai = core_.ai();
    const Vec3& ball = core_.ballPosition();
    const Vec3& v = core_.ball().getVelocity();
    const bool diving = p.isInState(p.states().goalkeeperDive);
    if (v.y * attackSign(p) > 0.f && !diving) {
        deflect();
        return;
    }
    // A team-mate's pass kicked to the keeper on purpose may not be picked up (unless the
    // passer let it be handled); any other ball of a team-mate is caught like any ball.
    const Player* last = ai.lastOwner();
    const bool fromTeamMate = last != nullptr && last != &p && &last->team() == &p.team();
    if (fromTeamMate && ai.passTarget() == &p && !ai.keeperMayHandle()) {
        deflect();
        return;
    }
    const float dx = std::fabs(p.getPosition().x - ball.x);
    const float r = uniform();
    const bool gathered = dx / 0.8f < 0.8f && ai.timeSinceKick() > 0.6f - 0.2f * r && ball.z < handHeight();
    if (gathered || v.len() < (diving ? kDivingCatchSpeed : kCatchSpeed)) catchBall();
    else deflect();
}

void GoalkeeperBrain::catchBall() {
    Player& p = player();
    MatchAI& ai = core_.ai();
    // A save when an opponent's ball was on its way into the goal.
    if (ai.lastOwnerIsOpponentOf(p) && dangerOfBall() == GoalkeeperDanger::HIGH) {
        core_.stats().addShotOnGoal(p.team().opponent());
    }
    core_.audio().play(SoundId::GOALIE_CATCH, 1.f);
    ai.claimBall(p);
    holder_ = &p;
    core_.kickRequest().clear();  // no aftertouch on a ball in the hands
    carryBall();
}

void GoalkeeperBrain::deflect() {
    Player& p = player();
    MatchAI& ai = core_.ai();
    const Vec3& ball = core_.ballPosition();
    Vec3 v = core_.ball().getVelocity();
    const float h = handHeight();
    const float keeperVx = p.getVelocity().x;
    if (ball.z >= h) {
        if (ball.z - h > kTipMargin) return;  // out of reach
        const float f = 0.1f + 0.9f * (ball.z - h) / kTipMargin;
        const float f2 = f * f;
        Log::get().logf("GOALIE: HARD TO PARRY: %f (%f)", static_cast<double>(f2), static_cast<double>(f));
        // Tipped: the lower on the fingers, the more of the pace goes upwards.
        const float l = v.lenXY();
        v.scaleXY(f2);
        v.z += 0.5f * l * (1.f - f2);
        v.x += (0.2f + 0.1f * GameMath::truncatedGaussian(1.f)) * keeperVx;
        core_.audio().play(SoundId::AUDIENCE_NEAR_MISS, 0.5f + f2 / 2.f);
    } else {
        // Blocked: the ball comes back off the body (a normal facing away from the own goal,
        // so a ball already going away is never turned back towards it), the more squarely
        // it hits the slower, and the parry is never quite predictable.
        const Vec3 n(0.f, attackSign(p), 0.f);
        const float before = v.len();
        const float c = n.cosAngle(v);
        if (!std::isnan(c)) {
            Plane::pushAlongNormal(n, v, 1.3f);
            v.scale(GameMath::clamp(1.3f - 1.3f * c * c, 0.3f, 1.f));
            PlayerBrain::perturbKick(v, 3.f, 1.f, 1.f);
            if (v.y * n.y < 0.f) v.y = -v.y;  // a short perturbed length can turn it round
        }
        v.x += (0.33f + 0.2f * GameMath::truncatedGaussian(1.f)) * keeperVx;
        // From 0.25 for a ball that keeps its pace to 1.0 for one stopped dead.
        const float lost = before > 0.f ? GameMath::clamp(1.f - v.len() / before, 0.f, 1.f) : 0.f;
        const float a = 0.375f * lost;
        core_.audio().play(SoundId::AUDIENCE_NEAR_MISS, 0.25f + 2.f * a);
    }
    if (ai.lastOwnerIsOpponentOf(p)) core_.stats().addShotOnGoal(p.team().opponent());
    if (!v.isValid()) v.setZero();  // never launch NaN
    core_.playBall(v, false);
    p.lock(0.3f, PlayerLock::FULL);
    ai.setLastOwner(&p);
    core_.audio().play(SoundId::GOALIE_PARRY, 1.f);
    core_.ball().scaleAngularVelocity(0.5f);
    core_.kickRequest().clear();
}

// --- the ball in the hands -------------------------------------------------------------------

bool GoalkeeperBrain::isHolding(const Player& p) {
    if (holder_ == &p && core_.ai().owner() != &p) holder_ = nullptr;  // lost it (a whistle, a new match)
    return holder_ == &p;
}

// Play has stopped: whatever the keeper held is the restart's now. (The restart may give the
// keeper the ball again as its taker, so this does not wait for the owner to change.)
void GoalkeeperBrain::dropHeldBall() {
    if (holder_ == &player()) holder_ = nullptr;
}

void GoalkeeperBrain::carryBall() {
    Player& p = player();
    const Vec3& pos = p.getPosition();
    const Vec3& v = p.getVelocity();
    // Held at chest height just in front; it moves with the keeper until the next step.
    core_.launchBall(Vec3(pos.x, pos.y + 0.5f * attackSign(p), 1.f), Vec3(v.x, v.y, 0.f));
}

bool GoalkeeperBrain::mayRelease(float held) const {
    if (held > kMaxHold) return true;
    const MatchTeam& team = player().team();
    const Player* opponent = team.opponent().nearestOutfield;
    if (opponent != nullptr && opponent->toBallDist2 <= 25.f) return false;
    const Player* mate = team.nearestOutfield;
    return mate == nullptr || mate->toBallDist2 > 9.f;
}

void GoalkeeperBrain::holdBall() {
    Player& p = player();
    core_.ai().claimBall(p);
    const float held = p.possessionTime();
    const bool upright = p.isInState(p.states().locomotion);
    if (upright) {
        Vec3& v = p.getVelocity();
        const float dir = attackSign(p);
        const float fromLine = std::fabs(p.getPosition().y - ownGoal().lineY());
        if (v.lenXY() > 0.9f * p.baseLimits().runSpeed || held < kSettleTime) brake();
        else if (fromLine < kWalkOutLine) v.set(0.f, v.y + 6.f * core_.scaledStep() * dir, 0.f);
        else brake();
    }
    carryBall();
    // Lying after a dive or getting up, or locked: it keeps the ball and waits.
    if (!upright || p.isLocked()) return;
    if (p.team().hasHumanBrains()) {
        if (held > kHumanHold && mayRelease(held)) longKick();
        else releaseByPad();
        return;
    }
    if (held > kComputerHold && mayRelease(held)) releaseByComputer();
}

void GoalkeeperBrain::releaseByComputer() {
    Player& p = player();
    Player* candidate = core_.ai().passCandidate(p.team());
    // Without anybody to throw to it kicks long rather than wait.
    if (uniform() < kLongKickChance || candidate == nullptr) {
        longKick();
        return;
    }
    passOut(*candidate);
}

bool GoalkeeperBrain::releaseByPad() {
    Player& p = player();
    for (const auto& human : p.team().humanBrains()) {
        InputDevice& device = human->device();
        Vec3 stick;
        human->stickDirection(stick);
        if (device.wasPressed(PadAction::PASS)) {
            if (Player* receiver = bestPassTarget(stick)) {
                passOut(*receiver);
                return true;
            }
        }
        const float charge = device.getChargeTime(PadAction::SHOOT, 1.f);
        if (!std::isnan(charge)) {
            chargedKick(stick, charge);
            return true;
        }
    }
    return false;
}

void GoalkeeperBrain::passOut(Player& receiver) {
    Player& p = player();
    if (!pass(&p, &receiver, false, 0.f)) {
        longKick();
        return;
    }
    p.lock(0.3f, PlayerLock::NO_BALL_RECEIVING);
    core_.setTeamControl(true);
    holder_ = nullptr;
}

void GoalkeeperBrain::longKick() {
    Vec3 v(0.f, attackSign(player()), kKickLift);
    v.setLength(kKickBase + kKickRange * uniform());
    perturbKick(v, 4.f, 1.f, 1.f);
    kickOut(v, 0.5f, PlayerLock::NO_BALL_RECEIVING);
}

void GoalkeeperBrain::chargedKick(const Vec3& stick, float charge) {
    const float dir = attackSign(player());
    Vec3 v(stick.x, stick.y, 0.f);
    if (v.isZeroXY()) v.set(0.2f - 0.4f * uniform(), dir, 0.f);
    if (v.y * dir < 0.f) v.y = -v.y;  // never back towards the own goal
    v.normalizeXY();
    v.z = kKickLift;
    v.setLength(kKickBase + kKickRange * std::fmin(charge, 1.f));
    kickOut(v, 0.3f, PlayerLock::FULL);
}

void GoalkeeperBrain::kickOut(const Vec3& velocity, float lockSeconds, PlayerLock lock) {
    Player& p = player();
    core_.playBall(velocity, false);
    BallSpin::applyRandomSpin(velocity, 0.3f + 0.3f * uniform(), core_.ball());
    p.lock(lockSeconds, lock);
    core_.audio().play(SoundId::SHOOT, 1.f);
    core_.setTeamControl(true);
    core_.ai().recordKick(core_.ballPosition());
    holder_ = nullptr;
}

void GoalkeeperBrain::reset() {
    holder_ = nullptr;
    dareKick_ = -1;
    dare_ = 0.f;
}

// --- action-state handlers -------------------------------------------------------------------

void GoalkeeperBrain::onLocomotion() {
    Player& p = player();
    if (!p.canAct()) {
        brake();
        return;
    }
    if (core_.ai().timeSinceKick() < GameConfig::get().goalieReaction) takeUpPosition();
    else if (!reactToHighBall() && !reactToShot() && !moveToInterception()) takeUpPosition();
    // The reactions may have started a jump or a dive: the contact check still belongs here.
    contactCheck();
}

void GoalkeeperBrain::onGoalkeeperDive() { contactCheck(); }

void GoalkeeperBrain::onJump() { contactCheck(); }

// --- match-state handlers --------------------------------------------------------------------

void GoalkeeperBrain::onPlayOn(PlayOnState&) {
    Player& p = player();
    if (isHolding(p)) {
        holdBall();
        return;
    }
    p.state().act(*this);
}

void GoalkeeperBrain::onGoalKick(GoalKickState& state) {
    dropHeldBall();
    if (RestartTaker::onGoalKick(*this, state)) return;
    takeUpPosition();
}

void GoalkeeperBrain::onKickOff(KickOffState&) {
    dropHeldBall();
    takeUpPosition();
}

// A side with no outfield player left gives its keeper the restart: RestartTaker takes it.
void GoalkeeperBrain::onPenalty(PenaltyKickState& state) {
    Player& p = player();
    dropHeldBall();
    if (RestartTaker::onPenalty(*this, state)) return;
    runTo(p.team().tactics().penaltySpot(p, state), p.baseLimits().runSpeed);
}

void GoalkeeperBrain::onThrowIn(ThrowInState& state) {
    dropHeldBall();
    if (RestartTaker::onThrowIn(*this, state)) return;
    takeUpPosition();
}

void GoalkeeperBrain::onCorner(CornerKickState& state) {
    dropHeldBall();
    if (RestartTaker::onCorner(*this, state)) return;
    takeUpPosition();
}

void GoalkeeperBrain::onFreeKick(FreeKickState& state) {
    dropHeldBall();
    if (RestartTaker::onFreeKick(*this, state)) return;
    takeUpPosition();
}

}  // namespace tv
