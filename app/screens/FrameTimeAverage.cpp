#include "app/screens/FrameTimeAverage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tv {

FrameTimeAverage::FrameTimeAverage(float initial) {
    if (!(initial > 0.0f) || !std::isfinite(initial)) throw std::invalid_argument("initial value must be > 0");
    sum_ = static_cast<double>(count_) * static_cast<double>(initial);
    mean_ = initial;
}

float FrameTimeAverage::sample(float t) {
    // A NaN would poison the sum for the rest of the run and stop all stepping.
    if (std::isnan(t)) t = mean_;
    t = std::clamp(t, mean_ - 5.0f * mean_, mean_ + 5.0f * mean_);
    sum_ += static_cast<double>(t);
    ++count_;
    mean_ = static_cast<float>(sum_ / static_cast<double>(count_));
    return mean_;
}

}  // namespace tv
