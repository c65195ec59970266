#include "platform/window/FramePacer.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace tv {

namespace {
using Seconds = std::chrono::duration<double>;
}

double SteadyFrameClock::now() {
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::sleepUntil(double time) {
    // Rounded up: waking a nanosecond early would look like an unmet deadline.
    const auto target = std::chrono::steady_clock::time_point(
        std::chrono::ceil<std::chrono::steady_clock::duration>(Seconds(time)));
    std::this_thread::sleep_until(target);
}

FramePacer::FramePacer(FrameClock& clock, double interval) : clock_(clock), interval_(interval) {
    if (!(interval > 0.0) || !std::isfinite(interval)) {
        throw std::invalid_argument("frame interval must be > 0");
    }
}

void FramePacer::start() {
    lastEnd_ = clock_.now();
    deadline_ = lastEnd_ + interval_;
}

double FramePacer::endFrame() {
    const double finished = clock_.now();
    if (finished < deadline_) {
        clock_.sleepUntil(deadline_);
        deadline_ += interval_;
    } else {
        // Overran: the lost time is gone, the next frame gets a whole interval again.
        deadline_ = finished + interval_;
    }
    const double end = clock_.now();
    const double duration = end - lastEnd_;
    lastEnd_ = end;
    return duration;
}

}  // namespace tv
