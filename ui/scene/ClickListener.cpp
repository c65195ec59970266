/*
 * Tracks one press at a time and turns it into at most one click. touchDown() records the pointer,
 * button and press point, touchDragged() keeps the over state current, and touchUp() or cancel()
 * ends the press. Positions are compared in the listener actor's coordinates, as the press point
 * is stored in them. clickActor() bypasses all this and calls clicked() directly.
 */
#include "ui/scene/ClickListener.h"

#include <cmath>

#include "ui/scene/Actor.h"
#include "ui/scene/Event.h"
#include "ui/scene/Stage.h"

namespace tv::ui {

void ClickListener::clicked(InputEvent&, float, float) {}

bool ClickListener::isOver(Actor& actor, float x, float y) const {
    Actor* hitActor = actor.hit(x, y, true);
    if (hitActor && hitActor->isDescendantOf(actor)) return true;
    return inTapSquare(x, y);
}

bool ClickListener::inTapSquare(float x, float y) const {
    // Needs a press in progress. The bounds are strict: with a size of 14 and a press at x = 50,
    // 63 is inside and 64 is not.
    if (!pressed_) return false;
    return std::abs(x - touchDownX_) < tapSquareSize_ && std::abs(y - touchDownY_) < tapSquareSize_;
}

bool ClickListener::touchDown(InputEvent& event, float x, float y, int pointer, int button) {
    if (pressed_) return false;
    // The button filter applies to the mouse only; other pointers press with any button.
    if (pointer == 0 && button_ != -1 && button != button_) return false;
    pressed_ = true;
    pressedPointer_ = pointer;
    pressedButton_ = button;
    touchDownX_ = x;
    touchDownY_ = y;
    over_ = true;
    (void)event;
    return true;
}

void ClickListener::touchDragged(InputEvent& event, float x, float y, int pointer) {
    if (pointer != pressedPointer_) return;
    if (Actor* actor = event.getListenerActor()) {
        over_ = isOver(*actor, x, y);
        if (!over_) touchDownX_ = touchDownY_ = -1e30f;  // once off, the tap square no longer helps
    }
}

void ClickListener::touchUp(InputEvent& event, float x, float y, int pointer, int button) {
    if (pointer != pressedPointer_) return;
    if (event.isTouchFocusCancel()) {
        cancel();
        return;
    }
    bool clickIt = false;
    bool onActor = false;
    if (Actor* actor = event.getListenerActor()) {
        // Must run before pressed_ is cleared, or the tap square would no longer count. A mouse
        // release must also match the button that was pressed.
        clickIt = isOver(*actor, x, y) && (pointer != 0 || button == pressedButton_);
        Actor* hitActor = actor->hit(x, y, true);
        onActor = hitActor && hitActor->isDescendantOf(*actor);
    }
    pressed_ = false;
    pressedPointer_ = -1;
    pressedButton_ = -1;
    // The tap square no longer holds: the mouse is over the actor only if it really is; a
    // finger that lifts is over nothing.
    over_ = pointer == 0 && onActor;
    // Called last, so the handler already sees the press as ended.
    if (clickIt) clicked(event, x, y);
}

void ClickListener::enter(InputEvent&, float, float, int pointer, Actor*) {
    // During a press, other pointers do not change the over state.
    if (pressedPointer_ == -1 || pointer == pressedPointer_) over_ = true;
}

void ClickListener::exit(InputEvent& event, float, float, int pointer, Actor* toActor) {
    Actor* actor = event.getListenerActor();
    // Moving onto a child of the actor is still over it.
    if (toActor && actor && toActor->isDescendantOf(*actor)) return;
    if (pressedPointer_ == -1 || pointer == pressedPointer_) over_ = false;
}

void ClickListener::cancel() {
    pressed_ = false;
    pressedPointer_ = -1;
    pressedButton_ = -1;
}

void ClickHandler::clicked(InputEvent&, float, float) {
    if (onClick_) onClick_();
}

bool clickActor(Actor& actor) {
    bool any = false;
    InputEvent event;
    event.type = InputEventType::touchUp;
    event.setStage(actor.getStage());
    event.setTarget(&actor);
    event.setListenerActor(&actor);
    // No real pointer. Press state and button filters are left alone.
    event.pointer = -1;
    const auto& listeners = actor.getListeners();
    // The size is read again each round, so listeners appended by clicked() are called too.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (auto* click = dynamic_cast<ClickListener*>(listeners[i].get())) {
            any = true;
            click->clicked(event, actor.getWidth() / 2.f, actor.getHeight() / 2.f);
        }
    }
    return any;
}

}  // namespace tv::ui
