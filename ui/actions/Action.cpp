/*
 * Advances actions frame by frame and applies their effect to an actor. Timed actions share one
 * act(), which turns elapsed time into eased progress and hands it to the subclass's update();
 * begin() first captures the actor's current values where a start is needed. Wrapping actions
 * forward act(), restart() and setActor() to the parts they own. A callback may detach the actor
 * in mid-step, so sequences, parallels and loops look at actor_ again after a part has run.
 */
#include "ui/actions/Action.h"

#include <algorithm>

#include "ui/scene/Actor.h"

namespace tv::ui {

bool TemporalAction::act(float delta) {
    if (complete_) return true;
    if (!began_) {
        // Runs at the first step rather than at construction, so a later part of a sequence starts
        // from the values the earlier parts left behind.
        begin();
        began_ = true;
    }
    time_ += delta;
    complete_ = time_ >= duration_;
    // A late step is cut to exactly 1: with duration 0.5 and steps of 0.2 the progress is 0.4,
    // 0.8, then 1. A zero duration completes on its first step without dividing.
    float percent = complete_ || duration_ <= 0.f ? 1.f : time_ / duration_;
    if (interpolation_) percent = interpolation_(percent);
    update(percent);
    if (complete_) end();
    return complete_;
}

// Clearing began_ makes begin() run again, so a repeated fade starts from the actor's value at
// that time, not from the first run's start.
void TemporalAction::restart() {
    time_ = 0.f;
    began_ = false;
    complete_ = false;
}

AlphaAction::AlphaAction(float alpha, float duration, Interpolation interpolation)
    : TemporalAction(duration, interpolation), end_(alpha) {}

void AlphaAction::begin() {
    if (actor_) start_ = actor_->baseColor().a;
}

void AlphaAction::update(float percent) {
    if (actor_) actor_->setAlpha(start_ + (end_ - start_) * percent);
}

ColorAction::ColorAction(const Color& colour, float duration, Interpolation interpolation)
    : TemporalAction(duration, interpolation), end_(colour) {}

void ColorAction::begin() {
    if (actor_) start_ = actor_->baseColor();
}

void ColorAction::update(float p) {
    if (!actor_) return;
    actor_->setColor(start_.r + (end_.r - start_.r) * p, start_.g + (end_.g - start_.g) * p,
                     start_.b + (end_.b - start_.b) * p, start_.a + (end_.a - start_.a) * p);
}

RotateByAction::RotateByAction(float degrees, float duration, Interpolation interpolation)
    : TemporalAction(duration, interpolation), amount_(degrees) {}

void RotateByAction::restart() {
    TemporalAction::restart();
    // Without this the first update of the next run would turn the actor back by the amount
    // already applied.
    done_ = 0.f;
}

void RotateByAction::update(float percent) {
    // Relative: other rotations meanwhile add up with this one.
    const float target = amount_ * percent;
    // For 90 degrees at progress 0.4 and then 1, this turns by 36 and then 54.
    if (actor_) actor_->rotateBy(target - done_);
    done_ = target;
}

ScaleToAction::ScaleToAction(float x, float y, float duration, Interpolation interpolation)
    : TemporalAction(duration, interpolation), endX_(x), endY_(y) {}

void ScaleToAction::begin() {
    if (!actor_) return;
    startX_ = actor_->getScaleX();
    startY_ = actor_->getScaleY();
}

void ScaleToAction::update(float p) {
    if (actor_) actor_->setScale(startX_ + (endX_ - startX_) * p, startY_ + (endY_ - startY_) * p);
}

bool RunnableAction::act(float) {
    if (!ran_) {
        // Set before the call, so a callback that leads back into act() doesn't run itself again.
        ran_ = true;
        if (run_) run_();
    }
    return true;
}

DelayAction::DelayAction(float duration, std::unique_ptr<Action> action)
    : duration_(duration), action_(std::move(action)) {}

bool DelayAction::act(float delta) {
    if (time_ < duration_) {
        time_ += delta;
        if (time_ < duration_) return false;
        // With duration 1, time 0.9 and a step of 0.3, the action gets 0.2. Later calls skip this
        // block and pass their full step on.
        delta = time_ - duration_;  // what is left of this step goes to the action
    }
    return action_ ? action_->act(delta) : true;
}

void DelayAction::restart() {
    time_ = 0.f;
    if (action_) action_->restart();
}

void DelayAction::setActor(Actor* actor) {
    Action::setActor(actor);
    if (action_) action_->setActor(actor);
}

bool SequenceAction::act(float delta) {
    while (index_ < actions_.size()) {
        if (!actions_[index_]->act(delta)) return false;
        // A part that ended the actor's actions (clearActions) ends the sequence too.
        if (!actor_) return true;
        ++index_;
        delta = 0.f;  // the next part starts in the same frame without time of its own
    }
    return true;
}

void SequenceAction::restart() {
    index_ = 0;
    for (auto& a : actions_) a->restart();
}

void SequenceAction::setActor(Actor* actor) {
    Action::setActor(actor);
    for (auto& a : actions_) a->setActor(actor);
}

ParallelAction::ParallelAction(std::vector<std::unique_ptr<Action>> actions)
    : actions_(std::move(actions)), done_(actions_.size(), false) {}

bool ParallelAction::act(float delta) {
    bool all = true;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // A finished part must not act again while longer ones still run.
        if (done_[i]) continue;
        done_[i] = actions_[i]->act(delta);
        if (!actor_) return true;
        all = all && done_[i];
    }
    return all;
}

void ParallelAction::restart() {
    std::fill(done_.begin(), done_.end(), false);
    for (auto& a : actions_) a->restart();
}

void ParallelAction::setActor(Actor* actor) {
    Action::setActor(actor);
    for (auto& a : actions_) a->setActor(actor);
}

// Restarts at most once per call, so an action that finishes instantly runs once a frame instead
// of looping here without end.
bool ForeverAction::act(float delta) {
    if (!action_) return true;
    if (action_->act(delta)) {
        if (!actor_) return true;
        action_->restart();
    }
    return false;
}

void ForeverAction::restart() {
    if (action_) action_->restart();
}

void ForeverAction::setActor(Actor* actor) {
    Action::setActor(actor);
    if (action_) action_->setActor(actor);
}

}  // namespace tv::ui
