// The replay frame codec over a buffer of outside bytes. Input: an offset byte, then the
// buffer. Contract: an access that does not fit throws std::out_of_range, and a float that
// does not fit writes none of its bytes (a vector or quaternion may have written the
// floats before the one that did not); one that fits never throws, and a float written
// reads back bit for bit (a NaN as the one canonical NaN).
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/replay/FrameCodec.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class Access>
void access(std::size_t needed, int offset, std::size_t size, Access&& run) {
    const bool fits = offset >= 0 && static_cast<std::size_t>(offset) + needed <= size;
    try {
        run();
    } catch (const std::out_of_range&) {
        tv::fuzz::require(!fits, "an access that fits was refused");
        return;
    }
    tv::fuzz::require(fits, "an access past the buffer was not refused");
}

}  // namespace

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    if (size < 1) return 0;
    const int offset = static_cast<int>(static_cast<std::int8_t>(data[0])) * 3;
    const std::vector<std::uint8_t> original(data + 1, data + size);
    std::vector<std::uint8_t> buffer = original;
    const std::span<const std::uint8_t> in(original);
    const std::size_t n = buffer.size();

    float value = 0.f;
    access(4, offset, n, [&] { value = tv::FrameCodec::readFloat(in, offset); });
    access(1, offset, n, [&] { tv::FrameCodec::readByte(in, offset); });
    access(1, offset, n, [&] { tv::FrameCodec::readBoolean(in, offset); });
    tv::Vec3 v;
    access(12, offset, n, [&] { tv::FrameCodec::readVec3(v, in, offset); });
    tv::Quaternion q;
    access(16, offset, n, [&] { tv::FrameCodec::readQuaternion(q, in, offset); });

    for (const std::size_t width : {std::size_t{4}, std::size_t{12}, std::size_t{16}}) {
        buffer = original;
        access(width, offset, n, [&] {
            if (width == 4) tv::FrameCodec::writeFloat(value, buffer, offset);
            if (width == 12) tv::FrameCodec::writeVec3(v, buffer, offset);
            if (width == 16) tv::FrameCodec::writeQuaternion(q, buffer, offset);
        });
        const bool fits = offset >= 0 && static_cast<std::size_t>(offset) + width <= n;
        if (!fits && width == 4) tv::fuzz::require(buffer == original, "a refused write changed the buffer");
        tv::fuzz::require(buffer.size() == original.size(), "a write changed the buffer's size");
    }
    buffer = original;
    if (offset >= 0 && static_cast<std::size_t>(offset) + 4 <= n) {
        tv::FrameCodec::writeFloat(value, buffer, offset);
        const float back = tv::FrameCodec::readFloat(buffer, offset);
        const std::uint32_t expected =
            std::isnan(value) ? tv::FrameCodec::CANONICAL_NAN_BITS : std::bit_cast<std::uint32_t>(value);
        tv::fuzz::require(std::bit_cast<std::uint32_t>(back) == expected, "a float changed through a write and read");
    }
    return 0;
}
