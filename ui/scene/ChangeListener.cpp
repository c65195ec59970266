/*
 * Narrows the events an actor receives to ChangeEvents that have a target, and passes those to the
 * stored function, if there is one.
 */
#include "ui/scene/ChangeListener.h"

#include "ui/scene/Event.h"

namespace tv::ui {

bool ChangeListener::handle(Event& event) {
    auto* change = dynamic_cast<ChangeEvent*>(&event);
    if (!change || !event.getTarget()) return false;
    changed(*change, *event.getTarget());
    return false;
}

void ChangeListener::changed(ChangeEvent& event, Actor& actor) {
    if (onChange_) onChange_(event, actor);
}

}  // namespace tv::ui
