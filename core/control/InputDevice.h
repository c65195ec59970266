#pragma once
// The abstract input device everything that reads a controller goes through: the match
// engine, the menus and the controller screens. A device advances one ButtonState per
// PadAction once per step (update), remembers when each button was pressed and reports a
// stick direction. Concrete devices (physical controllers, the virtual pad) implement poll
// and the queries below with the state machine described at poll.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/maths/Vec3.h"

namespace tv {

enum class PadAction : int {
    PASS = 0,
    SHOOT,
    CHIP,
    SWITCH_PLAYER,
    START,
    CHIP_OR_SLIDING_TACKLE,
};

inline constexpr std::size_t kPadActionCount = 6;
inline constexpr std::array<PadAction, kPadActionCount> kPadActions{
    PadAction::PASS,  PadAction::SHOOT, PadAction::CHIP, PadAction::SWITCH_PLAYER,
    PadAction::START, PadAction::CHIP_OR_SLIDING_TACKLE};

constexpr int ordinal(PadAction a) { return static_cast<int>(a); }
std::string_view name(PadAction a);

enum class ButtonState : int {
    UP = 0,    // not pressed
    DOWN,      // held (after the first step of a press)
    RELEASED,  // released in this step after having been DOWN
    PRESSED,   // pressed in this step
    RESET,     // consumed: ignored until released
};

constexpr int ordinal(ButtonState s) { return static_cast<int>(s); }
constexpr bool held(ButtonState s) { return s == ButtonState::DOWN || s == ButtonState::PRESSED; }
std::string_view name(ButtonState s);

// One step of the per-action state machine every concrete device follows:
// pressed now: UP -> PRESSED, RESET stays RESET, anything else -> DOWN;
// not pressed: DOWN -> RELEASED, anything else -> UP.
constexpr ButtonState nextButtonState(ButtonState s, bool pressedNow) {
    if (pressedNow) {
        if (s == ButtonState::UP) return ButtonState::PRESSED;
        if (s == ButtonState::RESET) return ButtonState::RESET;
        return ButtonState::DOWN;
    }
    return s == ButtonState::DOWN ? ButtonState::RELEASED : ButtonState::UP;
}

// Receives a stick direction and turns it in place (the match camera maps it onto the
// pitch for the current view).
class DirectionTarget {
public:
    virtual ~DirectionTarget() = default;
    virtual void takeDirection(Vec3& v) const = 0;
};

struct ControllerMapping;  // button codes and axes of a physical controller

class InputDevice {
public:
    explicit InputDevice(int index);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // Stick deflection 0..1; the base takes the x-y length of getDirection.
    virtual float getMagnitude() const;
    // Empty when the device has no name.
    virtual std::string getName() const { return {}; }
    void resetAllButtons();
    virtual bool isCentred() const = 0;
    // Advances every action's ButtonState from the hardware (see nextButtonState; a new
    // PRESSED records pressTimes[action] = time()) and reads the direction.
    virtual void poll(float dt) = 0;
    // getDirection(v), then the target turns v.
    void feedDirection(const DirectionTarget& target, Vec3& v) const;
    // time - press time while RELEASED; NaN otherwise.
    virtual float getReleasedHoldTime(PadAction action) const;
    // The press is not seen again until the button is released.
    virtual void consume(PadAction action);
    virtual bool wasPressed(PadAction action) const;
    // RELEASED: min(held time, max); DOWN: max once held for at least max, else NaN;
    // otherwise NaN.
    virtual float getChargeTime(PadAction action, float max) const;
    // Writes x (right) and y (down on the stick), each -1..1; z untouched.
    virtual void getDirection(Vec3& out) const = 0;
    virtual void applyMapping(const ControllerMapping&) {}
    // time += dt, then poll(dt). Called once per step by the owner.
    void update(float dt);
    virtual bool isDown(PadAction action) const;

    ButtonState state(PadAction action) const { return states_[slot(action)]; }
    float pressTime(PadAction action) const { return pressTimes_[slot(action)]; }
    float time() const { return time_; }
    int index() const { return index_; }

protected:
    static std::size_t slot(PadAction action);
    // For concrete devices: one step of the state machine for one action.
    void advanceButton(PadAction action, bool pressedNow);
    void setState(PadAction action, ButtonState s) { states_[slot(action)] = s; }

private:
    std::array<float, kPadActionCount> pressTimes_{};
    std::array<ButtonState, kPadActionCount> states_{};
    float time_ = 0.f;
    int index_ = 0;
};

}  // namespace tv
