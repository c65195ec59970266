#pragma once
// The input device of one physical controller: each poll turns its buttons into pad-action
// states and its stick or hat switch into a direction with a dead zone.
//
// It reads through a JoystickBackend that it does not own. Once disconnected (unplugged, or
// its manager gone) it drops that reference and reads as a controller at rest, so whoever
// still holds it (a running match, the controller assignment) can keep using it.

#include <array>
#include <optional>
#include <string>

#include "core/control/InputDevice.h"
#include "core/maths/Vec3.h"
#include "input/devices/JoystickBackend.h"

namespace tv {

class ControllerDevice : public InputDevice {
public:
    static constexpr float kDeadZone = 0.3f;          // per axis, of full deflection
    static constexpr float kFullDeflection2 = 0.49f;  // squared length above which the stick counts as fully out

    // Takes the default button map for the controller's name. The joystick must be open
    // in backend and stay open until disconnect().
    ControllerDevice(int index, JoystickBackend& backend, JoystickId id);

    float getMagnitude() const override { return magnitude_; }
    std::string getName() const override { return name_; }
    bool isCentred() const override { return centred_; }
    void poll(float dt) override;
    void getDirection(Vec3& out) const override;
    // PASS, SHOOT, CHIP_OR_SLIDING_TACKLE and START from A, B, X and Y; CHIP and
    // SWITCH_PLAYER lose their buttons; the stick from STICK_X and STICK_Y.
    void applyMapping(const ControllerMapping& mapping) override;

    // From now on every read is neutral; the buttons go UP at once, so that an unplug is
    // never taken for a release.
    void disconnect();
    bool isConnected() const { return backend_ != nullptr; }
    // The same controller plugged in again: reads the new joystick with the default button
    // map of its name, keeping this device (and whoever holds it) in play.
    void reconnect(JoystickBackend& backend, JoystickId id);
    // The joystick it reads (also after a disconnect, for lookups).
    JoystickId joystickId() const { return id_; }

    // Negative: the action has no button.
    int buttonCode(PadAction action) const { return buttonMap_[static_cast<std::size_t>(ordinal(action))]; }
    // A negative hAxis selects hat switch -hAxis - 100 instead of the axes.
    int hAxis() const { return hAxis_; }
    int vAxis() const { return vAxis_; }

private:
    void readDirection();
    void takeDefaultMap();

    JoystickBackend* backend_ = nullptr;
    JoystickId id_ = -1;
    std::string name_;
    std::array<int, kPadActionCount> buttonMap_{};
    int hAxis_ = 0;
    int vAxis_ = 1;
    Vec3 direction_;
    float magnitude_ = 0.f;
    bool centred_ = true;
};

}  // namespace tv
