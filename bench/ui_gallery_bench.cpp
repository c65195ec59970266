// Frame cost of the idle menu widget gallery (the window test's, at 1280 x 720) against an
// empty frame measured in the same run: clear, act and draw a stage, finish and swap. Timed
// per frame in CPU time of the render thread and of the whole process (a software GL
// renderer draws on threads of its own), with heap allocations counted by the replaced
// operator new below; an idle gallery frame should allocate nothing once warm. Prints both
// and their ratio. Needs a display (run under Xvfb).

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <vector>

#include "tests/window_menus/MenuGallery.h"

#include "bench/support/BenchSupport.h"

namespace {

using tv::bench::cpuSeconds;
using tv::bench::mean;
using tv::bench::median;
using tv::bench::percentile;
using tv::bench::Window;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 240;  // longer than the info line's first still time
constexpr int kFrames = 1200;
constexpr float kStep = 1.f / 60.f;

struct Figures {
    double threadMs = 0.0;  // median per frame
    double processMs = 0.0;
    double threadMeanMs = 0.0;
    long allocations = 0;  // over all measured frames
};

Figures measure(Window& window, const std::function<void()>& actAndDraw) {
    auto oneFrame = [&] {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        actAndDraw();
        glFinish();
        window.swap();
        SDL_PumpEvents();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) oneFrame();
    std::vector<double> thread, process;
    thread.reserve(kFrames);
    process.reserve(kFrames);
    tv::bench::allocations = 0;
    for (int i = 0; i < kFrames; ++i) {
        const double t0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID), p0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        tv::bench::counting = true;
        oneFrame();
        tv::bench::counting = false;
        thread.push_back(1e3 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0));
        process.push_back(1e3 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - p0));
    }
    return {median(thread), median(process), mean(thread), tv::bench::allocations.load()};
}

}  // namespace

int main() {
    Window window("Torvanta gallery bench", kWidth, kHeight);
    if (!window.ok()) {
        std::fprintf(stderr, "ui_gallery_bench: no GL window: %s\n", window.error().c_str());
        return 1;
    }
    tv::ui::Stage empty(static_cast<float>(kWidth), static_cast<float>(kHeight));
    const Figures bare = measure(window, [&] {
        empty.act(kStep);
        empty.draw();
    });
    tv::test::MenuGallery gallery(kWidth, kHeight);
    // The same run's frame of the menu background alone: what every menu frame draws first.
    tv::ui::Stage backdrop(static_cast<float>(kWidth), static_cast<float>(kHeight));
    tv::ui::Table backdropRoot;
    backdropRoot.setFillParent(true);
    backdropRoot.setBackground(&gallery.skin->getDrawable("menu-background"));
    backdrop.addActor(backdropRoot);
    const Figures background = measure(window, [&] {
        backdrop.act(kStep);
        backdrop.draw();
    });
    const Figures frameOnly = measure(window, [&] {
        gallery.frame.act(kStep);
        gallery.frame.draw();
    });
    const Figures full = measure(window, [&] {
        gallery.act(kStep);
        gallery.draw();
    });

    std::printf("frames: %d after %d warm-up, %d x %d\n", kFrames, kWarmUpFrames, kWidth, kHeight);
    std::printf("empty frame:   render thread %.3f ms (mean %.3f), process %.3f ms, allocations %ld\n", bare.threadMs,
                bare.threadMeanMs, bare.processMs, bare.allocations);
    std::printf("background:    render thread %.3f ms (mean %.3f), process %.3f ms, allocations %ld\n",
                background.threadMs, background.threadMeanMs, background.processMs, background.allocations);
    std::printf("frame stage:   render thread %.3f ms (mean %.3f), process %.3f ms, allocations %ld\n",
                frameOnly.threadMs, frameOnly.threadMeanMs, frameOnly.processMs, frameOnly.allocations);
    std::printf("gallery frame: render thread %.3f ms (mean %.3f), process %.3f ms, allocations %ld\n", full.threadMs,
                full.threadMeanMs, full.processMs, full.allocations);
    auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
    std::printf("ratio gallery / empty: render thread %.2f, process %.2f\n", ratio(full.threadMs, bare.threadMs),
                ratio(full.processMs, bare.processMs));
    std::printf("ratio gallery / background: render thread %.2f, process %.2f\n",
                ratio(full.threadMs, background.threadMs), ratio(full.processMs, background.processMs));
    return full.allocations == 0 ? 0 : 2;
}
