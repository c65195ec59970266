#include "core/maths/Vec3Pool.h"

namespace tv {

std::array<Vec3, Vec3Pool::kSize> Vec3Pool::vectors_{};
std::uint32_t Vec3Pool::counter_ = 0;

Vec3& Vec3Pool::next() {
    Vec3& v = vectors_[counter_ & (kSize - 1)];
    ++counter_;  // unsigned: wraps
    return v;
}

Vec3& Vec3Pool::get() { return next().setZero(); }

Vec3& Vec3Pool::getXYZ(float x, float y, float z) { return next().set(x, y, z); }

Vec3& Vec3Pool::getCopy(const Vec3& v) {
    const Vec3 copy = v;  // v may itself be the slot handed out next
    return next().setFrom(copy);
}

}  // namespace tv
