#pragma once
// Heap allocations counted while `countingAllocations` is set. This header replaces the
// global operator new, so a test program includes it from one source file only.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC takes the malloc and free inside the replaced operators for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace tv::test {
inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocations{0};
}  // namespace tv::test

void* operator new(std::size_t size) {
    if (tv::test::countingAllocations.load(std::memory_order_relaxed))
        tv::test::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
