// The options of a paused match, in the whole program headless: the camera follows every
// change at once, OK saves and returns to the pause menu, and the radar is resized before
// play goes on.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/support/GameConfig.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/options/InMatchOptionsScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/PauseScreen.h"
#include "options/OptionsTestSupport.h"

namespace tv {
namespace {

// Covers the options opened from a paused match. SetUp walks there by input: it launches a
// friendly, confirms both teams, plays sixty frames, presses START and opens OPTIONS from the
// pause menu, with an ASSERT at the main stages so that a test body does not run on the wrong
// screen. The tests then step rows by keyboard and compare the live camera or GameConfig with the
// settings in memory and, where it matters, the saved file.
class InMatchOptionsTest : public test::OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        start(1);
        menus().friendlyLauncher().launch();
        settle();
        press(0, test::kPassButton);  // the home team
        settle();
        press(0, test::kPassButton);  // the away team
        settle();
        ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
        frames(60);
        press(0, test::kStartButton);
        settle();
        ASSERT_EQ(menus().currentScreen(), &pause());
        stage().setKeyboardFocus(pause().items().items().at(2));  // OPTIONS
        key(Keys::ENTER);
        settle();
        ASSERT_EQ(menus().currentScreen(), &screen());
    }
    PauseScreen& pause() { return menus().screens().matchMenus().pause(); }
    InMatchOptionsScreen& screen() { return options().inMatch(); }
    // The cast is unchecked, so the rows must be ValueSelectors. i follows the order of the names
    // in the first test, from 0 for PITCH VIEW to 4 for AUTO REPLAY; at() throws beyond the last
    // row.
    ValueSelector& row(int i) { return *static_cast<ValueSelector*>(screen().rows().at(static_cast<std::size_t>(i))); }
};

TEST_F(InMatchOptionsTest, TheCameraFollowsAtOnceAndOkSavesAndReturns) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(stage().title(), "OPTIONS");
    EXPECT_EQ(rowNames(screen()), (Names{"PITCH VIEW", "CAMERA HEIGHT", "CAMERA TILT", "RADAR SIZE", "AUTO REPLAY"}));
    MatchCamera& camera = core_.camera();
    ASSERT_FLOAT_EQ(camera.tilt(), 0.f);
    const float frozenAt = core_.matchTime();

    selectByKeys(row(2), CameraTilt::_15);
    EXPECT_FLOAT_EQ(camera.tilt(), 15.f) << "the paused match is seen tilted at once";
    selectByKeys(row(1), CameraHeight::_80);
    EXPECT_FLOAT_EQ(camera.getPosition().z, 80.f);
    selectByKeys(row(0), PitchView::HORIZONTAL);
    EXPECT_FLOAT_EQ(camera.viewAngle(), 90.f);
    selectByKeys(row(4), AutoReplay::OFF);
    // The camera already stands at 15 while the record still says OFF, so the preview comes from
    // the row and not from the settings.
    EXPECT_EQ(settings().cameraTilt, CameraTilt::OFF) << "the settings wait for OK";

    confirm();
    EXPECT_EQ(menus().currentScreen(), &pause());
    EXPECT_EQ(core_.matchTime(), frozenAt) << "still paused";
    EXPECT_EQ(settings().cameraTilt, CameraTilt::_15);
    EXPECT_EQ(settings().cameraHeight, CameraHeight::_80);
    EXPECT_EQ(settings().pitchView, PitchView::HORIZONTAL);
    EXPECT_EQ(settings().autoReplay, AutoReplay::OFF);
    EXPECT_FALSE(GameConfig::get().autoReplay) << "in effect for this match";
    ASSERT_TRUE(savedSettings().has_value());
    EXPECT_EQ(*savedSettings(), settings());
}

TEST_F(InMatchOptionsTest, ARadarChangeReachesTheMatchViewOnOk) {
    ASSERT_FLOAT_EQ(GameConfig::get().radarSize, 0.2f);
    // Drops the notices recorded so far, so that the comparison after OK sees only what this
    // screen causes.
    factory_.lastDisplay->settingsChanged.clear();
    selectByKeys(row(3), RadarSize::_60);
    EXPECT_TRUE(factory_.lastDisplay->settingsChanged.empty());
    confirm();
    EXPECT_FLOAT_EQ(GameConfig::get().radarSize, 0.6f);
    // The whole list is compared: exactly one notice for RADAR_SIZE and none for the rows left
    // unchanged.
    EXPECT_EQ(factory_.lastDisplay->settingsChanged, std::vector<SettingKey>{SettingKey::RADAR_SIZE});
    EXPECT_EQ(settings().radarSize, RadarSize::_60);
}

TEST_F(InMatchOptionsTest, AFailedWriteSaysSoAndOkReturnsToThePausedMatch) {
    // A folder where the file should go: the write cannot replace it.
    std::filesystem::remove(settingsFile());
    // The path has to be free by now, since create_directories() fails where a regular file
    // stands; the remove() before it simply returns false when there is no file.
    std::filesystem::create_directories(settingsFile());
    const float frozenAt = core_.matchTime();
    selectByKeys(row(2), CameraTilt::_10);
    confirm();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().message());
    // rfind() with start position 0 can match only at the very beginning, so this is a starts-with
    // test that leaves room for details after the fixed text.
    EXPECT_EQ(menus().screens().message().text().rfind(OptionScreen::kSaveFailedText, 0), 0u)
        << menus().screens().message().text();
    EXPECT_EQ(settings().cameraTilt, CameraTilt::_10) << "kept in memory";
    EXPECT_FLOAT_EQ(core_.camera().tilt(), 10.f);

    key(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &pause());
    EXPECT_EQ(core_.matchTime(), frozenAt) << "still paused";
}

}  // namespace
}  // namespace tv
