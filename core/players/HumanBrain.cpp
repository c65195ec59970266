/*
 * Turns one pad's state into actions for the player it steers at the moment. onLocomotion lets at
 * most one ball action run and sets the running velocity afterwards, so the lock left by a kick
 * already counts when it decides between running and braking. It also starts the hop and the
 * slide, whose ball contact is then handled by onHop and onSlidingTackle. Directions come from the
 * stick, with the player's run or facing standing in when it is centred.
 */
#include "core/players/HumanBrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/GameCore.h"
#include "core/control/InputDevice.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/players/PlayerState.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

HumanBrain::HumanBrain(GameCore& core, InputDevice& device) : FieldPlayerBrain(core), device_(&device) {}

bool HumanBrain::holds(const Player& p) const { return p.brain == this; }

// The ticker advances only while automatic switching is on, so time spent with it off does not
// count towards the next check.
bool HumanBrain::readyToSwitch() {
    if (autoSwitch_ && switchTicker_.tick(core_.step()) > 0) return true;
    return device_->wasPressed(PadAction::SWITCH_PLAYER);
}

bool HumanBrain::stickDirection(Vec3& out) const {
    out.setZero();
    if (device_->isCentred()) return false;
    device_->feedDirection(core_.camera(), out);
    out.z = 0.f;
    // The height is cleared before this test, so a direction with no part along the pitch counts
    // as centred too and callers never scale a zero vector.
    if (out.isZeroXY() || !out.isValid()) {
        out.setZero();
        return false;
    }
    return true;
}

Vec3 HumanBrain::aimDirection() const {
    Vec3 dir;
    if (!stickDirection(dir)) dir = player().facing;
    dir.z = 0.f;
    return dir;
}

// The angle between run and ball is taken as a share of half a turn: a ball played at right angles
// gives 1 - 0.5 = 0.5. A standing player has no run, so its facing is used.
float HumanBrain::alongRun(const Vec3& direction) const {
    const Player& p = player();
    Vec3 run = p.getVelocity();
    if (run.isZeroXY() || !run.isValid()) run = p.facing;
    return 1.f - std::fabs(run.angleXY(direction)) / kPi;
}

bool HumanBrain::humanPass(bool soft) {
    Player& p = player();
    return pass(&p, bestPassTarget(aimDirection()), soft, 0.f);
}

void HumanBrain::onLocomotion() {
    Player& p = player();
    const MotionLimits& limits = p.baseLimits();
    Vec3 stick;
    const bool pushed = stickDirection(stick);
    // Capped at 1 so that no pad reading can push the player past its speed limits.
    const float magnitude = pushed ? std::min(device_->getMagnitude(), 1.f) : 0.f;
    MatchAI& ai = core_.ai();

    // The first ball action that applies is the one taken, even when it comes to nothing
    // (a pass with nobody to receive it leaves the ball where it is).
    bool kicked = false;
    if (canPlayBall(false)) {
        if (device_->isDown(PadAction::SHOOT)) {
            Vec3 v = aimDirection();
            aimShot(v);
            kickBall(v, false, 0.5f, PlayerLock::FULL, 0.1f);
            core_.kickRequest().start(*device_, KickKind::SHOOT, limits.kickStrength * 0.6f);
            kicked = true;
        } else if (!std::isnan(device_->getChargeTime(PadAction::PASS, 0.2f))) {
            kicked = humanPass(false);
        } else if (device_->isDown(PadAction::CHIP_OR_SLIDING_TACKLE)) {
            Vec3 v = aimDirection();
            v.setLengthXY(10.f);
            v.z = 6.f;
            kickBall(v, false, 0.5f, PlayerLock::FULL, 0.1f);
            core_.kickRequest().start(*device_, KickKind::CHIP, 0.6f);
            kicked = true;
        } else if (p.toBallDist2 < 0.36f && pushed) {
            // Within 0.6 m (0.36 squared) the ball is pushed on at a speed that follows the stick:
            // half deflection with a limit of 10 m/s gives 5 m/s.
            dribbleKick(stick, magnitude * limits.dribbleKickSpeed);
            kicked = true;
        } else if (!pushed && p.toBallDist2 < 1.f && ai.lastOwner() == &p) {
            // Trap: a fast ball is stopped dead, a slow one damped, and the player stays on it.
            Vec3 v = core_.ball().getVelocity();
            // A ball at 10 m/s comes back at 2 m/s; one at 2 m/s or less keeps its direction.
            if (v.len() > 2.f) v.scale(-0.2f);
            // Raising the factor to the power of the step makes the damping over a second the same
            // whatever the step length.
            v.scale(std::pow(0.003f, core_.scaledStep()));
            core_.kickBall(v);
            chaseBall(true);
            kicked = true;
        }
    } else if (!ai.ownerIsGoalkeeper() &&
               (device_->wasPressed(PadAction::SHOOT) || device_->wasPressed(PadAction::PASS)) &&
               core_.trajectory().flight().getApexHeight() > kHeaderApex) {
        // Reached only when the ball cannot be played now, so a fresh press with a high ball in
        // flight means a header rather than a kick.
        p.setState(p.states().hop.setFlag(device_->wasPressed(PadAction::SHOOT)));
    }
    // The same button chips and slides; without the kicked test a chip would turn into a slide in
    // the same step.
    if (!kicked && device_->wasPressed(PadAction::CHIP_OR_SLIDING_TACKLE)) {
        // The slide goes on in the direction the player was running: the stick does not steer it.
        p.setState(p.states().slidingTackle.start(1.f));
        return;
    }

    // Running, in every step: after a kick the player is locked and so brakes rather than
    // keep last step's velocity.
    if (!p.canAct() || !pushed) {
        brake();
        return;
    }
    // The player can act here but is not free, so it holds a NO_BALL_RECEIVING lock: it stops
    // within 1 m of the ball instead of running through it.
    if (!p.isFree() && p.toBallDist2 < 1.f) {
        brake();
        return;
    }
    const bool close = p.toBallDist2 < 2.25f;
    const float speed = close ? limits.secondSpeed : limits.runSpeed;
    const Player* owner = ai.owner();
    const bool ballNotOurs = owner == nullptr || owner == &p || &owner->team() != &p.team();
    // Within 1.5 m the run bends to the ball while the stick still sets the speed. A ball owned by
    // a team-mate or a goalkeeper is left alone, and a zero toBall falls back to the stick because
    // it has no direction to scale.
    Vec3 v = runAtBall_ && close && !ai.ownerIsGoalkeeper() && ballNotOurs && !p.toBall.isZeroXY() ? p.toBall : stick;
    v.z = 0.f;
    v.setLengthXY(magnitude * speed);
    p.getVelocity() = v;
}

// The buttons are read as held, not as pressed, so the player must still hold one when the ball
// comes within reach. SHOOT wins over PASS.
void HumanBrain::onHop() {
    if (!canPlayBall(false)) return;
    const bool shoot = device_->isDown(PadAction::SHOOT);
    const bool passing = device_->isDown(PadAction::PASS);
    if (!shoot && !passing) return;
    if (passing && !shoot) {
        humanPass(false);
        return;
    }
    Vec3 v = aimDirection();
    // A header straight ahead leaves at 19 m/s, one at right angles at 9.5; the floor of 0.2 keeps
    // one straight back at 3.8 instead of dropping dead.
    v.setLengthXY(19.f * std::max(alongRun(v), 0.2f));
    v.z = 2.f;
    kickBall(v, false, 1.f, PlayerLock::FULL, 0.1f);
}

void HumanBrain::onSlidingTackle() {
    Player& p = player();
    SlidingTackleState& tackle = p.states().slidingTackle;
    if (!tackle.canPoke()) return;
    // Written as negated comparisons so that a NaN distance or height counts as out of reach.
    if (!(p.toBallDist2 < SlidingTackleState::kBallReach2) || !(core_.ballPosition().z < SlidingTackleState::kBallHeight)) {
        return;
    }
    Vec3 v;
    if (!stickDirection(v)) v = p.getVelocity();
    v.z = 0.f;
    if (v.isZeroXY()) v = p.facing;
    // The ball takes its pace from the slide: at 8 m/s with the stick at right angles it gets 1.2
    // * 8 * 0.5 = 4.8 m/s.
    const float speed = 1.2f * p.getVelocity().lenXY() * alongRun(v);
    v.setLengthXY(speed);
    v.z = 2.f;
    kickBall(v, false, 1.f, PlayerLock::FULL, 0.1f);
    tackle.markBallWon();
}

}  // namespace tv
