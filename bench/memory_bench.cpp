// Resident memory (VmRSS) of the real program at 1280 x 720: GameApp with its real factory
// on the main menu, after 30 s of a computer-against-computer friendly started by the
// friendly flow, and back on the main menu after that match. With a software GL renderer
// every texture lives in the process too, so this is the game's whole picture memory.
// Needs a display (run under Xvfb). Run with --mappings for the largest mappings too.

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "core/support/GameConfig.h"
#include "data/database/TeamDatabase.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/MainMenuScreen.h"
#include "platform/files/Files.h"
#include "platform/input/Keys.h"
#include "platform/window/Application.h"

#include "bench/support/BenchGame.h"
#include "bench/support/Window.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kMatchFrames = 30 * 60;  // 30 s at 60 frames a second
constexpr int kSettleFrames = 120;
constexpr int kGuardFrames = 1200;

// Megabytes, from /proc/self/status; -1 where there is none.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    }
    return -1.0;
}

// The largest mappings by resident size: the heap, the GL driver's libraries, anonymous
// blocks (large pictures, the driver's own).
void printLargestMappings(const char* when) {
    struct Mapping {
        std::string name;
        double megabytes = 0.0;
    };
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::string name;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != std::string::npos &&
            line.find(':') != 0) {
            // "start-end perms offset dev inode [path]"
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode;
            fields >> range >> perms >> offset >> dev >> inode;
            std::getline(fields, name);
            const std::size_t first = name.find_first_not_of(' ');
            name = first == std::string::npos ? "[anonymous]" : name.substr(first);
        } else if (line.rfind("Rss:", 0) == 0) {
            const double mb = std::stod(line.substr(4)) / 1024.0;
            if (mb > 0.0) mappings.push_back({name, mb});
        }
    }
    std::vector<Mapping> merged;
    for (const Mapping& m : mappings) {
        // Anonymous blocks one by one: a large one is usually one picture.
        auto same = m.name == "[anonymous]" ? merged.end() : std::find_if(merged.begin(), merged.end(), [&](const Mapping& o) {
            return o.name == m.name;
        });
        if (same == merged.end()) {
            merged.push_back(m);
        } else {
            same->megabytes += m.megabytes;
        }
    }
    std::sort(merged.begin(), merged.end(), [](const Mapping& a, const Mapping& b) { return a.megabytes > b.megabytes; });
    std::printf("  largest resident mappings %s:\n", when);
    for (std::size_t i = 0; i < merged.size() && i < 12; ++i) {
        std::printf("    %7.1f MB  %s\n", merged[i].megabytes, merged[i].name.c_str());
    }
}

}  // namespace

// --mappings: also the largest mappings at each point.
int main(int argc, char** argv) {
    const bool details = argc > 1 && std::string(argv[1]) == "--mappings";
    tv::bench::Window window("Torvanta memory bench", kWidth, kHeight, SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    if (!window.ok()) {
        std::fprintf(stderr, "memory_bench: no GL window: %s\n", window.error().c_str());
        return 1;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "torvanta-memory-bench";
    std::filesystem::remove_all(home);
    tv::files::setDataDir(home / ".Torvanta");
    tv::GameConfig::get().virtualPad = false;

    int status = 0;
    {
        tv::bench::BenchGame game(kWidth, kHeight);
        tv::GameApp& app = game.app;
        tv::DesktopGameCore& core = game.core;
        tv::bench::BenchApplication& application = game.application;
        tv::MenuManager& menus = app.menuManager();
        const auto frame = [&] {
            SDL_PumpEvents();
            application.runPostedTasks();
            app.render();
            window.swap();
        };
        const auto onMainMenu = [&] {
            return app.currentScreen() != &app.screens().matchScreen() &&
                   menus.currentScreen() == &menus.screens().mainMenu() && menus.transition() == 0.f;
        };
        const auto reachMainMenu = [&] {
            for (int i = 0; i < kGuardFrames && !onMainMenu(); ++i) {
                if (menus.transition() == 0.f && app.currentScreen() != &app.screens().matchScreen()) {
                    menus.getStage().keyDown(tv::Keys::ENTER);  // past the notice of a machine without a pad
                }
                frame();
            }
            for (int i = 0; i < kSettleFrames; ++i) frame();
            return onMainMenu();
        };

        if (!reachMainMenu()) {
            std::fprintf(stderr, "memory_bench: the main menu did not come\n");
            return 1;
        }
        const double atMenu = residentMegabytes();
        if (details) printLargestMappings("at the main menu");

        tv::TeamDatabase* database = menus.getDatabase();
        if (!database) {
            std::fprintf(stderr, "memory_bench: no database\n");
            return 1;
        }
        tv::FriendlyFlow& flow = menus.friendlyLauncher().flow();
        flow.choiceA() = *database->teamFile().team(0);
        flow.choiceB() = *database->teamFile().team(1);
        menus.setFlow(&flow);
        flow.goTo(tv::FriendlyStep::START_MATCH);
        for (int i = 0; i < kGuardFrames && app.currentScreen() != &app.screens().matchScreen(); ++i) frame();
        if (app.currentScreen() != &app.screens().matchScreen()) {
            std::fprintf(stderr, "memory_bench: the match did not start\n");
            return 1;
        }
        for (int i = 0; i < kMatchFrames && core.isRunning(); ++i) frame();
        const double inMatch = residentMegabytes();
        if (details) printLargestMappings("after 30 s of a match");

        core.setRunning(false);  // as QUIT leaves a match
        if (!reachMainMenu()) {
            std::fprintf(stderr, "memory_bench: the main menu did not come back after the match\n");
            status = 1;
        }
        const double afterMatch = residentMegabytes();
        if (details) printLargestMappings("back at the main menu");

        std::printf("Resident memory (VmRSS) at %d x %d\n", kWidth, kHeight);
        std::printf("  at the main menu: %.1f MB\n", atMenu);
        std::printf("  after 30 s of a match: %.1f MB\n", inMatch);
        std::printf("  back at the main menu after the match: %.1f MB\n", afterMatch);
        std::fflush(stdout);
        app.dispose();
    }
    std::filesystem::remove_all(home);
    return status;
}
