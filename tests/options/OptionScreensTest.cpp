// The options hub and the four option screens, in the whole program headless: what each
// screen shows, that only OK writes (and always the whole record), RESET with both answers,
// the effects that come at once, and a write that fails.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/match/GameCore.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/ControllerSetupScreen.h"
#include "menus/options/GraphicsOptionsScreen.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/MatchSettingsScreen.h"
#include "menus/options/SoundOptionsScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/widgets/MenuItem.h"
#include "options/OptionsTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Runs the options hub and the screens behind it through the menu stage, with the keyboard as
// input. SetUp reaches the hub from the main menu, and open() then jumps to a screen by item
// number. Option screens keep edits in their rows until confirm() sends ESCAPE, which means OK
// there; that brings the rows into settings() and writes the file that savedSettings() reads.
// Sound edits also reach the audio volumes before OK. RESET works the other way round: it changes
// settings() and leaves the file alone until a later OK.
class OptionScreensTest : public test::OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        start(1);
        stage().setKeyboardFocus(menus().screens().mainMenu().items().items().at(2));  // OPTIONS
        key(Keys::ENTER);
        settle();
        ASSERT_EQ(menus().currentScreen(), &options().hub());
    }
    // Holds only for screens whose rows are ValueSelectors, since static_cast does not check. i
    // counts from the first row, and at() throws when it is too large.
    ValueSelector& row(OptionScreen& screen, int i) {
        return *static_cast<ValueSelector*>(screen.rows().at(static_cast<std::size_t>(i)));
    }
    void open(int item) {
        // Calls the hub's open() directly, without focus or ENTER; the route by keyboard is
        // covered by the hub test.
        options().hub().open(item);
        settle();
    }
};

TEST_F(OptionScreensTest, TheHubLeadsToEveryScreenAndBack) {
    EXPECT_EQ(stage().title(), "OPTIONS");
    EXPECT_EQ(stage().padAction(PadButton::A), &options().hub().selectAction());
    EXPECT_EQ(stage().padAction(PadButton::B), &options().hub().backAction());
    EXPECT_EQ(stage().padAction(PadButton::X), &options().hub().resetAction());
    ASSERT_EQ(options().hub().items().items().size(), 5u);
    EXPECT_EQ(options().hub().items().item(4).getText(), "CONTROLLER\nSETUP");

    struct Case {
        int item;
        MenuScreen* screen;
        std::string title;
    };
    // Items 0 and 1 share a title, so only the screen pointer tells them apart.
    const Case cases[] = {
        {0, &options().matchSettings(), "OPTIONS \u00bb MATCH SETTINGS"},
        {1, &options().gameplay(), "OPTIONS \u00bb MATCH SETTINGS"},
        {2, &options().graphics(), "OPTIONS \u00bb GRAPHICS"},
        {3, &options().sound(), "OPTIONS \u00bb SOUND"},
        {4, &options().controllerSetup(), "CONTROLLER SETUP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        stage().setKeyboardFocus(options().hub().items().items().at(static_cast<std::size_t>(c.item)));
        key(Keys::ENTER);
        settle();
        EXPECT_EQ(menus().currentScreen(), c.screen);
        EXPECT_EQ(stage().title(), c.title);
        // As ESCAPE is OK on the option screens, the loop also writes the settings on its way. It
        // has to end on the hub, where the next item is focused.
        key(Keys::ESCAPE);  // OK, or leaving the set-up
        settle();
        EXPECT_EQ(menus().currentScreen(), &options().hub());
    }
    key(Keys::ESCAPE);
    settle();
    EXPECT_EQ(menus().currentScreen(), &menus().screens().mainMenu());
}

TEST_F(OptionScreensTest, EachScreenShowsItsRowsOnTheDesktop) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(rowNames(options().matchSettings()), (Names{"PITCH", "MATCH DURATION", "AUTO REPLAY"}));
    EXPECT_EQ(rowNames(options().gameplay()),
              (Names{"CPU LEVEL", "GOALIE LEVEL", "GAME SPEED", "HUMAN VS. HUMAN LEVEL"}));
    EXPECT_EQ(rowNames(options().graphics()),
              (Names{"PITCH VIEW", "CAMERA HEIGHT", "CAMERA TILT", "RADAR SIZE", "OVERSCAN COMPENSATION"}));
    EXPECT_EQ(rowNames(options().sound()), (Names{"SOUND", "EFFECTS", "MENU MUSIC"}));
    // The rows are the focusable widgets, the first focused, and B is OK.
    open(2);
    EXPECT_EQ(stage().getFocusables(), options().graphics().rows());
    EXPECT_EQ(stage().getKeyboardFocus(), options().graphics().rows().front());
    EXPECT_EQ(stage().padAction(PadButton::B), &options().graphics().optionsOkAction());
    EXPECT_EQ(stage().padAction(PadButton::A), nullptr);
}

TEST_F(OptionScreensTest, RowsShowTheSettingsAndOnlyOkWritesThem) {
    // Changed before open(), because a screen fills its rows from the settings when it is shown.
    settings().pitchProfile = PitchProfile::WET;
    settings().duration = MatchDuration::_2X10;
    open(0);
    // The value comes back as std::any, and any_cast throws unless the stored type matches
    // exactly; checking type() first reports a wrong type before the cast can throw.
    EXPECT_EQ(row(options().matchSettings(), 0).getSelectedValue().type(), typeid(PitchProfile));
    EXPECT_EQ(std::any_cast<PitchProfile>(row(options().matchSettings(), 0).getSelectedValue()), PitchProfile::WET);

    selectByKeys(row(options().matchSettings(), 1), MatchDuration::_2X45);
    selectByKeys(row(options().matchSettings(), 2), AutoReplay::OFF);
    EXPECT_EQ(settings().duration, MatchDuration::_2X10) << "nothing changes before OK";
    // savedSettings() is empty when the file does not exist, so this shows that nothing has been
    // written yet.
    EXPECT_FALSE(savedSettings().has_value());

    confirm();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
    EXPECT_EQ(settings().duration, MatchDuration::_2X45);
    EXPECT_EQ(settings().autoReplay, AutoReplay::OFF);
    const std::optional<GameSettings> saved = savedSettings();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, settings()) << "the whole record";

    // Shown again, the rows start from the settings; OK without a change still writes.
    fs::remove(settingsFile());
    open(0);
    EXPECT_EQ(std::any_cast<MatchDuration>(row(options().matchSettings(), 1).getSelectedValue()),
              MatchDuration::_2X45);
    confirm();
    // An optional without a value never equals a record, so this one comparison also proves that
    // the removed file was written again.
    EXPECT_EQ(savedSettings(), settings());
}

TEST_F(OptionScreensTest, GameplayWritesItsFourRows) {
    open(1);
    OptionScreen& screen = options().gameplay();
    // CPU and goalie get different levels, VERY_HARD and VERY_EASY, so two rows written to each
    // other's fields would be noticed.
    selectByKeys(row(screen, 0), CpuLevel::VERY_HARD);
    selectByKeys(row(screen, 1), GoalieLevel::VERY_EASY);
    selectByKeys(row(screen, 2), GameSpeed::_75);
    selectByKeys(row(screen, 3), HumanVsHumanLevel::WORLD_CLASS);
    EXPECT_EQ(row(screen, 1).getOptionsBox().getText(), "VERY EASY");
    confirm();
    EXPECT_EQ(settings().cpuLevel, CpuLevel::VERY_HARD);
    EXPECT_EQ(settings().goalieLevel, GoalieLevel::VERY_EASY);
    EXPECT_EQ(settings().gameSpeed, GameSpeed::_75);
    EXPECT_EQ(settings().humanVsHumanLevel, HumanVsHumanLevel::WORLD_CLASS);
    EXPECT_EQ(savedSettings(), settings());
}

TEST_F(OptionScreensTest, GraphicsOkPadsTheMenusAtOnce) {
    const float width = stage().getWidth();
    const auto headerLeft = [&] { return stage().getHeader().localToStageCoordinates({0.f, 0.f}).x; };
    // Positions mean something only after layout, so it is forced before the first reading.
    // headerLeft() measures anew on each call.
    stage().getRoot().validate();
    EXPECT_FLOAT_EQ(headerLeft(), 0.f);

    open(2);
    OptionScreen& screen = options().graphics();
    selectByKeys(row(screen, 4), OverscanCompensation::_50);
    selectByKeys(row(screen, 2), CameraTilt::_10);
    selectByKeys(row(screen, 3), RadarSize::_60);
    // A frame has to pass before the reading, so that a change of padding, had there been one,
    // would show.
    frames(1);
    EXPECT_FLOAT_EQ(headerLeft(), 0.f) << "not before OK";
    confirm();
    frames(1);
    // _50 moves the header in by 0.05 of the width: on a stage 1280 wide that would be 64 from the
    // left edge.
    EXPECT_NEAR(headerLeft(), 0.05f * width, 0.5f);
    EXPECT_EQ(settings().overscanCompensation, OverscanCompensation::_50);
    EXPECT_EQ(settings().cameraTilt, CameraTilt::_10);
    EXPECT_EQ(settings().radarSize, RadarSize::_60);
    EXPECT_EQ(savedSettings(), settings());
}

TEST_F(OptionScreensTest, SoundOffSilencesAtOnceAndOkKeepsIt) {
    // Held by reference, so the later checks read the live volumes.
    VolumeSettings& volumes = core_.audio().getVolumes();
    open(3);
    OptionScreen& screen = options().sound();
    EXPECT_FLOAT_EQ(volumes.master(), 1.f) << "filling the rows changes nothing";
    selectByKeys(row(screen, 0), SoundSwitch::OFF);
    EXPECT_FLOAT_EQ(volumes.master(), 0.f);
    EXPECT_FLOAT_EQ(volumes.musicLevel(), 0.f) << "the menu music too";
    // Both levels are still stored while the sound is off: effects() and music() give 0.4 and 0.7
    // although master() is 0, so switching the sound off does not erase them.
    selectByKeys(row(screen, 1), EffectsVolume::_40);
    selectByKeys(row(screen, 2), MusicVolume::_70);
    EXPECT_FLOAT_EQ(volumes.effects(), 0.4f);
    EXPECT_FLOAT_EQ(volumes.music(), 0.7f);
    EXPECT_EQ(settings().sound, SoundSwitch::ON) << "the settings wait for OK";

    confirm();
    EXPECT_EQ(settings().sound, SoundSwitch::OFF);
    EXPECT_FLOAT_EQ(volumes.master(), 0.f);
    ASSERT_TRUE(savedSettings().has_value());
    EXPECT_EQ(savedSettings()->sound, SoundSwitch::OFF);
    EXPECT_EQ(savedSettings()->musicVolume, MusicVolume::_70);
}

TEST_F(OptionScreensTest, ResetAsksAndNoChangesNothing) {
    settings().cpuLevel = CpuLevel::HARD;
    settings().sound = SoundSwitch::OFF;
    // Puts HARD and sound OFF into the file first, so that the later checks can tell whether RESET
    // touched it.
    ASSERT_TRUE(app_->settingsStore().saveCurrent());
    // A copy is needed, since settings() returns a reference to the live record that RESET would
    // change.
    const GameSettings before = settings();

    key(Keys::X);
    settle();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().confirm());
    EXPECT_EQ(menus().screens().confirm().question(), "Really reset all options to defaults?");
    key(Keys::ESCAPE);  // NO
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
    EXPECT_EQ(settings(), before);

    key(Keys::X);
    settle();
    key(Keys::ENTER);  // YES
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
    EXPECT_EQ(settings(), GameSettings::defaults());
    EXPECT_EQ(settings().cpuLevel, CpuLevel::NORMAL) << "the program's default, not the built-in EASY";
    EXPECT_FLOAT_EQ(core_.audio().getVolumes().master(), 1.f) << "the sound follows at once";
    EXPECT_EQ(savedSettings()->cpuLevel, CpuLevel::HARD) << "the file waits for an option screen's OK";

    open(1);
    EXPECT_EQ(std::any_cast<CpuLevel>(row(options().gameplay(), 0).getSelectedValue()), CpuLevel::NORMAL);
    // No row was changed on this screen, so what reaches the file is the record as RESET left it:
    // CPU level NORMAL, and also sound ON, although this screen has no row for sound.
    confirm();
    EXPECT_EQ(savedSettings()->cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(savedSettings()->sound, SoundSwitch::ON);
}

TEST_F(OptionScreensTest, AFailedWriteSaysSoAndKeepsTheValues) {
    // A folder where the file should go: the write cannot replace it.
    fs::create_directories(settingsFile());
    open(0);
    selectByKeys(row(options().matchSettings(), 1), MatchDuration::_2X3);
    confirm();
    ASSERT_EQ(menus().currentScreen(), &menus().screens().message());
    // Only the start of the message is compared, because more text may follow the fixed part.
    EXPECT_EQ(menus().screens().message().text().rfind(OptionScreen::kSaveFailedText, 0), 0u)
        << menus().screens().message().text();
    EXPECT_EQ(settings().duration, MatchDuration::_2X3) << "kept in memory";
    // ENTER closes the message and leads to the hub, not back to the option screen whose OK failed
    // to write.
    key(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &options().hub());
}

}  // namespace
}  // namespace tv
