/*
 * Turns elapsed time into a fade level and passes its square to the display, going idle once the
 * ramp is complete.
 */
#include "core/match/Fader.h"

#include "core/support/MatchDisplay.h"

namespace tv {

void Fader::fadeOut() {
    direction_ = Direction::TO_BLACK;
    // Each fade starts its ramp afresh, whatever the last level was. After 0.25 s the level is 0.5
    // and the display gets 0.25.
    t_ = 0.f;
}

void Fader::fadeIn() {
    direction_ = Direction::FROM_BLACK;
    t_ = 0.f;
}

void Fader::stop() { direction_ = Direction::IDLE; }

void Fader::step(float dt, MatchDisplay& display) {
    if (direction_ == Direction::IDLE) return;
    t_ = t_ + dt;
    float level;
    if (direction_ == Direction::TO_BLACK) {
        level = t_ / kDuration;
        if (level > 1.f) {
            level = 1.f;
            direction_ = Direction::IDLE;
        }
    } else {
        level = 1.f - t_ / kDuration;
        if (level < 0.f) {
            level = 0.f;
            direction_ = Direction::IDLE;
        }
    }
    level_ = level;
    display.setFade(level * level);
}

}  // namespace tv
