/*
 * Returns events to their defaults for reuse and maps input positions to an actor.
 * InputEvent::reset() runs the base reset first, then its own fields; a field added to either
 * class needs its line here.
 */
#include "ui/scene/Event.h"

#include "ui/scene/Actor.h"

namespace tv::ui {

void Event::reset() {
    stage_ = nullptr;
    target_ = nullptr;
    listenerActor_ = nullptr;
    capture_ = false;
    bubbles_ = true;
    handled_ = false;
    stopped_ = false;
    cancelled_ = false;
}

Vec2f InputEvent::toCoordinates(const Actor& actor) const { return actor.stageToLocalCoordinates({stageX, stageY}); }

void InputEvent::reset() {
    Event::reset();
    type = InputEventType::touchDown;
    stageX = stageY = 0.f;
    pointer = 0;
    button = 0;
    keyCode = 0;
    scrollAmountX = scrollAmountY = 0.f;
    relatedActor = nullptr;
    touchFocus = false;
    time = 0.0;
    cancelledTouch_ = false;
}

}  // namespace tv::ui
