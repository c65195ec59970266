/*
 * Turns an input event into one virtual call and returns whether it was handled. Key events are
 * dispatched first, without a position; pointer events then get their stage point converted to the
 * listener actor's coordinates. A handled touchDown also registers with the stage, whose later
 * drags and release re-enter through the same handle(). The default handlers do nothing, so a
 * subclass overrides just what it needs.
 */
#include "ui/scene/InputListener.h"

#include "ui/scene/Actor.h"
#include "ui/scene/Event.h"
#include "ui/scene/Stage.h"

namespace tv::ui {

bool InputListener::handle(Event& e) {
    auto* event = dynamic_cast<InputEvent*>(&e);
    if (!event) return false;
    switch (event->type) {
        case InputEventType::keyDown:
            return keyDown(*event, event->keyCode);
        case InputEventType::keyUp:
            return keyUp(*event, event->keyCode);
        default:
            break;
    }
    Actor* listenerActor = event->getListenerActor();
    // Without a listener actor the handlers get plain stage coordinates.
    Vec2f p = listenerActor ? event->toCoordinates(*listenerActor) : Vec2f{event->stageX, event->stageY};
    switch (event->type) {
        case InputEventType::touchDown: {
            const bool handled = touchDown(*event, p.x, p.y, event->pointer, event->button);
            // The pointer's drags and release now come to this listener wherever they are.
            if (handled && event->getStage() && listenerActor && event->getTarget()) {
                // The target is stored along with the listener, because drags and the release are
                // delivered directly and not by a new hit test.
                event->getStage()->addTouchFocus(*this, *listenerActor, *event->getTarget(), event->pointer,
                                                 event->button);
            }
            return handled;
        }
        case InputEventType::touchUp:
            // Also reached by a cancelled press, which the stage sends as a touchUp at a point far
            // off the actors.
            touchUp(*event, p.x, p.y, event->pointer, event->button);
            return true;
        case InputEventType::touchDragged:
            touchDragged(*event, p.x, p.y, event->pointer);
            return true;
        case InputEventType::mouseMoved:
            return mouseMoved(*event, p.x, p.y);
        case InputEventType::scrolled:
            return scrolled(*event, p.x, p.y, event->scrollAmountX, event->scrollAmountY);
        case InputEventType::enter:
            // Hover is only a notice: returning false leaves the event unmarked by this listener.
            enter(*event, p.x, p.y, event->pointer, event->relatedActor);
            return false;
        case InputEventType::exit:
            exit(*event, p.x, p.y, event->pointer, event->relatedActor);
            return false;
        default:
            return false;
    }
}

// Returning false by default means that a listener without its own touchDown takes no touch focus.
bool InputListener::touchDown(InputEvent&, float, float, int, int) { return false; }
void InputListener::touchUp(InputEvent&, float, float, int, int) {}
void InputListener::touchDragged(InputEvent&, float, float, int) {}
bool InputListener::mouseMoved(InputEvent&, float, float) { return false; }
void InputListener::enter(InputEvent&, float, float, int, Actor*) {}
void InputListener::exit(InputEvent&, float, float, int, Actor*) {}
bool InputListener::scrolled(InputEvent&, float, float, float, float) { return false; }
bool InputListener::keyDown(InputEvent&, int) { return false; }
bool InputListener::keyUp(InputEvent&, int) { return false; }

}  // namespace tv::ui
