#pragma once
// One controller's player logic: the held outfield player runs with the stick, dribbles,
// shoots and chips (with aftertouch through the kick request), passes to the best team-mate
// in the stick direction, heads the ball from a hop and slides into tackles. Where the
// stick is centred the player's facing stands in for the stick direction.
//
// The device is not owned. The controller manager keeps a device alive after its
// controller is unplugged (it then reads as centred with no button down), so the reference
// stays valid for the whole match.

#include "core/maths/FixedRateTicker.h"
#include "core/players/PlayerBrain.h"

namespace tv {

class InputDevice;

class HumanBrain : public FieldPlayerBrain {
public:
    static constexpr float kHeaderApex = 1.295f;  // metres: lower balls are not headed
    static constexpr float kSwitchRate = 5.f;     // automatic switch checks per second

    HumanBrain(GameCore& core, InputDevice& device);

    // Asked by TeamControl once per step: with automatic switching on, whenever the switch
    // ticker (on unscaled step time) completes a tick; otherwise, and between ticks, when
    // SWITCH_PLAYER was pressed in this step.
    bool readyToSwitch();
    // A pass in the stick direction (or the facing) to bestPassTarget; whether one was made.
    bool humanPass(bool soft);

    void onLocomotion() override;
    void onHop() override;
    void onSlidingTackle() override;

    // The stick direction on the pitch (z = 0); false, and out zero, when the stick is
    // centred.
    bool stickDirection(Vec3& out) const;
    InputDevice& device() { return *device_; }
    const InputDevice& device() const { return *device_; }
    bool holds(const Player& p) const;
    bool runAtBall() const { return runAtBall_; }
    void setRunAtBall(bool on) { runAtBall_ = on; }
    bool autoSwitch() const { return autoSwitch_; }
    void setAutoSwitch(bool on) { autoSwitch_ = on; }

private:
    // The stick direction, or the player's facing when the stick is centred.
    Vec3 aimDirection() const;
    // Horizontal speed factor for a ball played off the player's run: 1 straight ahead,
    // falling to 0 straight back.
    float alongRun(const Vec3& direction) const;

    InputDevice* device_;
    FixedRateTicker switchTicker_{kSwitchRate};
    bool runAtBall_ = true;
    bool autoSwitch_ = true;
};

}  // namespace tv
