#pragma once
// Maps real time onto match minutes: in open play a whole half passes in the configured
// real half length, while play is stopped the clock runs at real time. Tells the referee
// when a period's time is up and the display the minute and the added time.

#include <array>

#include "core/match/MatchPeriod.h"

namespace tv {

class GameCore;

class MatchClock {
public:
    explicit MatchClock(GameCore& core);

    // Added minutes the clock shows: minute - the period's length, at least 0.
    int addedMinutes() const;
    MatchPeriod period() const { return period_; }
    // Once per play step: nothing in the period-end state; otherwise advance() with the
    // unscaled step, fast while the ball is in open play and no goalkeeper holds it.
    void update();
    // One step of the clock: step seconds of real time, fast when running.
    void advance(float step, bool running);
    bool isTimeUp() const { return overtime_ >= 0.f; }
    // Real seconds of open play per half. The extra-time halves get a third. Restarts the
    // clock at the first half. A non-positive or non-finite length throws
    // std::invalid_argument.
    void setHalfLength(float seconds);
    // Next period: minute and period clock restart, the totals go on.
    void nextPeriod();

    float halfLength() const { return halfLength_; }
    int minute() const { return minute_; }
    float totalClock() const { return totalClock_; }
    float periodClock() const { return periodClock_; }
    float totalReal() const { return totalReal_; }
    float overtime() const { return overtime_; }
    // Real seconds of a period at the current half length.
    float realLength(MatchPeriod p) const;
    MatchTime matchTime() const { return MatchTime{period_, minute_}; }

private:
    GameCore& core_;
    float halfLength_ = 10.f;
    std::array<float, kMatchPeriodCount> realLengths_{};
    MatchPeriod period_ = MatchPeriod::FIRST_HALF;
    int minute_ = 0;
    float totalClock_ = 0.f;
    float periodClock_ = 0.f;
    float totalReal_ = 0.f;
    float overtime_ = -1.f;
};

}  // namespace tv
