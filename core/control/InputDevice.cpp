/*
 * Implements the shared half of an input device: its clock, the button states and the queries on
 * them. A concrete device calls advanceButton from poll, and the queries then describe that one
 * step, so they have to be asked once per update.
 */
#include "core/control/InputDevice.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tv {

namespace {
// Marks "no value": any ordered comparison with NaN is false, so a caller has to test with
// std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

std::string_view name(PadAction a) {
    switch (a) {
        case PadAction::PASS: return "PASS";
        case PadAction::SHOOT: return "SHOOT";
        case PadAction::CHIP: return "CHIP";
        case PadAction::SWITCH_PLAYER: return "SWITCH_PLAYER";
        case PadAction::START: return "START";
        case PadAction::CHIP_OR_SLIDING_TACKLE: return "CHIP_OR_SLIDING_TACKLE";
    }
    return "?";
}

std::string_view name(ButtonState s) {
    switch (s) {
        case ButtonState::UP: return "UP";
        case ButtonState::DOWN: return "DOWN";
        case ButtonState::RELEASED: return "RELEASED";
        case ButtonState::PRESSED: return "PRESSED";
        case ButtonState::RESET: return "RESET";
    }
    return "?";
}

InputDevice::InputDevice(int index) : index_(index) { resetAllButtons(); }

std::size_t InputDevice::slot(PadAction action) {
    // A negative action wraps to a huge unsigned value, so the single upper check catches it too.
    const auto i = static_cast<std::size_t>(action);
    if (i >= kPadActionCount) throw std::invalid_argument("unknown pad action.");
    return i;
}

float InputDevice::getMagnitude() const {
    Vec3 v;
    getDirection(v);
    return v.lenXY();
}

// Press times stay. A button still held goes from UP to PRESSED at the next step, unlike after
// consume, which waits for the release.
void InputDevice::resetAllButtons() { states_.fill(ButtonState::UP); }

void InputDevice::feedDirection(const DirectionTarget& target, Vec3& v) const {
    getDirection(v);
    target.takeDirection(v);
}

float InputDevice::getReleasedHoldTime(PadAction action) const {
    const std::size_t i = slot(action);
    // RELEASED lasts a single step, so a caller that skips a step misses the value.
    return states_[i] == ButtonState::RELEASED ? time_ - pressTimes_[i] : kNaN;
}

void InputDevice::consume(PadAction action) { states_[slot(action)] = ButtonState::RESET; }

bool InputDevice::wasPressed(PadAction action) const { return states_[slot(action)] == ButtonState::PRESSED; }

// With max 0.5, a release after 0.3 s gives 0.3, while a button still held gives NaN until 0.5 s
// and then 0.5 on every further step until it is consumed or released.
float InputDevice::getChargeTime(PadAction action, float max) const {
    const std::size_t i = slot(action);
    const float heldFor = time_ - pressTimes_[i];
    switch (states_[i]) {
        case ButtonState::RELEASED: return std::fmin(heldFor, max);
        case ButtonState::DOWN: return heldFor >= max ? max : kNaN;
        default: return kNaN;
    }
}

void InputDevice::update(float dt) {
    // The clock moves first, so a press found in poll is stamped with the time of this step.
    time_ += dt;
    poll(dt);
}

bool InputDevice::isDown(PadAction action) const { return held(states_[slot(action)]); }

void InputDevice::advanceButton(PadAction action, bool pressedNow) {
    const std::size_t i = slot(action);
    const ButtonState next = nextButtonState(states_[i], pressedNow);
    if (next == ButtonState::PRESSED) pressTimes_[i] = time_;
    states_[i] = next;
}

}  // namespace tv
