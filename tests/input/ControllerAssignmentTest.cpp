// Devices of the controller manager assigned to the home and away side.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeJoystickBackend.h"
#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/VirtualPadDevice.h"

namespace tv {
namespace {

using Devices = std::vector<InputDevice*>;

// Three virtual pads serve as devices because they need no joystick backend. The assignment holds
// plain pointers to them and is declared last, so it is destroyed before the pads are.
class ControllerAssignmentTest : public ::testing::Test {
protected:
    VirtualPadDevice a_{0};
    VirtualPadDevice b_{1};
    VirtualPadDevice c_{2};
    ControllerAssignment assignment_;
};

TEST_F(ControllerAssignmentTest, StartsEmpty) {
    EXPECT_TRUE(assignment_.getAssignedDevices().empty());
    EXPECT_TRUE(assignment_.getSideDevices(0).empty());
    EXPECT_TRUE(assignment_.getSideDevices(1).empty());
}

// All rows run in order on one assignment, so each also shows that nothing of the row before is
// left. Devices are listed in the order in which they were first given: with a HOME, b AWAY, a
// AWAY, the repeated a changes to AWAY but stays ahead of b, so away is {a, b}.
TEST_F(ControllerAssignmentTest, SidesFollowTheGivenMap) {
    struct Case {
        const char* what;
        std::vector<ControllerAssignment::Entry> sides;
        Devices assigned, home, away;
    };
    InputDevice* a = &a_;
    InputDevice* b = &b_;
    InputDevice* c = &c_;
    const std::vector<Case> cases{
        {"one device at home: against the computer", {{a, TeamSide::HOME}}, {a}, {a}, {}},
        {"home and away", {{a, TeamSide::HOME}, {b, TeamSide::AWAY}}, {a, b}, {a}, {b}},
        {"two at home", {{a, TeamSide::HOME}, {b, TeamSide::HOME}}, {a, b}, {a, b}, {}},
        {"NONE is assigned but on no side",
         {{a, TeamSide::NONE}, {b, TeamSide::AWAY}, {c, TeamSide::HOME}}, {a, b, c}, {c}, {b}},
        {"a device given twice keeps its last side",
         {{a, TeamSide::HOME}, {b, TeamSide::AWAY}, {a, TeamSide::AWAY}}, {a, b}, {}, {a, b}},
        {"fewer devices drop the earlier ones", {{c, TeamSide::AWAY}}, {c}, {}, {c}},
        {"an empty map drops everything", {}, {}, {}, {}},
    };
    for (const Case& k : cases) {
        assignment_.setAssignments(k.sides);  // each replaces the previous one as a whole
        EXPECT_EQ(assignment_.getAssignedDevices(), k.assigned) << k.what;
        EXPECT_EQ(assignment_.getSideDevices(0), k.home) << k.what;
        EXPECT_EQ(assignment_.getSideDevices(1), k.away) << k.what;
    }
}

// The null device comes second, after a valid entry. The call must therefore check the whole list
// before it stores anything, or b would already have replaced a when the exception is thrown.
TEST_F(ControllerAssignmentTest, BadCallsAreRefused) {
    assignment_.setAssignments({{&a_, TeamSide::HOME}});
    EXPECT_THROW(assignment_.setAssignments({{&b_, TeamSide::AWAY}, {nullptr, TeamSide::HOME}}),
                 std::invalid_argument);
    EXPECT_EQ(assignment_.getSideDevices(0), Devices{&a_}) << "a refused call changes nothing";
    EXPECT_TRUE(assignment_.getSideDevices(1).empty());
    // Only 0 (home) and 1 (away) are sides. The kind of exception is left open here.
    EXPECT_ANY_THROW(assignment_.getSideDevices(2));
    EXPECT_ANY_THROW(assignment_.getSideDevices(-1));
}

// The assignment keeps plain pointers, so the manager has to keep an unplugged device alive after
// taking it off its list. Otherwise a match that still holds the device would read freed memory.
TEST(ControllerAssignmentOverManager, AssignedDeviceOutlivesItsController) {
    GameConfig::get().reset();
    auto backend = std::make_unique<test::FakeJoystickBackend>();
    // Taken before the move: ownership passes to the manager, but the object stays where it is, so
    // the reference remains usable while the manager lives.
    test::FakeJoystickBackend& fake = *backend;
    const JoystickId home = fake.plug("Home Pad");
    fake.plug("Away Pad");
    ControllerManager manager(std::move(backend));
    manager.initialize();
    ControllerAssignment assignment;
    assignment.setAssignments({{manager.getDevices()[0], TeamSide::HOME}, {manager.getDevices()[1], TeamSide::AWAY}});

    // The button is held during one update before the unplug, so the device has real input to
    // lose. Without this the UP below would prove nothing.
    fake.setButton(home, 1, true);
    manager.update(0.1f);
    fake.unplug(home);
    manager.update(0.1f);
    ASSERT_EQ(manager.getDevices().size(), 1u);

    InputDevice* unplugged = assignment.getSideDevices(0).at(0);
    unplugged->update(0.1f);  // still a live object, now without input
    EXPECT_EQ(unplugged->state(PadAction::SHOOT), ButtonState::UP);
    EXPECT_TRUE(unplugged->isCentred());
    // The away pad has moved from place 1 to place 0 of the manager's list. The assignment still
    // finds it because it stores the device and not its place.
    EXPECT_EQ(assignment.getSideDevices(1).at(0), manager.getDevices()[0]);
}

}  // namespace
}  // namespace tv
