// Frame cost of the menus against a match frame of the same build, at 1280 x 720: the main
// menu, the team selection, the league table (of a league made in a scratch save slot) and
// HOW TO PLAY, drawn by the real application (GameApp with its real factory), and a
// computer-against-computer match drawn by MatchView as bench/match_frame_bench draws it.
// The screens and the match take turns in rounds, so that a machine busy with something
// else weighs on all of them alike. Each frame (steps, drawing, buffer swap) is timed in CPU
// time of the whole process (a software GL renderer draws on threads of its own) and of the
// render thread; heap allocations are counted by the replaced operator new. Needs a display
// (run under Xvfb). With --screenshots DIR it also saves one frame of each as DIR/<name>.png,
// to be set beside another build's.

#include <SDL.h>
#include <epoxy/gl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/support/GameConfig.h"
#include "data/database/TeamDatabase.h"
#include "data/league/Championship.h"
#include "menus/flows/TeamChoice.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/LeagueTableScreen.h"
#include "menus/league/NewLeagueFlow.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "platform/files/Files.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/input/Keys.h"
#include "platform/window/Application.h"
#include "platform/window/Screenshot.h"
#include "tests/hud/HudTestSupport.h"
#include "view/match/MatchView.h"
#include "view/render/GameCamera.h"

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"

namespace {

using tv::bench::FrameSamples;
using tv::bench::mean;
using tv::bench::percentile;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRounds = 6;
constexpr int kFramesPerRound = 200;
constexpr int kSettleFrames = 60;  // after the screen's fade in: the first frames compile driver states
constexpr int kGuardFrames = 600;

struct Subject {
    std::string name;
    std::function<bool()> enter;  // false: the subject could not be shown
    std::function<void()> draw;  // one frame without the buffer swap
    FrameSamples samples{kRounds * kFramesPerRound};
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path shots = argc > 2 && std::string(argv[1]) == "--screenshots" ? argv[2] : "";
    tv::bench::Window window("Torvanta menu frame bench", kWidth, kHeight);
    if (!window.ok()) {
        std::fprintf(stderr, "menu_frame_bench: no GL window: %s\n", window.error().c_str());
        return 1;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "torvanta-menu-bench";
    std::filesystem::remove_all(home);
    tv::files::setDataDir(home / ".Torvanta");

    // The match first: it resets the game's configuration, which the application then sets.
    tv::test::HudMatch match(false);
    tv::GameCore& matchCore = *match.core;
    matchCore.camera().setAspect(static_cast<float>(kWidth) / kHeight);
    matchCore.camera().configure(60.f, 5.f, 0.f);
    tv::GameCamera camera(matchCore.camera(), static_cast<float>(kWidth), static_cast<float>(kHeight));
    tv::ShaderProgram flat = tv::ShaderProgram::createFlatShader();
    tv::MatchView::Context context;
    context.core = &matchCore;
    context.camera = &camera;
    context.flatShader = &flat;
    auto view = std::make_unique<tv::MatchView>(context);
    match.attach(view.get());

    int status = 0;
    {
        tv::bench::BenchGame game(kWidth, kHeight);
        tv::GameApp& app = game.app;
        tv::bench::BenchApplication& application = game.application;
        tv::MenuManager& menus = app.menuManager();
        tv::MenuScreens& screens = menus.screens();
        const auto menuDraw = [&] {
            application.runPostedTasks();
            app.render();
        };
        const auto menuFrame = [&] {
            menuDraw();
            window.swap();
        };
        const auto settleOn = [&](tv::MenuScreen& screen) {
            for (int i = 0; i < kGuardFrames && (menus.transition() != 0.f || menus.currentScreen() != &screen); ++i) {
                menuFrame();
            }
            for (int i = 0; i < kSettleFrames; ++i) menuFrame();
            return menus.currentScreen() == &screen;
        };
        // Past the notice of a machine without a controller, onto the main menu.
        for (int i = 0; i < kGuardFrames && menus.currentScreen() != &screens.mainMenu(); ++i) {
            if (menus.transition() == 0.f) menus.getStage().keyDown(tv::Keys::ENTER);
            menuFrame();
        }

        tv::TeamDatabase* database = menus.getDatabase();
        tv::TeamChoice choice;
        bool leagueOpen = false;
        if (database) {
            choice = *database->teamFile().team(0);
            tv::NewLeagueFlow::Setup setup;
            setup.slot = 0;
            setup.userTeam = *choice;
            setup.settings = tv::ChampionshipSettings::createFromDefaults();
            try {
                screens.league().openLeague(tv::NewLeagueFlow::createLeague(*database, menus.saveGames(), setup));
                leagueOpen = true;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "menu_frame_bench: no league: %s\n", e.what());
            }
        }

        std::vector<Subject> subjects;
        subjects.push_back({"main menu", [&] {
                                menus.showMainMenu();
                                return settleOn(screens.mainMenu());
                            },
                            menuDraw});
        subjects.push_back({"team selection", [&] {
                                if (!database) return false;
                                screens.teamSelect().prepare("SELECT TEAM", {}, {});
                                menus.showWithArgument(&screens.teamSelect(), &choice);
                                return settleOn(screens.teamSelect());
                            },
                            menuDraw});
        subjects.push_back({"league table", [&] {
                                if (!leagueOpen) return false;
                                menus.show(&screens.league().table());
                                return settleOn(screens.league().table());
                            },
                            menuDraw});
        subjects.push_back({"HOW TO PLAY", [&] {
                                menus.show(&screens.howToPlay());
                                return settleOn(screens.howToPlay());
                            },
                            menuDraw});
        tv::GameConfig::get().halfLengthSeconds = 300;
        tv::GameConfig::get().showHumanMarker = true;
        match.start();
        for (int i = 0; i < 300; ++i) {
            matchCore.update(tv::test::kHudStep);
            matchCore.render();
            window.swap();
        }
        subjects.push_back({"match frame", [] { return true; },
                            [&] {
                                matchCore.update(tv::test::kHudStep);
                                matchCore.render();
                            }});

        for (int round = 0; round < kRounds && status == 0; ++round) {
            for (Subject& subject : subjects) {
                if (!subject.enter()) {
                    std::fprintf(stderr, "menu_frame_bench: the %s did not come\n", subject.name.c_str());
                    status = 1;
                    break;
                }
                for (int i = 0; i < kFramesPerRound; ++i) {
                    subject.samples.time([&] {
                        subject.draw();
                        window.swap();
                    });
                }
            }
        }
        glFinish();

        for (std::size_t i = 0; i < subjects.size() && status == 0 && !shots.empty(); ++i) {
            Subject& s = subjects[i];
            if (!s.enter()) continue;
            // The match moves on: its picture is of whichever frame comes, the menus' are still.
            for (int f = 0; f < 3; ++f) {
                s.draw();
                window.swap();
            }
            s.draw();
            std::string name = s.name;
            for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::filesystem::create_directories(shots);
            std::string error;
            if (!tv::saveScreenshot(shots / (name + ".png"), &error)) std::fprintf(stderr, "%s\n", error.c_str());
            window.swap();
        }

        if (status == 0) {
            const Subject& matchSubject = subjects.back();
            const double matchProcess = mean(matchSubject.samples.process);
            const double matchThread = mean(matchSubject.samples.thread);
            std::printf("Menu frames against a match frame at %d x %d, %d rounds of %d frames each (%s)\n", kWidth,
                        kHeight, kRounds, kFramesPerRound, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
            for (const Subject& s : subjects) {
                const FrameSamples& f = s.samples;
                std::printf("%s:\n", s.name.c_str());
                std::printf("  CPU time per frame, whole process: mean %.3f ms, 95th percentile %.3f ms\n",
                            mean(f.process), percentile(f.process, 0.95));
                std::printf("  CPU time per frame, render thread: mean %.3f ms, 95th percentile %.3f ms\n",
                            mean(f.thread), percentile(f.thread, 0.95));
                std::printf("  heap allocations (operator new): %ld in all, %.4f per frame, in %d of %zu frames\n",
                            f.totalAllocations(), f.allocationsPerFrame(), f.framesWithAllocations(),
                            f.allocations.size());
                if (&s == &matchSubject) continue;
                std::printf("  ratio to a match frame (process CPU): %.2f\n",
                            matchProcess > 0.0 ? mean(f.process) / matchProcess : 0.0);
                std::printf("  ratio to a match frame (render thread CPU): %.2f\n",
                            matchThread > 0.0 ? mean(f.thread) / matchThread : 0.0);
            }
            std::fflush(stdout);
        }
        if (tv::Championship* league = menus.championship()) league->close();
        app.dispose();
    }
    view->dispose();
    std::filesystem::remove_all(home);
    return status;
}
