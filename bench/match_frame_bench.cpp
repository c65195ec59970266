// Frame cost of a computer-against-computer match drawn by MatchView at 1280 x 720: the
// fixed step, the live frame and the buffer swap, timed per frame in CPU time of the whole
// process (a software GL renderer draws on threads of its own) and of the render thread,
// with the heap allocations of each frame counted by the replaced operator new below.
// An empty frame (colour clear and swap) is timed in the same run, so that the figures can
// be read against what the GL driver and the display cost anyway.
// Needs a display (run under Xvfb); LP_NUM_THREADS=0 has Mesa's software renderer draw on
// the render thread alone.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStats.h"
#include "platform/files/Files.h"
#include "platform/gfx/ShaderProgram.h"
#include "tests/hud/HudTestSupport.h"
#include "view/render/GameCamera.h"
#include "view/match/MatchView.h"

#include "bench/support/BenchSupport.h"

namespace {

using tv::bench::FrameSamples;
using tv::bench::mean;
using tv::bench::median;
using tv::bench::percentile;
using tv::bench::Window;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 300;
constexpr int kFrames = 1800;
constexpr int kEmptyFrames = 600;

void BM_MatchFrame(benchmark::State& state) {
    Window window("Torvanta frame bench", kWidth, kHeight);
    if (!window.ok()) {
        state.SkipWithError(("no GL window: " + window.error()).c_str());
        return;
    }
    tv::files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    tv::test::HudMatch match(false);
    tv::GameConfig::get().halfLengthSeconds = 300;
    tv::GameConfig::get().showHumanMarker = true;
    tv::GameCore& core = *match.core;
    core.camera().setAspect(static_cast<float>(kWidth) / kHeight);
    core.camera().configure(60.f, 5.f, 0.f);
    tv::GameCamera camera(core.camera(), static_cast<float>(kWidth), static_cast<float>(kHeight));
    tv::ShaderProgram flat = tv::ShaderProgram::createFlatShader();
    tv::MatchView::Context context;
    context.core = &core;
    context.camera = &camera;
    context.flatShader = &flat;
    tv::MatchView view(context);
    match.attach(&view);
    match.start();

    const auto frame = [&] {
        core.update(tv::test::kHudStep);
        core.render();
        window.swap();
    };
    const auto emptyFrame = [&] {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        window.swap();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) emptyFrame();
    FrameSamples empty(kEmptyFrames);
    for (int i = 0; i < kEmptyFrames; ++i) empty.time(emptyFrame);

    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    FrameSamples samples(kFrames);
    for (auto _ : state) samples.time(frame);
    glFinish();

    const std::vector<double>& process = samples.process;
    const std::vector<double>& thread = samples.thread;
    const long total = samples.totalAllocations();
    const double perFrame = samples.allocationsPerFrame();
    state.counters["process_cpu_mean_ms"] = mean(process);
    state.counters["process_cpu_p95_ms"] = percentile(process, 0.95);
    state.counters["thread_cpu_mean_ms"] = mean(thread);
    state.counters["thread_cpu_p95_ms"] = percentile(thread, 0.95);
    state.counters["allocs_per_frame"] = perFrame;
    const double emptyProcessMean = mean(empty.process);
    const double emptyThreadMean = mean(empty.thread);
    const double processRatio = emptyProcessMean > 0.0 ? mean(process) / emptyProcessMean : 0.0;
    const double threadRatio = emptyThreadMean > 0.0 ? mean(thread) / emptyThreadMean : 0.0;
    state.counters["empty_process_cpu_mean_ms"] = emptyProcessMean;
    state.counters["empty_thread_cpu_mean_ms"] = emptyThreadMean;
    state.counters["process_ratio"] = processRatio;
    state.counters["thread_ratio"] = threadRatio;

    std::printf("\nMatch frame at %d x %d, %zu frames after %d warm-up frames (%s; goals %d : %d)\n", kWidth,
                kHeight, process.size(), kWarmUpFrames, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                core.stats().get(0).get(tv::StatKind::GOALS), core.stats().get(1).get(tv::StatKind::GOALS));
    std::printf("  CPU time per frame, whole process: mean %.3f ms, 95th percentile %.3f ms\n", mean(process),
                percentile(process, 0.95));
    std::printf("  CPU time per frame, render thread: mean %.3f ms, 95th percentile %.3f ms\n", mean(thread),
                percentile(thread, 0.95));
    std::printf("  empty frame (clear and swap), %d frames: process %.3f ms, render thread %.3f ms\n", kEmptyFrames,
                emptyProcessMean, emptyThreadMean);
    std::printf("  ratio to an empty frame (process CPU): %.2f\n", processRatio);
    std::printf("  ratio to an empty frame (render thread CPU): %.2f\n", threadRatio);
    std::printf("  heap allocations (operator new): %ld in all, %.4f per frame, in %d of %zu frames\n", total,
                perFrame, samples.framesWithAllocations(), samples.allocations.size());
    std::fflush(stdout);
    view.dispose();
}

BENCHMARK(BM_MatchFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
