// A pad unplugged during a match, headless: the match goes on with the pad's player at rest,
// and the pad plugged in again plays for its side again, then drives the menus.

#include <algorithm>

#include <gtest/gtest.h>

#include "core/control/InputDevice.h"
#include "core/match/GameCore.h"
#include "friendly/FriendlyTestSupport.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuScreen.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/PauseScreen.h"

namespace tv {
namespace {

using test::kPassButton;
using test::kShootButton;
using test::kStartButton;

class UnplugMidMatchTest : public test::FriendlyFixture {};

TEST_F(UnplugMidMatchTest, TheMatchGoesOnAndThePadPluggedInAgainPlaysForItsSide) {
    start(1);
    menus().friendlyLauncher().launch();
    settle();
    press(0, kPassButton);  // the home team
    settle();
    press(0, kPassButton);  // the away team
    settle();
    ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
    frames(60);
    InputDevice& held = device(0);  // as the home side's player holds it

    joysticks_->setAxis(pads_[0], 0, 1.f);
    frames(2);
    ASSERT_FALSE(held.isCentred());
    joysticks_->unplug(pads_[0]);
    frames(2);
    EXPECT_TRUE(controllers_->getDevices().empty()) << "the unplug is seen during the match";
    EXPECT_TRUE(core_.isRunning());
    EXPECT_TRUE(held.isCentred()) << "its player stands at rest";

    pads_[0] = joysticks_->plug("Pad 0");
    frames(2);
    ASSERT_EQ(controllers_->getDevices().size(), 1u) << "plugged in again during the match";
    EXPECT_EQ(controllers_->getDevices()[0]->index(), 0);
    ASSERT_EQ(controllers_->getDevices()[0], &held) << "the device the match holds";
    const std::vector<InputDevice*>& playing = core_.devices();
    EXPECT_NE(std::find(playing.begin(), playing.end(), &held), playing.end());

    // Its player runs again, and its START pauses the match.
    joysticks_->setAxis(pads_[0], 0, 1.f);
    frames(2);
    EXPECT_FALSE(held.isCentred());
    joysticks_->setAxis(pads_[0], 0, 0.f);
    press(0, kStartButton);
    settle();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().matchMenus().pause());
    press(0, kShootButton);  // back to the match
    settle();
    ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());

    // Back in the menus after the match, the pad acts there.
    core_.setRunning(false);
    frames(1);
    settle();
    ASSERT_EQ(app_->currentScreen(), &app_->screens().menuHostScreen());
    const MenuScreen* after = menus().currentScreen();
    press(0, kPassButton);
    settle();
    EXPECT_NE(menus().currentScreen(), after);
}

}  // namespace
}  // namespace tv
