#pragma once
// The whole program in this process, in a window on the test display: ProgramHarness is the
// fixture (the settings every such test starts from, a fresh data folder, the screenshot
// folder); ProgramRun is one run of GameApp with its real factory over SDL virtual pads,
// driven frame by frame by a Script. The program ends SDL as it closes, and its pads with it:
// every run attaches its own.

#include <cstddef>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/shell/DesktopStart.h"
#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/match/MatchStateId.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "platform/files/Files.h"
#include "platform/gfx/Texture.h"
#include "platform/window/ApplicationListener.h"
#include "platform/window/DesktopApplication.h"
#include "platform/window/Screenshot.h"
#include "support/ScratchFiles.h"

namespace tv::test {

// Presses and lets go of a key through SDL's event queue; the program reads it next frame.
inline void pushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

struct PadShape {
    int axes = 2;
    int buttons = 4;
    int hats = 0;
    const char* name = nullptr;  // SDL's own name for a virtual controller when none
    int trigger = -1;            // an axis that rests at -1, as a real pad's trigger; none when < 0
};

// An SDL virtual game controller. It keeps SDL's joysticks on while it lives.
class VirtualPad {
public:
    explicit VirtualPad(const PadShape& shape = {}) {
        // A window test elsewhere on the display may hold the focus; the pad must still count.
        // (SDL_Quit forgets hints, so every pad sets it again.)
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        joysticksOn_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        EXPECT_TRUE(joysticksOn_) << SDL_GetError();
        if (!joysticksOn_) return;
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = static_cast<Uint16>(shape.axes);
        desc.nbuttons = static_cast<Uint16>(shape.buttons);
        desc.nhats = static_cast<Uint16>(shape.hats);
        desc.name = shape.name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        if (index < 0) return;
        if (shape.trigger >= 0) {
            // SDL takes each axis's rest from its state when the joystick is opened: the
            // trigger is pulled back before the game opens it.
            SDL_Joystick* first = SDL_JoystickOpen(index);
            EXPECT_NE(first, nullptr) << SDL_GetError();
            if (!first) return;
            SDL_JoystickSetVirtualAxis(first, shape.trigger, -32768);
            SDL_JoystickClose(first);
        }
        joystick_ = SDL_JoystickOpen(index);
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
        if (joystick_) id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() {
        // After the program's SDL_Quit the joystick is gone already.
        if (!joysticksOn_ || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
        unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // Pulls the cable: SDL announces the removal to the program.
    void unplug() {
        if (joystick_ && SDL_JoystickFromInstanceID(id_) == joystick_) {
            for (int i = 0; i < SDL_NumJoysticks(); ++i) {
                if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
            }
            SDL_JoystickClose(joystick_);
        }
        joystick_ = nullptr;
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED); }
    void axis(int a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
    // Axes 0 and 1, -1..1 each.
    void stick(float x, float y) {
        axis(0, static_cast<Sint16>(x * 32767.f));
        axis(1, static_cast<Sint16>(y * 32767.f));
    }

private:
    bool joysticksOn_ = false;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// A list of steps, each waiting for its condition and then acting once, one step a frame at
// the most. A press holds its button for heldFrames frames, lets go, then rests twenty (the
// menus act on the release and wait before the next push).
class Script {
public:
    using Ready = std::function<bool()>;
    using Action = std::function<void()>;
    static constexpr int kRestFrames = 20;

    explicit Script(int heldFrames = 3) : heldFrames_(heldFrames) {}

    void then(std::string name, Ready ready, Action action = [] {}) {
        steps_.push_back({std::move(name), std::move(ready), std::move(action)});
    }
    // Acts frames frames after the step before.
    void wait(std::string name, int frames, Action action = [] {}) {
        auto count = std::make_shared<int>(0);
        then(std::move(name), [count, frames] { return ++*count >= frames; }, std::move(action));
    }
    // Starts something, undoes it heldFrames frames later, then rests.
    void hold(const std::string& name, Action start, Action stop) {
        then(name, [] { return true; }, std::move(start));
        wait(name + " released", heldFrames_, std::move(stop));
        wait(name + " done", kRestFrames);
    }
    void press(const std::string& name, VirtualPad& pad, int button) {
        hold(name, [&pad, button] { pad.button(button, true); }, [&pad, button] { pad.button(button, false); });
    }
    void push(const std::string& name, VirtualPad& pad, float x, float y) {
        hold(name, [&pad, x, y] { pad.stick(x, y); }, [&pad] { pad.stick(0.f, 0.f); });
    }
    void pushAxis(const std::string& name, VirtualPad& pad, int axis, Sint16 value) {
        hold(name, [&pad, axis, value] { pad.axis(axis, value); }, [&pad, axis] { pad.axis(axis, 0); });
    }

    // One frame: the next step, when it is ready.
    void frame() {
        if (next_ < steps_.size() && steps_[next_].ready()) {
            steps_[next_].action();
            ++next_;
        }
    }
    bool done() const { return next_ >= steps_.size(); }
    std::string current() const { return next_ < steps_.size() ? steps_[next_].name : "the end"; }

private:
    struct Step {
        std::string name;
        Ready ready;
        Action action;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int heldFrames_;
};

struct ProgramShape {
    std::string title;
    int width = 1280;
    int height = 720;
    // Every frame one 1/60 s step, so frame counts mean the same whatever the machine's load.
    bool fixedClock = false;
    std::optional<GameCore::Seeds> seeds = std::nullopt;  // from the clock when none
    int maxFrames = 60 * 60;                              // a stuck script gives up after these
};

// One run of the program: its own pads, core, controllers, window and GameApp.
class ProgramRun {
public:
    explicit ProgramRun(const ProgramShape& shape, int pads = 0, const PadShape& pad = {})
        : shape_(shape), pads_(attach(pads, pad)), core_(shape.seeds ? *shape.seeds : GameCore::Seeds::fromClock()),
          controllers_(std::make_unique<SdlJoystickBackend>()), desktop_(windowed(shape)),
          clock_(shape.fixedClock ? std::make_unique<FixedClock>(desktop_) : nullptr),
          app_(core_, clock_ ? static_cast<Application&>(*clock_) : desktop_, factory_, controllers_) {}
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    VirtualPad& pad(std::size_t i = 0) { return *pads_.at(i); }
    // A pad plugged in while the program runs, after the ones it started with.
    VirtualPad& plugIn(const PadShape& shape = {}) {
        pads_.push_back(std::make_unique<VirtualPad>(shape));
        return *pads_.back();
    }
    GameApp& app() { return app_; }
    DesktopGameCore& core() { return core_; }
    ControllerManager& controllers() { return controllers_; }
    DesktopApplication& desktop() { return desktop_; }
    MenuManager& menus() { return app_.menuManager(); }
    MenuScreens& screens() { return menus().screens(); }
    MenuStage& stage() { return menus().getStage(); }

    bool settled(const MenuScreen* screen) { return menus().currentScreen() == screen && menus().transition() == 0.f; }
    bool focused(const ui::Actor* actor) { return stage().getKeyboardFocus() == actor; }
    bool inMatch() { return app_.currentScreen() == static_cast<FixedStepScreen*>(&app_.screens().matchScreen()); }

    // Red, green and blue 0..255 of a pixel of the frame just drawn (x, y from the top left).
    std::vector<int> pixelAt(int x, int y) const {
        const Pixmap p = readFramebuffer(x, shape_.height - 1 - y, 1, 1);
        return {p.rgba[0], p.rgba[1], p.rgba[2]};
    }

    // The last step that ends the program: the frame after the one before it.
    void quitAfterLastStep(Script& script) {
        script.then("quit", [] { return true; }, [this] { desktop_.requestQuit(); });
    }

    // Runs the program with one step of the script after each of its frames, everyFrame
    // first; it is to end cleanly with every step run.
    void run(Script& script, const std::function<void()>& everyFrame = {}) {
        Listener listener(app_, [&](int frame) {
            if (frame >= shape_.maxFrames) {
                ADD_FAILURE() << "stuck before \"" << script.current() << "\"" << whereItStands();
                desktop_.requestQuit();
                return;
            }
            if (everyFrame) everyFrame();
            script.frame();
        });
        EXPECT_EQ(desktop_.run(listener), 0);
        EXPECT_TRUE(script.done()) << "ended before \"" << script.current() << "\"";
    }

private:
    // For a stuck script: the match state and clock, and the frame left beside the others.
    std::string whereItStands() {
        std::string state = "none";
        for (int k = 0; k < kMatchStateCount; ++k) {
            if (core_.isState(static_cast<MatchStateId>(k))) state = std::string(name(static_cast<MatchStateId>(k)));
        }
        const std::filesystem::path shot = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "stuck.png";
        std::string error;
        const bool saved = saveScreenshot(shot, &error);
        return std::string(inMatch() ? " in a match" : " in the menus") + " (match state " + state +
               ", running " + (core_.isRunning() ? "yes" : "no") + ", match time " + std::to_string(core_.matchTime()) +
               " s; " + (saved ? "the frame is in " + shot.string() : "no frame: " + error) + ")";
    }

    // The desktop application with its frame time fixed at 1/60 s.
    class FixedClock : public Application {
    public:
        explicit FixedClock(DesktopApplication& desktop) : desktop_(desktop) {}
        float deltaTime() const override { return 1.f / 60.f; }
        int width() const override { return desktop_.width(); }
        int height() const override { return desktop_.height(); }
        float ppcX() const override { return desktop_.ppcX(); }
        float ppcY() const override { return desktop_.ppcY(); }
        void setCursorCatched(bool c) override { desktop_.setCursorCatched(c); }
        bool isCursorCatched() const override { return desktop_.isCursorCatched(); }
        void requestQuit() override { desktop_.requestQuit(); }
        void setInputProcessor(InputProcessor* p) override { desktop_.setInputProcessor(p); }
        InputProcessor* inputProcessor() const override { return desktop_.inputProcessor(); }
        void postRunnable(std::function<void()> task) override { desktop_.postRunnable(std::move(task)); }

    private:
        DesktopApplication& desktop_;
    };

    // GameApp, and after each of its frames the script's turn.
    class Listener : public ApplicationListener {
    public:
        Listener(GameApp& app, std::function<void(int frame)> afterFrame)
            : app_(app), afterFrame_(std::move(afterFrame)) {}
        void create() override { app_.create(); }
        void render() override {
            app_.render();
            afterFrame_(frame_++);
        }
        void resize(int w, int h) override { app_.resize(w, h); }
        void pause() override { app_.pause(); }
        void resume() override { app_.resume(); }
        void dispose() override { app_.dispose(); }

    private:
        GameApp& app_;
        std::function<void(int frame)> afterFrame_;
        int frame_ = 0;
    };

    // Before the controllers: the program finds the pads as it starts.
    static std::vector<std::unique_ptr<VirtualPad>> attach(int count, const PadShape& shape) {
        std::vector<std::unique_ptr<VirtualPad>> pads;
        for (int i = 0; i < count; ++i) pads.push_back(std::make_unique<VirtualPad>(shape));
        return pads;
    }
    // The program's own window for "--windowed", in the test's size and with its title.
    static DesktopConfig windowed(const ProgramShape& shape) {
        const char* const switches[] = {"--windowed"};
        std::string error;
        std::optional<DesktopConfig> config = desktopConfig(switches, error);
        if (!config) throw std::logic_error("the program refuses --windowed: " + error);
        config->title = shape.title;
        config->width = shape.width;
        config->height = shape.height;
        return std::move(*config);
    }

    ProgramShape shape_;
    std::vector<std::unique_ptr<VirtualPad>> pads_;
    DesktopGameCore core_;
    ControllerManager controllers_;
    DesktopApplication desktop_;
    std::unique_ptr<FixedClock> clock_;
    GameAppFactory factory_;
    GameApp app_;
};

// The X server resets when its last client leaves, and refuses connections until it is done:
// a program that opened its window just after the one before it closed theirs (or just after
// another test's process ended) found no display, now and then on a loaded machine. One
// connection held from the first program to the end of the process keeps the server from
// resetting under them. False when the display takes no connection at all.
inline bool holdDisplayOpen() {
    using Open = void* (*)(const char*);
    static void* const display = [] {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        auto open = x11 ? reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay")) : nullptr;
        if (!open) return static_cast<void*>(nullptr);
        // A reset another process started may still be running: it ends within moments.
        void* d = open(nullptr);
        for (int i = 0; !d && i < 100; ++i) {
            SDL_Delay(20);
            d = open(nullptr);
        }
        return d;  // never closed: the process's end closes it
    }();
    return display != nullptr;
}

// The fixture: skipped without a display; the game's settings as the program starts them
// (the marker over human players as the test asks), a fresh data folder and the screenshot
// folder, both named after the test's area.
class ProgramHarness : public ::testing::Test {
protected:
    explicit ProgramHarness(std::string area, bool showHumanMarker = false)
        : area_(std::move(area)), showHumanMarker_(showHumanMarker) {}

    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (DISPLAY)";
        // Mesa unloads its driver with the last context; the leak checker could then not
        // name the driver's one-time allocations (and so not pass them over), so the driver
        // stays loaded for the rest of the process.
        static void* const driver =
            dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        (void)driver;
        ASSERT_TRUE(holdDisplayOpen()) << "the display " << display << " takes no connection";
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
        setDesktopDefaults();
        GameConfig::get().showHumanMarker = showHumanMarker_;
        home_ = scratchDir(area_);
        files::setDataDir(dataDir());
        shots_ = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / area_;
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    std::filesystem::path dataDir() const { return home_ / ".Torvanta"; }
    void screenshot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(shots_ / (name + ".png"), &error)) << error;
    }

    std::filesystem::path home_;
    std::filesystem::path shots_;

private:
    std::string area_;
    bool showHumanMarker_;
};

}  // namespace tv::test
