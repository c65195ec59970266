#pragma once
// One controller's player logic: the held player runs with the stick, dribbles, shoots
// (with aftertouch through the kick request) and passes to the nearest team-mate in the
// stick direction.

#include "core/FixedRateTicker.h"
#include "core/PlayerBrain.h"

namespace tv {

class InputDevice;

class HumanBrain : public FieldPlayerBrain {
public:
    // The device is not owned; the controller manager keeps it valid for the match.
    HumanBrain(GameCore& core, InputDevice& device);

    // Five times a second (unscaled time), or at once when SWITCH_PLAYER was pressed.
    bool readyToSwitch();
    void onLocomotion() override;
    InputDevice& device() { return device_; }
    const InputDevice& device() const { return device_; }
    bool holds(const Player& p) const;

private:
    bool humanPass();
    void stickDirection(Vec3& out) const;

    InputDevice& device_;
    FixedRateTicker switchTicker_{5.f};
    bool runAtBall_ = true;
    bool autoSwitch_ = true;
};

}  // namespace tv
