// The controller set-up's capture over SDL's own virtual joysticks through the SDL backend:
// a pad whose trigger rests at -1 and whose hat is taken for the stick. Needs no window.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "input/devices/SdlJoystickBackend.h"
#include "menus/options/ControllerSetupWizard.h"

namespace tv {
namespace {

class SdlSetupWizardTest : public ::testing::Test {
protected:
    static constexpr int kTrigger = 2;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_TRUE(backend_.isAvailable()) << SDL_GetError();
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = 8;
        desc.naxes = 3;
        desc.nhats = 1;
        desc.name = "Trigger Pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        // SDL takes the rest of each axis from its state when the joystick is opened, as a
        // real pad's driver reports it: pull the trigger back, close, open again.
        SDL_Joystick* first = SDL_JoystickOpen(index);
        ASSERT_NE(first, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualAxis(first, kTrigger, -32768);
        SDL_JoystickClose(first);
        pad_ = SDL_JoystickOpen(index);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        const auto id = backend_.open(index);
        ASSERT_TRUE(id.has_value());
        id_ = *id;
    }
    void TearDown() override {
        backend_.close(id_);
        if (pad_) {
            const SDL_JoystickID instance = SDL_JoystickInstanceID(pad_);
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
            }
            SDL_JoystickClose(pad_);
        }
    }

    ControllerSetupWizard::Progress step() {
        backend_.refresh();
        return wizard_.update({id_});
    }
    void button(int index) {
        SDL_JoystickSetVirtualButton(pad_, index, 1);
        step();
        SDL_JoystickSetVirtualButton(pad_, index, 0);
        step();
    }

    SdlJoystickBackend backend_;
    SDL_Joystick* pad_ = nullptr;
    JoystickId id_ = -1;
    ControllerSetupWizard wizard_{backend_};
};

TEST_F(SdlSetupWizardTest, ATriggerAtRestAndAHatAsTheStickGiveAFullMapping) {
    wizard_.start();
    backend_.refresh();
    EXPECT_FLOAT_EQ(backend_.axis(id_, kTrigger), -1.f);
    EXPECT_FLOAT_EQ(backend_.axisRest(id_, kTrigger), -1.f);
    EXPECT_EQ(step(), ControllerSetupWizard::Progress::STEP) << "the trigger at -1 is at rest";

    for (int b : {4, 5, 6, 7}) button(b);
    ASSERT_EQ(wizard_.step(), SetupStep::STICK_LEFT);
    EXPECT_EQ(wizard_.controllerName(), "Trigger Pad");
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_LEFT);
    step();
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
    step();
    ASSERT_EQ(wizard_.step(), SetupStep::STICK_UP);
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_UP);
    step();
    SDL_JoystickSetVirtualHat(pad_, 0, SDL_HAT_CENTERED);
    EXPECT_EQ(step(), ControllerSetupWizard::Progress::DONE);
    EXPECT_EQ(wizard_.mapping(), (ControllerMapping{4, 5, 6, 7, -100, -100}));
}

}  // namespace
}  // namespace tv
