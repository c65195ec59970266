#pragma once
// The end of a period: the picture darkens to half while the break summary shows; after
// 2 s PASS (or 10 s in a match without human players) starts the end fade, after which the
// next period kicks off or, after the last one, the match ends.

#include "core/match/MatchState.h"
#include "core/maths/Vec3.h"

namespace tv {

class PeriodEndState : public MatchState {
public:
    explicit PeriodEndState(GameCore& core) : MatchState(MatchStateId::PERIOD_END, core) {}

    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;
    float elapsed() const { return elapsed_; }
    float overlayLevel() const { return overlayLevel_; }
    bool fadeStarted() const { return fadeStart_ >= 0.f; }

private:
    float fadeStart_ = -1.f;
    float elapsed_ = 0.f;
    float overlayLevel_ = 0.f;
    Vec3 ballSpot_;
};

}  // namespace tv
