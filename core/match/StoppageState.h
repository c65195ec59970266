#pragma once
// Play is stopped for 2.0 s (less when PASS is held); the screen fades to black over the
// last half second, the next state is entered while it is black and the screen fades in.
// Never recorded as the previous state, so the state before the stoppage stays previous.

#include "core/match/MatchState.h"

namespace tv {

class StoppageState : public TimedState {
public:
    static constexpr float kDuration = 2.0f;  // seconds

    explicit StoppageState(GameCore& core) : TimedState(MatchStateId::STOPPAGE, core) {}

    // The duration argument is not used: a stoppage always lasts 2.0 s.
    void prepare(float duration, MatchState& before, MatchState& next);
    void accept(PlayerBrain& brain) override;
    void update() override;
    MatchState* before() const { return before_; }
    MatchState* next() const { return next_; }

private:
    MatchState* before_ = nullptr;
    MatchState* next_ = nullptr;
};

}  // namespace tv
