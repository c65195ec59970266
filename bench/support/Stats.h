/*
 * Reads POSIX clocks as seconds and reduces lists of samples to one number, giving 0 for an empty
 * list.
 */
#pragma once
// CPU clocks and the few statistics the benches print.

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace tv::bench {

inline double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    // Nearest rank without interpolation: four samples at q 0.5 give 0.5 * 3 + 0.5 = 2, the third
    // smallest.
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

inline double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

inline double mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

}  // namespace tv::bench
