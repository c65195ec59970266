// The controller manager over a scripted joystick platform: start-up, connections and
// disconnections while it runs, device indices, mappings and the virtual pad.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeJoystickBackend.h"
#include "core/support/GameConfig.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/VirtualPadDevice.h"

namespace tv {
namespace {

using test::FakeJoystickBackend;

// Gives each test a manager that is built but not yet initialised, so the test decides which pads
// are present at the start and which come later. The manager owns the fake backend; fake_ is only
// a pointer for plugging pads and pressing buttons, and is valid as long as manager_ lives.
class ControllerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::get().reset();
        auto backend = std::make_unique<FakeJoystickBackend>();
        fake_ = backend.get();
        manager_ = std::make_unique<ControllerManager>(std::move(backend));
    }
    void TearDown() override { GameConfig::get().reset(); }

    // Keeps the order of the manager's list, so the tests check the order of the devices along
    // with their indices.
    std::vector<int> indices() const {
        std::vector<int> out;
        for (const auto& d : manager_->getDevices()) out.push_back(d->index());
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& d : manager_->getDevices()) out.push_back(d->getName());
        return out;
    }
    // Throws for a place outside the list, and also if the device there is not a ControllerDevice,
    // such as the virtual pad. A wrong assumption thus fails the test instead of giving undefined
    // behaviour.
    ControllerDevice& controller(std::size_t i) const {
        return dynamic_cast<ControllerDevice&>(*manager_->getDevices().at(i));
    }

    FakeJoystickBackend* fake_ = nullptr;
    std::unique_ptr<ControllerManager> manager_;
};

// Of six pads present only five become devices, and the sixth is not even opened. The update
// afterwards handles the announcements of these same pads; an open count still at 1 shows that
// none was opened a second time.
TEST_F(ControllerManagerTest, StartsWithEveryPresentControllerUpToFive) {
    std::vector<JoystickId> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(fake_->plug("Pad " + std::to_string(i)));
    manager_->initialize();
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Pad 0", "Pad 1", "Pad 2", "Pad 3", "Pad 4"}));
    EXPECT_EQ(fake_->opens(ids[5]), 0);

    // The platform also announces the joysticks it had at start: nothing is added twice.
    manager_->update(0.1f);
    EXPECT_EQ(manager_->getDevices().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fake_->opens(ids[static_cast<std::size_t>(i)]), 1) << i;
    EXPECT_FALSE(manager_->hasSingleDevice());
    EXPECT_FALSE(manager_->hasOnlyVirtualDevice());
}

// The limit of five holds for pads connected while running as well as at the start.
TEST_F(ControllerManagerTest, SixthControllerConnectedLaterIsIgnored) {
    manager_->initialize();
    for (int i = 0; i < 5; ++i) fake_->plug("Pad " + std::to_string(i));
    manager_->update(0.1f);
    ASSERT_EQ(manager_->getDevices().size(), 5u);
    const JoystickId sixth = fake_->plug("Pad 5");
    manager_->update(0.1f);
    EXPECT_EQ(manager_->getDevices().size(), 5u);
    EXPECT_EQ(fake_->opens(sixth), 0);
}

// Unplugging does not renumber the others: without B the indices are 0 and 2. Pad D then fills the
// gap at 1 and is listed between A and C, because the list is ordered by index and not by time of
// arrival.
TEST_F(ControllerManagerTest, NewControllerTakesTheLowestFreeIndex) {
    fake_->plug("Pad A");
    const JoystickId b = fake_->plug("Pad B");
    fake_->plug("Pad C");
    manager_->initialize();
    // Drops the announcements of the pads present at the start, so the next update sees only what
    // the test does from here on.
    fake_->clearEvents();

    fake_->unplug(b);
    manager_->update(0.1f);
    EXPECT_EQ(indices(), (std::vector<int>{0, 2}));
    // The count falls back to 0 when a joystick is closed, so this checks that the unplugged pad
    // was not left open.
    EXPECT_EQ(fake_->opens(b), 0);

    fake_->plug("Pad D");
    manager_->update(0.1f);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Pad A", "Pad D", "Pad C"}));
}

TEST_F(ControllerManagerTest, AnnouncementsOvertakenByAnUnplugStillGiveTheRightDevices) {
    manager_->initialize();
    const JoystickId a = fake_->plug("Pad A");  // announced at device index 0
    fake_->plug("Pad B");                       // announced at device index 1
    fake_->unplug(a);                           // B moves to index 0 before anything is handled
    // An announcement names a place in the joystick list, which may have shifted by the time it is
    // handled. Place 0 now holds Pad B and place 1 no longer exists, so Pad B must be added
    // exactly once and Pad A not at all.
    manager_->update(0.1f);
    EXPECT_EQ(names(), (std::vector<std::string>{"Pad B"}));
    EXPECT_EQ(indices(), (std::vector<int>{0}));
    EXPECT_EQ(fake_->opens(a), 0);
}

TEST_F(ControllerManagerTest, UnknownRemovalIsIgnored) {
    fake_->plug("Pad A");
    manager_->initialize();
    // Reported directly to the manager, since the fake has no joystick with this id to unplug.
    manager_->disconnected(9999);
    EXPECT_EQ(manager_->getDevices().size(), 1u);
    EXPECT_TRUE(manager_->hasSingleDevice());
}

TEST_F(ControllerManagerTest, UpdateReadsFreshStateOnceAndStepsEveryDevice) {
    const JoystickId a = fake_->plug("Pad A");
    manager_->initialize();
    fake_->setButton(a, 0, true);
    // Initialising may already have refreshed the backend, so only the difference is checked. One
    // refresh per update gives all devices the same state.
    const int before = fake_->refreshes();
    manager_->update(0.25f);
    EXPECT_EQ(fake_->refreshes(), before + 1);
    EXPECT_EQ(manager_->getDevices()[0]->state(PadAction::PASS), ButtonState::PRESSED);
    EXPECT_EQ(manager_->getDevices()[0]->time(), 0.25f);
}

// The update that adds a pad also steps it. The held button is therefore seen in that same update,
// not one step later.
TEST_F(ControllerManagerTest, ControllerConnectedDuringAPressIsPressedAtOnce) {
    manager_->initialize();
    const JoystickId a = fake_->plug("Pad A");
    fake_->setButton(a, 1, true);
    manager_->update(0.1f);
    ASSERT_EQ(manager_->getDevices().size(), 1u);
    EXPECT_EQ(manager_->getDevices()[0]->state(PadAction::SHOOT), ButtonState::PRESSED);
}

// Applying mappings changes the pads already connected and is also remembered for later ones, by
// name. Once applied, a pad without an entry of its own takes the default mapping, so a
// Thrustmaster has SHOOT on 1 and no longer on the 2 of its built-in row.
TEST_F(ControllerManagerTest, StoredMappingsReachControllersConnectedLater) {
    fake_->plug("Thrustmaster Early");
    manager_->initialize();
    ControllerMappings mappings;
    mappings.put("Shared Pad", ControllerMapping{5, 6, 7, 8, 2, 3});
    manager_->applyMappings(mappings);
    // The empty default replaces the Thrustmaster row of the early controller.
    EXPECT_EQ(controller(0).buttonCode(PadAction::SHOOT), 1);
    EXPECT_EQ(controller(0).hAxis(), 0);
    EXPECT_EQ(controller(0).vAxis(), 1);

    fake_->clearEvents();
    fake_->plug("Shared Pad");
    fake_->plug("Shared Pad");
    fake_->plug("Thrustmaster Late");
    manager_->update(0.1f);
    ASSERT_EQ(manager_->getDevices().size(), 4u);
    // Two pads of the same name share one stored mapping, so both must receive it.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(controller(i).buttonCode(PadAction::PASS), 5) << i;
        EXPECT_EQ(controller(i).buttonCode(PadAction::START), 8) << i;
        EXPECT_EQ(controller(i).hAxis(), 2) << i;
    }
    EXPECT_EQ(controller(3).buttonCode(PadAction::SHOOT), 1) << "default mapping, not the Thrustmaster row";
}

// The counterpart of the test above: as long as no mappings have been applied, the name still
// picks the built-in row, with SHOOT on 2.
TEST_F(ControllerManagerTest, WithoutAppliedMappingsLaterControllersKeepTheirDefaultRow) {
    manager_->initialize();
    fake_->plug("Thrustmaster Late");
    manager_->update(0.1f);
    EXPECT_EQ(controller(0).buttonCode(PadAction::SHOOT), 2);
}

TEST_F(ControllerManagerTest, HeldDeviceStaysValidAfterItsControllerIsUnplugged) {
    const JoystickId a = fake_->plug("Pad A");
    manager_->initialize();
    fake_->clearEvents();
    InputDevice* held = manager_->getDevices()[0];  // as a match would hold it

    fake_->setButton(a, 0, true);
    fake_->setAxis(a, 0, 1.f);
    manager_->update(0.1f);
    // Makes sure that the input arrived before the unplug, so that the UP afterwards is a real
    // change.
    ASSERT_TRUE(held->isDown(PadAction::PASS));

    fake_->unplug(a);
    manager_->update(0.1f);
    EXPECT_TRUE(manager_->getDevices().empty());
    EXPECT_EQ(fake_->opens(a), 0);
    // Called directly because the manager no longer steps a device that is off its list.
    held->update(0.1f);
    EXPECT_EQ(held->state(PadAction::PASS), ButtonState::UP);
    EXPECT_TRUE(held->isCentred());
    EXPECT_EQ(held->getName(), "Pad A");

    // Plugged in again it comes back to the device held, which reads it again.
    const JoystickId again = fake_->plug("Pad A");
    fake_->setButton(again, 0, true);
    manager_->update(0.1f);
    ASSERT_EQ(manager_->getDevices().size(), 1u);
    // The same object must return, not an equal one, or a match holding the old pointer would be
    // left with a dead pad. The joystick's id on its return is then looked up to this old device.
    EXPECT_EQ(manager_->getDevices()[0], held);
    EXPECT_EQ(held->index(), 0);
    EXPECT_EQ(manager_->deviceFor(again), held);
    EXPECT_TRUE(held->isDown(PadAction::PASS));
}

// Unplugged pads come back to their own devices, the most recently unplugged first, and only
// to a device of their name whose index is free; a pad of another name is a new device.
TEST_F(ControllerManagerTest, PluggedInAgainAPadGetsBackTheDeviceItHad) {
    // Two pads of one name, on indices 0 and 1, so the name alone cannot decide which device comes
    // back.
    const JoystickId a = fake_->plug("Pad A");
    const JoystickId b = fake_->plug("Pad A");
    fake_->plug("Pad C");
    manager_->initialize();
    fake_->clearEvents();
    InputDevice* first = manager_->getDevices()[0];
    InputDevice* second = manager_->getDevices()[1];
    // The order matters: b goes last, so its device, second, is the most recently unplugged.
    fake_->unplug(a);
    fake_->unplug(b);
    manager_->update(0.1f);
    ASSERT_EQ(indices(), (std::vector<int>{2}));

    fake_->plug("Pad B");  // another pad takes index 0 meanwhile
    manager_->update(0.1f);
    EXPECT_EQ(indices(), (std::vector<int>{0, 2}));
    // Index 0 is free again, but the name differs, so Pad B must not take over the device of a Pad
    // A.
    EXPECT_NE(manager_->getDevices()[0], first);
    ControllerMappings mappings;  // stored while the pads were out
    mappings.put("Pad A", ControllerMapping{5, 6, 7, 8, 0, 1});
    manager_->applyMappings(mappings);

    fake_->plug("Pad A");
    manager_->update(0.1f);
    ASSERT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager_->getDevices()[1], second) << "the most recent one whose index is free";
    // The mapping was applied while this device was off the list, so it has to be set when the
    // device returns.
    EXPECT_EQ(controller(1).buttonCode(PadAction::PASS), 5);

    // The device first is still waiting, but its index 0 now belongs to Pad B. Reviving it would
    // give two devices the same index, so a new device is made on the next free one, 3.
    fake_->plug("Pad A");  // the first one's index is taken: a new device
    manager_->update(0.1f);
    ASSERT_EQ(indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(manager_->getDevices()[3], first);
}

// Shutdown empties the list and closes the joysticks, but a device that is still held must remain
// a live object that reads as released.
TEST_F(ControllerManagerTest, ShutdownLeavesHeldDevicesAtRest) {
    const JoystickId a = fake_->plug("Pad A");
    manager_->initialize();
    InputDevice* held = manager_->getDevices()[0];
    fake_->setButton(a, 0, true);
    manager_->update(0.1f);
    manager_->shutdown();
    EXPECT_TRUE(manager_->getDevices().empty());
    EXPECT_EQ(fake_->opens(a), 0);
    held->update(0.1f);
    EXPECT_EQ(held->state(PadAction::PASS), ButtonState::UP);
}

TEST_F(ControllerManagerTest, VirtualPadOnlyWhenConfigured) {
    fake_->plug("Pad A");
    manager_->initialize();
    EXPECT_EQ(manager_->virtualPad(), nullptr);

    // The fixture's manager is already initialised, so the flag needs a second manager to take
    // effect.
    GameConfig::get().virtualPad = true;
    ControllerManager withPad(std::make_unique<FakeJoystickBackend>());
    withPad.initialize();
    ASSERT_NE(withPad.virtualPad(), nullptr);
    EXPECT_TRUE(withPad.hasOnlyVirtualDevice());
    EXPECT_TRUE(withPad.getDevices()[0]->getName().empty());
}

TEST_F(ControllerManagerTest, VirtualPadComesLastAndKeepsItsIndex) {
    // The manager already exists at this point, so the flag has to be read by initialize and not
    // by the constructor.
    GameConfig::get().virtualPad = true;
    const JoystickId a = fake_->plug("Pad A");
    fake_->plug("Pad B");
    manager_->initialize();
    fake_->clearEvents();
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager_->getDevices()[2], manager_->virtualPad());
    EXPECT_FALSE(manager_->hasOnlyVirtualDevice());

    // Pad C takes the index 0 that A gave up. The virtual pad keeps index 2 and stays last, so its
    // index does not depend on which pads come and go.
    fake_->unplug(a);
    fake_->plug("Pad C");
    manager_->update(0.1f);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Pad C", "Pad B", ""}));
}

TEST_F(ControllerManagerTest, InitialiseTwiceIsAProgrammingError) {
    manager_->initialize();
    EXPECT_THROW(manager_->initialize(), std::logic_error);
}

// The ids come in the order of the devices. An id without a device gives a null pointer and no
// exception, so callers have to check the result.
TEST_F(ControllerManagerTest, RawAccessForTheControllerSetup) {
    const JoystickId a = fake_->plug("Pad A");
    const JoystickId b = fake_->plug("Pad B");
    manager_->initialize();
    EXPECT_EQ(manager_->controllerIds(), (std::vector<JoystickId>{a, b}));
    EXPECT_EQ(manager_->deviceFor(b), manager_->getDevices()[1]);
    EXPECT_EQ(manager_->deviceFor(12345), nullptr);
    EXPECT_EQ(manager_->joysticks().name(a), "Pad A");
}

}  // namespace
}  // namespace tv
