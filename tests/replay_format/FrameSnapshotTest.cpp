/*
 * Pins down how FrameSnapshot stores, decodes, blends and shows a match frame. A snapshot either
 * owns its values or, after bindLive, reads ball, camera and players through pointers into a
 * running match; both kinds can be encoded, but only an owning one may be decoded into, moved or
 * interpolated. Encoding goes through a ReplayCursor into a fixed 486-byte layout, and decoding
 * reads the same layout back from a byte buffer. Interpolation changes the snapshot it is called
 * on, so tests that compare with the earlier values keep a copy or a second filled frame.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/replay/FrameCodec.h"
#include "core/replay/FrameSnapshot.h"
#include "core/replay/ReplayCursor.h"

namespace tv {
namespace {

using Bytes = std::vector<std::uint8_t>;
// 486 bytes: time 4, ball position 12, ball orientation 16, camera target 12, then 22 players of
// 20 bytes each (44 to 483), and one byte each for the loose flag and the state id.
constexpr int kFrame = FrameSnapshot::FRAME_SIZE;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = std::numbers::pi_v<float>;

// The bits a float has after a trip through the codec, which folds all NaNs into one pattern.
std::uint32_t bits(float f) {
    return std::isnan(f) ? FrameCodec::CANONICAL_NAN_BITS : std::bit_cast<std::uint32_t>(f);
}

// Equal after the codec: NaN only as the canonical NaN, -0 kept apart from 0.
void expectSameFloat(float actual, float expected, const char* what) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), bits(expected)) << what << ": " << actual << " vs " << expected;
}

// A stored frame whose every field differs from its neighbours.
void fill(FrameSnapshot& s, float base) {
    // The base doubles as the frame's time, so fill(a, 1.f) and fill(b, 2.f) give two frames one
    // second apart.
    s.time = base;
    s.setBallPosition(Vec3(base + 1.f, base + 2.f, base + 3.f));
    // A rotation about z by base / 2 radians, since a unit quaternion holds the sine and cosine of
    // half the angle: base 1 gives 0.5 rad, base 2 gives 1 rad.
    s.setBallOrientation(Quaternion(0.f, 0.f, std::sin(base / 4.f), std::cos(base / 4.f)));
    s.setCameraTarget(Vec3(base + 4.f, base + 5.f, base + 6.f));
    for (int team = 0; team < FrameSnapshot::TEAMS; ++team) {
        for (int i = 0; i < FrameSnapshot::TEAM_PLAYERS; ++i) {
            // Players are numbered k = team * 11 + index, from 0 to 21, which is also their order
            // in the encoded frame.
            const float k = static_cast<float>(team * 11 + i);
            s.setPlayerPosition(team, i, Vec3(base + k, base - k, k / 8.f));
            // Runs from -2.5 for k = 0 to 2.75 for k = 21, so every facing lies within +-pi. It
            // does not depend on base.
            s.playerFacing[team][i] = (k - 10.f) / 4.f;
            s.playerFrames[team][i] = team * 11 + i + 3;
        }
    }
    s.stateId = 4;
    s.ballLoose = true;
}

// Encodes into a buffer of exactly one frame, so a write beyond FRAME_SIZE would throw. It also
// sets the snapshot's frameOffset to 0.
Bytes encodeAlone(FrameSnapshot& s) {
    Bytes buffer(kFrame, 0);
    ReplayCursor cursor(buffer);
    s.encode(cursor, 0);
    return buffer;
}

TEST(FrameSnapshot, RoundTripAtAnOffset) {
    FrameSnapshot in;
    fill(in, 7.f);
    in.time = 12.345f;
    in.setBallPosition(Vec3(kNaN, -0.f, std::numeric_limits<float>::infinity()));
    in.setBallOrientation(Quaternion(0.f, 0.f, -std::numeric_limits<float>::signaling_NaN(), 1.f));
    in.playerFacing[1][10] = std::bit_cast<float>(0xffc01234u);  // a NaN with a payload
    in.playerFrames[0][3] = -1;
    in.playerFrames[1][2] = 67;
    in.stateId = -3;
    in.ballLoose = false;
    in.addMarker(Vec3(1.f, 2.f), 0);

    // 493 is not a multiple of the frame size, so encode and decode must work from the given
    // offset and not from a frame index.
    const int offset = kFrame + 7;
    Bytes buffer(3 * kFrame, 0);
    ReplayCursor cursor(buffer);
    // Nothing positions the cursor beforehand: encode moves it to the offset itself and leaves it
    // just past the frame, at 493 + 486 = 979.
    in.encode(cursor, offset);
    EXPECT_EQ(in.frameOffset(), offset);
    EXPECT_EQ(cursor.position(), offset + kFrame);
    // The payload NaN is stored as the one canonical NaN.
    const int facingAt = offset + 56 + 20 * 21;
    EXPECT_EQ(Bytes(buffer.begin() + facingAt, buffer.begin() + facingAt + 4), (Bytes{0x7f, 0xc0, 0, 0}));

    FrameSnapshot out;
    // A marker put in before decoding has to be gone afterwards: decode empties the marker list as
    // well as reading the fields.
    out.addMarker(Vec3(), 1);
    out.decode(buffer, offset);
    EXPECT_EQ(out.frameOffset(), offset);
    EXPECT_EQ(out.markerCount(), 0);  // markers are never recorded
    expectSameFloat(out.time, in.time, "time");
    // The ball goes through the bitwise comparison because it holds a NaN and a -0, which
    // EXPECT_EQ on whole vectors could not check.
    for (auto [a, b] : {std::pair{out.ballPosition().x, in.ballPosition().x}, {out.ballPosition().y, in.ballPosition().y},
                        {out.ballPosition().z, in.ballPosition().z}, {out.ballOrientation().x, in.ballOrientation().x},
                        {out.ballOrientation().y, in.ballOrientation().y}, {out.ballOrientation().z, in.ballOrientation().z},
                        {out.ballOrientation().w, in.ballOrientation().w}}) {
        expectSameFloat(a, b, "ball");
    }
    EXPECT_EQ(out.cameraTarget(), in.cameraTarget());
    for (int team = 0; team < 2; ++team) {
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(out.playerPosition(team, i), in.playerPosition(team, i));
            expectSameFloat(out.playerFacing[team][i], in.playerFacing[team][i], "facing");
            EXPECT_EQ(out.playerFrames[team][i], in.playerFrames[team][i]);
        }
    }
    EXPECT_EQ(out.stateId, -3);
    EXPECT_FALSE(out.ballLoose);
}

// Fixes the absolute position of the fields. A round trip alone would still pass if encode and
// decode both moved a field, yet frames already stored would then be misread.
TEST(FrameSnapshot, GoldenBytes) {
    FrameSnapshot s;
    s.time = 1.5f;
    s.setBallPosition(Vec3(34.f, 52.5f, 0.11f));
    s.setPlayerPosition(0, 5, Vec3(1.f, 2.f, 3.f));  // k = 5
    s.playerFacing[0][5] = 0.5f;
    s.playerFrames[0][5] = 67;
    s.setPlayerPosition(1, 10, Vec3(-2.f, 0.f, 0.f));  // k = 21, the last player
    s.stateId = 9;
    s.ballLoose = true;
    const Bytes frame = encodeAlone(s);

    // Copies count bytes starting at from, so that a mismatch prints the bytes.
    auto at = [&](int from, int count) { return Bytes(frame.begin() + from, frame.begin() + from + count); };
    EXPECT_EQ(at(0, 4), (Bytes{0x3f, 0xc0, 0x00, 0x00}));
    EXPECT_EQ(at(4, 4), (Bytes{0x42, 0x08, 0x00, 0x00}));  // 34
    EXPECT_EQ(at(28, 4), (Bytes{0x3f, 0x80, 0x00, 0x00}));  // orientation w of the identity
    // A player record is x, y, z, facing and frame number, all as floats. Player 5 starts at 44 +
    // 100 = 144.
    EXPECT_EQ(at(44 + 20 * 5, 20), (Bytes{0x3f, 0x80, 0, 0, 0x40, 0x00, 0, 0, 0x40, 0x40, 0, 0,  // 1, 2, 3
                                          0x3f, 0x00, 0, 0,                                      // facing 0.5
                                          0x42, 0x86, 0, 0}));                                   // frame 67.0
    EXPECT_EQ(at(44 + 20 * 21, 4), (Bytes{0xc0, 0x00, 0x00, 0x00}));
    // Loose flag first, then the state id as one signed byte.
    EXPECT_EQ(at(484, 2), (Bytes{0x01, 0x09}));

    struct Tail {
        bool loose;
        int stateId;
        Bytes bytes;
    };
    // The id keeps its sign in the byte: -1 is stored as 0xff, and 127 is the highest id that
    // fits.
    for (const Tail& t : {Tail{false, 0, {0x00, 0x00}}, Tail{true, -1, {0x01, 0xff}}, Tail{false, 127, {0x00, 0x7f}}}) {
        s.ballLoose = t.loose;
        s.stateId = t.stateId;
        const Bytes tail = encodeAlone(s);
        EXPECT_EQ(Bytes(tail.end() - 2, tail.end()), t.bytes) << t.stateId;
    }
}

TEST(FrameSnapshot, StoredFrameNumbersDecodeByTruncationAndNaNIsNotDrawn) {
    struct Case {
        float stored;
        std::int32_t frame;
    };
    // Casting a float to an int that cannot hold it is undefined in C++, so decoding has to test
    // the range first. The limits are uneven: -2^31 fits in 32 bits and is kept, while +2^31 does
    // not and becomes NOT_DRAWN.
    const Case cases[] = {
        {7.9f, 7},
        {-0.5f, 0},
        {-1.f, -1},
        {-2.7f, -2},
        {kNaN, FrameSnapshot::NOT_DRAWN},
        {std::numeric_limits<float>::infinity(), FrameSnapshot::NOT_DRAWN},
        {-std::numeric_limits<float>::infinity(), FrameSnapshot::NOT_DRAWN},
        {2147483648.f, FrameSnapshot::NOT_DRAWN},
        {-3e9f, FrameSnapshot::NOT_DRAWN},
        {2147483520.f, 2147483520},  // the largest float below 2^31
        {-2147483648.f, std::numeric_limits<std::int32_t>::min()},
    };
    Bytes buffer(kFrame, 0);
    for (const Case& c : cases) {
        // The frame number is the last float of a record, 16 bytes in: 44 + 16 = 60 for player 0,
        // and 60 + 260 = 320 for player 13.
        FrameCodec::writeFloat(c.stored, buffer, 60 + 20 * 13);  // player k = 13: team 1, index 2
        FrameSnapshot s;
        s.decode(buffer, 0);
        EXPECT_EQ(s.playerFrames[1][2], c.frame) << c.stored;
    }
}

// A frame that does not fit is not rolled back. Whatever was written before the failing field
// stays in the buffer, so a caller that catches the exception holds a partial frame.
TEST(FrameSnapshot, EncodingPastTheEndThrowsAfterTheFieldsThatFit) {
    FrameSnapshot s;
    fill(s, 3.f);
    const Bytes whole = encodeAlone(s);

    // 386 bytes left: 96 whole floats fit, the last two bytes of the buffer stay untouched.
    Bytes buffer(kFrame + 100, 0xaa);
    ReplayCursor cursor(buffer);
    EXPECT_THROW(s.encode(cursor, 200), std::out_of_range);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 200), Bytes(200, 0xaa));
    EXPECT_EQ(Bytes(buffer.begin() + 200, buffer.begin() + 584), Bytes(whole.begin(), whole.begin() + 384));
    EXPECT_EQ(buffer[584], 0xaa);
    EXPECT_EQ(buffer[585], 0xaa);
    // The cursor stands after the last whole float, 200 + 96 * 4 = 584, because the failed write
    // did not move it.
    EXPECT_EQ(cursor.position(), 584);

    FrameSnapshot reader;
    EXPECT_THROW(reader.decode(buffer, 200), std::out_of_range);
    // One before the start and exactly one past the last byte: at either offset not even the time
    // may be written.
    for (int offset : {-1, kFrame + 100}) {
        Bytes clean(kFrame + 100, 0xaa);
        ReplayCursor c(clean);
        EXPECT_THROW(s.encode(c, offset), std::out_of_range) << offset;
        EXPECT_EQ(clean, Bytes(kFrame + 100, 0xaa));
        EXPECT_THROW(reader.decode(clean, offset), std::out_of_range) << offset;
    }
}

// The state id is the last byte of the layout, so a check made only when reaching it would leave
// 485 new bytes behind. encode has to look at it first. 128 and -129 are the nearest values
// outside a signed byte.
TEST(FrameSnapshot, StateIdBeyondAByteIsRefusedBeforeWriting) {
    FrameSnapshot s;
    Bytes buffer(kFrame, 0x55);
    ReplayCursor cursor(buffer);
    for (int id : {128, -129}) {
        s.stateId = id;
        EXPECT_THROW(s.encode(cursor, 0), std::invalid_argument) << id;
    }
    EXPECT_EQ(buffer, Bytes(kFrame, 0x55));
}

TEST(FrameSnapshot, InterpolateAtBothEndsAndBetween) {
    FrameSnapshot a, b, expectA, expectB;
    fill(a, 1.f);
    fill(expectA, 1.f);
    fill(b, 2.f);
    fill(expectB, 2.f);
    // These three differ from the values fill gave the other frames, so the checks below can tell
    // whose state, frame number and ball flag survived.
    b.stateId = 9;
    b.playerFrames[0][0] = 50;
    b.ballLoose = false;

    // The result replaces the contents of a, hence the untouched twin expectA to compare with. The
    // fraction here is (1 - 1) / (2 - 1) = 0.
    a.interpolate(b, 1.f);  // this.time
    EXPECT_EQ(a.ballPosition(), expectA.ballPosition());
    EXPECT_EQ(a.cameraTarget(), expectA.cameraTarget());
    EXPECT_EQ(a.ballOrientation(), expectA.ballOrientation());
    for (int k = 0; k < 22; ++k) EXPECT_EQ(a.playerPosition(k / 11, k % 11), expectA.playerPosition(k / 11, k % 11));

    // A fresh frame, because a has already been changed by its own interpolation.
    FrameSnapshot c;
    fill(c, 1.f);
    c.interpolate(b, 2.f);  // next.time
    EXPECT_EQ(c.ballPosition(), expectB.ballPosition());
    EXPECT_EQ(c.cameraTarget(), expectB.cameraTarget());
    EXPECT_EQ(c.ballOrientation(), expectB.ballOrientation());
    for (int k = 0; k < 22; ++k) EXPECT_EQ(c.playerPosition(k / 11, k % 11), expectB.playerPosition(k / 11, k % 11));
    // Frames, state, ball flag and time belong to this frame.
    EXPECT_EQ(c.time, 1.f);
    // Although the time asked for is that of b, the state is still 4 and not 9: values that cannot
    // be blended are never switched over to the next frame.
    EXPECT_EQ(c.stateId, 4);
    EXPECT_EQ(c.playerFrames[0][0], 3);
    EXPECT_TRUE(c.ballLoose);

    FrameSnapshot d;
    fill(d, 1.f);
    d.interpolate(b, 1.25f);
    // The fraction is 0.25, and ball x goes from 2 to 3.
    EXPECT_FLOAT_EQ(d.ballPosition().x, 2.25f);
    // Player k = 15 has y = base - 15, so it goes from -14 to -13 and stands at -13.75.
    EXPECT_FLOAT_EQ(d.playerPosition(1, 4).y, 1.25f - 15.f);
    // Halfway in angle between 0.5 rad and 1 rad about z at a quarter of the way: 0.625 rad.
    EXPECT_NEAR(d.ballOrientation().z, std::sin(0.3125f), 1e-6f);
    // Sine and cosine take half of the 0.625 rad.
    EXPECT_NEAR(d.ballOrientation().w, std::cos(0.3125f), 1e-6f);
    // Facings are the mean of both frames whatever the time.
    EXPECT_FLOAT_EQ(d.playerFacing[0][0], -2.5f);
}

TEST(FrameSnapshot, MeanFacingTakesTheShorterArc) {
    struct Case {
        float a, b, mean;
    };
    // Where the two facings lie on either side of +-pi, their plain average points the opposite
    // way: 2 and -2 average to 0, but the shorter arc is 2 pi - 4 = 2.28 rad and its middle is pi.
    // In the fifth case the gap is 0.183 rad, so the middle is 3.19, just past pi.
    const Case cases[] = {
        {0.5f, 1.f, 0.75f},
        {0.2f, -0.2f, 0.f},
        {3.f, -3.f, kPi},  // either side of +-pi: backwards, not forwards
        {-3.f, 3.f, kPi},
        {3.1f, -3.f, 3.1f + (2.f * kPi - 6.1f) / 2.f},
        {-kPi + 0.1f, kPi - 0.3f, -kPi - 0.1f},
        {2.f, -2.f, kPi},
    };
    for (const Case& c : cases) {
        FrameSnapshot s, next;
        s.time = 0.f;
        next.time = 1.f;
        s.playerFacing[1][7] = c.a;
        next.playerFacing[1][7] = c.b;
        // Deliberately not the midpoint: weighting 0.5 and 1 by time would give 0.65, while the
        // mean stays 0.75.
        s.interpolate(next, 0.3f);
        const float got = s.playerFacing[1][7];
        // The result has to be wrapped into +-pi as well: 3.19 must come out as about -3.09.
        EXPECT_LE(std::fabs(got), kPi + 1e-6f) << c.a << " " << c.b;
        // remainder drops whole turns, so pi and -pi count as the same facing.
        EXPECT_NEAR(std::remainder(got - c.mean, 2.f * kPi), 0.f, 2e-6f) << c.a << " " << c.b << " gave " << got;
    }
}

TEST(FrameSnapshot, OrientationTakesTheShorterArcAndNeverBlendsAZeroQuaternion) {
    // Named after the rotation they describe; the arguments are half of it, pi / 8 for 45 degrees
    // and pi / 4 for 90.
    const float s45 = std::sin(kPi / 8.f), c45 = std::cos(kPi / 8.f);
    const float s90 = std::sin(kPi / 4.f), c90 = std::cos(kPi / 4.f);
    // -q is the same rotation as q; halfway from the identity is still 45 degrees about z.
    for (float sign : {1.f, -1.f}) {
        const Quaternion half = slerpShorter(Quaternion(), Quaternion(0.f, 0.f, sign * s90, sign * c90), 0.5f);
        // For unit quaternions a dot product of 1 or -1 means the same rotation, which is why the
        // absolute value is checked and either sign is accepted.
        const float dot = half.z * s45 + half.w * c45;
        EXPECT_NEAR(std::fabs(dot), 1.f, 1e-6f) << sign;
        EXPECT_NEAR(half.len2(), 1.f, 1e-6f);
    }
    // Nearly equal rotations stay finite and unit.
    const Quaternion close = slerpShorter(Quaternion(), Quaternion(0.f, 0.f, 1e-4f, 1.f), 0.5f);
    // Slerp divides by the sine of the angle between its inputs, which goes to zero as they meet,
    // so nearly equal rotations need care to avoid NaN or a wrong length.
    EXPECT_TRUE(close.isValid());
    EXPECT_NEAR(close.len2(), 1.f, 1e-6f);

    // A zero quaternion is no rotation at all, and blending it in would shrink the result below
    // unit length. The other end is returned whole instead, or the identity when both are zero.
    const Quaternion zero(0.f, 0.f, 0.f, 0.f);
    const Quaternion q(0.f, 0.f, s90, c90);
    EXPECT_EQ(slerpShorter(zero, q, 0.5f), q);
    EXPECT_EQ(slerpShorter(q, zero, 0.5f), q);
    EXPECT_EQ(slerpShorter(zero, zero, 0.5f), Quaternion());

    // An unwritten frame decodes to all zeros, its orientation included.
    const Bytes unwritten(kFrame, 0);
    FrameSnapshot blank, written;
    blank.decode(unwritten, 0);
    fill(written, 2.f);
    // Times 0 and 2 make this the halfway point, where a real blend would differ from both ends.
    blank.interpolate(written, 1.f);
    EXPECT_EQ(blank.ballOrientation(), written.ballOrientation());
    FrameSnapshot before, after;
    fill(before, 0.5f);
    after.decode(unwritten, 0);
    // The decoded time is 0, which lies before 0.5. Moving it to 1 gives the pair a proper span,
    // so only the zero orientation is under test.
    after.time = 1.f;
    const Quaternion kept = before.ballOrientation();
    before.interpolate(after, 0.75f);
    EXPECT_EQ(before.ballOrientation(), kept);
}

// With equal times the fraction would be 0.5 / 0, and the infinite result would spread into every
// position. interpolate has to notice the empty span and leave the positions alone, for a NaN time
// too.
TEST(FrameSnapshot, FramesWithoutATimeSpanKeepThisFrame) {
    FrameSnapshot a, b;
    fill(a, 1.f);
    fill(b, 2.f);
    b.time = a.time;
    const Vec3 ball = a.ballPosition();
    a.interpolate(b, 1.5f);
    EXPECT_EQ(a.ballPosition(), ball);
    a.interpolate(b, kNaN);
    EXPECT_EQ(a.ballPosition(), ball);
}

TEST(FrameSnapshot, MarkersHoldOnePerDeviceAndOneMore) {
    FrameSnapshot s;
    for (int i = 0; i < FrameSnapshot::MAX_MARKERS; ++i) s.addMarker(Vec3(i, 2.f * i, 9.f), i);
    EXPECT_EQ(s.markerCount(), 6);
    // The seventh marker is refused, and the six already there stay.
    EXPECT_THROW(s.addMarker(Vec3(), 0), std::out_of_range);
    EXPECT_EQ(s.markerCount(), 6);
    ASSERT_EQ(s.markers().size(), 6u);
    // The third component carries the colour index passed to addMarker, so the 9 given as height
    // is replaced by 5.
    EXPECT_EQ(s.markers()[5], Vec3(5.f, 10.f, 5.f));  // (x, y, colour): the height is not kept

    const Bytes withMarkers = encodeAlone(s);
    s.clearMarkers();
    EXPECT_EQ(s.markerCount(), 0);
    EXPECT_TRUE(s.markers().empty());
    EXPECT_EQ(encodeAlone(s), withMarkers);  // never recorded
    // Clearing has to make room again, otherwise the full list would refuse this one.
    s.addMarker(Vec3(1.f, 1.f), 3);
    EXPECT_EQ(s.markerCount(), 1);
}

TEST(FrameSnapshot, UnboundSnapshotReadsItsOwnStorage) {
    const FrameSnapshot s;
    EXPECT_FALSE(s.isLive());
    EXPECT_EQ(s.ballPosition(), Vec3());
    EXPECT_EQ(s.ballOrientation(), Quaternion());
    for (int k = 0; k < 22; ++k) EXPECT_EQ(s.playerPosition(k / 11, k % 11), Vec3());
    // Team and index have to be checked separately. Folded into k = team * 11 + index, (0, 11)
    // would be 11 and (1, -1) would be 10, both valid numbers of a different player.
    for (auto [team, index] : {std::pair{2, 0}, {-1, 0}, {0, 11}, {1, -1}}) {
        EXPECT_THROW(s.playerPosition(team, index), std::out_of_range) << team << " " << index;
    }
}

// Stands in for the objects a live snapshot points at. It has to outlive the snapshot bound to it,
// and a copy would not do, since the pointers lead to the members of this very object.
struct LiveMatch {
    Vec3 ball;
    Quaternion orientation;
    Vec3 cameraTarget;
    std::array<Vec3, 22> players{};

    // Pointers in the order bindLive expects, k = team * 11 + index.
    std::array<const Vec3*, 22> playerPointers() const {
        std::array<const Vec3*, 22> p{};
        for (int k = 0; k < 22; ++k) p[k] = &players[k];
        return p;
    }
};

TEST(FrameSnapshot, LiveSnapshotShowsLaterChangesWithoutRebinding) {
    LiveMatch match;
    FrameSnapshot live;
    live.bindLive(match.ball, match.orientation, match.cameraTarget, match.playerPointers());
    EXPECT_TRUE(live.isLive());

    match.ball.set(10.f, 20.f, 1.f);
    match.orientation = Quaternion(0.f, 1.f, 0.f, 0.f);
    match.cameraTarget.set(30.f, 40.f, 0.f);
    // Entry 13 is 1 * 11 + 2. Changing the match after binding shows that the snapshot kept
    // pointers and not values.
    match.players[13].set(5.f, 6.f, 0.f);  // team 1, index 2
    EXPECT_EQ(live.ballPosition(), Vec3(10.f, 20.f, 1.f));
    EXPECT_EQ(live.ballOrientation(), Quaternion(0.f, 1.f, 0.f, 0.f));
    EXPECT_EQ(live.cameraTarget(), Vec3(30.f, 40.f, 0.f));
    EXPECT_EQ(live.playerPosition(1, 2), Vec3(5.f, 6.f, 0.f));

    // What is recorded is the match as it is now.
    match.players[13].x = 7.f;
    // Encoding reads through the pointers at this moment, so the new x = 7 is recorded, and the
    // decoded copy no longer follows the match.
    const Bytes frame = encodeAlone(live);
    FrameSnapshot stored;
    stored.decode(frame, 0);
    EXPECT_EQ(stored.playerPosition(1, 2), Vec3(7.f, 6.f, 0.f));
    EXPECT_EQ(stored.ballPosition(), match.ball);

    // Nothing may write through a live snapshot into the match.
    EXPECT_THROW(live.decode(frame, 0), std::logic_error);
    EXPECT_THROW(live.interpolate(stored, 0.f), std::logic_error);
    EXPECT_THROW(live.setBallPosition(Vec3()), std::logic_error);
    EXPECT_THROW(live.setPlayerPosition(0, 0, Vec3()), std::logic_error);
    EXPECT_EQ(match.ball, Vec3(10.f, 20.f, 1.f));
    EXPECT_EQ(match.players[0], Vec3());
    // The frame's own fields stay writable.
    live.playerFrames[0][1] = 12;
    live.addMarker(match.players[1], 0);
    EXPECT_EQ(live.markerCount(), 1);
}

TEST(FrameSnapshot, BindingANullPlayerIsRefused) {
    LiveMatch match;
    auto pointers = match.playerPointers();
    // The last of the 22 is null, so a bind that stored pointers while checking them would already
    // have taken over everything else when it failed. The snapshot must remain wholly unbound.
    pointers[21] = nullptr;
    FrameSnapshot s;
    EXPECT_THROW(s.bindLive(match.ball, match.orientation, match.cameraTarget, pointers), std::invalid_argument);
    EXPECT_FALSE(s.isLive());
    // Reading the very slot that was null has to come from the snapshot's own storage.
    EXPECT_EQ(s.playerPosition(1, 10), Vec3());
}

}  // namespace
}  // namespace tv
