#pragma once
// Playback control of the action replay: the playback state, position and recorded span,
// and the stand-in for the ball that the camera follows. The frames themselves are not
// recorded yet, so the span stays empty.

#include "core/MatchEntity.h"

namespace tv {

class GameCore;

enum class ReplayPlayback : int { PAUSE = 0, PLAY, FAST_FORWARD, REWIND };

class Replay {
public:
    explicit Replay(GameCore& core) : core_(core) {}

    void startPlayback();
    // dt may be negative (rewind); stops and pauses at the end of the span.
    void advance(float dt);
    void setState(ReplayPlayback state) { playbackState_ = state; }
    ReplayPlayback playbackState() const { return playbackState_; }
    void clear();
    float playbackTime() const { return playbackTime_; }
    float startTime() const { return startTime_; }
    float endTime() const { return endTime_; }
    SpinningEntity& ballSubject() { return ballSubject_; }

private:
    GameCore& core_;
    ReplayPlayback playbackState_ = ReplayPlayback::PLAY;
    float playbackTime_ = 0.f;
    float startTime_ = 0.f;
    float endTime_ = 0.f;
    SpinningEntity ballSubject_;
};

}  // namespace tv
