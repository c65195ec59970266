// The SDL joystick adapter and the controller manager over it, with SDL's virtual joysticks
// plugged and unplugged while the manager runs. Needs no window.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/support/GameConfig.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"

namespace tv {
namespace {

// A virtual joystick as the test's side of the cable: it sets buttons, axes and hats.
class VirtualJoystick {
public:
    // Attaches the device and opens a handle of its own, because SDL sets virtual inputs through
    // an open joystick. A failure throws with SDL's message, so a test cannot go on with a
    // half-made pad.
    explicit VirtualJoystick(const char* name, int buttons = 6, int axes = 2, int hats = 1) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        // SDL checks this field to know the layout of the description and refuses to attach
        // without a matching version, so zeroing the struct is not enough.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = static_cast<Uint16>(buttons);
        desc.naxes = static_cast<Uint16>(axes);
        desc.nhats = static_cast<Uint16>(hats);
        desc.name = name;
        const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        if (deviceIndex < 0) throw std::runtime_error(std::string("cannot attach: ") + SDL_GetError());
        handle_ = SDL_JoystickOpen(deviceIndex);
        if (handle_ == nullptr) throw std::runtime_error(std::string("cannot open: ") + SDL_GetError());
        // The instance id stays with the joystick, while the device index from the attach call can
        // change whenever another joystick comes or goes.
        id_ = SDL_JoystickInstanceID(handle_);
    }
    ~VirtualJoystick() {
        // Detaches first, while id_ still finds the device, and then closes the handle.
        unplug();
        if (handle_ != nullptr) SDL_JoystickClose(handle_);
    }
    // A copy would detach and close the same joystick a second time.
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    JoystickId id() const { return id_; }
    // The setters change the virtual device; reads see the new values after SDL's next joystick
    // update, which in these tests happens within the manager's update.
    void button(int index, bool down) { SDL_JoystickSetVirtualButton(handle_, index, down ? 1 : 0); }
    void axis(int index, Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, index, value); }
    void hat(int index, Uint8 value) { SDL_JoystickSetVirtualHat(handle_, index, value); }
    void unplug() {
        // A test may unplug by hand and the destructor calls this again; the flag makes the second
        // call do nothing.
        if (!attached_) return;
        attached_ = false;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            // SDL detaches by device index, so the current index is looked up from the id.
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                return;
            }
        }
    }

private:
    SDL_Joystick* handle_ = nullptr;
    JoystickId id_ = -1;
    bool attached_ = true;
};

// Runs a real ControllerManager on the SDL backend. The manager owns the backend; backend_ is a
// plain pointer into it for direct reads and is valid until TearDown resets the manager.
class SdlJoystickBackendTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a video driver already set in the environment; the dummy driver is
    // just the fallback.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    void SetUp() override {
        GameConfig::get().reset();
        auto backend = std::make_unique<SdlJoystickBackend>();
        ASSERT_TRUE(backend->isAvailable()) << SDL_GetError();
        // Taken before the move, after which the local unique_ptr is empty.
        backend_ = backend.get();
        manager_ = std::make_unique<ControllerManager>(std::move(backend));
        manager_->initialize();
        baseline_ = manager_->getDevices().size();  // joysticks of the machine itself, if any
    }
    void TearDown() override { manager_.reset(); }

    // Searches by name because joysticks of the machine itself may hold the first indices. Returns
    // null when there is no match.
    InputDevice* deviceNamed(const std::string& name) const {
        for (InputDevice* d : manager_->getDevices()) {
            if (d->getName() == name) return d;
        }
        return nullptr;
    }

    SdlJoystickBackend* backend_ = nullptr;
    std::unique_ptr<ControllerManager> manager_;
    std::size_t baseline_ = 0;
};

TEST_F(SdlJoystickBackendTest, ControllersComeAndGoWhileTheManagerRuns) {
    if (baseline_ != 0) GTEST_SKIP() << "a real joystick is connected; indices would differ";
    const std::string quotedName = "Torvanta \"Test\" Pad";
    ControllerMappings mappings;
    // The first value is the button for A, which PASS uses: 3 here against 0 in the default
    // mapping, so the check below can tell the two apart.
    mappings.put(quotedName, ControllerMapping{3, 2, 1, 0, 0, 1});
    // Applied before anything is plugged in, to show that the manager remembers the mappings for
    // later connections.
    manager_->applyMappings(mappings);

    auto first = std::make_unique<VirtualJoystick>(quotedName.c_str());
    // One update is enough to take the connect event, open the joystick and list its device.
    manager_->update(1.f / 60.f);
    ASSERT_EQ(manager_->getDevices().size(), 1u);
    InputDevice* held = manager_->getDevices()[0];
    EXPECT_EQ(held->index(), 0);
    EXPECT_EQ(held->getName(), quotedName);
    auto* controller = dynamic_cast<ControllerDevice*>(held);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->buttonCode(PadAction::PASS), 3) << "the stored mapping applies on connect";

    first->button(3, true);
    // The largest axis value has to come out as exactly 1, which the EXPECT_EQ on x checks without
    // tolerance.
    first->axis(0, 32767);
    manager_->update(1.f / 60.f);
    EXPECT_EQ(held->state(PadAction::PASS), ButtonState::PRESSED);
    Vec3 direction;
    held->getDirection(direction);
    EXPECT_EQ(direction.x, 1.f);
    EXPECT_EQ(direction.y, 0.f);

    VirtualJoystick second("Second Pad");
    // Up is negative y. The diagonal is scaled to length 1, so each component is -1/sqrt(2), about
    // -0.7071, and not -1.
    second.hat(0, SDL_HAT_LEFTUP);
    manager_->update(1.f / 60.f);
    ASSERT_EQ(manager_->getDevices().size(), 2u);
    InputDevice* secondDevice = deviceNamed("Second Pad");
    ASSERT_NE(secondDevice, nullptr);
    EXPECT_EQ(secondDevice->index(), 1);
    // "Second Pad" has no stored mapping, so PASS is on the default button 0.
    EXPECT_EQ(dynamic_cast<ControllerDevice&>(*secondDevice).buttonCode(PadAction::PASS), 0);
    secondDevice->getDirection(direction);
    EXPECT_NEAR(direction.x, -0.70710677f, 1e-6f);
    EXPECT_NEAR(direction.y, -0.70710677f, 1e-6f);

    // The button is still held and the axis still deflected at this point, so the rest state
    // expected below comes from the unplugging.
    first->unplug();
    manager_->update(1.f / 60.f);
    ASSERT_EQ(manager_->getDevices().size(), 1u);
    EXPECT_EQ(manager_->getDevices()[0]->getName(), "Second Pad");
    held->update(1.f / 60.f);  // still a valid device, now at rest
    EXPECT_EQ(held->state(PadAction::PASS), ButtonState::UP);
    EXPECT_TRUE(held->isCentred());
    // Gives up the test's own handle to the unplugged joystick before the next one is attached.
    first.reset();

    // Index 0 became free with the first pad while the second kept 1. The new pad takes 0 and is
    // listed first, although it connected last.
    VirtualJoystick third("Third Pad");
    manager_->update(1.f / 60.f);
    ASSERT_EQ(manager_->getDevices().size(), 2u);
    EXPECT_EQ(manager_->getDevices()[0]->getName(), "Third Pad");
    EXPECT_EQ(manager_->getDevices()[0]->index(), 0) << "the lowest free index";
}

TEST_F(SdlJoystickBackendTest, ReadsOfMissingInputsGiveZero) {
    // Two buttons, one axis and no hat, fewer than the default mapping refers to.
    VirtualJoystick pad("Small Pad", 2, 1, 0);
    pad.button(0, true);
    pad.button(1, true);
    // The negative end reaches one step further than the positive one: -32768 divided by 32767
    // would be about -1.00003, but exactly -1 is expected below.
    pad.axis(0, -32768);
    manager_->update(1.f / 60.f);
    InputDevice* device = deviceNamed("Small Pad");
    ASSERT_NE(device, nullptr);
    const JoystickId id = dynamic_cast<ControllerDevice&>(*device).joystickId();

    EXPECT_EQ(backend_->buttonCount(id), 2);
    EXPECT_EQ(backend_->axisCount(id), 1);
    EXPECT_EQ(backend_->hatCount(id), 0);
    EXPECT_TRUE(backend_->button(id, 1));
    EXPECT_EQ(backend_->axis(id, 0), -1.f);
    // Index 2 is one past the last button and -1 lies below the first; both read as released.
    EXPECT_FALSE(backend_->button(id, 2));
    EXPECT_FALSE(backend_->button(id, -1));
    EXPECT_EQ(backend_->axis(id, 1), 0.f);
    EXPECT_EQ(backend_->axisRest(id, 0), 0.f);
    EXPECT_EQ(backend_->axisRest(id, 1), 0.f);
    EXPECT_EQ(backend_->hat(id, 0), Hat::CENTRED);
    // -5 is not the id of an open joystick, so the name is empty and its buttons are up.
    EXPECT_EQ(backend_->name(-5), "");
    EXPECT_FALSE(backend_->button(-5, 0));

    // The default desktop map wants START on button 3 and the vertical axis 1: not there.
    EXPECT_EQ(device->state(PadAction::START), ButtonState::UP);
    Vec3 direction;
    device->getDirection(direction);
    EXPECT_EQ(direction.x, -1.f);
    EXPECT_EQ(direction.y, 0.f);
}

// The manager's update has opened the pad once already. The extra open and close here must leave
// that first reference working.
TEST_F(SdlJoystickBackendTest, OpeningTwiceNeedsTwoCloses) {
    VirtualJoystick pad("Shared Pad");
    manager_->update(1.f / 60.f);
    InputDevice* device = deviceNamed("Shared Pad");
    ASSERT_NE(device, nullptr);
    const JoystickId id = dynamic_cast<ControllerDevice&>(*device).joystickId();
    // open() takes a device index, while the device knows its instance id, so the index is
    // searched for. -1 remains if it is not found, and the assertion stops the test.
    int deviceIndex = -1;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) deviceIndex = i;
    }
    ASSERT_GE(deviceIndex, 0);
    EXPECT_EQ(backend_->open(deviceIndex), id);
    backend_->close(id);
    EXPECT_EQ(backend_->name(id), "Shared Pad") << "the manager's reference is still open";
    EXPECT_EQ(backend_->open(99), std::nullopt);
}

}  // namespace
}  // namespace tv
