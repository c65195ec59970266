#pragma once
// Everything the match view needs to draw one frame: ball, ball orientation, camera target,
// position, facing and animation frame of the 22 players, the match state id, whether the
// ball is loose (no goalkeeper holds it) and the controller markers. Stored in the replay
// as fixed 486-byte big-endian frames.
//
// Two kinds of snapshot share the type. A stored one (the replay's) owns all its vectors.
// A live one is bound once to the match's own ball, camera target and players and always
// shows their current state without copying; it cannot be overwritten by decode,
// interpolate or the setters. Reading a position never dereferences null: an unbound
// snapshot reads its own storage.
//
// Not copyable: a live snapshot is one place that the view fills every frame.

#include <array>
#include <cstdint>
#include <span>

#include "core/replay/FrameCodec.h"
#include "core/support/GameConfig.h"
#include "core/maths/Quaternion.h"
#include "core/maths/Vec3.h"

namespace tv {

class ReplayCursor;

// Spherical interpolation from a towards b (t = 0 gives a, t = 1 gives b) along the shorter
// arc. A zero quaternion is an unwritten replay frame, not a rotation, and is never blended:
// the other one is kept, and two zero quaternions give the identity, so no NaN comes out.
Quaternion slerpShorter(const Quaternion& a, const Quaternion& b, float t);

class FrameSnapshot {
public:
    static constexpr int TEAMS = 2;
    static constexpr int TEAM_PLAYERS = 11;
    static constexpr int PLAYERS = TEAMS * TEAM_PLAYERS;  // k = 11 * team + index in team
    static constexpr int MAX_MARKERS = GameConfig::maxDevices + 1;
    static constexpr int FRAME_SIZE = PLAYERS * (2 * FrameCodec::FLOAT_BYTES + FrameCodec::VEC3_BYTES) +
                                      4 * FrameCodec::FLOAT_BYTES + 2 * FrameCodec::VEC3_BYTES + 6;
    static_assert(FRAME_SIZE == 486);
    // Animation frame of a player that is not drawn; also what a stored frame number that is
    // NaN or beyond the int range decodes to.
    static constexpr std::int32_t NOT_DRAWN = -1;

    FrameSnapshot();
    FrameSnapshot(const FrameSnapshot&) = delete;
    FrameSnapshot& operator=(const FrameSnapshot&) = delete;

    // Makes this the live snapshot of a match: from now on it shows these objects, which
    // must outlive it (or be bound again). playerPositions by k = 11 * team + index in team.
    void bindLive(const Vec3& ballPosition, const Quaternion& ballOrientation, const Vec3& cameraTarget,
                  const std::array<const Vec3*, PLAYERS>& playerPositions);
    bool isLive() const { return live_; }

    const Vec3& ballPosition() const { return *ballPosition_; }
    const Quaternion& ballOrientation() const { return *ballOrientation_; }
    const Vec3& cameraTarget() const { return *cameraTarget_; }
    const Vec3& playerPosition(int team, int index) const;  // std::out_of_range off the teams

    // Stored snapshots only; a live one throws std::logic_error.
    void setBallPosition(const Vec3& v);
    void setBallOrientation(const Quaternion& q);
    void setCameraTarget(const Vec3& v);
    void setPlayerPosition(int team, int index, const Vec3& v);

    void clearMarkers() { markerCount_ = 0; }
    // Stores (position.x, position.y, colour); a marker beyond MAX_MARKERS throws
    // std::out_of_range. Markers are never recorded.
    void addMarker(const Vec3& position, int colour);
    int markerCount() const { return markerCount_; }
    std::span<const Vec3> markers() const { return {markers_.data(), static_cast<std::size_t>(markerCount_)}; }

    // Makes this stored snapshot the frame between itself and next at the given match time.
    // Positions are blended by the time fraction (a pair without a time span keeps this
    // frame), the orientation by slerpShorter, and each facing is the mean of the two along
    // the shorter arc, independent of the time. Frames, state id, ball flag and time stay.
    void interpolate(const FrameSnapshot& next, float time);
    // Writes the frame at offset through the cursor. Past the buffer's end it throws
    // std::out_of_range after the fields that fitted; a state id that does not fit a signed
    // byte throws std::invalid_argument before anything is written.
    void encode(ReplayCursor& cursor, int offset);
    // Reads a frame; markers are cleared. Throws std::out_of_range past the buffer's end.
    void decode(std::span<const std::uint8_t> buffer, int offset);
    int frameOffset() const { return frameOffset_; }  // of the frame last encoded or decoded

    // Filled in by whoever makes the frame, live or stored. [team][index in team].
    std::array<std::array<std::int32_t, TEAM_PLAYERS>, TEAMS> playerFrames{};
    std::array<std::array<float, TEAM_PLAYERS>, TEAMS> playerFacing{};  // radians
    int stateId = 0;   // match state id; stored in one signed byte
    float time = 0.f;  // match time of the frame, seconds
    bool ballLoose = false;

private:
    void requireStored() const;

    // Storage of a stored snapshot; a live one points at the match's objects instead.
    Vec3 ownBallPosition_{};
    Quaternion ownBallOrientation_{};
    Vec3 ownCameraTarget_{};
    std::array<Vec3, PLAYERS> ownPlayerPositions_{};

    const Vec3* ballPosition_ = &ownBallPosition_;
    const Quaternion* ballOrientation_ = &ownBallOrientation_;
    const Vec3* cameraTarget_ = &ownCameraTarget_;
    std::array<const Vec3*, PLAYERS> playerPositions_{};
    bool live_ = false;

    std::array<Vec3, MAX_MARKERS> markers_{};
    int markerCount_ = 0;
    int frameOffset_ = 0;
};

}  // namespace tv
