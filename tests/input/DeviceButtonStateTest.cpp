// Pad-action states, press and charge times of the concrete devices, driven frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "FakeJoystickBackend.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/VirtualPadDevice.h"

namespace tv {
namespace {

using test::FakeJoystickBackend;

// One device with a way to hold its PASS button, whatever feeds it.
struct Rig {
    FakeJoystickBackend backend;
    std::unique_ptr<InputDevice> device;
    std::function<void(bool)> holdPass;

    explicit Rig(const std::string& kind) {
        if (kind == "controller") {
            const JoystickId id = backend.plug("Generic Pad");
            backend.open(0);
            device = std::make_unique<ControllerDevice>(0, backend, id);
            holdPass = [this, id](bool down) { backend.setButton(id, 0, down); };
        } else {
            auto pad = std::make_unique<VirtualPadDevice>(0);
            VirtualPadDevice* raw = pad.get();
            holdPass = [raw](bool down) { raw->setHeld(PadAction::PASS, down); };
            device = std::move(pad);
        }
    }

    void step(float dt) {
        backend.refresh();
        device->update(dt);
    }
};

class DeviceButtonStateTest : public ::testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<Rig> fresh() const { return std::make_unique<Rig>(GetParam()); }

    std::unique_ptr<Rig> owned_ = fresh();
    Rig& rig_ = *owned_;
};

struct Frame {
    bool held;      // PASS held during this step
    bool consume;   // consume(PASS) after the step
    ButtonState expected;  // PASS after the step (before any consume)
};

void runFrames(Rig& rig, const std::vector<Frame>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        rig.holdPass(frames[i].held);
        rig.step(0.1f);
        EXPECT_EQ(rig.device->state(PadAction::PASS), frames[i].expected) << "step " << i;
        if (frames[i].consume) rig.device->consume(PadAction::PASS);
    }
}

TEST_P(DeviceButtonStateTest, HeldThroughThreePollsThenReleased) {
    runFrames(rig_, {{true, false, ButtonState::PRESSED},
                     {true, false, ButtonState::DOWN},
                     {true, false, ButtonState::DOWN},
                     {false, false, ButtonState::RELEASED},
                     {false, false, ButtonState::UP},
                     {true, false, ButtonState::PRESSED}});
}

TEST_P(DeviceButtonStateTest, ReleasedAfterOneStepGoesStraightUp) {
    runFrames(rig_, {{true, false, ButtonState::PRESSED}, {false, false, ButtonState::UP}});
    EXPECT_TRUE(std::isnan(rig_.device->getReleasedHoldTime(PadAction::PASS)));
}

TEST_P(DeviceButtonStateTest, ConsumedPressIsIgnoredUntilReleased) {
    runFrames(rig_, {{true, false, ButtonState::PRESSED},
                     {true, true, ButtonState::DOWN},
                     {true, false, ButtonState::RESET},
                     {true, false, ButtonState::RESET},
                     {false, false, ButtonState::UP},  // no RELEASED step after a consume
                     {true, false, ButtonState::PRESSED}});
}

TEST_P(DeviceButtonStateTest, QueriesFollowTheState) {
    rig_.holdPass(true);
    rig_.step(0.1f);
    EXPECT_TRUE(rig_.device->wasPressed(PadAction::PASS));
    EXPECT_TRUE(rig_.device->isDown(PadAction::PASS));
    rig_.step(0.1f);
    EXPECT_FALSE(rig_.device->wasPressed(PadAction::PASS));
    EXPECT_TRUE(rig_.device->isDown(PadAction::PASS));
    rig_.holdPass(false);
    rig_.step(0.1f);
    EXPECT_FALSE(rig_.device->isDown(PadAction::PASS));
    EXPECT_NEAR(rig_.device->getReleasedHoldTime(PadAction::PASS), 0.2f, 1e-5f);
    rig_.device->resetAllButtons();
    EXPECT_EQ(rig_.device->state(PadAction::PASS), ButtonState::UP);
}

// Charge of a kick with a full charge of 0.5 s: held steps of 0.1 s, then what the charge
// query gives on the step given.
struct ChargeCase {
    int heldSteps;     // steps with the button held, the first one being the press
    bool released;     // one more step with the button up (heldSteps x 0.1 s after the press)
    float expected;    // NaN: no charge yet
};

TEST_P(DeviceButtonStateTest, ChargeTimes) {
    const float kNaN = std::nanf("");
    const std::vector<ChargeCase> cases{
        {1, false, kNaN},  // PRESSED: no charge
        {4, false, kNaN},  // held 0.3 s
        {7, false, 0.5f},  // held 0.6 s: full charge while still down
        {3, true, 0.3f},   // released 0.3 s after the press
        {8, true, 0.5f},   // released after 0.8 s: capped
    };
    for (const ChargeCase& c : cases) {
        std::unique_ptr<Rig> rig = fresh();
        for (int i = 0; i < c.heldSteps; ++i) {
            rig->holdPass(true);
            rig->step(0.1f);
        }
        if (c.released) {
            rig->holdPass(false);
            rig->step(0.1f);
        }
        const float charge = rig->device->getChargeTime(PadAction::PASS, 0.5f);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(charge)) << c.heldSteps << " steps gave " << charge;
        } else {
            EXPECT_NEAR(charge, c.expected, 1e-5f) << c.heldSteps << " steps, released " << c.released;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceButtonStateTest, ::testing::Values("controller", "virtualPad"));

TEST(ControllerDeviceButtons, TapBetweenTwoPollsIsNeverSeen) {
    FakeJoystickBackend backend;
    const JoystickId id = backend.plug("Generic Pad");
    backend.open(0);
    ControllerDevice device(0, backend, id);
    backend.setButton(id, 0, true);
    backend.setButton(id, 0, false);  // released again before the next read
    backend.refresh();
    device.update(0.1f);
    EXPECT_EQ(device.state(PadAction::PASS), ButtonState::UP);
}

TEST(ControllerDeviceButtons, ActionsWithoutAButtonStayUp) {
    FakeJoystickBackend backend;
    const JoystickId id = backend.plug("Generic Pad", 12);
    backend.open(0);
    ControllerDevice device(0, backend, id);
    for (int b = 0; b < 12; ++b) backend.setButton(id, b, true);
    backend.refresh();
    device.update(0.1f);
    EXPECT_EQ(device.state(PadAction::CHIP), ButtonState::UP);
    EXPECT_EQ(device.state(PadAction::SWITCH_PLAYER), ButtonState::UP);
    EXPECT_EQ(device.state(PadAction::SHOOT), ButtonState::PRESSED);
}

}  // namespace
}  // namespace tv
