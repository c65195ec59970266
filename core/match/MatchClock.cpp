/*
 * Counts each period in real seconds of open play and derives the match minute from that count.
 * setHalfLength() fills the table of period lengths that advance() divides by, so the constructor
 * calls it first.
 */
#include "core/match/MatchClock.h"

#include <cmath>
#include <stdexcept>

#include "core/match/GameCore.h"
#include "core/tactics/MatchAI.h"

namespace tv {

MatchClock::MatchClock(GameCore& core) : core_(core) { setHalfLength(10.f); }

int MatchClock::addedMinutes() const {
    const int added = minute_ - lengthMinutes(period_);
    return added > 0 ? added : 0;
}

float MatchClock::realLength(MatchPeriod p) const { return realLengths_[static_cast<std::size_t>(ordinal(p))]; }

void MatchClock::setHalfLength(float seconds) {
    // The negated comparison also rejects NaN.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) throw std::invalid_argument("half length must be positive.");
    halfLength_ = seconds;
    realLengths_[0] = seconds;
    realLengths_[1] = seconds;
    realLengths_[2] = seconds * (1.f / 3.f);
    realLengths_[3] = seconds * (1.f / 3.f);
    // The shoot-out is never played; give it the same rate as the halves.
    realLengths_[4] = seconds * (static_cast<float>(lengthMinutes(MatchPeriod::PENALTY_SHOOTOUT)) / 45.f);
    period_ = MatchPeriod::FIRST_HALF;
    minute_ = 0;
    totalClock_ = periodClock_ = totalReal_ = 0.f;
    overtime_ = -1.f;
}

void MatchClock::nextPeriod() {
    period_ = nextOf(period_);
    minute_ = 0;
    periodClock_ = 0.f;
    // Negative again, so isTimeUp() does not report the old period's end before the next step.
    overtime_ = -1.f;
}

void MatchClock::update() {
    if (core_.isState(MatchStateId::PERIOD_END)) return;
    const bool running = core_.isPlayOn() && !core_.ai().ownerIsGoalkeeper();
    advance(core_.step(), running);
}

void MatchClock::advance(float step, bool running) {
    totalReal_ += step;
    // 2700 is 45 minutes in seconds. With a 90 s half, one running second adds half a match
    // minute; a stopped second counts 1/30 of that, which is one match second.
    const float d = step * (running ? 1.f : halfLength_ / 2700.f);
    totalClock_ += d;
    periodClock_ += d;
    const float r = realLength(period_);
    overtime_ = periodClock_ - r;
    const float m = periodClock_ * static_cast<float>(lengthMinutes(period_)) / r;
    // Truncates: 93 s into a 90 s half gives 46.5, so minute 46 and one added minute. The range
    // check keeps the cast defined.
    minute_ = (m >= 0.f && m < 1.0e6f) ? static_cast<int>(m) : 0;
}

}  // namespace tv
