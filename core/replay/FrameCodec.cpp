/*
 * Moves floats, bytes and the vectors made of them between memory and a big-endian byte buffer.
 * Vectors, quaternions and booleans are built on the float and byte methods, and these call
 * checkRange before they touch the buffer. The write and read methods mirror each other in
 * component order and byte order, so a change to one side needs the same change on the other.
 */
#include "core/replay/FrameCodec.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tv {

namespace {

// Throws unless [offset, offset + length) lies inside a buffer of the given size.
void checkRange(std::size_t size, int offset, int length) {
    // The middle test keeps the subtraction from wrapping around, and subtracting avoids an
    // overflowing offset + length. For 10 bytes, offset 8 and length 4, only 2 bytes are left, so
    // it throws.
    if (offset < 0 || static_cast<std::size_t>(offset) > size ||
        size - static_cast<std::size_t>(offset) < static_cast<std::size_t>(length)) {
        throw std::out_of_range("frame access of " + std::to_string(length) + " bytes at offset " +
                                std::to_string(offset) + " outside a buffer of " + std::to_string(size) +
                                " bytes.");
    }
}

}  // namespace

void FrameCodec::writeByte(std::int8_t value, std::span<std::uint8_t> buffer, int offset) {
    checkRange(buffer.size(), offset, 1);
    buffer[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
}

void FrameCodec::writeFloat(float value, std::span<std::uint8_t> buffer, int offset) {
    checkRange(buffer.size(), offset, FLOAT_BYTES);
    const std::uint32_t bits = std::isnan(value) ? CANONICAL_NAN_BITS : std::bit_cast<std::uint32_t>(value);
    const auto at = static_cast<std::size_t>(offset);
    // The highest byte goes first whatever the machine's own order: 1.0f is 0x3f800000 and becomes
    // 3f 80 00 00.
    buffer[at] = static_cast<std::uint8_t>(bits >> 24);
    buffer[at + 1] = static_cast<std::uint8_t>(bits >> 16);
    buffer[at + 2] = static_cast<std::uint8_t>(bits >> 8);
    buffer[at + 3] = static_cast<std::uint8_t>(bits);
}

// The range is checked per component: in 12 bytes from offset 0, x, y and z are written before w
// throws.
void FrameCodec::writeQuaternion(const Quaternion& q, std::span<std::uint8_t> buffer, int offset) {
    writeFloat(q.x, buffer, offset);
    writeFloat(q.y, buffer, offset + FLOAT_BYTES);
    writeFloat(q.z, buffer, offset + 2 * FLOAT_BYTES);
    writeFloat(q.w, buffer, offset + 3 * FLOAT_BYTES);
}

void FrameCodec::writeVec3(const Vec3& v, std::span<std::uint8_t> buffer, int offset) {
    writeFloat(v.x, buffer, offset);
    writeFloat(v.y, buffer, offset + FLOAT_BYTES);
    writeFloat(v.z, buffer, offset + 2 * FLOAT_BYTES);
}

void FrameCodec::writeBoolean(bool value, std::span<std::uint8_t> buffer, int offset) {
    writeByte(value ? 1 : 0, buffer, offset);
}

std::int8_t FrameCodec::readByte(std::span<const std::uint8_t> buffer, int offset) {
    checkRange(buffer.size(), offset, 1);
    return static_cast<std::int8_t>(buffer[static_cast<std::size_t>(offset)]);
}

float FrameCodec::readFloat(std::span<const std::uint8_t> buffer, int offset) {
    checkRange(buffer.size(), offset, FLOAT_BYTES);
    const auto at = static_cast<std::size_t>(offset);
    // Each byte is widened to unsigned first; as a promoted int, a byte of 0x80 or more shifted by
    // 24 would reach the sign bit.
    const std::uint32_t bits = (std::uint32_t{buffer[at]} << 24) | (std::uint32_t{buffer[at + 1]} << 16) |
                               (std::uint32_t{buffer[at + 2]} << 8) | std::uint32_t{buffer[at + 3]};
    return std::bit_cast<float>(bits);
}

bool FrameCodec::readBoolean(std::span<const std::uint8_t> buffer, int offset) {
    return readByte(buffer, offset) != 0;
}

void FrameCodec::readQuaternion(Quaternion& into, std::span<const std::uint8_t> buffer, int offset) {
    into.x = readFloat(buffer, offset);
    into.y = readFloat(buffer, offset + FLOAT_BYTES);
    into.z = readFloat(buffer, offset + 2 * FLOAT_BYTES);
    into.w = readFloat(buffer, offset + 3 * FLOAT_BYTES);
}

void FrameCodec::readVec3(Vec3& into, std::span<const std::uint8_t> buffer, int offset) {
    into.x = readFloat(buffer, offset);
    into.y = readFloat(buffer, offset + FLOAT_BYTES);
    into.z = readFloat(buffer, offset + 2 * FLOAT_BYTES);
}

}  // namespace tv
