// Frame cost of the main menu at 1280 x 720 with the real application (GameApp with its
// real factory over a plain SDL window): the menu steps, the stage's draw and the buffer
// swap, timed per frame in CPU time of the whole process and of the render thread, with the
// heap allocations of each frame counted by the replaced operator new below. Needs a
// display (run under Xvfb).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/framework/MenuStage.h"
#include "platform/files/Files.h"
#include "platform/input/Keys.h"
#include "platform/window/Application.h"
#include "platform/window/RenderTaskQueue.h"

#include "bench/support/BenchSupport.h"

namespace {

using tv::bench::FrameSamples;
using tv::bench::mean;
using tv::bench::median;
using tv::bench::percentile;
using tv::bench::Window;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 120;

// A window of its own, frames driven here rather than by the desktop loop.
class BenchApplication : public tv::Application {
public:
    float deltaTime() const override { return 1.f / 60.f; }
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    float ppcX() const override { return 96.f / 2.54f; }
    float ppcY() const override { return 96.f / 2.54f; }
    void setCursorCatched(bool) override {}
    bool isCursorCatched() const override { return false; }
    void requestQuit() override {}
};

void BM_MainMenuFrame(benchmark::State& state) {
    Window window("Torvanta frame bench", kWidth, kHeight);
    if (!window.ok()) {
        state.SkipWithError(("no GL window: " + window.error()).c_str());
        return;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "torvanta-menu-bench";
    std::filesystem::remove_all(home);
    tv::files::setDataDir(home / ".Torvanta");

    tv::DesktopGameCore core;
    tv::ControllerManager controllers(std::make_unique<tv::SdlJoystickBackend>());
    BenchApplication application;
    tv::GameAppFactory factory;
    {
        tv::GameApp app(core, application, factory, controllers);
        app.create();
        app.resize(kWidth, kHeight);
        tv::MenuManager& menus = app.menuManager();
        const auto frame = [&] {
            application.runPostedTasks();
            app.render();
            window.swap();
        };
        // Past the notice of a machine without a controller, onto the main menu.
        for (int i = 0; i < kWarmUpFrames; ++i) {
            if (menus.transition() == 0.f && menus.currentScreen() != &menus.screens().mainMenu()) {
                menus.getStage().keyDown(tv::Keys::ENTER);
            }
            frame();
        }
        if (menus.currentScreen() != &menus.screens().mainMenu()) {
            state.SkipWithError("the main menu did not come");
            return;
        }
        for (int i = 0; i < kWarmUpFrames; ++i) frame();

        FrameSamples samples(100000);
        for (auto _ : state) samples.time(frame);
        glFinish();

        const std::vector<double>& process = samples.process;
        const std::vector<double>& thread = samples.thread;
        const long total = samples.totalAllocations();
        const double perFrame = samples.allocationsPerFrame();
        state.counters["process_cpu_mean_ms"] = mean(process);
        state.counters["process_cpu_p95_ms"] = percentile(process, 0.95);
        state.counters["thread_cpu_mean_ms"] = mean(thread);
        state.counters["allocs_per_frame"] = perFrame;
        std::printf("\nMain menu frame at %d x %d, %zu frames after the warm-up (%s)\n", kWidth, kHeight,
                    process.size(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("  CPU time per frame, whole process: mean %.3f ms, 95th percentile %.3f ms\n", mean(process),
                    percentile(process, 0.95));
        std::printf("  CPU time per frame, render thread: mean %.3f ms\n", mean(thread));
        std::printf("  heap allocations (operator new): %ld in all, %.4f per frame, in %d of %zu frames\n", total,
                    perFrame, samples.framesWithAllocations(), samples.allocations.size());
        app.dispose();
    }
    std::filesystem::remove_all(home);
}

}  // namespace

BENCHMARK(BM_MainMenuFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
