#pragma once
// A write position over a replay byte buffer: each write stores at the position and moves
// it past what was written. A byte or float that does not fit throws std::out_of_range and
// leaves the position alone; a vector or quaternion keeps the components that fitted. The
// cursor does not own the buffer.

#include <cstdint>
#include <span>

#include "core/maths/Quaternion.h"
#include "core/maths/Vec3.h"

namespace tv {

class ReplayCursor {
public:
    explicit ReplayCursor(std::span<std::uint8_t> buffer) : buffer_(buffer) {}

    void writeByte(std::int8_t b);
    void writeFloat(float f);
    void setPosition(int p) { position_ = p; }  // checked by the next write
    void writeQuaternion(const Quaternion& q);
    void writeVec3(const Vec3& v);
    void writeBoolean(bool b);

    int position() const { return position_; }
    std::span<std::uint8_t> buffer() const { return buffer_; }

private:
    std::span<std::uint8_t> buffer_;
    int position_ = 0;
};

}  // namespace tv
