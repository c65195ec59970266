#include "core/maths/FixedRateTicker.h"

#include <cmath>
#include <stdexcept>

namespace tv {

FixedRateTicker::FixedRateTicker(float rate) {
    if (!(rate > 0.f) || !std::isfinite(rate)) throw std::invalid_argument("ticker rate must be positive.");
    interval_ = 1.f / rate;
}

int FixedRateTicker::tick(float dt) {
    accumulated_ += dt;
    const float whole = std::floor(accumulated_ / interval_);
    // A NaN or absurd step yields no ticks rather than an undefined conversion.
    if (!(whole >= 1.f)) {
        if (std::isnan(accumulated_)) accumulated_ = 0.f;
        return 0;
    }
    const int n = whole > 1.0e6f ? 1000000 : static_cast<int>(whole);
    accumulated_ -= static_cast<float>(n) * interval_;
    return n;
}

}  // namespace tv
