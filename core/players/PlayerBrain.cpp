/*
 * Turns the current match state and action state into a velocity or a kick for one player at a
 * time. step points the brain at the player and lets the match state call its handler; in open
 * play that handler passes on to the player's action state, which calls a handler in turn. Running
 * helpers such as runTo and drift just write the player's velocity, while pass, kickBall and
 * dribbleKick send the ball off and then name the kicker as owner. For throw-ins, corners, free
 * kicks and penalties RestartTaker is offered the step first, and a tactical spot is the fallback.
 */
#include "core/players/PlayerBrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/CardState.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/match/KickOffState.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/match/PeriodEndState.h"
#include "core/players/Player.h"
#include "core/players/PlayerState.h"
#include "core/match/RestartStates.h"
#include "core/players/RestartTaker.h"
#include "core/match/StoppageState.h"
#include "core/tactics/Tactics.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float degreesToRadians(float degrees) { return degrees * kPi / 180.f; }

}  // namespace

void PlayerBrain::step(Player& player, PlayerBrain& brain) {
    // Has to come before accept: the handlers read player(), and a shared brain would otherwise
    // still be working on the player it handled last.
    brain.pointAt(player);
    player.core().state().accept(brain);
}

void PlayerBrain::throwUnpointed() { throw std::logic_error("brain used before it was pointed at a player."); }

// --- shared operations -----------------------------------------------------------------------

float PlayerBrain::ballDistanceToTargetLine() const {
    // The line attacked by an UP_FIELD team lies at y = 0, the other at y = 105. A ball at y = 30
    // is thus 30 m away for UP_FIELD and 75 m for DOWN_FIELD.
    const float y = core_.ballPosition().y;
    return player().team().goalEnd() == GoalEnd::UP_FIELD ? y : 105.f - y;
}

// Exponential decay, so the result hardly depends on the step length: two steps of 0.5 keep about
// 0.032 of the speed each, together the same 0.001 as one step of 1.
void PlayerBrain::brake() { player().getVelocity().scale(brakePow_(0.001f, core_.scaledStep())); }

// goalEnd() is the end the team attacks, hence the opposite one here and the plain one in
// attackedGoal.
GoalFrame& PlayerBrain::ownGoal() const { return core_.collisions().goalFrame(opposite(player().team().goalEnd())); }

GoalFrame& PlayerBrain::attackedGoal() const { return core_.collisions().goalFrame(player().team().goalEnd()); }

void PlayerBrain::interceptBall() {
    Player& p = player();
    if (!p.canAct()) return;
    const Vec3& ball = core_.ballPosition();
    // The chase is solved on the ground plane, so height is taken out of both the ball's position
    // and its velocity.
    const Vec3 ballAtFoot(ball.x, ball.y, 0.f);
    Vec3 velocity = core_.ball().getVelocity();
    velocity.z = 0.f;
    // Fallback target: the point on the ball's line of motion closest to the player. A ball
    // without horizontal motion has no such line, so its own position stays.
    Vec3 nearest = ballAtFoot;
    if (!velocity.isZeroXY()) Vec3::projectOnLineXY(nearest, ballAtFoot, velocity, p.getPosition());
    nearest.z = 0.f;
    Vec3 meet;
    const float t = GameMath::interceptTime(meet, ballAtFoot, velocity, p.getPosition(), p.baseLimits().runSpeed);
    // NaN means no meeting point exists at run speed, for instance when the ball is too fast. meet
    // must not be used then.
    const Vec3& target = std::isnan(t) ? nearest : meet;
    runTowards(target, p.baseLimits().runSpeed);
}

bool PlayerBrain::ballInAttackingCorner() const {
    const Vec3& ball = core_.ballPosition();
    // Example for UP_FIELD: a ball at (60, 15) counts, as 15 < 20 and 60 > 58; one at (30, 15) is
    // near the line but too central.
    const bool nearLine = player().team().goalEnd() == GoalEnd::UP_FIELD ? ball.y < 20.f : ball.y > 85.f;
    return nearLine && (ball.x < 10.f || ball.x > 58.f);
}

Player* PlayerBrain::bestPassTarget(const Vec3& direction) const {
    if (direction.isZeroXY() || !direction.isValid()) return nullptr;
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    Player* best = nullptr;
    float bestScore = 0.f;
    for (Player* m : p.team().byDistance()) {
        if (m == &p || !m->isFree()) continue;
        Vec3 toMate(m->getPosition().x - ball.x, m->getPosition().y - ball.y, 0.f);
        const float theta = std::fabs(direction.angleXY(toMate));
        // Written as a negated comparison so that a NaN angle is dropped along with those beyond
        // 90 degrees.
        if (!(theta <= kPi / 2.f)) continue;
        const float d2 = toMate.len2XY();
        // Angle and squared distance add up as costs. Straight ahead at 45 m costs 0 + 1 and
        // scores 1; at 45 degrees and 22.5 m it costs 0.25 + 0.25 and scores 2, so the nearer mate
        // wins despite the angle.
        const float score = 1.f / (theta / kPi + d2 / 2025.f);
        // On equal scores the earlier mate in byDistance order is kept.
        if (best == nullptr || score > bestScore) {
            best = m;
            bestScore = score;
        }
    }
    return best;
}

void PlayerBrain::aimShot(Vec3& v) const {
    const Player& p = player();
    const MotionLimits& limits = p.baseLimits();
    // Ball height as a share of the playable height; it lowers the lift and weakens the shot
    // below.
    const float h = core_.ballPosition().z / kPlayableHeight;
    const bool human = p.isHumanControlled();
    v.z = 0.f;
    v.setLengthXY(25.f * limits.shotPower);
    // Largest direction error: 5 degrees at accuracy 1, 45 degrees at accuracy 0. Human-controlled
    // players keep the direction they gave.
    if (!human) v.rotateXY(GameMath::truncatedGaussian(1.f) * degreesToRadians(45.f - 40.f * limits.shotAccuracy));
    // At h = 0 the lift is 6 and the strength full. At h = 1 the lift is -2 and everything is
    // scaled by 0.7, so a ball at 1.85 m is struck downwards and slower.
    v.z = 6.f - 8.f * h;
    if (!human) v.z += GameMath::truncatedGaussian(1.f) * (8.f - 5.f * limits.shotAccuracy);
    v.scale(1.f - 0.3f * h);
}

void PlayerBrain::runTo(const Vec3& point, float speed) {
    Player& p = player();
    Vec3 v(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    const float d = v.lenXY();
    // setLengthXY(speed), with the length already at hand instead of a second square root.
    if (d != 0.f) {
        // With d at zero the player already stands on the point; dividing would turn the velocity
        // into NaN, so it is left at zero.
        v.x /= d;
        v.y /= d;
    }
    v.scaleXY(speed);
    // Speed becomes proportional to the remaining distance: 0.5 m away with speed 8 gives 4.
    // Without this the player would overshoot the point and swing back.
    if (d < 1.f) v.scaleXY(d);
    if (d < 0.01f) v.setZero();
    p.getVelocity() = v;
}

void PlayerBrain::perturbKick(Vec3& v, float sideSpread, float lengthSpread, float liftSpread) {
    // The final length is fixed before the sideways and lift errors are added and restored at the
    // end, so those errors turn the kick without making it harder. Length 20 with spread 2 and a
    // draw of 0.5 ends at 21.
    const float length = v.len() + GameMath::truncatedGaussian(1.f) * lengthSpread;
    Vec3 side;
    v.perpendicularXY(side);
    side.setLengthXY(GameMath::truncatedGaussian(1.f) * sideSpread);
    v.addXY(side);
    v.z += GameMath::truncatedGaussian(1.f) * liftSpread;
    v.setLength(length);
}

bool PlayerBrain::pass(Player* passer, Player* receiver, bool soft, float spread) {
    if (receiver == nullptr) {
        Log::get().log("NULL PASS TO PLAYER================================================");
        return false;
    }
    // Turning down a null passer here as well keeps the uses of passer below valid.
    if (receiver == passer || passer == nullptr) {
        Log::get().log("NO PASS TO SELF");
        return false;
    }
    const Vec3 ball = core_.ballPosition();
    const Vec3 ballAtFoot(ball.x, ball.y, 0.f);
    const float d = std::sqrt(ball.dist2XY(receiver->getPosition()));
    // Speed grows with the square root of the distance and levels off at 60 m. With passPower 1,
    // 15 m gives 14.3 + 15.7 * 0.5 = 22.15, and 60 m or more gives 30.
    float speed = (14.3f + 15.7f * std::sqrt(std::min(d, 60.f) / 60.f)) * passer->baseLimits().passPower;
    if (soft) speed *= 0.5f;

    Vec3 aim = receiver->getPosition();
    aim.z = 0.f;
    // A goalkeeper is played to where it stands: no lead, and no check of the line for opponents.
    if (!receiver->isGoalkeeper()) {
        Vec3 lead = receiver->getVelocity();
        lead.z = 0.f;
        // A pass slower than 15 counts on less of the receiver's run: at speed 7.5 half of its
        // velocity is used.
        lead.scale(std::min(speed, 15.f) / 15.f);
        const float runs = lead.y > 0.f ? 1.f : (lead.y < 0.f ? -1.f : 0.f);
        // When the receiver's run along y has the sign of its team's goal end, it is led by just a
        // quarter: 8 m/s count as 2.
        if (runs == static_cast<float>(direction(receiver->team().goalEnd()))) lead.scale(0.25f);
        Vec3 meet;
        const Vec3 from(receiver->getPosition().x, receiver->getPosition().y, 0.f);
        // No meeting point (a runner faster than the pass): aim at the receiver.
        if (!std::isnan(GameMath::interceptTime(meet, from, lead, ballAtFoot, speed))) {
            meet.z = 0.f;
            BallCollisions::clampToPitch(0.5f, meet);
            aim = meet;
        }
        // An opponent in the way of the led pass does not cancel it; the aim falls back to the
        // receiver's present position.
        if (MatchAI::lineBlocked(ballAtFoot, aim, passer->team().opponent().active(), nullptr)) {
            aim.setXY(receiver->getPosition().x, receiver->getPosition().y);
        }
    }

    Vec3 v(aim.x - ball.x, aim.y - ball.y, 0.f);
    // The ball may already lie on the aim point, which leaves no direction; the passer's facing
    // then supplies one.
    if (v.isZeroXY()) v.setXY(passer->facing.x, passer->facing.y);
    v.setLengthXY(speed);
    // Lift rises with the square of the speed, so short passes stay low: speed 30 gives 0.375 and
    // about 2.5 before the random factor.
    const float lift = std::min(speed, 80.f) / 80.f;
    v.z = 18.f * lift * lift * (1.f + 0.1f * GameMath::random().nextFloat());
    // spread acts like a variance: 0.04 turns the pass by up to 0.2 radians either way.
    if (spread > 0.f) v.rotateXY(std::sqrt(spread) * GameMath::truncatedGaussian(1.f));

    // The second argument is the one kickBall calls keeperMayHandle, so a soft pass sets it.
    core_.playBall(v, soft);
    core_.lockPlayersAtBall();
    // After a soft pass the passer stays out longer, 1 s instead of 0.3 s, so that the slow ball
    // can get away from it.
    passer->lock(soft ? 1.f : 0.3f, PlayerLock::NO_BALL_RECEIVING);
    core_.ball().scaleAngularVelocity(0.5f);
    core_.ai().setOwner(passer, 0.f);
    core_.ai().setPassTarget(receiver);
    core_.audio().play(SoundId::PASS, 0.5f);
    return true;
}

// Unlike pass, this names no receiver, and it records the kick with the AI at the ball's position.
void PlayerBrain::kickBall(const Vec3& velocity, bool keeperMayHandle, float lockSeconds, PlayerLock lock,
                           float spinFactor) {
    Player& p = player();
    core_.playBall(velocity, keeperMayHandle);
    core_.lockPlayersAtBall();
    p.lock(lockSeconds, lock);
    core_.ball().scaleAngularVelocity(spinFactor);
    core_.ai().setOwner(&p, 0.f);
    core_.audio().play(SoundId::SHOOT, 1.f);
    core_.ai().recordKick(core_.ballPosition());
}

// --- helpers -----------------------------------------------------------------------------------

void PlayerBrain::chaseBall(bool arrive) {
    Player& p = player();
    const MotionLimits& limits = p.baseLimits();
    // The distance is squared: beyond 1.5 m the player runs at full speed, closer in at
    // secondSpeed.
    const float speed = p.toBallDist2 > 2.25f ? limits.runSpeed : limits.secondSpeed;
    const Vec3& landing = core_.ai().landingPoint();
    // arrive is ignored for a high ball: the player has to wait at a point, so it uses the slowing
    // runTo in either case.
    if (core_.trajectory().flight().getApexHeight() > kPlayableHeight) {
        runTo(p.isGoalkeeper() ? landing : core_.ai().landingSpreadPoint(p.team().index()), speed);
        return;
    }
    if (arrive) runTo(landing, speed);
    else runTowards(landing, speed);
}

bool PlayerBrain::ballLowerThan(bool high) const {
    return core_.ballPosition().z < (high ? kHighBallHeight : kPlayableHeight);
}

void PlayerBrain::drift() {
    Player& p = player();
    // The base differs between players, so the power comes from the player and not from the
    // brain's shared brakePow_. A randomFactor of 0.5 keeps 0.11 of the speed per second.
    p.getVelocity().scale(p.driftPow(0.01f + 0.2f * p.randomFactor(), core_.scaledStep()));
}

void PlayerBrain::approach() {
    Player& p = player();
    const float run = p.baseLimits().runSpeed;
    // The squared distance serves as the speed factor within 1 m: at 0.5 m the player moves at a
    // quarter of its run speed, and runTo slows it further close to the landing point.
    runTo(core_.ai().landingPoint(), p.toBallDist2 < 1.f ? p.toBallDist2 * run : run);
}

void PlayerBrain::runTowards(const Vec3& point, float speed) {
    Player& p = player();
    Vec3 v(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    v.setLengthXY(speed);
    p.getVelocity() = v;
}

bool PlayerBrain::canPlayBall(bool close) const {
    const Player& p = player();
    if (core_.ai().ownerIsGoalkeeper()) return false;
    if (p.toBallDist2 > (close ? 1.f : 2.25f)) return false;
    // A sliding player may play the ball even when isFree is false.
    if (!p.isFree() && !p.isInState(p.states().slidingTackle)) return false;
    return core_.ballPosition().z <= p.reachHeight();
}

void PlayerBrain::goToSpot() {
    Player& p = player();
    runTo(p.team().tactics().spotInPlay(p), p.baseLimits().runSpeed);
}

void PlayerBrain::dribbleKick(const Vec3& direction, float speed) {
    Player& p = player();
    Vec3 v(direction.x, direction.y, 0.f);
    if (v.isZeroXY() || !v.isValid()) v.setXY(p.facing.x, p.facing.y);
    v.setLengthXY(speed);
    // A ball near the ground is given a small hop; a higher one is sent off level, as v.z started
    // at zero.
    if (core_.ballPosition().z < 0.26f) v.z = 1.5f;
    core_.playBall(v, false);
    core_.ball().scaleAngularVelocity(0.9f);
    core_.audio().play(SoundId::DRIBBLE, 0.5f);
    core_.ai().setOwner(&p, 0.f);
    core_.ai().recordDribble();
}

void PlayerBrain::walkOff(float t) {
    Player& p = player();
    // The wait depends on the player, so the teams do not set off as one block. With randomFactor
    // 0.5 it lasts 2 s; at t = 3 the player moves at half its run speed, and from t = 3.5 at the
    // 0.75 limit.
    const float wait = 1.f + 2.f * p.randomFactor();
    if (t < wait) {
        drift();
        return;
    }
    runTo(kOffPitch, std::min((t - wait) / 2.f, 0.75f) * p.baseLimits().runSpeed);
}

// --- match-state handlers ------------------------------------------------------------------------

void PlayerBrain::onGoal(GoalState&) {
    Player& p = player();
    // goalScored has already named the conceding side as the next kick-off team.
    const bool kicking = core_.states().kickOff().kickingTeam() == &p.team();
    runTo(p.team().tactics().kickOffSpot(p, kicking), 0.7f * p.baseLimits().runSpeed);
}

void PlayerBrain::onGoalKick(GoalKickState&) { drift(); }
void PlayerBrain::onKickOff(KickOffState&) { drift(); }
void PlayerBrain::onPlayOn(PlayOnState&) { player().state().act(*this); }
void PlayerBrain::onPenalty(PenaltyKickState&) { drift(); }

void PlayerBrain::onCard(CardState& state) {
    Player& p = player();
    if (state.isShowing() && state.isSevere() && state.player() == &p) {
        runTo(kOffPitch, 0.7f * p.baseLimits().runSpeed);
        // The card is held open until the player has left the pitch. The 1 m radius matches the
        // distance at which runTo begins to slow, so play does not wait for the last slow steps.
        if (p.getPosition().dist2XY(kOffPitch) <= 1.f) state.setDone();
        return;
    }
    drift();
}

void PlayerBrain::onThrowIn(ThrowInState&) { drift(); }

void PlayerBrain::onStoppage(StoppageState& state) {
    Player& p = player();
    if (state.next() == &core_.states().byId(MatchStateId::PERIOD_END)) {
        // The period-end state has not started yet: the stoppage's own time stands in for it.
        walkOff(core_.timeInState());
        return;
    }
    // A player sliding, diving or lying keeps the velocity its own action state gives it.
    if (&p.state() == &p.states().locomotion) drift();
}

void PlayerBrain::onCorner(CornerKickState&) { drift(); }
void PlayerBrain::onPeriodEnd(PeriodEndState& state) { walkOff(state.elapsed()); }
void PlayerBrain::onFreeKick(FreeKickState&) { drift(); }

// --- outfield restarts ---------------------------------------------------------------------------

void FieldPlayerBrain::onPlayOn(PlayOnState&) { player().state().act(*this); }

void FieldPlayerBrain::onGoalKick(GoalKickState&) {
    Player& p = player();
    runTo(p.team().tactics().centreSpot(p), p.baseLimits().runSpeed);
}

// The restart's taker prepares the kick (RestartTaker); everybody else takes up a spot.
void FieldPlayerBrain::onThrowIn(ThrowInState& state) {
    if (RestartTaker::onThrowIn(*this, state)) return;
    goToSpot();
}

void FieldPlayerBrain::onCorner(CornerKickState& state) {
    if (RestartTaker::onCorner(*this, state)) return;
    goToSpot();
}

void FieldPlayerBrain::onFreeKick(FreeKickState& state) {
    Player& p = player();
    if (p.isInState(p.states().holdPosition)) return;  // in the wall until the kick
    if (RestartTaker::onFreeKick(*this, state)) return;
    runTo(p.team().tactics().freeKickSpot(p, state), p.baseLimits().runSpeed);
}

void FieldPlayerBrain::onPenalty(PenaltyKickState& state) {
    Player& p = player();
    if (RestartTaker::onPenalty(*this, state)) return;
    runTo(p.team().tactics().penaltySpot(p, state), p.baseLimits().runSpeed);
}

void FieldPlayerBrain::onKickOff(KickOffState& state) {
    Player& p = player();
    MatchTeam& team = p.team();
    // Here the run to the spot is set first and RestartTaker called afterwards, so what it does to
    // the player's velocity has the last word. In the other order this run would overwrite it.
    runTo(team.tactics().kickOffSpot(p, state.kickingTeam() == &team), p.baseLimits().runSpeed);
    RestartTaker::onKickOff(*this, state);
}

}  // namespace tv
