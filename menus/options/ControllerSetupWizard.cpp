/*
 * Records button and axis codes one step at a time from polled joystick states. update()
 * alternates between two phases: while waitForRelease_ is set it waits until nothing is held, then
 * advance() moves to the next step; otherwise capture() looks for a fresh input and sets the flag
 * again. The first button press fixes the controller, and the used sets keep an input from
 * answering two steps.
 */
#include "menus/options/ControllerSetupWizard.h"

#include <algorithm>
#include <cmath>

namespace tv {

void ControllerSetupWizard::start() {
    controller_.reset();
    controllerName_.clear();
    step_.reset();
    // A button pressed to open the screen may still be held; waiting for its release keeps it from
    // answering the first step.
    waitForRelease_ = true;
    finished_ = false;
    buttonCodes_.fill(0);
    axisCodes_.fill(0);
    buttonUsed_.reset();
    axisUsed_.reset();
    hatUsed_.reset();
}

ControllerMapping ControllerSetupWizard::mapping() const {
    ControllerMapping m;
    m.A = buttonCode(SetupStep::A);
    m.B = buttonCode(SetupStep::B);
    m.X = buttonCode(SetupStep::X);
    m.Y = buttonCode(SetupStep::Y);
    m.STICK_X = axisCodes_[0];
    m.STICK_Y = axisCodes_[1];
    return m;
}

bool ControllerSetupWizard::pushed(JoystickId id, int axis) {
    // Measured from the rest value, so an axis that rests at -1 does not count as pushed until it
    // moves.
    return std::fabs(joysticks_.axis(id, axis) - joysticks_.axisRest(id, axis)) > kPushed;
}

bool ControllerSetupWizard::anythingActive(const std::vector<JoystickId>& connected) {
    for (JoystickId id : connected) {
        for (int i = 0; i < kButtons; ++i) {
            if (joysticks_.button(id, i)) return true;
        }
        for (int i = 0; i < kReleaseAxes; ++i) {
            if (pushed(id, i)) return true;
        }
        // A hat that stood in for the stick must be let go too before the next step.
        for (int p = 0; p < kHats; ++p) {
            if (joysticks_.hat(id, p) != Hat::CENTRED) return true;
        }
    }
    return false;
}

ControllerSetupWizard::Progress ControllerSetupWizard::update(const std::vector<JoystickId>& connected) {
    // DONE is reported once; later updates answer WAITING until start() is called.
    if (finished_) return Progress::WAITING;
    if (controller_ && std::find(connected.begin(), connected.end(), *controller_) == connected.end()) {
        return Progress::LOST;
    }
    if (waitForRelease_) {
        // The step changes on the same update that sees the release. A control held on another
        // connected controller holds it back too.
        waitForRelease_ = anythingActive(connected);
        return waitForRelease_ ? Progress::WAITING : advance();
    }
    for (JoystickId id : connected) {
        // Once a controller is captured, the others are not read.
        if (!controller_ || *controller_ == id) capture(id);
    }
    return Progress::WAITING;
}

void ControllerSetupWizard::capture(JoystickId id) {
    if (!step_) return;
    switch (*step_) {
        case SetupStep::STICK_LEFT: captureAxis(id, 0); break;
        case SetupStep::STICK_UP: captureAxis(id, 1); break;
        default: captureButton(id); break;
    }
}

void ControllerSetupWizard::captureAxis(JoystickId id, int which) {
    int& code = axisCodes_[static_cast<std::size_t>(which)];
    for (int i = 0; i < kAxes; ++i) {
        if (pushed(id, i) && !axisUsed_[static_cast<std::size_t>(i)]) {
            code = i;
            axisUsed_.set(static_cast<std::size_t>(i));
            waitForRelease_ = true;
        }
    }
    for (int p = 0; p < kHats; ++p) {
        const int bits = joysticks_.hat(id, p);
        std::optional<HatDirection> direction;
        // The comparison is exact, so a diagonal, which sets two bits, matches no direction.
        if (which == 0 && bits == Hat::EAST) direction = HatDirection::EAST;
        if (which == 0 && bits == Hat::WEST) direction = HatDirection::WEST;
        if (which == 1 && bits == Hat::NORTH) direction = HatDirection::NORTH;
        if (which == 1 && bits == Hat::SOUTH) direction = HatDirection::SOUTH;
        if (!direction) continue;
        // Directions have slots of their own per hat, so one hat can serve both axes: east and
        // then north on hat 0 use two slots and both store kHatCodeBase, while hat 1 stores one
        // less.
        const auto slot = static_cast<std::size_t>(static_cast<int>(*direction) + kHatDirections * p);
        if (!hatUsed_[slot]) {
            code = kHatCodeBase - p;
            hatUsed_.set(slot);
            waitForRelease_ = true;
        }
    }
}

void ControllerSetupWizard::captureButton(JoystickId id) {
    for (int i = 0; i < kButtons; ++i) {
        if (!joysticks_.button(id, i)) continue;
        if (!controller_) {
            controller_ = id;
            controllerName_ = joysticks_.name(id);
        }
        // A button already taken by an earlier step is passed over, and the step goes on waiting.
        if (!buttonUsed_[static_cast<std::size_t>(i)]) {
            buttonCodes_[static_cast<std::size_t>(ordinal(*step_))] = i;
            buttonUsed_.set(static_cast<std::size_t>(i));
            waitForRelease_ = true;
        }
    }
}

ControllerSetupWizard::Progress ControllerSetupWizard::advance() {
    if (!step_) {
        step_ = SetupStep::A;
        return Progress::STEP;
    }
    // An empty result means that the last step has been answered and its input released.
    const std::optional<SetupStep> following = next(*step_);
    if (!following) {
        finished_ = true;
        return Progress::DONE;
    }
    step_ = following;
    return Progress::STEP;
}

}  // namespace tv
