#pragma once
// The mean of every frame duration since creation, started as ten frames of the initial
// value. One long frame (a load, a stalled window) counts at most as six times the mean, so
// it cannot make the fixed-step screens run a burst of steps. The sum is kept in double: a
// float sum of hours of frames stops taking in a single frame's duration.

#include <cstdint>

namespace tv {

class FrameTimeAverage {
public:
    // initial: seconds, > 0 (else std::invalid_argument "initial value must be > 0").
    explicit FrameTimeAverage(float initial);

    // Adds one frame duration (seconds) and returns the new mean. A NaN sample counts as
    // the current mean.
    float sample(float t);

    double sum() const { return sum_; }
    std::int64_t count() const { return count_; }
    float mean() const { return mean_; }

private:
    double sum_;
    std::int64_t count_ = 10;
    float mean_;
};

}  // namespace tv
