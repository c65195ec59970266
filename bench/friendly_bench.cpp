// One whole friendly at the default half length, computer against computer, through the
// real program: GameApp with its real factory in a 1280 x 720 window, the match started by
// the friendly flow from two teams of the built-in database and played to its end. Each
// frame (steps, drawing, buffer swap) is timed in wall time, and its heap allocations are
// counted by the replaced operator new below: those made inside the GL driver (llvmpipe
// compiling a shader variant the first time a state is drawn) apart from the program's, whose
// call stacks are printed. After a goal the replay is watched for a few seconds and left
// as a player's SHOOT would leave it: no device plays here. Needs a display (run under Xvfb).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "core/match/MatchStats.h"
#include "core/match/StepModes.h"
#include "core/replay/Replay.h"
#include "core/support/GameConfig.h"
#include "data/database/TeamDatabase.h"
#include "data/settings/GameSettings.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuManager.h"
#include "platform/files/Files.h"
#include "platform/window/Application.h"

#include "bench/support/Stats.h"
#include "bench/support/BenchGame.h"
#include "bench/support/Window.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// The first counted allocations' call stacks, kept without allocating.
constexpr int kSites = 512;
constexpr int kSiteDepth = 16;
void* gSites[kSites][kSiteDepth];
int gSiteDepths[kSites];

void countAllocation() {
    if (!gCounting.load(std::memory_order_relaxed)) return;
    const long n = gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (n < kSites) gSiteDepths[n] = backtrace(gSites[n], kSiteDepth);
}

void* allocate(std::size_t size) {
    countAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    countAllocation();
    const std::size_t a = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 600;
constexpr int kReplayWatchFrames = 300;  // 5 s of each replay

using tv::bench::percentile;

void BM_Friendly(benchmark::State& state) {
    tv::bench::Window window("Torvanta friendly bench", kWidth, kHeight, SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    if (!window.ok()) {
        state.SkipWithError(("no GL window: " + window.error()).c_str());
        return;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    char home[] = "/tmp/torvanta-friendly-bench-XXXXXX";
    if (!mkdtemp(home)) {
        state.SkipWithError("no scratch directory");
        return;
    }
    tv::files::setDataDir(std::filesystem::path(home) / ".Torvanta");
    tv::GameConfig::get().virtualPad = false;
    tv::GameConfig::get().showHumanMarker = true;

    tv::bench::BenchGame game(kWidth, kHeight);
    tv::GameApp& app = game.app;
    tv::DesktopGameCore& core = game.core;
    tv::bench::BenchApplication& application = game.application;

    const auto frame = [&] {
        SDL_PumpEvents();
        application.runPostedTasks();
        app.render();
        window.swap();
    };
    tv::MenuManager& menus = app.menuManager();
    tv::FriendlyFlow& flow = menus.friendlyLauncher().flow();
    tv::TeamDatabase* database = menus.getDatabase();
    if (!database) {
        state.SkipWithError("no database");
        return;
    }
    flow.choiceA() = *database->teamFile().team(0);
    flow.choiceB() = *database->teamFile().team(1);
    menus.setFlow(&flow);  // no pad: the notice; the match is started directly below
    flow.goTo(tv::FriendlyStep::START_MATCH);
    int guard = 0;
    while (app.currentScreen() != &app.screens().matchScreen() && ++guard < 600) frame();
    const int halfLength = tv::GameConfig::get().halfLengthSeconds;
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    {
        void* prime[2];
        backtrace(prime, 2);  // loads the unwinder now, not inside a counted frame
    }
    gAllocations = 0;
    std::vector<double> wall;
    long total = 0;
    int replayFrames = 0;
    int replays = 0;
    int framesWithAllocations = 0;
    wall.reserve(static_cast<std::size_t>(halfLength) * 60 * 4);
    for (auto _ : state) {
        while (core.isRunning()) {
            const long before = gAllocations.load();
            const auto t0 = std::chrono::steady_clock::now();
            gCounting = true;
            frame();
            gCounting = false;
            glFinish();
            const auto t1 = std::chrono::steady_clock::now();
            wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            const long a = gAllocations.load() - before;
            total += a;
            framesWithAllocations += a > 0 ? 1 : 0;
            if (&core.currentMode() == &core.stepModes().replayMode()) {
                replays += replayFrames == 0 ? 1 : 0;
                if (++replayFrames >= kReplayWatchFrames ||
                    core.replay().playbackState() == tv::ReplayPlayback::PAUSE) {
                    core.setMode(core.stepModes().matchMode());
                }
            } else {
                replayFrames = 0;
            }
        }
    }
    frame();  // back to the menus
    state.counters["wall_p95_ms"] = percentile(wall, 0.95);
    state.counters["wall_max_ms"] = percentile(wall, 1.0);
    state.counters["allocs"] = static_cast<double>(total);
    std::printf("\nFriendly at %d s halves, %zu match frames after %d warm-up frames (%s; goals %d : %d)\n",
                halfLength, wall.size(), kWarmUpFrames, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                core.stats().get(0).get(tv::StatKind::GOALS), core.stats().get(1).get(tv::StatKind::GOALS));
    std::printf("  wall time per frame: median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
                percentile(wall, 0.5), percentile(wall, 0.95), percentile(wall, 1.0));
    std::printf("  heap allocations (operator new): %ld in all, in %d of %zu frames; %d replays watched\n", total,
                framesWithAllocations, wall.size(), replays);
    // A stack that passes through the GL driver or its compiler is the driver's.
    const auto inDriver = [](void* const* stack, int depth) {
        for (int f = 0; f < depth; ++f) {
            Dl_info info{};
            if (dladdr(stack[f], &info) && info.dli_fname &&
                (std::strstr(info.dli_fname, "_dri.so") || std::strstr(info.dli_fname, "libLLVM") ||
                 std::strstr(info.dli_fname, "libGLX") || std::strstr(info.dli_fname, "libgallium"))) {
                return true;
            }
        }
        return false;
    };
    int driver = 0;
    int ours = 0;
    const long recorded = std::min<long>(total, kSites);
    for (int i = 0; i < recorded; ++i) {
        if (inDriver(gSites[i], gSiteDepths[i])) {
            ++driver;
            continue;
        }
        // One line each: the callers as offsets into their files, for addr2line or gdb.
        ++ours;
        std::printf("  allocation %d, the program's own, from", i + 1);
        for (int f = 1; f < gSiteDepths[i] && f < 7; ++f) {
            Dl_info info{};
            if (dladdr(gSites[i][f], &info) && info.dli_fname) {
                const char* file = std::strrchr(info.dli_fname, '/');
                std::printf(" %s+0x%lx", file ? file + 1 : info.dli_fname,
                            static_cast<unsigned long>(static_cast<const char*>(gSites[i][f]) -
                                                       static_cast<const char*>(info.dli_fbase)));
            }
        }
        std::printf("\n");
    }
    std::printf("  of the first %ld: %d inside the GL driver, %d the program's own\n", recorded, driver, ours);
    std::fflush(stdout);
    app.dispose();
    std::filesystem::remove_all(home);
}

BENCHMARK(BM_Friendly)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
