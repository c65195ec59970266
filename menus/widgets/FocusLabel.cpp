/*
 * Compares the label and its ancestors with the stage's keyboard focus; off a stage or without a
 * focus the answer is false.
 */
#include "menus/widgets/FocusLabel.h"

#include "ui/scene/Stage.h"

namespace tv {

bool FocusLabel::isFocused() const {
    ui::Stage* stage = getStage();
    ui::Actor* focus = stage ? stage->getKeyboardFocus() : nullptr;
    return focus && isDescendantOf(*focus);
}

}  // namespace tv
