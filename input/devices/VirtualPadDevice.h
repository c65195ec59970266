#pragma once
// An input device fed from outside (the on-screen controls): they set the direction and
// which buttons are held; each poll turns the held flags into pad-action states. There is
// no dead zone. Created only when GameConfig's virtualPad is on.

#include <array>

#include "core/control/InputDevice.h"
#include "core/maths/Vec3.h"

namespace tv {

class VirtualPadDevice : public InputDevice {
public:
    explicit VirtualPadDevice(int index) : InputDevice(index) {}

    float getMagnitude() const override { return magnitude_; }
    bool isCentred() const override { return magnitude_ == 0.f; }
    void poll(float dt) override;
    // x and y of the set direction; z is 0.
    void getDirection(Vec3& out) const override;

    // Limited to length 1; a length above 0.7 counts as full deflection (magnitude 1, the
    // direction normalised). A non-finite component counts as 0.
    void setDirection(float x, float y);
    // Takes effect at the next poll.
    void setHeld(PadAction action, bool held);
    std::array<ButtonState, kPadActionCount> getStates() const;

private:
    Vec3 direction_;
    std::array<bool, kPadActionCount> held_{};
    float magnitude_ = 0.f;
};

}  // namespace tv
