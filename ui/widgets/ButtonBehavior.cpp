#include "ui/widgets/ButtonBehavior.h"

#include "ui/scene/Actor.h"
#include "ui/scene/Event.h"

namespace tv::ui {

void ButtonBehavior::clicked(InputEvent&, float, float) {
    if (disabled_) return;
    ChangeEvent change;
    owner_.fire(change);
}

bool ButtonBehavior::touchDown(InputEvent& event, float x, float y, int pointer, int button) {
    // A disabled button still takes the press, so nothing under it reacts to it.
    return ClickListener::touchDown(event, x, y, pointer, button);
}

void ButtonBehavior::setDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) cancel();
}

ButtonState ButtonBehavior::state() const {
    if (disabled_) return ButtonState::disabled;
    if (isVisuallyPressed()) return ButtonState::down;
    if (isOver()) return ButtonState::over;
    return ButtonState::up;
}

}  // namespace tv::ui
