/*
 * Moves a player's body through its actions: running, hopping, sliding, standing in the wall,
 * diving, jumping and lying after a foul. update advances an action by writing the player's
 * velocity, height or animation phase, and the temporary actions finish by setting locomotion
 * again. act hands the decision to the brain's handler for that action, except in the wall state,
 * which decides for itself when to break up. start resets what an earlier use left behind and
 * returns the state, so the result can go straight into setState.
 */
#include "core/players/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/match/Referee.h"

namespace tv {

namespace {

// Keeps the direction of the horizontal velocity and sets its speed; a player standing
// still goes along its facing.
void setHorizontalSpeed(Player& p, float speed) {
    Vec3& v = p.getVelocity();
    if (v.isZeroXY() || !v.isValid()) v.setXY(p.facing.x, p.facing.y);
    v.setLengthXY(speed);
}

}  // namespace

// --- running -------------------------------------------------------------------------------

void LocomotionState::update() {
    const float speed = player_.getVelocity().lenXY();
    // One cycle is 1.0: at speed 11 the phase advances by 1.5 cycles per second, at 5.5 by 0.75.
    // The next line keeps the fraction, so 1.2 becomes 0.2.
    const float phase = animPhase_ + (speed / 11.f) * 1.5f * core_.scaledStep();
    animPhase_ = phase - std::floor(phase);
    // The negated range check also catches NaN from an invalid velocity, which would otherwise
    // stay in animPhase_ for good.
    if (!(animPhase_ >= 0.f && animPhase_ < 1.f)) animPhase_ = 0.f;
}

void LocomotionState::act(PlayerBrain& brain) { brain.onLocomotion(); }

void SentOffState::act(PlayerBrain& brain) { brain.onSentOff(); }

// --- hop -------------------------------------------------------------------------------------

void HopState::update() {
    const float t = player_.timeInState;
    if (t <= kDuration) {
        // Height follows half a sine wave: 1 m at t = 0.5, back to zero at t = 1.
        player_.getPosition().z = static_cast<float>(std::sin(std::numbers::pi * static_cast<double>(t)));
        return;
    }
    player_.setState(player_.states().locomotion);
    player_.lock(0.5f, PlayerLock::FULL);
    // The last height written need not be zero, so the player is put back on the ground
    // explicitly.
    player_.getPosition().z = 0.f;
}

void HopState::act(PlayerBrain& brain) { brain.onHop(); }

// --- sliding tackle ----------------------------------------------------------------------------

SlidingTackleState& SlidingTackleState::start(float strength) {
    // A weaker tackle starts with part of the slide already used up: strength 0.25 begins at three
    // quarters of kSlideTime, strength 1 at zero.
    t_ = (1.f - strength) * kSlideTime;
    ballWon_ = fouled_ = rising_ = wonThisStep_ = false;
    return *this;
}

// Winning the ball or committing a foul ends the judging, so one slide yields at most one of the
// two. The early part of rising still counts, until kSlowTime.
bool SlidingTackleState::isActive() const { return !ballWon_ && !fouled_ && !(rising_ && t_ >= kSlowTime); }

void SlidingTackleState::update() {
    wonThisStep_ = false;
    // Renewed every step, so the ball never sticks to a sliding player.
    player_.lock(0.1f, PlayerLock::NO_BALL_RECEIVING);
    t_ += core_.scaledStep();
    float f = 1.f;
    if (!rising_) {
        if (t_ > kSlideTime) {
            // The clock restarts, so from here on t_ measures the time spent rising.
            t_ = 0.f;
            rising_ = true;
        }
    } else {
        if (t_ > kRiseTime) {
            player_.setState(player_.states().locomotion);
            return;
        }
        // Speed falls linearly while rising: halfway through kSlowTime f is 0.5. The floor stays
        // above zero because a zero velocity would lose its direction, and setHorizontalSpeed
        // would switch to the facing.
        f = std::max((kSlowTime - t_) / kSlowTime, 0.001f);
    }
    setHorizontalSpeed(player_, f * kSpeedFactor * player_.baseLimits().runSpeed);
    // Judged after the speed is set, since a foul passes on part of this velocity to the victim.
    if (isActive() && core_.isPlayOn()) judge();
}

void SlidingTackleState::judge() {
    // The ball is tested first: reaching ball and opponent in the same step is a won ball, not a
    // foul.
    if (core_.ballPosition().z < kBallHeight && player_.toBallDist2 < kBallReach2) {
        ballWon_ = true;
        wonThisStep_ = true;
        return;
    }
    constexpr float reach2 = GameConfig::tackleTunable * GameConfig::tackleTunable;
    // Only the first opponent in reach is fouled; nothing is iterated after the referee's
    // decision.
    MatchTeam& opponents = player_.team().opponent();
    for (Player* victim : opponents.active()) {
        if (victim->getPosition().dist2XY(player_.getPosition()) >= reach2) continue;
        // An opponent already lying from a foul cannot be fouled again.
        if (&victim->state() == &victim->states().recover) continue;
        fouled_ = true;
        const bool stopped = core_.referee().foul(player_, *victim);
        core_.audio().play(SoundId::AUDIENCE_BOO, stopped ? 0.6f : 0.7f);
        const Vec3& push = player_.getVelocity();
        if (victim->isGoalkeeper()) {
            victim->getVelocity().addScaled(push, 0.5f);
        } else {
            // The push has to come before recover.start, which takes the direction of the fall
            // from the victim's velocity.
            victim->getVelocity().addScaled(push, 0.2f);
            victim->setState(victim->states().recover.start(1.f + 2.f * GameMath::random().nextFloat()));
        }
        return;
    }
}

void SlidingTackleState::act(PlayerBrain& brain) { brain.onSlidingTackle(); }

// --- free-kick wall ------------------------------------------------------------------------------

void HoldPositionState::update() {
    // Pinned anew in each update, so nothing that moved the player in between can shift the wall.
    player_.getPosition() = spot_;
    player_.getVelocity().setZero();
}

void HoldPositionState::act(PlayerBrain&) {
    // Reached through the brain's onPlayOn; once the match has left the free kick, this is what
    // releases the player.
    if (core_.isState(MatchStateId::FREE_KICK)) return;
    // Wall players break up one by one.
    player_.setState(player_.states().locomotion);
    // The lock length varies by player: a randomFactor of 0.5 gives 0.45 s.
    player_.lock(0.5f * player_.randomFactor() + 0.2f, PlayerLock::FULL);
}

// --- goalkeeper dive -----------------------------------------------------------------------------

GoalkeeperDiveState& GoalkeeperDiveState::start(const Vec3& velocity) {
    diveVelocity_ = velocity;
    phase_ = DivePhase::DIVING;
    progress_ = 0.f;
    return *this;
}

void GoalkeeperDiveState::update() {
    const float t = player_.timeInState;
    const float g = GameConfig::get().goalieDiveFactor;
    // Height counts downwards from zero as the body falls: with a dive factor of 1, t = 0.4 gives
    // about -0.78.
    const float h = -g * 9.81f * t * t / 2.f;
    const float dt = core_.scaledStep();
    Vec3& v = player_.getVelocity();
    Vec3& pos = player_.getPosition();
    if (h > -Player::kOutfieldReach) {
        // Rewritten throughout the fall, so a velocity set elsewhere does not bend the dive.
        v = diveVelocity_;
        pos.z = h;
        phase_ = DivePhase::DIVING;
        progress_ = -h / Player::kOutfieldReach;
        return;
    }
    // Holds while the goalkeeper slides along the ground. Once STANDING_UP is set, pos.z is
    // climbing and must not be put back.
    if (phase_ == DivePhase::DIVING) pos.z = -Player::kOutfieldReach;  // on the ground
    // Squared speed: the slide decays to 1 % per second and ends below roughly 0.7 m/s.
    if (v.len2XY() > 0.5f) {
        v.scale(std::pow(0.01f, dt));
        return;
    }
    v.setZero();
    pos.z += kGetUpSpeed * dt;
    phase_ = DivePhase::STANDING_UP;
    if (pos.z > 0.f) {
        pos.z = 0.f;
        player_.setState(player_.states().locomotion);
    }
}

void GoalkeeperDiveState::act(PlayerBrain& brain) { brain.onGoalkeeperDive(); }

// --- jump ------------------------------------------------------------------------------------------

JumpState& JumpState::start() {
    // The direction to the ball is fixed at take-off, and the player jumps on the spot.
    heading_ = player_.toBall.heading();
    phase_ = 0.f;
    player_.getVelocity().setZero();
    return *this;
}

void JumpState::update() {
    const float t = player_.timeInState;
    // Height of a body thrown up at speed jumpTunableA; it is back at zero, and the jump over, at
    // t = 2 * jumpTunableA / kGravity.
    const float h = GameConfig::jumpTunableA * t - kGravity * t * t / 2.f;
    if (h > 0.f) {
        player_.getPosition().z = h;
        phase_ = t / GameConfig::jumpTunableB;
        return;
    }
    player_.setState(player_.states().locomotion);
    player_.getPosition().z = 0.f;
}

void JumpState::act(PlayerBrain& brain) { brain.onJump(); }

// --- lying after a foul ------------------------------------------------------------------------------

RecoverState& RecoverState::start(float duration) {
    t_ = 0.f;
    gettingUp_ = false;
    // The fall is part of duration, so it is taken off here; getting up adds one more second at
    // the end.
    lyingTime_ = duration - kFallTime;
    heading_ = player_.getVelocity().heading();
    return *this;
}

void RecoverState::update() {
    // Renewed in each update, so the player stays locked for as long as it is down.
    player_.lock(0.1f, PlayerLock::FULL);
    t_ += core_.scaledStep();
    Vec3& pos = player_.getPosition();
    float f = 1.f;
    if (!gettingUp_) {
        pos.z = kLyingHeight * std::min(1.f, t_ / kFallTime);
        if (t_ > kFallTime) {
            t_ = 0.f;
            gettingUp_ = true;
        }
    } else {
        if (t_ > lyingTime_ + 1.f) {
            player_.setState(player_.states().locomotion);
            player_.lock(0.5f, PlayerLock::FULL);
            pos.z = 0.f;
            return;
        }
        // The slide dies away in the first half second on the ground. f is squared below, so at t_
        // = 0.25 a quarter of the run speed is left; during the fall f is 1.
        f = std::max((0.5f - t_) / 0.5f, 0.001f);
        // The player lies still until lyingTime_ + 0.5 and then rises over half a second: with
        // lyingTime_ = 2 it is halfway up at t_ = 2.75.
        pos.z = (1.f - std::max(0.f, (t_ - lyingTime_ - 0.5f) / 0.5f)) * kLyingHeight;
    }
    Vec3& v = player_.getVelocity();
    // A victim that was not moving stays where it is, as there is no direction to slide in.
    if (!v.isZeroXY() && v.isValid()) v.setLengthXY(f * f * player_.baseLimits().runSpeed);
}

void RecoverState::act(PlayerBrain& brain) { brain.onRecover(); }

}  // namespace tv
