/*
 * Turns the state of an input device into the actions of the player it controls. onLocomotion
 * reads the stick once, then tries a shot, a pass and a dribble while the ball is playable; if
 * none happens it sets the running velocity or brakes. The order gives a held shoot button
 * priority over a pass.
 */
#include "core/HumanBrain.h"

#include "core/GameCore.h"
#include "core/InputDevice.h"
#include "core/KickRequest.h"
#include "core/MatchAI.h"
#include "core/MatchCamera.h"
#include "core/MatchTeam.h"
#include "core/Player.h"

namespace tv {

HumanBrain::HumanBrain(GameCore& core, InputDevice& device) : FieldPlayerBrain(core), device_(device) {}

bool HumanBrain::holds(const Player& p) const { return p.brain == this; }

bool HumanBrain::readyToSwitch() {
    // The ticker advances here only while autoSwitch_ is set; until it fires, the button can still
    // ask for a switch.
    if (autoSwitch_ && switchTicker_.tick(core_.step()) > 0) return true;
    return device_.wasPressed(PadAction::SWITCH_PLAYER);
}

void HumanBrain::stickDirection(Vec3& out) const {
    out.setZero();
    device_.feedDirection(core_.camera(), out);
    out.z = 0.f;
}

bool HumanBrain::humanPass() {
    Player& p = player();
    Vec3 dir;
    stickDirection(dir);
    if (device_.isCentred() || dir.isZeroXY()) dir = p.facing;
    // The free team-mate ahead of the stick (within 90 degrees) nearest the ball.
    Player* receiver = nullptr;
    float best = 0.f;
    const Vec3& ball = core_.ballPosition();
    for (Player* m : p.team().active()) {
        if (m == &p || !m->isFree()) continue;
        Vec3 d(m->getPosition().x - ball.x, m->getPosition().y - ball.y, 0.f);
        if (d.dotXY(dir) <= 0.f) continue;
        const float d2 = d.len2XY();
        if (receiver == nullptr || d2 < best) {
            receiver = m;
            best = d2;
        }
    }
    if (receiver == nullptr) return false;
    Vec3 v(receiver->getPosition().x - ball.x, receiver->getPosition().y - ball.y, 0.f);
    const float d = v.lenXY();
    // Pace grows with distance up to 50 m: 20 m gives 14.3 + 6 = 20.3, and 80 m gives 29.3.
    v.setLengthXY(14.3f + 0.3f * (d < 50.f ? d : 50.f));
    v.z = 1.f;
    kick(v, false);
    core_.ai().setPassTarget(receiver);
    return true;
}

void HumanBrain::onLocomotion() {
    Player& p = player();
    const MotionLimits& limits = p.baseLimits();
    Vec3 dir;
    stickDirection(dir);
    const bool centred = device_.isCentred() || dir.isZeroXY();
    const float magnitude = device_.getMagnitude();

    if (canPlayBall(false)) {
        if (device_.isDown(PadAction::SHOOT)) {
            Vec3 v = centred ? p.facing : dir;
            v.z = 0.f;
            v.setLengthXY(25.f * limits.shotPower);
            // The higher the ball, the flatter the shot: 6 from the ground, 2 at 0.925 m and -2,
            // so downwards, at 1.85 m.
            v.z = 6.f - 8.f * (core_.ballPosition().z / 1.85f);
            kick(v, true);
            p.lock(0.5f, PlayerLock::FULL);
            core_.kickRequest().start(device_, KickKind::SHOOT, limits.kickStrength * 0.6f);
            return;
        }
        // Without a receiver humanPass has not touched the ball, so the press falls through to a
        // dribble or a run.
        if (device_.wasPressed(PadAction::PASS) && humanPass()) return;
        if (p.toBallDist2 < 0.36f && !centred) {
            dribbleKick(dir, magnitude * limits.dribbleKickSpeed);
            return;
        }
    }
    if (p.canAct() && !centred) {
        const bool close = p.toBallDist2 < 2.25f;
        const float speed = close ? limits.secondSpeed : limits.runSpeed;
        // Close to a ball no team-mate owns, the player runs straight at it.
        const Player* owner = core_.ai().owner();
        const bool ballFree = owner == nullptr || owner == &p || &owner->team() != &p.team();
        // Beyond 1.5 m, or when a team-mate or a goalkeeper owns the ball, the stick gives the
        // direction. In both cases its magnitude scales the speed, so half a push gives half the
        // speed.
        Vec3 v = runAtBall_ && close && ballFree && !core_.ai().ownerIsGoalkeeper() ? p.toBall : dir;
        v.z = 0.f;
        v.setLengthXY(magnitude * speed);
        p.getVelocity() = v;
    } else {
        brake();
    }
}

}  // namespace tv
