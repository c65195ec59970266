/*
 * Holds one drawable frame, blends it with a following one and converts it to and from its fixed
 * byte layout. Positions are read through pointers that lead to the snapshot's own storage or,
 * after bindLive, to the match's objects, so encode works on both kinds. Whatever overwrites
 * positions calls requireStored before writing the own storage, because a live snapshot would not
 * show the change. encode and decode walk the fields in the same order and must stay in step.
 */
#include "core/replay/FrameSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/replay/ReplayCursor.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.f * kPi;

void checkPlayer(int team, int index) {
    if (team < 0 || team >= FrameSnapshot::TEAMS || index < 0 || index >= FrameSnapshot::TEAM_PLAYERS) {
        throw std::out_of_range("no player " + std::to_string(index) + " in team " + std::to_string(team) + ".");
    }
}

// Facings are headings in radians. The plain average is right unless the two lie on either
// side of +-pi, where it would point the player the opposite way (3 and -3 would give 0).
float meanFacing(float a, float b) {
    if (std::fabs(b - a) <= kPi) return (a + b) * 0.5f;
    // For a = 3 and b = -3 the difference -6 wraps to about 0.283, half of it is added and the
    // mean is about 3.14, between the two. The last remainder brings a sum beyond pi back into
    // range.
    const float mean = a + std::remainder(b - a, kTwoPi) * 0.5f;
    return std::remainder(mean, kTwoPi);
}

// Truncation toward zero; NaN and values beyond the int range are no frame at all.
std::int32_t frameFromFloat(float f) {
    constexpr float kLimit = 2147483648.f;  // 2^31, exact in a float
    // Written as a negated test so that NaN, which fails these comparisons, is caught as well. The
    // upper bound is exclusive because 2^31 itself does not fit an int32.
    if (!(f >= -kLimit && f < kLimit)) return FrameSnapshot::NOT_DRAWN;
    return static_cast<std::int32_t>(f);
}

}  // namespace

Quaternion slerpShorter(const Quaternion& a, const Quaternion& b, float t) {
    const bool aZero = a.len2() == 0.f;
    const bool bZero = b.len2() == 0.f;
    if (aZero && bZero) return Quaternion{};
    if (bZero) return a;
    if (aZero) return b;
    // The ends return the input as it is, without normalising it; a blend in between has unit
    // length.
    if (t == 0.f) return a;
    if (t == 1.f) return b;

    Quaternion p = a;
    Quaternion q = b;
    p.normalize();
    q.normalize();
    float d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // q and -q are the same rotation; blending towards the nearer one takes the shorter arc.
    float sign = 1.f;
    if (d < 0.f) {
        d = -d;
        sign = -1.f;
    }
    float wp = 1.f - t;
    float wq = t;
    // Nearly equal rotations: sin(theta) tends to 0, and a normalised straight blend is exact
    // enough.
    const bool nearlyEqual = d > 0.9995f;
    if (!nearlyEqual) {
        const float theta = std::acos(std::min(d, 1.f));
        const float sinTheta = std::sin(theta);
        wp = std::sin((1.f - t) * theta) / sinTheta;
        wq = std::sin(t * theta) / sinTheta;
    }
    wq *= sign;
    Quaternion r{wp * p.x + wq * q.x, wp * p.y + wq * q.y, wp * p.z + wq * q.z, wp * p.w + wq * q.w};
    // The sine weights keep unit length by themselves, but a straight blend cuts across the arc
    // and comes out slightly short.
    if (nearlyEqual) r.normalize();
    return r;
}

FrameSnapshot::FrameSnapshot() {
    // These pointers lead into this very object, so a memberwise copy would read the other
    // snapshot's storage.
    for (int k = 0; k < PLAYERS; ++k) playerPositions_[k] = &ownPlayerPositions_[k];
}

void FrameSnapshot::bindLive(const Vec3& ballPosition, const Quaternion& ballOrientation, const Vec3& cameraTarget,
                             const std::array<const Vec3*, PLAYERS>& playerPositions) {
    // All pointers are checked before anything is assigned, so a failed call leaves the earlier
    // binding whole.
    for (int k = 0; k < PLAYERS; ++k) {
        if (playerPositions[k] == nullptr) {
            throw std::invalid_argument("player position " + std::to_string(k) + " cannot be null.");
        }
    }
    ballPosition_ = &ballPosition;
    ballOrientation_ = &ballOrientation;
    cameraTarget_ = &cameraTarget;
    playerPositions_ = playerPositions;
    live_ = true;
}

const Vec3& FrameSnapshot::playerPosition(int team, int index) const {
    checkPlayer(team, index);
    return *playerPositions_[team * TEAM_PLAYERS + index];
}

void FrameSnapshot::requireStored() const {
    if (live_) throw std::logic_error("a live snapshot shows the match and cannot be overwritten.");
}

void FrameSnapshot::setBallPosition(const Vec3& v) {
    requireStored();
    ownBallPosition_ = v;
}

void FrameSnapshot::setBallOrientation(const Quaternion& q) {
    requireStored();
    ownBallOrientation_ = q;
}

void FrameSnapshot::setCameraTarget(const Vec3& v) {
    requireStored();
    ownCameraTarget_ = v;
}

void FrameSnapshot::setPlayerPosition(int team, int index, const Vec3& v) {
    checkPlayer(team, index);
    requireStored();
    ownPlayerPositions_[team * TEAM_PLAYERS + index] = v;
}

void FrameSnapshot::addMarker(const Vec3& position, int colour) {
    if (markerCount_ >= MAX_MARKERS) {
        throw std::out_of_range("a frame holds at most " + std::to_string(MAX_MARKERS) + " markers.");
    }
    markers_[markerCount_] = Vec3(position.x, position.y, static_cast<float>(colour));
    ++markerCount_;
}

// The blend replaces this frame's data while its time stays, so a second call starts from blended
// values; decode the frame again before asking for another time.
void FrameSnapshot::interpolate(const FrameSnapshot& next, float time) {
    requireStored();
    // Between frames at 10 and 10.5, a time of 10.25 gives 0.5. The fraction is not clamped here,
    // so a time outside the span gives less than 0 or more than 1.
    float f = (time - this->time) / (next.time - this->time);
    if (!std::isfinite(f)) f = 0.f;  // equal or NaN times: nothing to blend towards

    Vec3::lerp(ownBallPosition_, ownBallPosition_, next.ballPosition(), f);
    Vec3::lerp(ownCameraTarget_, ownCameraTarget_, next.cameraTarget(), f);
    ownBallOrientation_ = slerpShorter(ownBallOrientation_, next.ballOrientation(), f);
    for (int team = 0; team < TEAMS; ++team) {
        for (int index = 0; index < TEAM_PLAYERS; ++index) {
            Vec3& p = ownPlayerPositions_[team * TEAM_PLAYERS + index];
            Vec3::lerp(p, p, next.playerPosition(team, index), f);
            playerFacing[team][index] = meanFacing(playerFacing[team][index], next.playerFacing[team][index]);
        }
    }
}

// The 486 bytes are 44 for time, ball and camera, 20 for each of the 22 players and 2 for the flag
// and state id. Player k starts 44 + 20 * k bytes into the frame, so team 1 begins at byte 264.
// The offset is remembered before writing, even if a cursor write then throws.
void FrameSnapshot::encode(ReplayCursor& cursor, int offset) {
    if (stateId < std::numeric_limits<std::int8_t>::min() || stateId > std::numeric_limits<std::int8_t>::max()) {
        throw std::invalid_argument("state id " + std::to_string(stateId) + " does not fit in a byte.");
    }
    frameOffset_ = offset;
    cursor.setPosition(offset);
    cursor.writeFloat(time);
    cursor.writeVec3(ballPosition());
    cursor.writeQuaternion(ballOrientation());
    cursor.writeVec3(cameraTarget());
    for (int team = 0; team < TEAMS; ++team) {
        for (int index = 0; index < TEAM_PLAYERS; ++index) {
            cursor.writeVec3(playerPosition(team, index));
            cursor.writeFloat(playerFacing[team][index]);
            // Frame numbers travel as floats, exact up to 2^24 in size; NOT_DRAWN is stored as -1
            // and read back as -1.
            cursor.writeFloat(static_cast<float>(playerFrames[team][index]));
        }
    }
    cursor.writeBoolean(ballLoose);
    cursor.writeByte(static_cast<std::int8_t>(stateId));
}

// Fields are read straight into this snapshot, so a buffer that ends early leaves the ones already
// read changed and the markers in place.
void FrameSnapshot::decode(std::span<const std::uint8_t> buffer, int offset) {
    requireStored();
    frameOffset_ = offset;
    int at = offset;
    time = FrameCodec::readFloat(buffer, at);
    at += FrameCodec::FLOAT_BYTES;
    FrameCodec::readVec3(ownBallPosition_, buffer, at);
    at += FrameCodec::VEC3_BYTES;
    FrameCodec::readQuaternion(ownBallOrientation_, buffer, at);
    at += FrameCodec::QUATERNION_BYTES;
    FrameCodec::readVec3(ownCameraTarget_, buffer, at);
    at += FrameCodec::VEC3_BYTES;
    for (int team = 0; team < TEAMS; ++team) {
        for (int index = 0; index < TEAM_PLAYERS; ++index) {
            FrameCodec::readVec3(ownPlayerPositions_[team * TEAM_PLAYERS + index], buffer, at);
            at += FrameCodec::VEC3_BYTES;
            playerFacing[team][index] = FrameCodec::readFloat(buffer, at);
            at += FrameCodec::FLOAT_BYTES;
            playerFrames[team][index] = frameFromFloat(FrameCodec::readFloat(buffer, at));
            at += FrameCodec::FLOAT_BYTES;
        }
    }
    ballLoose = FrameCodec::readBoolean(buffer, at);
    at += 1;
    stateId = FrameCodec::readByte(buffer, at);
    markerCount_ = 0;
}

}  // namespace tv
