#include "core/replay/Replay.h"

#include <algorithm>
#include <new>

#include "core/replay/FrameCodec.h"
#include "core/match/GameCore.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"

namespace tv {

namespace {

constexpr float kLeadBeforeKick = 2.f;  // seconds of play shown before the last kick
constexpr float kLongestLookBack = 15.f;  // seconds

// calloc rather than a filled vector: the system's zero pages are not resident until
// written, so a replay that records nothing (the menus) costs nothing.
std::uint8_t* zeroedBuffer(std::size_t size) {
    auto* p = static_cast<std::uint8_t*>(std::calloc(size, 1));
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

Replay::Replay(GameCore& core, ReplayMode mode)
    : core_(core),
      mode_(mode),
      storage_(zeroedBuffer(BUFFER_SIZE)),
      buffer_(storage_.get(), BUFFER_SIZE),
      cursor_(buffer_) {
    shownFrame_.decode(buffer_, 0);
    nextFrame_.decode(buffer_, 0);
    Log::get().logf("Replay buffer size: %d kb", BUFFER_SIZE / 1024);
}

// --- recording -------------------------------------------------------------------------

void Replay::record(FrameSnapshot& snapshot) {
    snapshot.time = core_.matchTime();
    snapshot.encode(cursor_, writeOffset_);
    writeOffset_ = wrapOffset(writeOffset_ + FRAME_SIZE);
    frameCount_ = std::min(frameCount_ + 1, FRAMES);
}

void Replay::clear() {
    std::fill(buffer_.begin(), buffer_.end(), std::uint8_t{0});
    readOffset_ = writeOffset_ = frameCount_ = 0;
    shownFrame_.decode(buffer_, 0);
    nextFrame_.decode(buffer_, 0);
    showsRecorded_ = false;
    movieFramesLeft_ = 0;
    playbackState_ = ReplayPlayback::PLAY;
    playbackTime_ = startTime_ = endTime_ = 0.f;
    ballSubject_.getPosition() = core_.ballPosition();
    ballSubject_.getVelocity() = Vec3();
}

// --- the recorded span -----------------------------------------------------------------

float Replay::earliestTime() const { return isEmpty() ? 0.f : timeAt(oldestOffset()); }

float Replay::latestTime() const { return isEmpty() ? 0.f : timeAt(newestOffset()); }

float Replay::timeAt(int offset) const { return FrameCodec::readFloat(buffer_, offset); }

int Replay::wrapOffset(int offset) {
    if (offset >= BUFFER_SIZE) return 0;
    if (offset < 0) return BUFFER_SIZE - FRAME_SIZE;
    return offset;
}

int Replay::offsetOfFrame(int i) const {
    const int offset = oldestOffset() + i * FRAME_SIZE;
    return offset >= BUFFER_SIZE ? offset - BUFFER_SIZE : offset;
}

int Replay::findFrame(float time) const {
    // Only the recorded frames are searched: a slot never written also reads as time 0 and
    // must not be found for an early time.
    int low = 0;
    int high = frameCount_ - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const float stored = timeAt(offsetOfFrame(mid));
        if (stored < time) {
            low = mid + 1;
        } else if (stored > time) {
            high = mid - 1;
        } else {
            return offsetOfFrame(mid);
        }
    }
    return offsetOfFrame(std::max(low - 1, 0));
}

// --- playback --------------------------------------------------------------------------

void Replay::startPlayback() {
    startTime_ = earliestTime();
    endTime_ = latestTime();
    playbackState_ = ReplayPlayback::PLAY;
    showsRecorded_ = false;
    if (isEmpty()) {
        // Nothing to show: the camera stays on the ball where it is.
        readOffset_ = 0;
        movieFramesLeft_ = 0;
        playbackTime_ = 0.f;
        ballSubject_.getPosition() = core_.ballPosition();
        return;
    }
    if (mode_ == ReplayMode::REPLAY_2_MOVIE) {
        // The first seek moves on to the oldest frame; every recorded frame is shown once,
        // the oldest of a full ring too.
        readOffset_ = wrapOffset(oldestOffset() - FRAME_SIZE);
        movieFramesLeft_ = frameCount_;
        playbackTime_ = startTime_;
        return;
    }
    // Two seconds before the last kick, at most 15 s back, inside the span. Written out
    // rather than std::clamp: the lower bound passes the span's end when the recording
    // stopped more than 15 s ago, and a NaN kick time must still land in the span.
    float from = core_.ai().lastKickTime() - kLeadBeforeKick;
    const float lowest = std::max(core_.matchTime() - kLongestLookBack, startTime_);
    if (!(from >= lowest)) from = lowest;
    if (from > endTime_) from = endTime_;
    playbackTime_ = seek(from);
    // Shown now, so that a replay paused before its first step draws its first frame.
    showFrameAtReadOffset();
}

float Replay::seek(float time) {
    if (mode_ == ReplayMode::NORMAL) {
        readOffset_ = findFrame(time);
    } else {
        readOffset_ = wrapOffset(readOffset_ + FRAME_SIZE);
    }
    return timeAt(readOffset_);
}

void Replay::advance(float dt) {
    if (mode_ == ReplayMode::REPLAY_2_MOVIE) {
        advanceMovie();
        return;
    }
    playbackTime_ += dt;
    if (!(playbackTime_ >= startTime_)) {
        playbackTime_ = startTime_;
    } else if (playbackTime_ > endTime_) {
        playbackTime_ = endTime_;
        playbackState_ = ReplayPlayback::PAUSE;
    }
    seek(playbackTime_);
    showFrameAtReadOffset();
}

void Replay::advanceMovie() {
    // Once round, it stays on the last frame: moving on would show unwritten or overwritten
    // slots.
    if (movieFramesLeft_ == 0) {
        playbackState_ = ReplayPlayback::PAUSE;
        return;
    }
    seek(playbackTime_);
    --movieFramesLeft_;
    shownFrame_.decode(buffer_, readOffset_);
    showsRecorded_ = true;
    playbackTime_ = shownFrame_.time;
    ballSubject_.getPosition() = shownFrame_.ballPosition();
}

void Replay::showFrameAtReadOffset() {
    if (isEmpty()) return;
    shownFrame_.decode(buffer_, readOffset_);
    showsRecorded_ = true;
    // The newest frame has no successor: the slot after it is unwritten or the oldest frame.
    if (readOffset_ != newestOffset()) {
        nextFrame_.decode(buffer_, wrapOffset(readOffset_ + FRAME_SIZE));
        // Frames across a change of match state (a goal, a restart) are never blended.
        if (nextFrame_.time > shownFrame_.time && nextFrame_.stateId == shownFrame_.stateId) {
            shownFrame_.interpolate(nextFrame_, playbackTime_);
        }
    }
    ballSubject_.getPosition() = shownFrame_.ballPosition();
}

}  // namespace tv
