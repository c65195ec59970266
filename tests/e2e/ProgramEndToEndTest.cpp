// The real program in this process, in a window on the test display: the desktop
// application, GameApp with its real factory, SDL joysticks with a virtual pad, and the
// keyboard through SDL's event queue. It starts, walks the main menu to the credits and
// back, asks to quit and ends cleanly. Screenshots of each screen go to the test output.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/AppScreens.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "platform/files/Files.h"
#include "platform/gfx/Texture.h"
#include "platform/window/DesktopApplication.h"
#include "platform/window/Screenshot.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 60 * 40;  // a stuck script gives up after 40 s of frames

// Runs GameApp and, after each of its frames, one step of the test's script.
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
std::vector<int> pixelAt(int x, int y, int height) {
    const Pixmap p = readFramebuffer(x, height - 1 - y, 1, 1);
    return {p.rgba[0], p.rgba[1], p.rgba[2]};
}

class ProgramEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (DISPLAY)";
        // A window test elsewhere on the display may hold the focus; the pad must still count.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Mesa unloads its driver with the last context; the leak checker could then not
        // name the driver's one-time allocations (and so not pass them over), so the driver
        // stays loaded for the rest of the process.
        static void* const driver =
            dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        (void)driver;
        GameConfig::get().reset();
        GameConfig::get().virtualPad = false;
        GameConfig::get().showHumanMarker = true;
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
        home_ = test::scratchDir("e2e");
        files::setDataDir(home_ / ".Torvanta");
        shots_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "e2e";
        fs::create_directories(shots_);
    }
    void TearDown() override {
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    // Frames until condition holds, then action once; the script steps through these.
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> action;
    };

    int runScript(GameApp& app, DesktopApplication& desktop, std::vector<Step>& steps) {
        std::size_t next = 0;
        ScriptedListener listener(app, [&](int frame) {
            if (frame >= kMaxFrames) {
                ADD_FAILURE() << "stuck before \"" << (next < steps.size() ? steps[next].name : "the end") << "\"";
                desktop.requestQuit();
                return;
            }
            if (next < steps.size() && steps[next].ready()) {
                reached_.push_back(steps[next].name);
                steps[next].action();
                ++next;
            }
        });
        return desktop.run(listener);
    }

    void screenshot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(shots_ / (name + ".png"), &error)) << error;
    }

    fs::path home_;
    fs::path shots_;
    std::vector<std::string> reached_;
};

DesktopConfig windowedConfig() {
    DesktopConfig config;
    config.title = "Torvanta end-to-end test";
    config.windowed = true;
    config.width = 1280;
    config.height = 720;
    return config;
}

TEST_F(ProgramEndToEndTest, MainMenuCreditsAndExitWithAPadAndTheKeyboard) {
    // Other tests' windows may take the focus; SDL would then hold the pad at rest.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int virtualIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_GE(virtualIndex, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(virtualIndex);
    ASSERT_NE(pad, nullptr) << SDL_GetError();

    DesktopGameCore core;
    ControllerManager controllers(std::make_unique<SdlJoystickBackend>());
    DesktopApplication desktop(windowedConfig());
    GameAppFactory factory;
    GameApp app(core, desktop, factory, controllers);

    const auto menus = [&]() -> MenuManager& { return app.menuManager(); };
    const auto settled = [&](MenuScreen* screen) {
        return menus().currentScreen() == screen && menus().transition() == 0.f;
    };
    const auto focusedItem = [&]() {
        const auto& items = menus().screens().mainMenu().items().items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (menus().getStage().getKeyboardFocus() == items[i]) return static_cast<int>(i);
        }
        return -1;
    };
    int pushFrames = 0;
    std::vector<int> creditsPixel;
    std::vector<int> confirmPixel;
    std::vector<int> footerPixel;

    std::vector<Step> steps{
        {"main menu", [&] { return settled(&menus().screens().mainMenu()); },
         [&] {
             EXPECT_EQ(controllers.getDevices().size(), 1u) << "the virtual pad is the one controller";
             EXPECT_EQ(focusedItem(), 0);
             footerPixel = pixelAt(4, 716, 720);
             screenshot("1-main-menu");
             SDL_JoystickSetVirtualAxis(pad, 0, 32767);  // stick right
         }},
        {"stick moved the focus", [&] { return focusedItem() != 0 || ++pushFrames >= 60; },
         [&] {
             SDL_JoystickSetVirtualAxis(pad, 0, 0);
             EXPECT_EQ(focusedItem(), 1) << "one push, one move";
             screenshot("2-focus-moved");
             pushKey(SDLK_LEFT);
         }},
        {"keyboard moved it back", [&] { return focusedItem() == 0; }, [&] { pushKey(SDLK_y); }},
        {"credits", [&] { return settled(&menus().screens().message()); },
         [&] {
             EXPECT_EQ(menus().getStage().title(), "TORVANTA 1.0.0");
             creditsPixel = pixelAt(200, 600, 720);
             screenshot("3-credits");
             SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);  // A held ...
             pushFrames = 0;
         }},
        {"A released", [&] { return ++pushFrames >= 10; },
         [&] { SDL_JoystickSetVirtualButton(pad, 0, SDL_RELEASED); }},  // ... acts on release: OK
        {"back on the main menu", [&] { return settled(&menus().screens().mainMenu()); }, [&] { pushKey(SDLK_x); }},
        {"exit question", [&] { return settled(&menus().screens().confirm()); },
         [&] {
             EXPECT_EQ(menus().screens().confirm().question(), "Really quit game?");
             confirmPixel = pixelAt(200, 600, 720);
             screenshot("4-exit-question");
             pushKey(SDLK_RETURN);  // YES
         }},
    };
    test::LogRecorder log;
    const int status = runScript(app, desktop, steps);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(reached_.size(), steps.size()) << "ended early";
    EXPECT_EQ(log.count("error"), 0);
    // The frame: black footer; the background tinted green for the credits and orange for
    // the question.
    ASSERT_EQ(footerPixel.size(), 3u);
    EXPECT_LT(footerPixel[0] + footerPixel[1] + footerPixel[2], 30);
    ASSERT_EQ(creditsPixel.size(), 3u);
    EXPECT_GT(creditsPixel[1], creditsPixel[0] + 10);
    EXPECT_GT(creditsPixel[1], creditsPixel[2] + 10);
    ASSERT_EQ(confirmPixel.size(), 3u);
    EXPECT_GT(confirmPixel[0], confirmPixel[1]);
    EXPECT_GT(confirmPixel[1], confirmPixel[2]);

    SDL_JoystickClose(pad);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(ProgramEndToEndTest, WithoutAControllerTheRedNoticeLeadsToTheMainMenu) {
    DesktopGameCore core;
    ControllerManager controllers(std::make_unique<SdlJoystickBackend>());
    DesktopApplication desktop(windowedConfig());
    GameAppFactory factory;
    GameApp app(core, desktop, factory, controllers);
    const auto menus = [&]() -> MenuManager& { return app.menuManager(); };
    std::vector<int> noticePixel;
    std::vector<Step> steps{
        {"notice", [&] { return menus().currentScreen() == &menus().screens().message() && menus().transition() == 0.f; },
         [&] {
             EXPECT_TRUE(controllers.getDevices().empty());
             EXPECT_EQ(menus().screens().message().text().rfind("NO GAME CONTROLLER DETECTED!", 0), 0u);
             noticePixel = pixelAt(200, 600, 720);
             screenshot("0-no-controller");
             pushKey(SDLK_RETURN);
         }},
        {"main menu", [&] { return menus().currentScreen() == &menus().screens().mainMenu() && menus().transition() == 0.f; },
         [&] { desktop.requestQuit(); }},
    };
    const int status = runScript(app, desktop, steps);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reached_.size(), steps.size());
    ASSERT_EQ(noticePixel.size(), 3u);
    EXPECT_GT(noticePixel[0], noticePixel[1] + 10);
    EXPECT_GT(noticePixel[0], noticePixel[2] + 10);
}

}  // namespace
}  // namespace tv
