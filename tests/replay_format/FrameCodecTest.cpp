/*
 * Checks the byte encoding that recorded frames are built from, first through the static functions
 * of FrameCodec and then through ReplayCursor. The codec takes an explicit offset on every call,
 * while the cursor keeps a position and moves it past what it has written. Expected bytes are
 * spelled out as literals, so a change of byte order, field order or NaN form fails here even if
 * reading and writing still agree with each other. Out-of-range access has to throw
 * std::out_of_range without changing the bytes around it.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/replay/FrameCodec.h"
#include "core/replay/ReplayCursor.h"

namespace tv {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FrameCodec, FloatsAreBigEndianWithOneNaN) {
    // Value and the four bytes it must become, highest byte first: 1.5f has the bits 0x3fc00000
    // and is stored as 3f c0 00 00.
    struct Case {
        float value;
        Bytes bytes;
    };
    const Case cases[] = {
        {1.5f, {0x3f, 0xc0, 0x00, 0x00}},
        {-2.f, {0xc0, 0x00, 0x00, 0x00}},
        {-0.f, {0x80, 0x00, 0x00, 0x00}},
        {std::numeric_limits<float>::infinity(), {0x7f, 0x80, 0x00, 0x00}},
        {std::numeric_limits<float>::denorm_min(), {0x00, 0x00, 0x00, 0x01}},
        {std::numeric_limits<float>::quiet_NaN(), {0x7f, 0xc0, 0x00, 0x00}},
        {-std::numeric_limits<float>::signaling_NaN(), {0x7f, 0xc0, 0x00, 0x00}},
        {std::bit_cast<float>(0xffc01234u), {0x7f, 0xc0, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // Writing at offset 1 of 6 bytes leaves a guard byte on each side, and the odd offset
        // shows that no alignment is needed.
        Bytes buffer(6, 0xaa);
        FrameCodec::writeFloat(c.value, buffer, 1);
        EXPECT_EQ(Bytes(buffer.begin() + 1, buffer.begin() + 5), c.bytes) << c.value;
        EXPECT_EQ(buffer[0], 0xaa);
        EXPECT_EQ(buffer[5], 0xaa);
        const float back = FrameCodec::readFloat(buffer, 1);
        // Every NaN, whatever its sign or payload, reads back as 0x7fc00000; other values keep
        // their exact bits.
        const float expected = std::isnan(c.value) ? std::bit_cast<float>(0x7fc00000u) : c.value;
        // Compared as bits because NaN is not equal to itself and -0.f equals 0.f, so a float
        // comparison would reject the first and miss a lost sign on the second.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(expected)) << c.value;
    }
}

TEST(FrameCodec, BytesBooleansVectorsAndQuaternions) {
    // Layout used below: byte at 0, booleans at 1 and 2, vector at 3 to 14, quaternion at 15 to
    // 30.
    Bytes buffer(40, 0);
    FrameCodec::writeByte(-1, buffer, 0);
    FrameCodec::writeBoolean(true, buffer, 1);
    FrameCodec::writeBoolean(false, buffer, 2);
    FrameCodec::writeVec3(Vec3(1.f, 2.f, 3.f), buffer, 3);
    FrameCodec::writeQuaternion(Quaternion(0.5f, -0.5f, 0.25f, 1.f), buffer, 15);
    EXPECT_EQ(buffer[0], 0xff);
    EXPECT_EQ(buffer[1], 1);
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(Bytes(buffer.begin() + 3, buffer.begin() + 7), (Bytes{0x3f, 0x80, 0, 0}));
    EXPECT_EQ(Bytes(buffer.begin() + 11, buffer.begin() + 15), (Bytes{0x40, 0x40, 0, 0}));
    EXPECT_EQ(Bytes(buffer.begin() + 27, buffer.begin() + 31), (Bytes{0x3f, 0x80, 0, 0}));  // w last

    EXPECT_EQ(FrameCodec::readByte(buffer, 0), -1);  // signed
    EXPECT_TRUE(FrameCodec::readBoolean(buffer, 1));
    EXPECT_FALSE(FrameCodec::readBoolean(buffer, 2));
    buffer[39] = 7;
    EXPECT_TRUE(FrameCodec::readBoolean(buffer, 39));  // any non-zero byte
    Vec3 v;
    FrameCodec::readVec3(v, buffer, 3);
    EXPECT_EQ(v, Vec3(1.f, 2.f, 3.f));
    Quaternion q;
    FrameCodec::readQuaternion(q, buffer, 15);
    EXPECT_EQ(q, Quaternion(0.5f, -0.5f, 0.25f, 1.f));
}

TEST(FrameCodec, AccessOutsideTheBufferThrowsAndWritesNothing) {
    Bytes buffer(8, 0xaa);
    const Bytes untouched = buffer;
    // A float needs four bytes, so 4 is the last valid offset here and 5 leaves only three. With
    // the largest int, a check written as offset + 4 would overflow.
    for (int offset : {-1, 5, 8, 9, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_THROW(FrameCodec::writeFloat(1.f, buffer, offset), std::out_of_range) << offset;
        EXPECT_THROW(FrameCodec::readFloat(buffer, offset), std::out_of_range) << offset;
    }
    for (int offset : {-1, 8}) {
        EXPECT_THROW(FrameCodec::writeByte(1, buffer, offset), std::out_of_range) << offset;
        EXPECT_THROW(FrameCodec::writeBoolean(true, buffer, offset), std::out_of_range) << offset;
        EXPECT_THROW(FrameCodec::readByte(buffer, offset), std::out_of_range) << offset;
        EXPECT_THROW(FrameCodec::readBoolean(buffer, offset), std::out_of_range) << offset;
    }
    // One comparison at the end covers all the refused writes above, since none of them may have
    // touched the buffer.
    EXPECT_EQ(buffer, untouched);
    EXPECT_NO_THROW(FrameCodec::writeFloat(1.f, buffer, 4));  // the last float that fits
    EXPECT_NO_THROW(FrameCodec::writeByte(1, buffer, 7));
    EXPECT_THROW(FrameCodec::readFloat(Bytes{}, 0), std::out_of_range);
}

TEST(ReplayCursor, WritesAdvanceByTheirSizeAndAFailedWriteStays) {
    Bytes buffer(40, 0);
    ReplayCursor cursor(buffer);
    cursor.setPosition(3);
    cursor.writeByte(5);
    EXPECT_EQ(cursor.position(), 4);
    cursor.writeFloat(1.5f);
    EXPECT_EQ(cursor.position(), 8);
    cursor.writeQuaternion(Quaternion());
    EXPECT_EQ(cursor.position(), 24);
    cursor.writeVec3(Vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(cursor.position(), 36);
    cursor.writeBoolean(true);
    EXPECT_EQ(cursor.position(), 37);
    EXPECT_EQ(buffer[3], 5);
    EXPECT_EQ(buffer[4], 0x3f);
    EXPECT_EQ(buffer[36], 1);

    // The float would need bytes 37 to 40, but the last index is 39.
    EXPECT_THROW(cursor.writeFloat(2.f), std::out_of_range);  // 3 bytes left
    EXPECT_EQ(cursor.position(), 37);
    EXPECT_EQ(buffer[37], 0);
    // A vector keeps the components that fitted.
    cursor.setPosition(30);
    // x goes to 30 and y to 34, then z would need 38 to 41 and throws. The cursor therefore stops
    // at 38, not back at 30: a vector is written as three separate floats.
    EXPECT_THROW(cursor.writeVec3(Vec3(4.f, 5.f, 6.f)), std::out_of_range);
    EXPECT_EQ(cursor.position(), 38);
    EXPECT_EQ(FrameCodec::readFloat(buffer, 30), 4.f);
    EXPECT_EQ(FrameCodec::readFloat(buffer, 34), 5.f);
    EXPECT_EQ(buffer[38], 0);
}

}  // namespace
}  // namespace tv
