/*
 * Turns a direction and held flags set from outside into what an input device reports:
 * setDirection takes effect at once, while setHeld stores a flag that the next poll feeds to
 * advanceButton.
 */
#include "input/devices/VirtualPadDevice.h"

#include <cmath>
#include <stdexcept>

namespace tv {

void VirtualPadDevice::poll(float) {
    for (PadAction action : kPadActions) {
        advanceButton(action, held_[slot(action)]);
    }
}

void VirtualPadDevice::getDirection(Vec3& out) const {
    out.x = direction_.x;
    out.y = direction_.y;
    out.z = 0.f;
}

void VirtualPadDevice::setDirection(float x, float y) {
    // A touch position divided by a radius can be anything; never let NaN into the match.
    direction_.set(std::isfinite(x) ? x : 0.f, std::isfinite(y) ? y : 0.f, 0.f);
    direction_.limitLength(1.f);
    const float s = direction_.len2XY();
    // s is a squared length, so 0.49 stands for 0.7: (0.6, 0.5) gives 0.61 and full deflection,
    // while (0.3, 0.4) gives 0.25 and magnitude 0.5.
    if (s > 0.49f) {
        if (s != 1.f) direction_.normalizeXY();
        magnitude_ = 1.f;
    } else {
        magnitude_ = std::sqrt(s);
    }
}

void VirtualPadDevice::setHeld(PadAction action, bool held) { held_[slot(action)] = held; }

std::array<ButtonState, kPadActionCount> VirtualPadDevice::getStates() const {
    std::array<ButtonState, kPadActionCount> out{};
    for (PadAction action : kPadActions) out[slot(action)] = state(action);
    return out;
}

}  // namespace tv
