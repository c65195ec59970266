// The controller set-up screen in the whole program headless, with two pads on the fake
// joystick platform: a full set-up stored, written and applied, Escape, an unplug and a
// write that fails.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/settings/ControllerMappingsSerializer.h"
#include "input/devices/ControllerDevice.h"
#include "menus/options/ControllerSetupScreen.h"
#include "menus/screens/MessageScreen.h"
#include "options/OptionsTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class ControllerSetupScreenTest : public test::OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        start(2);
        showNow(options().hub());
        options().hub().open(4);
        settle();
        ASSERT_EQ(menus().currentScreen(), &screen());
        frames(2);  // the first step starts once nothing is held
    }
    ControllerSetupScreen& screen() { return options().controllerSetup(); }
    ControllerDevice& pad(int i) { return static_cast<ControllerDevice&>(device(i)); }
    void hold(int p, int axis, float value) {
        joysticks_->setAxis(pads_.at(static_cast<std::size_t>(p)), axis, value);
        frames(2);
        joysticks_->setAxis(pads_.at(static_cast<std::size_t>(p)), axis, 0.f);
        frames(4);
    }
};

TEST_F(ControllerSetupScreenTest, AFullSetUpIsStoredWrittenAndApplied) {
    EXPECT_EQ(stage().title(), "CONTROLLER SETUP");
    EXPECT_EQ(stage().helpText(), ControllerSetupScreen::kHelpText);
    // The long help text scrolls in the info line; it never widens the frame.
    stage().getRoot().validate();
    EXPECT_LE(stage().getHeader().getWidth(), stage().getWidth());
    EXPECT_TRUE(stage().getFocusables().empty());
    for (PadButton b : kPadButtons) EXPECT_EQ(stage().padAction(b), nullptr);
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::A));

    press(1, 5);
    EXPECT_EQ(screen().nameLabel().getText(), "Pad 1");
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::B));
    press(0, 6);  // the other pad: ignored
    press(1, 5);  // taken: ignored
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::B));
    press(1, 7);
    press(1, 8);
    press(1, 9);
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::STICK_LEFT));
    hold(1, 3, -1.f);
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::STICK_UP));
    hold(1, 2, 1.f);
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());

    const ControllerMapping expected{5, 7, 8, 9, 3, 2};
    EXPECT_EQ(app_->controllerMappings().get("Pad 1"), expected);
    EXPECT_EQ(app_->controllerMappings().mappings().size(), 1u);
    const auto text = readFileText(mappingsFile());
    ASSERT_TRUE(text.has_value());
    const ControllerMappings written = ControllerMappingsSerializer::fromText(*text, "physicalControllerMappings");
    EXPECT_EQ(written.get("Pad 1"), expected);

    // Applied to every device: the pad set up has its buttons, the other one the default.
    EXPECT_EQ(pad(1).buttonCode(PadAction::PASS), 5);
    EXPECT_EQ(pad(1).buttonCode(PadAction::SHOOT), 7);
    EXPECT_EQ(pad(1).buttonCode(PadAction::CHIP_OR_SLIDING_TACKLE), 8);
    EXPECT_EQ(pad(1).buttonCode(PadAction::START), 9);
    EXPECT_EQ(pad(1).hAxis(), 3);
    EXPECT_EQ(pad(1).vAxis(), 2);
    EXPECT_EQ(pad(0).buttonCode(PadAction::PASS), 0);
    EXPECT_EQ(pad(0).hAxis(), 0);
}

TEST_F(ControllerSetupScreenTest, EscapeLeavesWithoutSaving) {
    press(1, 4);
    press(1, 5);
    EXPECT_TRUE(key(Keys::ESCAPE));
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
    EXPECT_TRUE(app_->controllerMappings().empty());
    EXPECT_FALSE(fs::exists(mappingsFile()));
    EXPECT_EQ(pad(1).buttonCode(PadAction::PASS), 0);

    // Back again, the set-up starts afresh.
    options().hub().open(4);
    settle();
    frames(2);
    EXPECT_EQ(screen().nameLabel().getText(), " ");
    EXPECT_EQ(screen().promptLabel().getText(), prompt(SetupStep::A));
}

TEST_F(ControllerSetupScreenTest, UnpluggingThePadEndsTheSetUpWithoutSaving) {
    press(1, 4);
    joysticks_->unplug(pads_.at(1));
    frames(2);
    settle();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().message());
    EXPECT_EQ(menus().screens().message().text(), ControllerSetupScreen::kUnpluggedText);
    EXPECT_TRUE(app_->controllerMappings().empty());
    EXPECT_FALSE(fs::exists(mappingsFile()));
    key(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
}

TEST_F(ControllerSetupScreenTest, AFailedWriteSaysSoAndTheMappingStaysInUse) {
    fs::create_directories(mappingsFile());  // a folder the file cannot replace
    for (int b : {1, 2, 3, 4}) press(0, b);
    hold(0, 0, 1.f);
    hold(0, 1, 1.f);
    settle();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().message());
    EXPECT_EQ(menus().screens().message().text().rfind(ControllerSetupScreen::kSaveFailedText, 0), 0u);
    EXPECT_EQ(app_->controllerMappings().get("Pad 0"), (ControllerMapping{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(pad(0).buttonCode(PadAction::PASS), 1);
}

}  // namespace
}  // namespace tv
