// Time from process start to the first main-menu frame: the program's start-up (window,
// settings, controllers, skin and fonts, database job, screens, music) as the player waits
// for it. The bench starts itself as a child several times, each with an SDL virtual pad
// so that the main menu (not the notice) is the first screen, and reports each time and the
// median. Needs a display (run under Xvfb).

#include <SDL.h>
#include <epoxy/gl.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MainMenuScreen.h"
#include "platform/files/Files.h"
#include "platform/window/DesktopApplication.h"

// One executable plays both sides of the measurement. main() takes a clock reading, spawns itself
// with --child, and reads back through a pipe the clock reading that the child prints; the
// difference is one run's time. In the child, child() builds the game and hands the desktop loop a
// FirstFrame listener, which passes calls on to the GameApp until the main menu has been drawn,
// then prints and asks to quit. The two processes share only the pipe, the environment and the
// clock.
extern char** environ;

namespace {

constexpr int kRuns = 7;

// CLOCK_MONOTONIC counts from one origin for the whole system, so a reading taken in the child can
// be subtracted from one taken in the parent. Seconds are widened first: 12 s and 345 ns give
// 12000000345.
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Writes the monotonic time of the end of the first main-menu frame to stdout.
class FirstFrame : public tv::ApplicationListener {
public:
    FirstFrame(tv::GameApp& app, tv::DesktopApplication& desktop) : app_(app), desktop_(desktop) {}
    void create() override { app_.create(); }
    void render() override {
        app_.render();
        // The loop may still draw after requestQuit(), and a second line must not reach the pipe.
        if (done_) return;
        tv::MenuManager& menus = app_.menuManager();
        // Frames drawn while another screen is current do not count; the test comes after
        // app_.render(), so a switch made during that call is seen at once.
        if (menus.currentScreen() != &menus.screens().mainMenu()) return;
        // GL may only have queued the drawing so far; waiting for it puts the cost of the picture
        // inside the measured time.
        glFinish();
        std::printf("%lld\n", monotonicNs());
        std::fflush(stdout);
        done_ = true;
        desktop_.requestQuit();
    }
    void resize(int w, int h) override { app_.resize(w, h); }
    void pause() override {}
    void resume() override {}
    void dispose() override { app_.dispose(); }

private:
    tv::GameApp& app_;
    tv::DesktopApplication& desktop_;
    bool done_ = false;
};

int child() {
    // The pad (two axes, four buttons, no hats) has to be attached before the ControllerManager
    // below is built on the joystick backend. The joystick subsystem must be up first, and ||
    // keeps that order.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0 ||
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0) < 0) {
        std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
        return 1;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    tv::GameConfig::get().showHumanMarker = true;
    tv::GameSettings::defaults().cpuLevel = tv::CpuLevel::NORMAL;
    tv::GameSettings::defaults().radarSize = tv::RadarSize::_20;
    tv::DesktopGameCore core;
    tv::ControllerManager controllers(std::make_unique<tv::SdlJoystickBackend>());
    tv::DesktopConfig config;
    config.windowed = true;
    tv::DesktopApplication desktop(config);
    tv::GameAppFactory factory;
    tv::GameApp app(core, desktop, factory, controllers);
    FirstFrame listener(app, desktop);
    // The loop's result becomes the child's exit code, and the parent rejects a run whose code is
    // not 0.
    return desktop.run(listener);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return child();

    const std::filesystem::path home = std::filesystem::temp_directory_path() / "torvanta-startup-bench";
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        // A first start each time: no settings, no working copy of the database.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            // The inherited HOME is dropped so that the scratch one added below is the only entry;
            // with two, a lookup could find the old one.
            if (std::strncmp(*e, "HOME=", 5) != 0) env.emplace_back(*e);
        }
        env.push_back("HOME=" + home.string());
        std::vector<char*> envp;
        // These pointers reach into the strings of env, so env must be complete before this loop
        // and outlive the spawn.
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // The path names the running executable itself, whatever the working directory or argv[0].
        char self[] = "/proc/self/exe";
        char flag[] = "--child";
        char* args[] = {argv[0], flag, nullptr};

        int out[2];
        if (pipe(out) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's stdout becomes the write end of the pipe, which is how FirstFrame's printf
        // reaches the parent; stderr stays shared, so error messages do not mix with the number.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = 0;
        // Taken just before the spawn, so process creation and program loading are part of the
        // result.
        const long long start = monotonicNs();
        const int rc = posix_spawn(&pid, self, &actions, nullptr, args, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the write end must go, or the read loop below would never see end
        // of file.
        close(out[1]);
        if (rc != 0) {
            std::fprintf(stderr, "cannot start the child: %s\n", std::strerror(rc));
            return 1;
        }
        std::string text;
        char buffer[64];
        // Reads until the child's end closes, and only then waits for it, so the child cannot
        // block on a full pipe.
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (text.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d: no main-menu frame (exit %d)\n", run, WEXITSTATUS(status));
            return 1;
        }
        // Nanoseconds to milliseconds: a start of 5000000000 and a printed 5350000000 give 350.0.
        const double ms = static_cast<double>(std::atoll(text.c_str()) - start) / 1e6;
        times.push_back(ms);
        std::printf("run %d: first main-menu frame %.1f ms after the process started\n", run, ms);
    }
    std::filesystem::remove_all(home);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // With 7 runs the index is 7 / 2 = 3, the fourth of the sorted times, with three on either
    // side.
    std::printf("start-up to the first main-menu frame: median %.1f ms, best %.1f ms, worst %.1f ms (%d runs)\n",
                sorted[sorted.size() / 2], sorted.front(), sorted.back(), kRuns);
    return 0;
}
