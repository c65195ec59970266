#pragma once
// Drives the crowd: a continuous excitement level from how close the side in possession is
// to the goal it attacks, and occasional drum chants that come in runs.

#include <optional>

#include "core/support/AudioSink.h"

namespace tv {

class GameCore;

class CrowdAtmosphere {
public:
    explicit CrowdAtmosphere(GameCore& core);

    // Once per play step, last.
    void update();
    // A new match: no chant yet, a fresh wait for the first one.
    void reset();
    float timer() const { return timer_; }

private:
    float nextWait() const;

    GameCore& core_;
    float timer_ = 0.f;  // seconds until the next chant
    std::optional<SoundId> lastChant_;
};

}  // namespace tv
