// A physical controller's direction (axes, hat switches, dead zone), default button maps,
// mappings, missing inputs and unplugging.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakeJoystickBackend.h"
#include "core/support/GameConfig.h"
#include "input/devices/ControllerDevice.h"
#include "core/records/ControllerMappings.h"

namespace tv {
namespace {

using test::FakeJoystickBackend;

// Runs a ControllerDevice directly on the fake backend, without a manager. The config is global
// and affects the default button maps, so it is reset before and after each test. The backend is
// declared before the device, which refers to it, and so outlives it.
class ControllerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { GameConfig::get().reset(); }
    void TearDown() override { GameConfig::get().reset(); }

    // Opening goes by place in the backend's list, hence count() - 1 for the joystick just plugged
    // in, while all later access goes by id. Each call replaces the device, so a reference
    // returned by an earlier call must no longer be used.
    ControllerDevice& connect(const std::string& name, int buttons = 12, int axes = 4, int hats = 2) {
        id_ = backend_.plug(name, buttons, axes, hats);
        backend_.open(backend_.count() - 1);
        device_ = std::make_unique<ControllerDevice>(0, backend_, id_);
        return *device_;
    }
    // One step of 1/60 s. The backend is refreshed first so that the device reads current input. A
    // button held down is PRESSED after the first poll and DOWN after the second.
    void poll() {
        backend_.refresh();
        device_->update(1.f / 60.f);
    }

    FakeJoystickBackend backend_;
    JoystickId id_ = -1;
    std::unique_ptr<ControllerDevice> device_;
};

// Negative y is north, for the axes and for the hat alike.
struct DirectionCase {
    const char* what;
    float axisX, axisY;  // axes 0 and 1
    int hat0;            // Hat bits of hat switch 0
    float x, y, magnitude;
    bool centred;
};

TEST_F(ControllerDeviceTest, DirectionFromAxesAndHatWithDeadZone) {
    const float d = 0.70710677f;
    const std::vector<DirectionCase> cases{
        {"inside the dead zone", 0.25f, -0.29f, Hat::CENTRED, 0.f, 0.f, 0.f, true},
        {"one axis just out", 0.29f, 0.3f, Hat::CENTRED, 0.29f, 0.3f, 0.41725292f, false},
        {"half way", 0.6f, 0.f, Hat::CENTRED, 0.6f, 0.f, 0.6f, false},
        {"length 0.7 is not yet full", 0.f, -0.7f, Hat::CENTRED, 0.f, -0.7f, 0.7f, false},
        {"diagonal beyond 0.7", 0.5f, 0.5f, Hat::CENTRED, d, d, 1.f, false},
        {"full right", 1.f, 0.f, Hat::CENTRED, 1.f, 0.f, 1.f, false},
        {"hat north-east", 0.f, 0.f, Hat::NORTH | Hat::EAST, d, -d, 1.f, false},
        {"hat south-west", 0.f, 0.f, Hat::SOUTH | Hat::WEST, -d, d, 1.f, false},
        {"hat north wins over the stick", 0.9f, 0.9f, Hat::NORTH, 0.f, -1.f, 1.f, false},
        {"hat east", 0.f, 0.f, Hat::EAST, 1.f, 0.f, 1.f, false},
        {"hat south", 0.f, 0.f, Hat::SOUTH, 0.f, 1.f, 1.f, false},
    };
    connect("Generic Pad");
    for (const DirectionCase& c : cases) {
        backend_.setAxis(id_, 0, c.axisX);
        backend_.setAxis(id_, 1, c.axisY);
        backend_.setHat(id_, 0, c.hat0);
        poll();
        // The odd start values show that x and y are written even when the stick is centred, where
        // they must become 0.
        Vec3 out(9.f, 9.f, 5.f);
        device_->getDirection(out);
        EXPECT_NEAR(out.x, c.x, 1e-6f) << c.what;
        EXPECT_NEAR(out.y, c.y, 1e-6f) << c.what;
        EXPECT_EQ(out.z, 5.f) << c.what << ": z is left alone";
        EXPECT_NEAR(device_->getMagnitude(), c.magnitude, 1e-6f) << c.what;
        EXPECT_EQ(device_->isCentred(), c.centred) << c.what;
    }
}

// North and south together are no direction. The device then keeps its last one as a whole and
// does not fall back to the axes: the stick has moved to +1 in the meantime, but x stays -1.
TEST_F(ControllerDeviceTest, ImpossibleHatReportKeepsTheLastDirection) {
    connect("Generic Pad");
    backend_.setAxis(id_, 0, -1.f);
    poll();
    backend_.setHat(id_, 0, Hat::NORTH | Hat::SOUTH);
    backend_.setAxis(id_, 0, 1.f);
    poll();
    Vec3 out;
    device_->getDirection(out);
    EXPECT_EQ(out.x, -1.f);
}

TEST_F(ControllerDeviceTest, MappedHatSwitchSteersInsteadOfTheAxes) {
    connect("Generic Pad");
    ControllerMapping mapping = ControllerMappings::DEFAULT;
    mapping.STICK_X = -101;  // hat switch 1
    device_->applyMapping(mapping);
    // West on the hat read by default would give -1, so the +1 below can only have come from hat
    // switch 1.
    backend_.setHat(id_, 0, Hat::WEST);  // no longer read
    backend_.setHat(id_, 1, Hat::EAST);
    poll();
    Vec3 out;
    device_->getDirection(out);
    EXPECT_EQ(out.x, 1.f);
    EXPECT_EQ(out.y, 0.f);

    // Hat centred: the horizontal axis code names no axis and reads 0; the vertical one works.
    backend_.setHat(id_, 1, Hat::CENTRED);
    backend_.setAxis(id_, 0, 1.f);
    // 0.5 lies between the dead zone and full deflection, so it comes through unscaled.
    backend_.setAxis(id_, 1, 0.5f);
    poll();
    device_->getDirection(out);
    EXPECT_EQ(out.x, 0.f);
    EXPECT_EQ(out.y, 0.5f);
}

struct DefaultMapCase {
    const char* name;
    bool consoleSwitch;
    std::array<int, kPadActionCount> buttons;  // PadAction order
    int hAxis, vAxis;
};

// The console flag overrides the name: with it set, both pads get the same codes. Without it the
// name decides, and the Thrustmaster has SHOOT on button 2 instead of 1.
TEST_F(ControllerDeviceTest, DefaultButtonMapByKind) {
    const std::vector<DefaultMapCase> cases{
        {"Generic USB Joystick", false, {0, 1, -4, -1, 3, 2}, 0, 1},
        {"Thrustmaster dual analog 3.2", false, {0, 2, -1, -1, 3, 1}, 0, 1},
        {"Thrustmaster dual analog 3.2", true, {96, 97, -99, -1, 100, 99}, 0, 1},
        {"Generic USB Joystick", true, {96, 97, -99, -1, 100, 99}, 0, 1},
    };
    for (const DefaultMapCase& c : cases) {
        // Must be set before connect, because the device chooses its default map when it is made.
        GameConfig::get().consoleSwitch2 = c.consoleSwitch;
        const ControllerDevice& device = connect(c.name);
        for (PadAction action : kPadActions) {
            EXPECT_EQ(device.buttonCode(action), c.buttons[static_cast<std::size_t>(ordinal(action))])
                << c.name << " " << name(action);
        }
        EXPECT_EQ(device.hAxis(), c.hAxis) << c.name;
        EXPECT_EQ(device.vAxis(), c.vAxis) << c.name;
        EXPECT_EQ(device.getName(), c.name);
    }
}

// The mapping's values are, in order, pass, shoot, chip or sliding tackle, start, horizontal axis
// and vertical axis. It has no value for CHIP and SWITCH_PLAYER, so these lose their default
// buttons and become -1. Six different numbers are used so that two swapped fields would show.
TEST_F(ControllerDeviceTest, MappingReplacesTheButtonsAndClearsChipAndSwitch) {
    ControllerDevice& device = connect("Thrustmaster dual analog 3.2");
    device.applyMapping(ControllerMapping{7, 6, 5, 4, 3, 2});
    EXPECT_EQ(device.buttonCode(PadAction::PASS), 7);
    EXPECT_EQ(device.buttonCode(PadAction::SHOOT), 6);
    EXPECT_EQ(device.buttonCode(PadAction::CHIP_OR_SLIDING_TACKLE), 5);
    EXPECT_EQ(device.buttonCode(PadAction::START), 4);
    EXPECT_EQ(device.buttonCode(PadAction::CHIP), -1);
    EXPECT_EQ(device.buttonCode(PadAction::SWITCH_PLAYER), -1);
    EXPECT_EQ(device.hAxis(), 3);
    EXPECT_EQ(device.vAxis(), 2);

    // Shows that the new codes are also used for reading input and are not merely stored.
    backend_.setButton(id_, 7, true);
    poll();
    EXPECT_EQ(device.state(PadAction::PASS), ButtonState::PRESSED);
}

TEST_F(ControllerDeviceTest, MissingButtonAxisAndHatReadAsZero) {
    // A pad with two buttons, one axis and no hat, mapped to inputs it does not have.
    ControllerDevice& device = connect("Tiny Pad", 2, 1, 0);
    // SHOOT is on button 40 and START on button 2, one past the pad's last button 1; -7 is no
    // button number at all. The vertical axis 5 is missing too. PASS and the horizontal axis exist
    // and must go on working beside them.
    device.applyMapping(ControllerMapping{0, 40, -7, 2, 0, 5});
    backend_.setButton(id_, 0, true);
    backend_.setAxis(id_, 0, 0.6f);
    poll();
    EXPECT_EQ(device.state(PadAction::PASS), ButtonState::PRESSED);
    EXPECT_EQ(device.state(PadAction::SHOOT), ButtonState::UP);
    EXPECT_EQ(device.state(PadAction::START), ButtonState::UP);
    Vec3 out;
    device.getDirection(out);
    EXPECT_EQ(out.x, 0.6f);
    EXPECT_EQ(out.y, 0.f);

    // The backend itself answers a missing input, or an unknown joystick id, with its rest value,
    // so callers need no range check of their own.
    EXPECT_FALSE(backend_.button(id_, -1));
    EXPECT_EQ(backend_.axis(id_, 9), 0.f);
    EXPECT_EQ(backend_.hat(id_, 0), Hat::CENTRED);
    EXPECT_EQ(backend_.axis(12345, 0), 0.f);  // not a joystick at all
}

// A button held when the pad goes away must go from DOWN straight to UP. A RELEASED step in
// between would look to the game as if the player had let go of the button, for instance to take a
// shot.
TEST_F(ControllerDeviceTest, DisconnectedDeviceReadsAtRestWithoutAReleaseStep) {
    ControllerDevice& device = connect("Generic Pad");
    backend_.setButton(id_, 1, true);
    backend_.setAxis(id_, 0, 1.f);
    // Polled twice to get past PRESSED to DOWN, a button that is really held.
    poll();
    poll();
    ASSERT_EQ(device.state(PadAction::SHOOT), ButtonState::DOWN);

    // The device lets go of the joystick before it is closed and unplugged, and reads at rest at
    // once, without waiting for an update.
    device.disconnect();
    backend_.close(id_);
    backend_.unplug(id_);
    EXPECT_FALSE(device.isConnected());
    EXPECT_EQ(device.state(PadAction::SHOOT), ButtonState::UP);
    // NaN means that no charge time is available, which differs from a charge of 0.
    EXPECT_TRUE(std::isnan(device.getChargeTime(PadAction::SHOOT, 0.5f)));
    // A further update must neither reach for the joystick that is gone nor produce the release
    // step late.
    device.update(0.1f);
    EXPECT_EQ(device.state(PadAction::SHOOT), ButtonState::UP);
    EXPECT_TRUE(device.isCentred());
    EXPECT_EQ(device.getMagnitude(), 0.f);
    EXPECT_EQ(device.getName(), "Generic Pad");
}

}  // namespace
}  // namespace tv
