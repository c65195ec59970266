#pragma once
// The action replay: the most recent stretch of live play kept as a ring of fixed-size
// binary frames, and its playback. The ring is one buffer allocated with the Replay and
// handed out zeroed by the system, so its pages cost no memory until play writes them; a
// recorded frame is written in place and playback decodes into two reusable snapshots, so
// neither allocates.
//
// Recording and playback belong to different step modes and never overlap: the match view
// records its live snapshot once per displayed frame of live play, the replay step mode
// plays back. Frames are recorded in match-time order, so the ring seen from its oldest
// frame is sorted by time and playback finds frames by binary search. Only written frames
// are ever searched or shown: a slot that was never written (all zero bytes, a zero ball
// orientation) is not a frame.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "core/replay/FrameSnapshot.h"
#include "core/ball/MatchEntity.h"
#include "core/replay/ReplayCursor.h"

namespace tv {

class GameCore;

// Playback uses only PAUSE and PLAY; rewinding and fast playing are speeds of PLAY.
enum class ReplayPlayback : int { PAUSE = 0, PLAY, FAST_FORWARD, REWIND };

// NORMAL plays by match time and blends neighbouring frames. REPLAY_2_MOVIE shows every
// stored frame once, one per advance, unblended.
enum class ReplayMode : int { NORMAL = 0, REPLAY_2_MOVIE };

class Replay {
public:
    static constexpr int FRAME_SIZE = FrameSnapshot::FRAME_SIZE;  // bytes
    static constexpr int FRAMES = 1048576 / FRAME_SIZE;           // about 36 s at 60 frames a second
    static constexpr int BUFFER_SIZE = FRAMES * FRAME_SIZE;       // bytes
    static_assert(FRAMES == 2157 && BUFFER_SIZE == 1048302);

    explicit Replay(GameCore& core, ReplayMode mode = ReplayMode::NORMAL);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // --- recording ---------------------------------------------------------------------
    // Stamps the snapshot with the scaled match time and stores it over the oldest frame
    // once the ring is full. A state id that does not fit a byte throws
    // std::invalid_argument and records nothing.
    void record(FrameSnapshot& snapshot);
    // Every byte zero and no frame recorded; playback starts over.
    void clear();

    // --- the recorded span ---------------------------------------------------------------
    int recordedFrames() const { return frameCount_; }  // 0 .. FRAMES
    bool isEmpty() const { return frameCount_ == 0; }
    // Times of the oldest and the newest recorded frame; 0 when nothing is recorded.
    float earliestTime() const;
    float latestTime() const;
    // Offset of the last recorded frame at or before time; the oldest frame for an earlier
    // time, 0 when nothing is recorded.
    int findFrame(float time) const;
    float timeAt(int offset) const;  // the time stored at a frame offset
    // One frame step of an offset around the ring: past the end is 0, below 0 the last slot.
    static int wrapOffset(int offset);

    // --- playback ------------------------------------------------------------------------
    // Fixes the span and starts two seconds before the last kick, at most 15 s back and
    // never outside the span; the start frame is shown at once. Always PLAY.
    void startPlayback();
    // Moves the playback position by dt (negative rewinds) and shows the frame there. At
    // the end of the span it stops and pauses; at the start it stays and keeps playing.
    void advance(float dt);
    // Points the playback at the frame for time (NORMAL) or the next frame (REPLAY_2_MOVIE);
    // returns the time stored there. Does not decode.
    float seek(float time);
    void setState(ReplayPlayback state) { playbackState_ = state; }

    ReplayMode mode() const { return mode_; }
    ReplayPlayback playbackState() const { return playbackState_; }
    float playbackTime() const { return playbackTime_; }
    float startTime() const { return startTime_; }
    float endTime() const { return endTime_; }
    int readOffset() const { return readOffset_; }
    int writeOffset() const { return writeOffset_; }
    // The frame to draw, while showsRecordedFrame(). Otherwise (nothing recorded, or a movie
    // playback before its first advance) it is not to be drawn; after a clear it is an
    // unwritten frame with a zero ball orientation.
    const FrameSnapshot& shownFrame() const { return shownFrame_; }
    bool showsRecordedFrame() const { return showsRecorded_; }
    // Stands for the ball during playback; the match camera follows it.
    SpinningEntity& ballSubject() { return ballSubject_; }
    const SpinningEntity& ballSubject() const { return ballSubject_; }
    std::span<const std::uint8_t> buffer() const { return buffer_; }

private:
    int oldestOffset() const { return frameCount_ == FRAMES ? writeOffset_ : 0; }
    int newestOffset() const { return wrapOffset(writeOffset_ - FRAME_SIZE); }
    int offsetOfFrame(int i) const;  // i-th recorded frame counted from the oldest
    void showFrameAtReadOffset();
    void advanceMovie();

    GameCore& core_;
    ReplayMode mode_ = ReplayMode::NORMAL;
    struct FreeStorage {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t[], FreeStorage> storage_;  // calloc'd: see the top
    std::span<std::uint8_t> buffer_;  // all of storage_; the cursor views it
    ReplayCursor cursor_;
    FrameSnapshot shownFrame_;
    FrameSnapshot nextFrame_;
    int readOffset_ = 0;
    int writeOffset_ = 0;
    int frameCount_ = 0;
    bool showsRecorded_ = false;
    int movieFramesLeft_ = 0;  // REPLAY_2_MOVIE: frames still to show
    ReplayPlayback playbackState_ = ReplayPlayback::PLAY;
    float playbackTime_ = 0.f;  // match time
    float startTime_ = 0.f;
    float endTime_ = 0.f;
    SpinningEntity ballSubject_;
};

}  // namespace tv
