// The real program in this process, in a window on the test display, with an SDL virtual
// joystick whose trigger rests at -1: the options are changed through the menus (overscan,
// camera, sound), then the pad is set up button by button with new buttons; a second
// program on the same data folder finds everything as it was left, and in a friendly the
// pad's new buttons act. Screenshots of every option screen go to the test output.

#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/control/InputDevice.h"
#include "core/match/DesktopGameCore.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/match/PlayOnState.h"
#include "core/match/Referee.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/FileIO.h"
#include "core/support/GameConfig.h"
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettings.h"
#include "data/settings/GameSettingsStore.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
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
#include "platform/files/Files.h"
#include "platform/gfx/Texture.h"
#include "platform/window/DesktopApplication.h"
#include "platform/window/Screenshot.h"
#include "support/ScratchFiles.h"
#include "view/audio/AudioService.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 60 * 60;  // a stuck script gives up after a minute of frames
constexpr int kTrigger = 2;
// The pad's new buttons: A (PASS), B (SHOOT), X, Y (START); the default map has 0, 1, 2, 3.
constexpr int kNewA = 4;
constexpr int kNewB = 5;
constexpr int kNewX = 6;
constexpr int kNewY = 7;
constexpr const char* kPadName = "Torvanta Test Pad";

class ScriptedListener : public ApplicationListener {
public:
    using Script = std::function<void(int frame)>;
    ScriptedListener(GameApp& app, Script script) : app_(app), script_(std::move(script)) {}
    void create() override { app_.create(); }
    void render() override {
        app_.render();
        script_(frame_++);
    }
    void resize(int w, int h) override { app_.resize(w, h); }
    void pause() override { app_.pause(); }
    void resume() override { app_.resume(); }
    void dispose() override { app_.dispose(); }

private:
    GameApp& app_;
    Script script_;
    int frame_ = 0;
};

void pushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

// Red, green and blue 0..255 of a pixel of the frame just drawn (x, y from the top left).
std::vector<int> pixelAt(int x, int y) {
    const Pixmap p = readFramebuffer(x, 720 - 1 - y, 1, 1);
    return {p.rgba[0], p.rgba[1], p.rgba[2]};
}
bool isBlack(const std::vector<int>& rgb) { return rgb.size() == 3 && rgb[0] + rgb[1] + rgb[2] < 30; }
std::string rgbText(const std::vector<int>& rgb) {
    std::string out;
    for (int c : rgb) out += std::to_string(c) + " ";
    return out;
}

DesktopConfig windowedConfig() {
    DesktopConfig config;
    config.title = "Torvanta options end-to-end test";
    config.windowed = true;
    config.width = 1280;
    config.height = 720;
    return config;
}

// One run of the program driven by a list of steps: each waits for its condition, then acts.
class ProgramRun {
public:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> action;
    };

    ProgramRun() : controllers_(std::make_unique<SdlJoystickBackend>()), desktop_(windowedConfig()),
            app_(core_, desktop_, factory_, controllers_) {}

    GameApp& app() { return app_; }
    MenuManager& menus() { return app_.menuManager(); }
    MenuStage& stage() { return menus().getStage(); }
    OptionScreens& options() { return menus().screens().options(); }
    ControllerManager& controllers() { return controllers_; }
    GameCore& core() { return core_; }
    DesktopApplication& desktop() { return desktop_; }

    bool settled(MenuScreen* screen) { return menus().currentScreen() == screen && menus().transition() == 0.f; }
    void add(std::string name, std::function<bool()> ready, std::function<void()> action) {
        steps_.push_back(Step{std::move(name), std::move(ready), std::move(action)});
    }
    // After frames frames.
    void after(int frames, std::string name, std::function<void()> action) {
        auto counter = std::make_shared<int>(0);
        add(std::move(name), [counter, frames] { return ++*counter >= frames; }, std::move(action));
    }
    // Holds a button of the pad for three frames, then lets go and waits a little.
    void press(SDL_Joystick* pad, int button, const std::string& name) {
        add(name, [] { return true; }, [pad, button] { SDL_JoystickSetVirtualButton(pad, button, 1); });
        after(3, name + " released", [pad, button] { SDL_JoystickSetVirtualButton(pad, button, 0); });
        after(20, name + " done", [] {});
    }
    void moveAxis(SDL_Joystick* pad, int axis, Sint16 value, const std::string& name) {
        add(name, [] { return true; }, [pad, axis, value] { SDL_JoystickSetVirtualAxis(pad, axis, value); });
        after(3, name + " released", [pad, axis] { SDL_JoystickSetVirtualAxis(pad, axis, 0); });
        after(20, name + " done", [] {});
    }
    // Focuses a widget and presses a key, as the keyboard would after moving there.
    void keyOn(ui::Actor* widget, SDL_Keycode key, int times = 1) {
        stage().setKeyboardFocus(widget);
        for (int i = 0; i < times; ++i) pushKey(key);
    }

    int run(const fs::path& shots) {
        std::size_t next = 0;
        shots_ = shots;
        ScriptedListener listener(app_, [&](int frame) {
            if (frame >= kMaxFrames) {
                ADD_FAILURE() << "stuck before \"" << (next < steps_.size() ? steps_[next].name : "the end") << "\"";
                desktop_.requestQuit();
                return;
            }
            if (next < steps_.size() && steps_[next].ready()) {
                ++reached;
                steps_[next].action();
                ++next;
            } else if (next == steps_.size()) {
                desktop_.requestQuit();
            }
        });
        return desktop_.run(listener);
    }
    void screenshot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(shots_ / (name + ".png"), &error)) << error;
    }

    std::size_t steps() const { return steps_.size(); }
    std::size_t reached = 0;

private:
    DesktopGameCore core_{GameCore::Seeds{7, 11}};
    ControllerManager controllers_;
    DesktopApplication desktop_;
    GameAppFactory factory_;
    GameApp app_;
    std::vector<Step> steps_;
    fs::path shots_;
};

class OptionsEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (DISPLAY)";
        // Mesa unloads its driver with the last context; the leak checker could then not name
        // the driver's one-time allocations (and so not pass them over): it stays loaded.
        static void* const driver =
            dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        (void)driver;
        GameConfig::get().reset();
        GameConfig::get().virtualPad = false;
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
        home_ = test::scratchDir("e2e_options");
        files::setDataDir(home_ / ".Torvanta");
        shots_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "e2e_options";
        fs::create_directories(shots_);

    }

    // Each program ends SDL as it closes, and its pads with it: every run gets the pad anew.
    void attachPad() {
        pad_ = nullptr;
        // A window test elsewhere on the display may hold the focus; the pad must still count.
        // (SDL_Quit forgets hints, so each run sets it again.)
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = 8;
        desc.naxes = 3;
        desc.nhats = 1;
        desc.name = kPadName;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        // SDL takes each axis's rest from its state when the joystick is opened: the trigger
        // is pulled back before the game opens it, as a real pad reports it.
        SDL_Joystick* first = SDL_JoystickOpen(index);
        ASSERT_NE(first, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualAxis(first, kTrigger, -32768);
        SDL_JoystickClose(first);
        pad_ = SDL_JoystickOpen(index);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        if (pad_ && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
            }
            SDL_JoystickClose(pad_);
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        }
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    fs::path home_;
    fs::path shots_;
    SDL_Joystick* pad_ = nullptr;
};

ValueSelector* row(OptionScreen& screen, int i) {
    return static_cast<ValueSelector*>(screen.rows().at(static_cast<std::size_t>(i)));
}

TEST_F(OptionsEndToEndTest, OptionsAndASetUpPadSurviveARestartAndThePadPlaysWithItsNewButtons) {
    test::LogRecorder log;
    const fs::path dataDir = home_ / ".Torvanta";
    std::vector<int> headerPixel, paddedPixel, restartPixel;
    float headerLeft = -1.f;
    float masterAfterOff = -1.f;

    attachPad();
    {
        ProgramRun r;
        const auto hubItem = [&](int i) { return r.options().hub().items().items().at(static_cast<std::size_t>(i)); };
        r.add("main menu", [&] { return r.settled(&r.menus().screens().mainMenu()); }, [&] {
            EXPECT_EQ(r.controllers().getDevices().size(), 1u);
            headerPixel = pixelAt(20, 700);
            r.keyOn(r.menus().screens().mainMenu().items().items().at(2), SDLK_RETURN);
        });
        r.add("options hub", [&] { return r.settled(&r.options().hub()); }, [&] {
            r.screenshot("1-options");
            r.keyOn(hubItem(0), SDLK_RETURN);
        });
        r.add("match settings", [&] { return r.settled(&r.options().matchSettings()); }, [&] {
            r.screenshot("2-match-settings");
            pushKey(SDLK_ESCAPE);  // OK
        });
        r.add("gameplay", [&] { return r.settled(&r.options().hub()); }, [&] { r.keyOn(hubItem(1), SDLK_RETURN); });
        r.add("gameplay shown", [&] { return r.settled(&r.options().gameplay()); }, [&] {
            r.screenshot("3-gameplay");
            pushKey(SDLK_ESCAPE);
        });
        r.add("graphics", [&] { return r.settled(&r.options().hub()); }, [&] { r.keyOn(hubItem(2), SDLK_RETURN); });
        r.add("graphics shown", [&] { return r.settled(&r.options().graphics()); }, [&] {
            r.keyOn(row(r.options().graphics(), 1), SDLK_RIGHT);  // camera height _60 -> _65
        });
        // The keys arrive with the next frame, to whichever row has the focus then.
        r.after(2, "camera tilt", [&] { r.keyOn(row(r.options().graphics(), 2), SDLK_RIGHT); });  // OFF -> _5
        r.after(2, "overscan", [&] { r.keyOn(row(r.options().graphics(), 4), SDLK_RIGHT, 2); });  // OFF -> _50
        r.after(3, "graphics changed", [&] {
            r.screenshot("4-graphics");
            pushKey(SDLK_ESCAPE);
        });
        r.add("sound", [&] { return r.settled(&r.options().hub()); }, [&] {
            paddedPixel = pixelAt(20, 700);
            headerLeft = r.stage().getHeader().localToStageCoordinates({0.f, 0.f}).x;
            r.screenshot("5-options-with-overscan");
            r.keyOn(hubItem(3), SDLK_RETURN);
        });
        r.add("sound shown", [&] { return r.settled(&r.options().sound()); },
              [&] { r.keyOn(row(r.options().sound(), 0), SDLK_LEFT); });  // ON -> OFF
        r.after(3, "sound off", [&] {
            masterAfterOff = r.app().audioService().getVolumes().master();
            r.screenshot("6-sound");
            pushKey(SDLK_ESCAPE);
        });
        r.add("controller set-up", [&] { return r.settled(&r.options().hub()); },
              [&] { r.keyOn(hubItem(4), SDLK_RETURN); });
        r.add("set-up shown", [&] { return r.settled(&r.options().controllerSetup()); }, [] {});
        r.after(3, "first prompt", [&] {
            EXPECT_EQ(r.options().controllerSetup().wizard().step(), SetupStep::A) << "the resting trigger is no push";
            r.screenshot("7-controller-setup");
        });
        for (int b : {kNewA, kNewB, kNewX, kNewY}) r.press(pad_, b, "button " + std::to_string(b));
        r.add("buttons set", [] { return true; }, [&] { r.screenshot("7b-controller-setup-stick"); });
        r.moveAxis(pad_, 0, 32767, "stick right");
        r.moveAxis(pad_, 1, -32768, "stick up");
        r.add("set-up done", [&] { return r.settled(&r.options().hub()); }, [&] {
            EXPECT_EQ(r.app().controllerMappings().get(kPadName), (ControllerMapping{kNewA, kNewB, kNewX, kNewY, 0, 1}));
        });
        const int status = r.run(shots_);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(r.reached, r.steps()) << "ended early";
    }

    // What the first run left.
    EXPECT_TRUE(isBlack(headerPixel)) << "the footer reaches the corner without overscan: " << rgbText(headerPixel);
    EXPECT_FALSE(isBlack(paddedPixel)) << "with overscan the corner shows the background: " << rgbText(paddedPixel);
    EXPECT_NEAR(headerLeft, 64.f, 1.f) << "5 % of 1280";
    EXPECT_FLOAT_EQ(masterAfterOff, 0.f) << "silent at once";
    const auto text = readFileText(dataDir / GameSettingsStore::kFileName);
    ASSERT_TRUE(text.has_value());
    const std::optional<GameSettings> saved = GameSettingsStore::fromJson(*text, "generalSettings");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->overscanCompensation, OverscanCompensation::_50);
    EXPECT_EQ(saved->cameraTilt, CameraTilt::_5);
    EXPECT_EQ(saved->cameraHeight, CameraHeight::_65);
    EXPECT_EQ(saved->sound, SoundSwitch::OFF);

    attachPad();
    {
        ProgramRun r;
        bool homeKicksOff = false;
        InputDevice* matchPad = nullptr;
        bool shootDown = false, oldShootDown = true;
        PauseScreen* pause = nullptr;
        r.add("main menu again", [&] { return r.settled(&r.menus().screens().mainMenu()); }, [&] {
            GameSettings& s = r.app().settings();
            EXPECT_EQ(s.overscanCompensation, OverscanCompensation::_50);
            EXPECT_EQ(s.cameraTilt, CameraTilt::_5);
            EXPECT_EQ(s.cameraHeight, CameraHeight::_65);
            EXPECT_EQ(s.sound, SoundSwitch::OFF);
            EXPECT_FLOAT_EQ(r.app().audioService().getVolumes().master(), 0.f);
            EXPECT_NEAR(r.stage().getHeader().localToStageCoordinates({0.f, 0.f}).x, 64.f, 1.f);
            restartPixel = pixelAt(20, 700);
            ASSERT_EQ(r.controllers().getDevices().size(), 1u);
            auto& device = static_cast<ControllerDevice&>(*r.controllers().getDevices().front());
            EXPECT_EQ(device.buttonCode(PadAction::PASS), kNewA);
            EXPECT_EQ(device.buttonCode(PadAction::START), kNewY);
            r.keyOn(r.menus().screens().mainMenu().items().items().at(2), SDLK_RETURN);
        });
        r.add("graphics as left", [&] { return r.settled(&r.options().hub()); },
              [&] { r.keyOn(r.options().hub().items().items().at(2), SDLK_RETURN); });
        r.add("graphics rows", [&] { return r.settled(&r.options().graphics()); }, [&] {
            GraphicsOptionsScreen& g = r.options().graphics();
            EXPECT_EQ(std::any_cast<OverscanCompensation>(row(g, 4)->getSelectedValue()), OverscanCompensation::_50);
            EXPECT_EQ(std::any_cast<CameraTilt>(row(g, 2)->getSelectedValue()), CameraTilt::_5);
            r.screenshot("8-graphics-after-restart");
            pushKey(SDLK_ESCAPE);  // OK
        });
        r.add("hub", [&] { return r.settled(&r.options().hub()); }, [&] { pushKey(SDLK_ESCAPE); });  // BACK
        r.add("main menu, play friendly focused", [&] { return r.settled(&r.menus().screens().mainMenu()); },
              [&] { r.stage().setKeyboardFocus(r.menus().screens().mainMenu().items().items().at(0)); });
        r.press(pad_, 0, "the old A");
        r.add("the old A did nothing", [] { return true; }, [&] {
            EXPECT_EQ(r.menus().currentScreen(), &r.menus().screens().mainMenu());
        });
        r.press(pad_, kNewA, "the new A: play friendly");
        r.add("home team", [&] { return r.menus().transition() == 0.f && r.menus().currentScreen() != &r.menus().screens().mainMenu(); },
              [] {});
        r.press(pad_, kNewA, "home team chosen");
        r.add("away team", [&] { return r.menus().transition() == 0.f; }, [] {});
        r.press(pad_, kNewA, "away team chosen");
        int framesToPlay = -1;
        r.add("kick-off whistled", [&] {
            return r.app().currentScreen() == static_cast<FixedStepScreen*>(&r.app().screens().matchScreen()) &&
                   &r.core().state() == static_cast<MatchState*>(&r.core().states().kickOff()) &&
                   r.core().states().kickOff().whistled();
        }, [&] {
            matchPad = r.controllers().getDevices().front();
            homeKicksOff = &r.core().referee().kickOffTeam() == &r.core().teams().team(0);
            // PASS towards a team-mate to the right: the kick-off, when it is ours.
            SDL_JoystickSetVirtualAxis(pad_, 0, 32767);
            SDL_JoystickSetVirtualButton(pad_, kNewA, 1);
            framesToPlay = 0;
        });
        r.after(4, "pass let go", [&] {
            SDL_JoystickSetVirtualButton(pad_, kNewA, 0);
            SDL_JoystickSetVirtualAxis(pad_, 0, 0);
        });
        r.add("play on", [&] {
            ++framesToPlay;
            return &r.core().state() == static_cast<MatchState*>(&r.core().states().playOn());
        }, [] {});
        r.add("shoot held", [] { return true; }, [&] {
            SDL_JoystickSetVirtualButton(pad_, 1, 1);  // the old SHOOT
            SDL_JoystickSetVirtualButton(pad_, kNewB, 1);
        });
        r.after(4, "shoot read", [&] {
            shootDown = matchPad->isDown(PadAction::SHOOT);
            SDL_JoystickSetVirtualButton(pad_, kNewB, 0);
        });
        r.after(4, "old shoot alone", [&] {
            oldShootDown = matchPad->isDown(PadAction::SHOOT);
            SDL_JoystickSetVirtualButton(pad_, 1, 0);
            r.screenshot("9-match");
        });
        r.press(pad_, kNewY, "the new Y: pause");
        r.add("pause menu", [&] { return r.settled(&r.menus().screens().matchMenus().pause()); }, [&] {
            pause = &r.menus().screens().matchMenus().pause();
            r.keyOn(pause->items().items().at(2), SDLK_RETURN);
        });
        r.add("in-match options", [&] { return r.settled(&r.options().inMatch()); }, [&] {
            EXPECT_FLOAT_EQ(r.core().camera().tilt(), 5.f) << "the match was set up from the settings";
            r.keyOn(row(r.options().inMatch(), 2), SDLK_RIGHT);  // tilt _5 -> _10
        });
        r.after(3, "tilted", [&] {
            EXPECT_FLOAT_EQ(r.core().camera().tilt(), 10.f);
            r.screenshot("10-in-match-options");
            pushKey(SDLK_ESCAPE);
        });
        r.add("back to pause", [&] { return r.settled(pause); }, [&] { r.keyOn(pause->items().items().at(3), SDLK_RETURN); });
        r.add("quit question", [&] { return r.settled(&r.menus().screens().confirm()); }, [&] { pushKey(SDLK_RETURN); });
        r.add("main menu after the match", [&] { return r.settled(&r.menus().screens().mainMenu()); }, [] {});
        const int status = r.run(shots_);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(r.reached, r.steps()) << "ended early";
        EXPECT_TRUE(shootDown) << "the new B shoots";
        EXPECT_FALSE(oldShootDown) << "the old B no longer does";
        if (homeKicksOff) {
            // Without a pass the human side's taker waits 6 s after the whistle.
            EXPECT_LT(framesToPlay, 90) << "the new A passed at the kick-off";
        } else {
            ADD_FAILURE() << "with these seeds the home side, the pad's, kicks off";
        }
    }
    EXPECT_FALSE(isBlack(restartPixel)) << "the menus are padded after the restart too: " << rgbText(restartPixel);
    const auto mappings = readFileText(dataDir / GameSettingsStore::kMappingsFileName);
    ASSERT_TRUE(mappings.has_value());
    EXPECT_EQ(ControllerMappingsSerializer::fromText(*mappings, "physicalControllerMappings").get(kPadName),
              (ControllerMapping{kNewA, kNewB, kNewX, kNewY, 0, 1}));
    EXPECT_EQ(log.count("rror"), 0);
}

}  // namespace
}  // namespace tv
