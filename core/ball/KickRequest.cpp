/*
 * Steers the ball after a kick. start() stores the device, charge and the stick's heading; each
 * run() reads the stick afresh relative to that heading, adjusts the ball's current velocity and
 * counts the time down until clear() drops the device.
 */
#include "core/ball/KickRequest.h"

#include "core/ball/Ball.h"
#include "core/match/GameCore.h"
#include "core/control/InputDevice.h"
#include "core/match/MatchCamera.h"

namespace tv {

void KickRequest::start(InputDevice& device, KickKind kind, float charge) {
    device_ = &device;
    kind_ = kind;
    charge_ = charge;
    stickDirection_.setZero();
    device.feedDirection(core_.camera(), stickDirection_);
    heading_ = stickDirection_.heading();
    remaining_ = kDuration;
}

void KickRequest::run() {
    if (device_ == nullptr) return;
    InputDevice& device = *device_;
    const float s = core_.scaledStep();
    lastDirection_.setZero();
    device.feedDirection(core_.camera(), lastDirection_);
    Vec3 v = lastDirection_;
    v.rotateXY(-heading_);
    Vec3 b = core_.ball().getVelocity();
    const float L = b.len();

    KickKind kind = kind_;
    // Changes only this step's kind: kind_ stays CHIP, so holding the button again resumes the
    // chip.
    if (kind == KickKind::CHIP && !device.isDown(PadAction::CHIP_OR_SLIDING_TACKLE)) kind = KickKind::PASS;

    switch (kind) {
        case KickKind::SHOOT:
            if (!device.isCentred()) {
                b.rotateXY(-heading_);
                b.x += v.x * charge_ * 50.f * s;
                if (v.y > 0.f) b.z += v.y * charge_ * 40.f * s;
                b.rotateXY(heading_);
                // Restores the speed from before the bend and lift, so they only turn the
                // velocity.
                b.setLength(L);
                core_.kickBall(b);
            }
            break;
        case KickKind::CHIP:
            b.setLength(L + 20.f * s);
            core_.kickBall(b);
            break;
        case KickKind::PASS:
            if (device.isDown(PadAction::PASS)) {
                b.rotateXY(-heading_);
                b.x += charge_ * v.x * 50.f * s;
                b.rotateXY(heading_);
                b.setLength(L * (1.f + 0.75f * s));
                // Added after the length is set, so the lift comes on top of the speed-up.
                b.z += charge_ * 10.f * s;
                core_.kickBall(b);
            }
            break;
    }
    remaining_ -= s;
    // Time runs out even over steps that leave the ball alone, such as a shot with the stick
    // centred.
    if (remaining_ <= 0.f) clear();
}

}  // namespace tv
