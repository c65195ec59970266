// The controller set-up's capture over scripted joysticks: the six steps, the wait for the
// release between them, taken inputs, hats as the stick, axes with their own rest value,
// the first controller only, a second run and an unplug.

#include <gtest/gtest.h>

#include <vector>

#include "input/FakeJoystickBackend.h"
#include "menus/options/ControllerSetupWizard.h"

namespace tv {
namespace {

using Progress = ControllerSetupWizard::Progress;

// Drives ControllerSetupWizard against a fake joystick platform and checks the mapping it builds.
// SetUp plugs in and opens one pad and calls start(); a test then scripts raw input and calls
// step(), which refreshes the platform and hands connected_ to update(). A capture takes two
// updates: one sees the input held, and the next, after the release, moves on. The press and push
// helpers bundle both, so right after start() one step() with nothing held must come first.
class ControllerSetupWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        pad_ = joysticks_.plug("Pad One", 12, 6, 2);
        connected_ = {pad_};
        joysticks_.open(0);
        wizard_.start();
    }

    JoystickId plugAndOpen(const char* name) {
        const JoystickId id = joysticks_.plug(name, 12, 6, 2);
        // open() takes a position in the device list, not the id returned by plug(); the pad just
        // plugged in is the last one, at count() - 1.
        joysticks_.open(joysticks_.count() - 1);
        connected_.push_back(id);
        return id;
    }

    Progress step() {
        joysticks_.refresh();
        return wizard_.update(connected_);
    }
    // Presses, steps, lets go, steps until the wizard has moved on.
    void pressButton(JoystickId id, int button) {
        joysticks_.setButton(id, button, true);
        step();
        joysticks_.setButton(id, button, false);
        step();
    }
    // rest is the value the axis goes back to. A trigger resting at -1 needs -1 here, because
    // going back to 0 would leave it 1.0 away from its rest and it would still count as pulled.
    void pushAxis(JoystickId id, int axis, float value, float rest = 0.f) {
        joysticks_.setAxis(id, axis, value);
        step();
        joysticks_.setAxis(id, axis, rest);
        step();
    }
    void pushHat(JoystickId id, int hat, int bits) {
        joysticks_.setHat(id, hat, bits);
        step();
        joysticks_.setHat(id, hat, Hat::CENTRED);
        step();
    }

    test::FakeJoystickBackend joysticks_;
    ControllerSetupWizard wizard_{joysticks_};
    JoystickId pad_ = -1;
    std::vector<JoystickId> connected_;
};

TEST_F(ControllerSetupWizardTest, SixStepsGiveTheMappingOfTheControllerPressedFirst) {
    EXPECT_EQ(step(), Progress::STEP);
    EXPECT_EQ(wizard_.step(), SetupStep::A);
    EXPECT_FALSE(wizard_.controller().has_value());

    pressButton(pad_, 3);
    EXPECT_EQ(wizard_.step(), SetupStep::B);
    EXPECT_EQ(wizard_.controller(), pad_);
    EXPECT_EQ(wizard_.controllerName(), "Pad One");
    pressButton(pad_, 1);
    pressButton(pad_, 0);
    pressButton(pad_, 2);
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_LEFT);
    pushAxis(pad_, 2, -0.9f);
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_UP);

    // The last step is played by hand because pushAxis() drops the results of step(), and both
    // matter here: WAITING while the axis is held, DONE on the release.
    joysticks_.setAxis(pad_, 3, 0.8f);
    EXPECT_EQ(step(), Progress::WAITING);
    EXPECT_TRUE(wizard_.waitingForRelease());
    joysticks_.setAxis(pad_, 3, 0.f);
    EXPECT_EQ(step(), Progress::DONE);
    EXPECT_EQ(step(), Progress::WAITING) << "done once";

    // Four button numbers in the order of the steps, then the horizontal and the vertical axis.
    // The direction leaves no trace: axis 2 went to -0.9 and axis 3 to 0.8, yet the mapping holds
    // plain 2 and 3.
    const ControllerMapping expected{3, 1, 0, 2, 2, 3};
    EXPECT_EQ(wizard_.mapping(), expected);
}

TEST_F(ControllerSetupWizardTest, StartsOnlyOnceEverythingHeldIsLetGo) {
    joysticks_.setButton(pad_, 5, true);
    joysticks_.setHat(pad_, 1, Hat::WEST);
    EXPECT_EQ(step(), Progress::WAITING);
    EXPECT_FALSE(wizard_.step().has_value());
    joysticks_.setButton(pad_, 5, false);
    EXPECT_EQ(step(), Progress::WAITING) << "the hat is still held";
    joysticks_.setHat(pad_, 1, Hat::CENTRED);
    EXPECT_EQ(step(), Progress::STEP);
    EXPECT_EQ(wizard_.step(), SetupStep::A);
}

TEST_F(ControllerSetupWizardTest, AnInputTakenInThisRunIsIgnored) {
    step();
    pressButton(pad_, 4);  // A
    pressButton(pad_, 4);  // taken: still B
    EXPECT_EQ(wizard_.step(), SetupStep::B);
    EXPECT_FALSE(wizard_.waitingForRelease());
    pressButton(pad_, 6);
    EXPECT_EQ(wizard_.step(), SetupStep::X);
    pressButton(pad_, 7);
    pressButton(pad_, 8);

    pushAxis(pad_, 0, 1.f);  // horizontal
    pushAxis(pad_, 0, 1.f);  // taken: still vertical
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_UP);
    joysticks_.setAxis(pad_, 1, -1.f);
    step();
    joysticks_.setAxis(pad_, 1, 0.f);
    EXPECT_EQ(step(), Progress::DONE);
    EXPECT_EQ(wizard_.mapping(), (ControllerMapping{4, 6, 7, 8, 0, 1}));
}

TEST_F(ControllerSetupWizardTest, ATriggerRestingAtMinusOneIsAtRestAndCountsOnlyWhenPulled) {
    // The rest value and the current value are set separately. With both at -1 the distance
    // between them is 0, so the first update finds nothing held.
    joysticks_.setAxisRest(pad_, 4, -1.f);
    joysticks_.setAxis(pad_, 4, -1.f);
    EXPECT_EQ(step(), Progress::STEP) << "no endless wait for a trigger at rest";
    for (int b : {0, 1, 2, 3}) pressButton(pad_, b);
    ASSERT_EQ(wizard_.step(), SetupStep::STICK_LEFT);
    // An idle update on an open step also returns WAITING, so the result alone cannot tell whether
    // the trigger was captured; waitingForRelease() can.
    EXPECT_EQ(step(), Progress::WAITING);
    EXPECT_FALSE(wizard_.waitingForRelease()) << "the resting trigger is not taken for the stick";

    pushAxis(pad_, 4, 0.f, -1.f);  // pulled halfway and more: 1.0 from its rest
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_UP);
    EXPECT_EQ(wizard_.axisCode(0), 4);
}

TEST_F(ControllerSetupWizardTest, AHatServesAsTheStick) {
    step();
    for (int b : {0, 1, 2, 3}) pressButton(pad_, b);
    pushHat(pad_, 1, Hat::NORTH | Hat::EAST);  // a diagonal is neither axis
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_LEFT);
    pushHat(pad_, 1, Hat::EAST);
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_UP);
    // A hat is coded as -100 minus its number, which keeps it apart from the axis numbers: hat 1
    // gives -101, hat 0 gives -100.
    EXPECT_EQ(wizard_.axisCode(0), -101);
    pushHat(pad_, 1, Hat::WEST);  // wrong axis for this step
    EXPECT_EQ(wizard_.step(), SetupStep::STICK_UP);

    // The hat already used for the horizontal axis is accepted again for the vertical one, unlike
    // a plain axis, which is taken after one use. Both codes end up as -101.
    joysticks_.setHat(pad_, 1, Hat::SOUTH);
    step();
    joysticks_.setHat(pad_, 1, Hat::CENTRED);
    EXPECT_EQ(step(), Progress::DONE);
    EXPECT_EQ(wizard_.mapping(), (ControllerMapping{0, 1, 2, 3, -101, -101}));
}

TEST_F(ControllerSetupWizardTest, OnlyTheFirstControllerPressedIsCaptured) {
    const JoystickId other = plugAndOpen("Pad Two");
    step();
    // Both at once: the first in device order wins and the other is not read.
    joysticks_.setButton(other, 9, true);
    // pad_ is pressed last in the script but stands first in connected_, and it wins. The
    // different numbers, 2 and 9, show whose press was stored.
    joysticks_.setButton(pad_, 2, true);
    step();
    EXPECT_EQ(wizard_.controller(), pad_);
    EXPECT_EQ(wizard_.buttonCode(SetupStep::A), 2);
    joysticks_.setButton(other, 9, false);
    joysticks_.setButton(pad_, 2, false);
    step();
    ASSERT_EQ(wizard_.step(), SetupStep::B);

    pressButton(other, 5);
    EXPECT_EQ(wizard_.step(), SetupStep::B) << "presses on another controller do nothing";
    // The press on the other controller did not mark number 5 as taken either: it still fills B
    // from pad_.
    pressButton(pad_, 5);
    EXPECT_EQ(wizard_.step(), SetupStep::X);
    EXPECT_EQ(wizard_.buttonCode(SetupStep::B), 5);
}

TEST_F(ControllerSetupWizardTest, ASecondRunHasEveryInputFreeAgain) {
    step();
    for (int b : {0, 1, 2, 3}) pressButton(pad_, b);
    pushHat(pad_, 0, Hat::EAST);
    joysticks_.setAxis(pad_, 1, 1.f);
    step();
    joysticks_.setAxis(pad_, 1, 0.f);
    ASSERT_EQ(step(), Progress::DONE);

    wizard_.start();
    EXPECT_EQ(step(), Progress::STEP);
    EXPECT_FALSE(wizard_.controller().has_value());
    // The buttons come in reverse, so a mapping left over from the first run, {0, 1, 2, 3, -100,
    // 1}, could not pass for the new one.
    for (int b : {3, 2, 1, 0}) pressButton(pad_, b);
    pushHat(pad_, 0, Hat::EAST);
    joysticks_.setAxis(pad_, 1, 1.f);
    step();
    joysticks_.setAxis(pad_, 1, 0.f);
    EXPECT_EQ(step(), Progress::DONE);
    EXPECT_EQ(wizard_.mapping(), (ControllerMapping{3, 2, 1, 0, -100, 1}));
}

TEST_F(ControllerSetupWizardTest, UnpluggingTheCapturedControllerLosesTheSetUp) {
    plugAndOpen("Pad Two");
    step();
    pressButton(pad_, 0);
    connected_ = {pad_};  // another one going is no matter
    EXPECT_EQ(step(), Progress::WAITING);
    joysticks_.unplug(pad_);
    connected_.clear();
    EXPECT_EQ(step(), Progress::LOST);
}

}  // namespace
}  // namespace tv
