/*
 * Turns touches into the direction and held buttons of the virtual pad. A touch going down is
 * tried against the buttons first and then, in the left half, against the stick; whichever takes
 * it remembers its pointer, with -1 meaning free. Drags and lifts act only on what their pointer
 * holds. Touches are tested against centres and sizes that layOut derives from the screen, so
 * touchDown brings the layout up to date before testing.
 */
#include "input/onscreen/OnScreenControls.h"

#include <chrono>
#include <cmath>

#include "input/devices/VirtualPadDevice.h"
#include "platform/window/Application.h"

namespace tv {

namespace {

std::int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

float dist2(const Vec3& c, float x, float y) {
    const float dx = x - c.x;
    const float dy = y - c.y;
    return dx * dx + dy * dy;
}

}  // namespace

OnScreenControls::OnScreenControls(const Application& app, VirtualPadDevice* device) : app_(app), device_(device) {
    layOut();
}

void OnScreenControls::configure(float sizeValue, bool fixedStick) {
    sizeValue_ = std::isfinite(sizeValue) && sizeValue > 0.f ? sizeValue : kDefaultSize;
    fixedStick_ = fixedStick;
    // Comes before layOut, which leaves a held dynamic stick where it is; with the pointer
    // cleared, the stick returns to its corner.
    releaseAll();
    layOut();
}

void OnScreenControls::releaseAll() {
    buttonPointers_.fill(-1);
    stickPointer_ = -1;
    if (device_) {
        for (PadAction action : kButtons) device_->setHeld(action, false);
        device_->setDirection(0.f, 0.f);
    }
}

void OnScreenControls::updateLayout() {
    if (app_.width() != screenWidth_ || app_.height() != screenHeight_) layOut();
}

// The stick sits in the bottom-left corner. The buttons gather in the bottom-right corner,
// under the right thumb and clear of each other: SHOOT in the corner, CHIP above it and PASS
// to their left between them. START keeps to the top-left corner, out of the way of play.
void OnScreenControls::layOut() {
    screenWidth_ = app_.width();
    screenHeight_ = app_.height();
    const float w = static_cast<float>(screenWidth_);
    const float h = static_cast<float>(screenHeight_);
    float ppc = app_.ppcX();
    if (!std::isfinite(ppc) || ppc <= 0.f) ppc = kFallbackPpc;
    stickRadius_ = ppc * sizeValue_ * kRadiusShare;
    buttonSize_ = kButtonShare * stickRadius_;

    // A dynamic stick under a finger keeps its centre through a new layout, since moving it would
    // change the direction without the finger moving.
    if (fixedStick_ || stickPointer_ < 0) {
        stickCentre_.set(kStickInset * stickRadius_, h - kStickInset * stickRadius_, 0.f);
    }

    // For a button size of 40 the gap is 10 and the pitch 50: SHOOT is centred 30 in from both
    // edges, CHIP 50 above it, and PASS 50 to the left and 25 up.
    const float gap = buttonSize_ / 4.f;
    const float half = buttonSize_ / 2.f;
    const float pitch = buttonSize_ + gap;  // between neighbouring centres
    const Vec3 shoot(w - gap - half, h - gap - half, 0.f);
    const Vec3 chip(shoot.x, shoot.y - pitch, 0.f);
    const Vec3 pass(shoot.x - pitch, (shoot.y + chip.y) / 2.f, 0.f);
    const float start = 1.1f * buttonSize_ / 4.f + half;
    // Same order as kButtons, because touchDown uses one index for both arrays.
    buttonCentres_ = {pass, shoot, chip, Vec3(start, start, 0.f)};
}

bool OnScreenControls::inStickArea(float x, float y) const {
    const float area = kStickArea * stickRadius_;
    return dist2(stickCentre_, x, y) <= area * area;
}

void OnScreenControls::steer(float x, float y) {
    // An offset of half the stick radius gives 0.5; beyond the rim the value passes 1 and
    // setDirection limits it. Callers check device_ first.
    device_->setDirection((x - stickCentre_.x) / stickRadius_, (y - stickCentre_.y) / stickRadius_);
}

void OnScreenControls::record(float x, float y, int pointer) {
    const std::int64_t now = nowNanos();
    // The gap runs from the last recorded touch, not the last touch: of touches at 0, 0.6 and 1.2
    // seconds, the first and third are recorded.
    if (lastTouch_.time && now - *lastTouch_.time <= kRecordGap) return;
    lastTouch_.pointer = pointer;
    lastTouch_.position = Vec3(x, y, 0.f);
    lastTouch_.time = now;
}

bool OnScreenControls::touchDown(int screenX, int screenY, int pointer, int) {
    const auto x = static_cast<float>(screenX);
    const auto y = static_cast<float>(screenY);
    if (device_) {
        updateLayout();
        bool onButton = false;
        const float reach = buttonTouchRadius() * buttonTouchRadius();
        for (std::size_t i = 0; i < kButtons.size() && !onButton; ++i) {
            if (dist2(buttonCentres_[i], x, y) > reach) continue;
            device_->setHeld(kButtons[i], true);
            // A second finger on a held button takes it over, so lifting the first no longer
            // releases it.
            buttonPointers_[i] = pointer;
            onButton = true;
        }
        // Buttons have had their turn by now, so a tap on START in the top-left corner does not
        // also start a stick.
        if (!onButton && x < static_cast<float>(screenWidth_) / 2.f) {
            if (fixedStick_) {
                if (inStickArea(x, y)) {
                    stickPointer_ = pointer;
                    steer(x, y);
                }
            } else if (stickPointer_ < 0) {
                stickCentre_.set(x, y, 0.f);  // a new stick under the finger, centred
                stickPointer_ = pointer;
                device_->setDirection(0.f, 0.f);
            } else if (inStickArea(x, y)) {
                // Another finger landing near a stick in use takes it over; one landing farther
                // away is ignored.
                stickPointer_ = pointer;
                steer(x, y);
            }
        }
    }
    record(x, y, pointer);
    return true;
}

bool OnScreenControls::touchDragged(int screenX, int screenY, int pointer) {
    if (device_ && pointer == stickPointer_) steer(static_cast<float>(screenX), static_cast<float>(screenY));
    return true;
}

bool OnScreenControls::touchUp(int, int, int pointer, int) {
    if (device_) {
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            if (buttonPointers_[i] != pointer) continue;
            device_->setHeld(kButtons[i], false);
            buttonPointers_[i] = -1;
        }
        if (pointer == stickPointer_) {
            device_->setDirection(0.f, 0.f);
            stickPointer_ = -1;
        }
    }
    if (pointer == lastTouch_.pointer) {
        // The time stays, so the one-second gap still counts after the finger has lifted.
        lastTouch_.pointer = -1;
        lastTouch_.position.reset();
    }
    return true;
}

}  // namespace tv
