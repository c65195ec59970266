/*
 * Turns the raw state of one joystick into button states and a direction with a magnitude. The
 * constructor and reconnect pick default codes by platform and controller name, and applyMapping
 * may replace them afterwards. Each poll reads the buttons through those codes, then the hat
 * switch and, if that is centred, the stick. After disconnect the backend pointer is null and the
 * same poll yields released buttons and a centred stick.
 */
#include "input/devices/ControllerDevice.h"

#include <cmath>

#include "core/support/GameConfig.h"
#include "core/records/ControllerMapping.h"

namespace tv {

namespace {

struct DefaultMap {
    std::array<int, kPadActionCount> buttons;  // in PadAction order
    int hAxis;
    int vAxis;
};

// SDL numbers the left stick's axes 0 (horizontal) and 1 (vertical) on every desktop pad.
constexpr DefaultMap kConsoleMap{{96, 97, -99, -1, 100, 99}, 0, 1};
constexpr DefaultMap kThrustmasterMap{{0, 2, -1, -1, 3, 1}, 0, 1};
constexpr DefaultMap kDesktopMap{{0, 1, -4, -1, 3, 2}, 0, 1};

// The console switches win over the name, so on a console even a Thrustmaster pad gets the console
// map. The name match is case-sensitive.
const DefaultMap& defaultMapFor(const std::string& name) {
    const GameConfig& config = GameConfig::get();
    if (config.consoleSwitch1 || config.consoleSwitch2) return kConsoleMap;
    if (name.find("Thrustmaster") != std::string::npos) return kThrustmasterMap;
    return kDesktopMap;
}

}  // namespace

ControllerDevice::ControllerDevice(int index, JoystickBackend& backend, JoystickId id)
    : InputDevice(index), backend_(&backend), id_(id), name_(backend.name(id)) {
    takeDefaultMap();
}

void ControllerDevice::takeDefaultMap() {
    const DefaultMap& map = defaultMapFor(name_);
    buttonMap_ = map.buttons;
    hAxis_ = map.hAxis;
    vAxis_ = map.vAxis;
}

// Any mapping applied earlier is lost here, so the caller has to apply it again, as
// ControllerManager::addController does.
void ControllerDevice::reconnect(JoystickBackend& backend, JoystickId id) {
    backend_ = &backend;
    id_ = id;
    name_ = backend.name(id);
    takeDefaultMap();
}

void ControllerDevice::poll(float) {
    for (PadAction action : kPadActions) {
        const int code = buttonCode(action);
        // Negative codes mean "no button" and must not reach the backend; the state of such an
        // action is not advanced.
        if (code < 0) continue;
        advanceButton(action, backend_ != nullptr && backend_->button(id_, code));
    }
    readDirection();
}

void ControllerDevice::readDirection() {
    // An hAxis_ of -101 selects hat 1. With ordinary axes hat 0 is still read, and it overrides
    // the stick while it is pressed.
    const int hatIndex = hAxis_ < 0 ? -hAxis_ - 100 : 0;
    const int hat = backend_ != nullptr ? backend_->hat(id_, hatIndex) : Hat::CENTRED;
    switch (hat) {
        case Hat::CENTRED: {
            const float x = backend_ != nullptr ? backend_->axis(id_, hAxis_) : 0.f;
            const float y = backend_ != nullptr ? backend_->axis(id_, vAxis_) : 0.f;
            direction_.setXY(x, y);
            break;
        }
        // Up is negative y. Diagonals have length above 1 here and are normalised below.
        case Hat::NORTH: direction_.setXY(0.f, -1.f); break;
        case Hat::SOUTH: direction_.setXY(0.f, 1.f); break;
        case Hat::EAST: direction_.setXY(1.f, 0.f); break;
        case Hat::WEST: direction_.setXY(-1.f, 0.f); break;
        case Hat::NORTH | Hat::EAST: direction_.setXY(1.f, -1.f); break;
        case Hat::SOUTH | Hat::EAST: direction_.setXY(1.f, 1.f); break;
        case Hat::NORTH | Hat::WEST: direction_.setXY(-1.f, -1.f); break;
        case Hat::SOUTH | Hat::WEST: direction_.setXY(-1.f, 1.f); break;
        default: break;  // an impossible combination keeps the last direction
    }

    // The zone is a square, tested per axis: (0.29, 0.29) is centred, but (0.35, 0.1) is not and
    // keeps its small y.
    if (std::fabs(direction_.x) < kDeadZone && std::fabs(direction_.y) < kDeadZone) {
        centred_ = true;
        magnitude_ = 0.f;
        direction_.setZero();
        return;
    }
    centred_ = false;
    const float s = direction_.len2XY();
    // Compared squared: (0.6, 0.5) gives 0.61, above 0.49, so it becomes a unit vector with
    // magnitude 1. (0.3, 0.4) gives 0.25, so the direction keeps its length and the magnitude is
    // 0.5.
    if (s > kFullDeflection2) {
        direction_.normalizeXY();
        magnitude_ = 1.f;
    } else {
        magnitude_ = std::sqrt(s);
    }
}

void ControllerDevice::getDirection(Vec3& out) const {
    out.x = direction_.x;
    out.y = direction_.y;
}

void ControllerDevice::applyMapping(const ControllerMapping& mapping) {
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::PASS))] = mapping.A;
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::SHOOT))] = mapping.B;
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::CHIP_OR_SLIDING_TACKLE))] = mapping.X;
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::START))] = mapping.Y;
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::CHIP))] = -1;
    buttonMap_[static_cast<std::size_t>(ordinal(PadAction::SWITCH_PLAYER))] = -1;
    hAxis_ = mapping.STICK_X;
    vAxis_ = mapping.STICK_Y;
}

// The name, id and index stay, since the manager recognises a returning controller by its name.
void ControllerDevice::disconnect() {
    backend_ = nullptr;
    resetAllButtons();
    direction_.setZero();
    magnitude_ = 0.f;
    centred_ = true;
}

}  // namespace tv
