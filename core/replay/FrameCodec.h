#pragma once
// Byte-level reading and writing of replay frames: big-endian IEEE 754 single-precision
// floats and single bytes at an offset into a byte buffer. Every access is bounds-checked
// as a whole (a float that does not fit writes none of its bytes) and throws
// std::out_of_range; nothing is ever written or read past the buffer.

#include <cstdint>
#include <span>

#include "core/maths/Quaternion.h"
#include "core/maths/Vec3.h"

namespace tv {

struct FrameCodec {
    static constexpr int FLOAT_BYTES = 4;
    static constexpr int VEC3_BYTES = 3 * FLOAT_BYTES;
    static constexpr int QUATERNION_BYTES = 4 * FLOAT_BYTES;
    // Every NaN is stored as this one pattern, so equal frames give equal bytes.
    static constexpr std::uint32_t CANONICAL_NAN_BITS = 0x7fc00000u;

    FrameCodec() = delete;

    static void writeByte(std::int8_t value, std::span<std::uint8_t> buffer, int offset);
    static void writeFloat(float value, std::span<std::uint8_t> buffer, int offset);
    static void writeQuaternion(const Quaternion& q, std::span<std::uint8_t> buffer, int offset);
    static void writeVec3(const Vec3& v, std::span<std::uint8_t> buffer, int offset);
    static void writeBoolean(bool value, std::span<std::uint8_t> buffer, int offset);  // 1 or 0

    static std::int8_t readByte(std::span<const std::uint8_t> buffer, int offset);
    static float readFloat(std::span<const std::uint8_t> buffer, int offset);
    static bool readBoolean(std::span<const std::uint8_t> buffer, int offset);  // byte != 0
    static void readQuaternion(Quaternion& into, std::span<const std::uint8_t> buffer, int offset);
    static void readVec3(Vec3& into, std::span<const std::uint8_t> buffer, int offset);
};

}  // namespace tv
