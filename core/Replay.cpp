#include "core/Replay.h"

#include "core/GameCore.h"

namespace tv {

void Replay::clear() {
    playbackTime_ = startTime_ = endTime_ = 0.f;
    playbackState_ = ReplayPlayback::PLAY;
    ballSubject_.getPosition() = core_.ballPosition();
}

void Replay::startPlayback() {
    playbackTime_ = endTime_;
    ballSubject_.getPosition() = core_.ballPosition();
    playbackState_ = ReplayPlayback::PLAY;
}

void Replay::advance(float dt) {
    playbackTime_ += dt;
    // Rewinding past the start only clamps; running past the end also pauses. With an empty span
    // any positive dt pauses at once.
    if (playbackTime_ < startTime_) {
        playbackTime_ = startTime_;
    } else if (playbackTime_ > endTime_) {
        playbackTime_ = endTime_;
        playbackState_ = ReplayPlayback::PAUSE;
    }
}

}  // namespace tv
