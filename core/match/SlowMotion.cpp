/*
 * Holds the time scale at kScale until the requested time has run out, then hands back the saved
 * one.
 */
#include "core/match/SlowMotion.h"

namespace tv {

void SlowMotion::start(float duration, float& timeScale) {
    if (!active_) savedScale_ = timeScale;
    active_ = true;
    remaining_ = duration;
}

void SlowMotion::update(float scaledStep, float& timeScale) {
    if (!active_) return;
    if (remaining_ > 0.f) {
        timeScale = kScale;
        // Dividing by kScale turns the slowed step back into real seconds: 0.002 counts as 0.02.
        remaining_ -= scaledStep / kScale;
    } else {
        timeScale = savedScale_;
        active_ = false;
    }
}

void SlowMotion::stop(float& timeScale) {
    if (!active_) return;
    timeScale = savedScale_;
    active_ = false;
    remaining_ = 0.f;
}

}  // namespace tv
