/*
 * Declares the makers with their defaults and builds the two composites out of a variable number
 * of parts. A curve left out is linear and a duration left out is 0, except for the fades and the
 * delay, which must be given one.
 */
#pragma once
// Makers of the stock actions: actor.addAction(actions::sequence(actions::fadeIn(0.5f),
// actions::run([&] { ... }))).

#include "ui/actions/Action.h"

namespace tv::ui::actions {

std::unique_ptr<Action> alpha(float a, float duration = 0.f, Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> fadeIn(float duration, Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> fadeOut(float duration, Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> color(const Color& colour, float duration = 0.f,
                              Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> rotateBy(float degrees, float duration = 0.f,
                                 Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> scaleTo(float x, float y, float duration = 0.f,
                                Interpolation interpolation = interpolation::linear);
std::unique_ptr<Action> run(std::function<void()> function);
std::unique_ptr<Action> delay(float duration, std::unique_ptr<Action> action = nullptr);
std::unique_ptr<Action> forever(std::unique_ptr<Action> action);

template <typename... A>
std::unique_ptr<Action> sequence(A... parts) {
    // The parts are move-only and could not be copied out of an initializer list, so a comma fold
    // pushes them one by one. It runs left to right: sequence(a, b, c) stores a, b, c, and no
    // parts give an empty list.
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(parts)), ...);
    return std::make_unique<SequenceAction>(std::move(list));
}
template <typename... A>
std::unique_ptr<Action> parallel(A... parts) {
    std::vector<std::unique_ptr<Action>> list;
    (list.push_back(std::move(parts)), ...);
    return std::make_unique<ParallelAction>(std::move(list));
}

}  // namespace tv::ui::actions
