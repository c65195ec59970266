#pragma once
// The raw joysticks under the controller devices: what the controller manager and the
// controller set-up need from the platform, small enough to fake in tests.
//
// A joystick is opened by its device index (its place in the platform's current list) and
// from then on named by its instance id, which stays the same while it is plugged in. Reads
// of a joystick that is not open, or of a button, axis or hat it does not have, give 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

using JoystickId = std::int32_t;

// Hat switch positions as bits; diagonals combine two of them.
struct Hat {
    static constexpr int CENTRED = 0;
    static constexpr int NORTH = 1;
    static constexpr int EAST = 2;
    static constexpr int SOUTH = 4;
    static constexpr int WEST = 8;
};

struct JoystickEvent {
    enum class Kind { ADDED, REMOVED };
    Kind kind = Kind::ADDED;
    int deviceIndex = -1;  // ADDED: the index to open it by
    JoystickId id = -1;    // REMOVED: the instance id of the joystick that left
};

class JoystickBackend {
public:
    virtual ~JoystickBackend() = default;

    // Number of joysticks the platform knows of now (device indices 0 .. count-1).
    virtual int count() = 0;
    // Opens the joystick at a device index; nullopt when it cannot be opened. Opening one
    // that is already open gives its id again, and each open needs its own close.
    virtual std::optional<JoystickId> open(int deviceIndex) = 0;
    virtual void close(JoystickId id) = 0;

    // Empty when the joystick is not open.
    virtual std::string name(JoystickId id) = 0;
    virtual int buttonCount(JoystickId id) = 0;
    virtual int axisCount(JoystickId id) = 0;
    virtual int hatCount(JoystickId id) = 0;
    virtual bool button(JoystickId id, int index) = 0;
    virtual float axis(JoystickId id, int index) = 0;  // -1 .. 1
    // Where the axis rests when untouched (a trigger rests at -1), as far as the platform
    // knows; 0 otherwise.
    virtual float axisRest(JoystickId id, int index) = 0;
    virtual int hat(JoystickId id, int index) = 0;     // Hat bits

    // Latches the current state of every open joystick; reads between two refreshes agree.
    virtual void refresh() = 0;
    // Connections and disconnections since the last call, oldest first.
    virtual std::vector<JoystickEvent> takeEvents() = 0;
};

}  // namespace tv
