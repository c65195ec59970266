/*
 * Turns footer buttons into calls on the menu manager: OK and CANCEL first ask the screen, whose
 * false keeps the flow where it is, while the two BACK actions leave without asking it.
 */
#include "menus/framework/FooterAction.h"

#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreen.h"
#include "menus/framework/MenuStage.h"
#include "ui/scene/ClickListener.h"

namespace tv {

void FooterOkAction::perform() {
    if (screen_.onConfirm()) screen_.manager().confirm();
}

void FooterCancelAction::perform() {
    if (screen_.onCancel()) screen_.manager().cancel();
}

void FooterSelectAction::perform() {
    if (ui::Actor* focus = screen_.manager().getStage().getKeyboardFocus()) ui::clickActor(*focus);
}

void FooterPreviousAction::perform() { screen_.manager().back(); }

void FooterBackAction::perform() { screen_.manager().showMainMenu(); }

}  // namespace tv
