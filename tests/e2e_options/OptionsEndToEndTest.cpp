// The real program in this process, in a window on the test display, with an SDL virtual
// joystick whose trigger rests at -1: the options are changed through the menus (overscan,
// camera, sound), then the pad is set up button by button with new buttons; a second
// program on the same data folder finds everything as it was left, and in a friendly the
// pad's new buttons act. Screenshots of every option screen go to the test output.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "core/control/InputDevice.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/match/PlayOnState.h"
#include "core/match/Referee.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/FileIO.h"
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettings.h"
#include "data/settings/GameSettingsStore.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/ControllerSetupScreen.h"
#include "menus/options/GraphicsOptionsScreen.h"
#include "menus/options/InMatchOptionsScreen.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/MatchSettingsScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"
#include "menus/options/SoundOptionsScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/PauseScreen.h"
#include "support/ProgramHarness.h"
#include "support/ScratchFiles.h"
#include "view/audio/AudioService.h"

namespace tv {
namespace {

using test::pushKey;

// Axes 0 and 1 are the stick, so the trigger is the third of the pad's three axes.
constexpr int kTrigger = 2;
// The pad's new buttons: A (PASS), B (SHOOT), X, Y (START); the default map has 0, 1, 2, 3.
constexpr int kNewA = 4;
// 4 to 7 do not overlap the default 0 to 3, so an old button can never pass for a new one. The pad
// has eight buttons, which makes 7 the highest number possible.
constexpr int kNewB = 5;
constexpr int kNewX = 6;
constexpr int kNewY = 7;
// The mapping is stored and looked up under this name, so both runs must plug in a pad that
// carries it.
constexpr const char* kPadName = "Torvanta Test Pad";

// A stuck script gives up after a minute of frames.
const test::ProgramShape kProgram{
    .title = "Torvanta options end-to-end test", .seeds = GameCore::Seeds{7, 11}, .maxFrames = 60 * 60};
// Its trigger rests at -1.
const test::PadShape kPad{.axes = 3, .buttons = 8, .hats = 1, .name = kPadName, .trigger = kTrigger};

// The channel sum decides: 9 + 9 + 11 is black, 10 + 10 + 10 is not. A vector without exactly
// three channels, such as one never filled, does not count as black.
bool isBlack(const std::vector<int>& rgb) { return rgb.size() == 3 && rgb[0] + rgb[1] + rgb[2] < 30; }
std::string rgbText(const std::vector<int>& rgb) {
    std::string out;
    for (int c : rgb) out += std::to_string(c) + " ";
    return out;
}

// Focuses a widget and presses a key, as the keyboard would after moving there.
void keyOn(test::ProgramRun& r, ui::Actor* widget, SDL_Keycode key, int times = 1) {
    // The focus moves at once but the keys are only queued, so use this for one widget per step. A
    // second call in the same step would move the focus before the first keys arrive.
    r.stage().setKeyboardFocus(widget);
    for (int i = 0; i < times; ++i) pushKey(key);
}

OptionScreens& options(test::ProgramRun& r) { return r.screens().options(); }

class OptionsEndToEndTest : public test::ProgramHarness {
protected:
    OptionsEndToEndTest() : ProgramHarness("e2e_options") {}
};

// The cast is unchecked, so i must be a row that really is a ValueSelector; an index out of range
// throws from at().
ValueSelector* row(OptionScreen& screen, int i) {
    return static_cast<ValueSelector*>(screen.rows().at(static_cast<std::size_t>(i)));
}

// Each program lives in its own block, so the first is destroyed before its files are read and
// before the second starts. What has to be checked after a run is copied into variables outside
// the block.
TEST_F(OptionsEndToEndTest, OptionsAndASetUpPadSurviveARestartAndThePadPlaysWithItsNewButtons) {
    test::LogRecorder log;
    std::vector<int> headerPixel, paddedPixel, restartPixel;
    // Both start at -1, a value that the later checks for 64 and 0 reject if the step that fills
    // them never ran.
    float headerLeft = -1.f;
    float masterAfterOff = -1.f;

    {
        test::ProgramRun r(kProgram, 1, kPad);
        test::Script s;
        // Looked up when a step runs, not while the script is being put together. Items 0 to 4 are
        // match settings, gameplay, graphics, sound and controller set-up.
        const auto hubItem = [&](int i) { return options(r).hub().items().items().at(static_cast<std::size_t>(i)); };
        // These calls only record steps; r.run(s) carries them out, each action once its condition
        // holds. The lambdas capture by reference, so the locals they use must live until that
        // call returns.
        s.then("main menu", [&] { return r.settled(&r.screens().mainMenu()); }, [&] {
            EXPECT_EQ(r.controllers().getDevices().size(), 1u);
            // The same spot is read again with overscan on and after the restart. At x = 20 it
            // lies left of the 64 pixels that the overscan then keeps free.
            headerPixel = r.pixelAt(20, 700);
            keyOn(r, r.screens().mainMenu().items().items().at(2), SDLK_RETURN);
        });
        s.then("options hub", [&] { return r.settled(&options(r).hub()); }, [&] {
            screenshot("1-options");
            keyOn(r, hubItem(0), SDLK_RETURN);
        });
        s.then("match settings", [&] { return r.settled(&options(r).matchSettings()); }, [&] {
            screenshot("2-match-settings");
            pushKey(SDLK_ESCAPE);  // OK
        });
        // The step is named after where it leads, but it waits for the hub: Escape must have
        // brought the menu back before the next item can take the focus.
        s.then("gameplay", [&] { return r.settled(&options(r).hub()); }, [&] { keyOn(r, hubItem(1), SDLK_RETURN); });
        s.then("gameplay shown", [&] { return r.settled(&options(r).gameplay()); }, [&] {
            screenshot("3-gameplay");
            pushKey(SDLK_ESCAPE);
        });
        s.then("graphics", [&] { return r.settled(&options(r).hub()); }, [&] { keyOn(r, hubItem(2), SDLK_RETURN); });
        s.then("graphics shown", [&] { return r.settled(&options(r).graphics()); }, [&] {
            keyOn(r, row(options(r).graphics(), 1), SDLK_RIGHT);  // camera height _60 -> _65
        });
        // The keys arrive with the next frame, to whichever row has the focus then.
        s.wait("camera tilt", 2, [&] { keyOn(r, row(options(r).graphics(), 2), SDLK_RIGHT); });  // OFF -> _5
        s.wait("overscan", 2, [&] { keyOn(r, row(options(r).graphics(), 4), SDLK_RIGHT, 2); });  // OFF -> _50
        // The pause lets the last two key presses reach their row before the picture is taken and
        // the screen is left.
        s.wait("graphics changed", 3, [&] {
            screenshot("4-graphics");
            pushKey(SDLK_ESCAPE);
        });
        s.then("sound", [&] { return r.settled(&options(r).hub()); }, [&] {
            paddedPixel = r.pixelAt(20, 700);
            // Measured on the hub, after the graphics screen has closed, so the padding has to
            // apply beyond the screen that sets it.
            headerLeft = r.stage().getHeader().localToStageCoordinates({0.f, 0.f}).x;
            screenshot("5-options-with-overscan");
            keyOn(r, hubItem(3), SDLK_RETURN);
        });
        s.then("sound shown", [&] { return r.settled(&options(r).sound()); },
               [&] { keyOn(r, row(options(r).sound(), 0), SDLK_LEFT); });  // ON -> OFF
        s.wait("sound off", 3, [&] {
            // Read before Escape leaves the screen, so the volume must follow the row itself and
            // not wait for the OK.
            masterAfterOff = r.app().audioService().getVolumes().master();
            screenshot("6-sound");
            pushKey(SDLK_ESCAPE);
        });
        s.then("controller set-up", [&] { return r.settled(&options(r).hub()); },
               [&] { keyOn(r, hubItem(4), SDLK_RETURN); });
        s.then("set-up shown", [&] { return r.settled(&options(r).controllerSetup()); }, [] {});
        // A few frames pass without input, time enough for a trigger resting at -1 to be mistaken
        // for an answer to the first prompt.
        s.wait("first prompt", 3, [&] {
            EXPECT_EQ(options(r).controllerSetup().wizard().step(), SetupStep::A) << "the resting trigger is no push";
            screenshot("7-controller-setup");
        });
        // The wizard asks for A, B, X and Y in turn, so the order of this list makes the mapping:
        // 4 becomes A and 7 becomes Y.
        for (int b : {kNewA, kNewB, kNewX, kNewY}) s.press("button " + std::to_string(b), r.pad(), b);
        s.then("buttons set", [] { return true; }, [&] { screenshot("7b-controller-setup-stick"); });
        // The two pushes supply the last two numbers of the mapping, axis 0 for sideways and axis
        // 1 for up and down. SDL's vertical axis is negative upwards, hence -32768.
        s.pushAxis("stick right", r.pad(), 0, 32767);
        s.pushAxis("stick up", r.pad(), 1, -32768);
        // No key is pressed to finish: the last push alone must lead back to the hub, with the
        // mapping already in the running program.
        s.then("set-up done", [&] { return r.settled(&options(r).hub()); }, [&] {
            EXPECT_EQ(r.app().controllerMappings().get(kPadName), (ControllerMapping{kNewA, kNewB, kNewX, kNewY, 0, 1}));
        });
        r.quitAfterLastStep(s);
        r.run(s);
    }

    // What the first run left.
    EXPECT_TRUE(isBlack(headerPixel)) << "the footer reaches the corner without overscan: " << rgbText(headerPixel);
    EXPECT_FALSE(isBlack(paddedPixel)) << "with overscan the corner shows the background: " << rgbText(paddedPixel);
    // _50 stands for 50 thousandths of the width, and 1280 * 0.05 is 64.
    EXPECT_NEAR(headerLeft, 64.f, 1.f) << "5 % of 1280";
    EXPECT_FLOAT_EQ(masterAfterOff, 0.f) << "silent at once";
    // Reading the file directly separates saving from loading: a mistake in writing fails here,
    // before the second program has read anything.
    const auto text = readFileText(dataDir() / GameSettingsStore::kFileName);
    ASSERT_TRUE(text.has_value());
    const std::optional<GameSettings> saved = GameSettingsStore::fromJson(*text, "generalSettings");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->overscanCompensation, OverscanCompensation::_50);
    EXPECT_EQ(saved->cameraTilt, CameraTilt::_5);
    EXPECT_EQ(saved->cameraHeight, CameraHeight::_65);
    EXPECT_EQ(saved->sound, SoundSwitch::OFF);

    {
        test::ProgramRun r(kProgram, 1, kPad);
        test::Script s;
        bool homeKicksOff = false;
        InputDevice* matchPad = nullptr;
        // Both start as the opposite of what is expected at the end, so the checks fail if the
        // steps that read the pad never run.
        bool shootDown = false, oldShootDown = true;
        PauseScreen* pause = nullptr;
        s.then("main menu again", [&] { return r.settled(&r.screens().mainMenu()); }, [&] {
            // Checked before any option screen is opened, so the values can only come from what
            // was loaded at the start.
            GameSettings& settings = r.app().settings();
            EXPECT_EQ(settings.overscanCompensation, OverscanCompensation::_50);
            EXPECT_EQ(settings.cameraTilt, CameraTilt::_5);
            EXPECT_EQ(settings.cameraHeight, CameraHeight::_65);
            EXPECT_EQ(settings.sound, SoundSwitch::OFF);
            EXPECT_FLOAT_EQ(r.app().audioService().getVolumes().master(), 0.f);
            EXPECT_NEAR(r.stage().getHeader().localToStageCoordinates({0.f, 0.f}).x, 64.f, 1.f);
            restartPixel = r.pixelAt(20, 700);
            // front() on an empty list is undefined, so the step must stop here if the pad is
            // missing.
            ASSERT_EQ(r.controllers().getDevices().size(), 1u);
            auto& device = static_cast<ControllerDevice&>(*r.controllers().getDevices().front());
            // The saved mapping must already be on the device, without a visit to the set-up
            // screen.
            EXPECT_EQ(device.buttonCode(PadAction::PASS), kNewA);
            EXPECT_EQ(device.buttonCode(PadAction::START), kNewY);
            keyOn(r, r.screens().mainMenu().items().items().at(2), SDLK_RETURN);
        });
        s.then("graphics as left", [&] { return r.settled(&options(r).hub()); },
               [&] { keyOn(r, options(r).hub().items().items().at(2), SDLK_RETURN); });
        s.then("graphics rows", [&] { return r.settled(&options(r).graphics()); }, [&] {
            GraphicsOptionsScreen& g = options(r).graphics();
            // any_cast throws unless the row holds exactly this enum type, so a row in another
            // position is noticed too.
            EXPECT_EQ(std::any_cast<OverscanCompensation>(row(g, 4)->getSelectedValue()), OverscanCompensation::_50);
            EXPECT_EQ(std::any_cast<CameraTilt>(row(g, 2)->getSelectedValue()), CameraTilt::_5);
            screenshot("8-graphics-after-restart");
            pushKey(SDLK_ESCAPE);  // OK
        });
        s.then("hub", [&] { return r.settled(&options(r).hub()); }, [&] { pushKey(SDLK_ESCAPE); });  // BACK
        // With the focus on PLAY FRIENDLY, an old A that still worked would leave the main menu,
        // which is what the check after the next press looks for.
        s.then("main menu, play friendly focused", [&] { return r.settled(&r.screens().mainMenu()); },
               [&] { r.stage().setKeyboardFocus(r.screens().mainMenu().items().items().at(0)); });
        s.press("the old A", r.pad(), 0);
        s.then("the old A did nothing", [] { return true; }, [&] {
            EXPECT_EQ(r.menus().currentScreen(), &r.screens().mainMenu());
        });
        s.press("the new A: play friendly", r.pad(), kNewA);
        // A transition of 0 means that no change of screen is under way. Without the second part
        // the condition would already hold on the main menu, before the press has had its effect.
        s.then("home team", [&] { return r.menus().transition() == 0.f && r.menus().currentScreen() != &r.screens().mainMenu(); },
               [] {});
        s.press("home team chosen", r.pad(), kNewA);
        s.then("away team", [&] { return r.menus().transition() == 0.f; }, [] {});
        s.press("away team chosen", r.pad(), kNewA);
        int framesToPlay = -1;
        // The kick-off state begins before the whistle, so the state alone is not enough to know
        // that the pass may be played.
        s.then("kick-off whistled", [&] {
            return r.inMatch() && &r.core().state() == static_cast<MatchState*>(&r.core().states().kickOff()) &&
                   r.core().states().kickOff().whistled();
        }, [&] {
            matchPad = r.controllers().getDevices().front();
            // Team 0 is the side that the pad plays for. Comparing addresses tells whether it is
            // the one to kick off.
            homeKicksOff = &r.core().referee().kickOffTeam() == &r.core().teams().team(0);
            // PASS towards a team-mate to the right: the kick-off, when it is ours.
            r.pad().axis(0, 32767);
            r.pad().button(kNewA, true);
            framesToPlay = 0;
        });
        // Stick and button stay down for a few frames so that the match reads them together as one
        // aimed pass.
        s.wait("pass let go", 4, [&] {
            r.pad().button(kNewA, false);
            r.pad().axis(0, 0);
        });
        s.then("play on", [&] {
            // Counts the frames in which this condition is asked, starting from the 0 set with the
            // pass; the four frames of holding the button are not included.
            ++framesToPlay;
            return &r.core().state() == static_cast<MatchState*>(&r.core().states().playOn());
        }, [] {});
        s.then("shoot held", [] { return true; }, [&] {
            r.pad().button(1, true);  // the old SHOOT
            r.pad().button(kNewB, true);
        });
        s.wait("shoot read", 4, [&] {
            shootDown = matchPad->isDown(PadAction::SHOOT);
            // Only the new button is let go. The old one stays down, so the next reading shows
            // what it does alone.
            r.pad().button(kNewB, false);
        });
        s.wait("old shoot alone", 4, [&] {
            oldShootDown = matchPad->isDown(PadAction::SHOOT);
            r.pad().button(1, false);
            screenshot("9-match");
        });
        s.press("the new Y: pause", r.pad(), kNewY);
        s.then("pause menu", [&] { return r.settled(&r.screens().matchMenus().pause()); }, [&] {
            pause = &r.screens().matchMenus().pause();
            keyOn(r, pause->items().items().at(2), SDLK_RETURN);
        });
        s.then("in-match options", [&] { return r.settled(&options(r).inMatch()); }, [&] {
            // The loaded _5 has become 5 degrees on the match camera, which the pad's user never
            // touched in this run.
            EXPECT_FLOAT_EQ(r.core().camera().tilt(), 5.f) << "the match was set up from the settings";
            keyOn(r, row(options(r).inMatch(), 2), SDLK_RIGHT);  // tilt _5 -> _10
        });
        s.wait("tilted", 3, [&] {
            // Read while the option screen is still open, so the change must reach the paused
            // match at once.
            EXPECT_FLOAT_EQ(r.core().camera().tilt(), 10.f);
            screenshot("10-in-match-options");
            pushKey(SDLK_ESCAPE);
        });
        // pause is captured by reference and was filled when the pause menu first appeared, so it
        // is set by the time this condition is asked.
        s.then("back to pause", [&] { return r.settled(pause); }, [&] { keyOn(r, pause->items().items().at(3), SDLK_RETURN); });
        s.then("quit question", [&] { return r.settled(&r.screens().confirm()); }, [&] { pushKey(SDLK_RETURN); });
        s.then("main menu after the match", [&] { return r.settled(&r.screens().mainMenu()); }, [] {});
        r.quitAfterLastStep(s);
        r.run(s);
        EXPECT_TRUE(shootDown) << "the new B shoots";
        EXPECT_FALSE(oldShootDown) << "the old B no longer does";
        // The limit of 90 frames is 1.5 s at 60 frames a second, far below the 360 frames of the 6
        // s wait, so only a pass from the pad can meet it. If the other side kicked off, the count
        // would say nothing about the pad, so that case fails outright.
        if (homeKicksOff) {
            // Without a pass the human side's taker waits 6 s after the whistle.
            EXPECT_LT(framesToPlay, 90) << "the new A passed at the kick-off";
        } else {
            ADD_FAILURE() << "with these seeds the home side, the pad's, kicks off";
        }
    }
    EXPECT_FALSE(isBlack(restartPixel)) << "the menus are padded after the restart too: " << rgbText(restartPixel);
    // Read after the second program has ended too, so loading the mapping and playing with it must
    // have left the stored one unchanged.
    const auto mappings = readFileText(dataDir() / GameSettingsStore::kMappingsFileName);
    ASSERT_TRUE(mappings.has_value());
    EXPECT_EQ(ControllerMappingsSerializer::fromText(*mappings, "physicalControllerMappings").get(kPadName),
              (ControllerMapping{kNewA, kNewB, kNewX, kNewY, 0, 1}));
    // Without its first letter the word matches both "Error" and "error". The recorder was created
    // before the first program, so this covers both runs.
    EXPECT_EQ(log.count("rror"), 0);
}

}  // namespace
}  // namespace tv
