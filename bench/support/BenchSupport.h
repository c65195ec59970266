/*
 * The operators at the end pass each request for memory to allocate() or allocateAligned(), which
 * add to one process-wide counter while the flag is up. FrameSamples::time() raises the flag
 * around a single frame, reads the clocks on both sides and stores the counter's growth, so its
 * three vectors gain one entry per frame and stay in step.
 */
#pragma once
// What every frame bench shares: heap allocations counted while `counting` is set (this
// header replaces the global operator new, so a bench program includes it from its one
// source file), CPU clocks, simple statistics, and the benches' window.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "bench/support/Stats.h"
#include "bench/support/Window.h"

namespace tv::bench {

inline std::atomic<bool> counting{false};
// Runs on and is not reset between frames; time() works with differences. Requests from other
// threads during a frame are counted too.
inline std::atomic<long> allocations{0};

inline void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

inline void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may demand: 100
    // bytes at 64 become 163 / 64 * 64 = 128, and 0 bytes become 64.
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

// CPU time of the whole process and of the calling thread, and heap allocations, per frame.
struct FrameSamples {
    std::vector<double> process;  // ms
    std::vector<double> thread;   // ms
    std::vector<long> allocations;

    // With room for the expected number of frames, storing a sample does not reallocate between
    // frames.
    explicit FrameSamples(std::size_t expected) {
        process.reserve(expected);
        thread.reserve(expected);
        allocations.reserve(expected);
    }

    template <typename Frame>
    void time(Frame&& frame) {
        // The bench:: prefix is needed because the member vector of the same name hides the
        // counter.
        const long before = bench::allocations.load();
        // The process clock is read first and last, so its span encloses the thread's. With
        // several threads at work it can exceed the elapsed time.
        const double p0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double t0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        counting = true;
        frame();
        counting = false;
        const double t1 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double p1 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        // Samples are stored only after the flag is down and both clocks are read, so this
        // bookkeeping is not measured.
        process.push_back(1e3 * (p1 - p0));
        thread.push_back(1e3 * (t1 - t0));
        allocations.push_back(bench::allocations.load() - before);
    }

    long totalAllocations() const {
        long total = 0;
        for (long a : allocations) total += a;
        return total;
    }
    // Tells a steady trickle from a rare burst: counts of 0, 5, 0, 1 give 2 frames here but 6
    // allocations in all.
    int framesWithAllocations() const {
        int n = 0;
        for (long a : allocations) n += a > 0 ? 1 : 0;
        return n;
    }
    double allocationsPerFrame() const {
        return allocations.empty() ? 0.0 : static_cast<double>(totalAllocations()) / static_cast<double>(allocations.size());
    }
};

}  // namespace tv::bench

void* operator new(std::size_t size) { return tv::bench::allocate(size); }
void* operator new[](std::size_t size) { return tv::bench::allocate(size); }
// The nothrow forms must report failure as null, so the bad_alloc from allocate() stops here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return tv::bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return tv::bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return tv::bench::allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return tv::bench::allocateAligned(size, a); }
// Memory from both malloc and aligned_alloc goes back through free, so all the delete forms can be
// alike.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
