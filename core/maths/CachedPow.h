#pragma once
// std::pow for arguments that repeat from one call to the next, such as a fixed drag base
// to the power of the step: the last result is kept and returned while both arguments are
// bit for bit the same, so it is always the value std::pow itself would give.

#include <bit>
#include <cmath>
#include <cstdint>

namespace tv {

class CachedPow {
public:
    float operator()(float base, float exponent) {
        const std::uint32_t b = std::bit_cast<std::uint32_t>(base);
        const std::uint32_t e = std::bit_cast<std::uint32_t>(exponent);
        if (!kept_ || b != base_ || e != exponent_) {
            value_ = std::pow(base, exponent);
            base_ = b;
            exponent_ = e;
            kept_ = true;
        }
        return value_;
    }

private:
    std::uint32_t base_ = 0;
    std::uint32_t exponent_ = 0;
    float value_ = 1.f;
    bool kept_ = false;
};

}  // namespace tv
