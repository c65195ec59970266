/*
 * Wraps each stock action in an owning pointer to the base type, so the caller holds it until an
 * actor or another action takes it over. The fades are the alpha maker with a fixed target, and
 * the makers that wrap a function or an action move it into the new object.
 */
#include "ui/actions/Actions.h"

namespace tv::ui::actions {

std::unique_ptr<Action> alpha(float a, float duration, Interpolation interpolation) {
    return std::make_unique<AlphaAction>(a, duration, interpolation);
}

std::unique_ptr<Action> fadeIn(float duration, Interpolation interpolation) {
    return alpha(1.f, duration, interpolation);
}

std::unique_ptr<Action> fadeOut(float duration, Interpolation interpolation) {
    return alpha(0.f, duration, interpolation);
}

std::unique_ptr<Action> color(const Color& colour, float duration, Interpolation interpolation) {
    return std::make_unique<ColorAction>(colour, duration, interpolation);
}

std::unique_ptr<Action> rotateBy(float degrees, float duration, Interpolation interpolation) {
    return std::make_unique<RotateByAction>(degrees, duration, interpolation);
}

std::unique_ptr<Action> scaleTo(float x, float y, float duration, Interpolation interpolation) {
    return std::make_unique<ScaleToAction>(x, y, duration, interpolation);
}

std::unique_ptr<Action> run(std::function<void()> function) {
    return std::make_unique<RunnableAction>(std::move(function));
}

std::unique_ptr<Action> delay(float duration, std::unique_ptr<Action> action) {
    // A null action is passed on as it is; the header's default makes that the plain wait, usable
    // as a pause between the parts of a sequence.
    return std::make_unique<DelayAction>(duration, std::move(action));
}

std::unique_ptr<Action> forever(std::unique_ptr<Action> action) {
    return std::make_unique<ForeverAction>(std::move(action));
}

}  // namespace tv::ui::actions
