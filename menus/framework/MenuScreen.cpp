/*
 * Builds the parts every menu screen shares and passes its questions on to the manager and stage.
 */
#include "menus/framework/MenuScreen.h"

#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuStage.h"

namespace tv {

// The footer actions receive this screen before its derived class is built, so their constructors
// cannot rely on its overridden methods.
MenuScreen::MenuScreen(MenuManager& manager)
    : manager_(manager),
      okAction_(std::make_unique<FooterOkAction>(*this)),
      cancelAction_(std::make_unique<FooterCancelAction>(*this)),
      selectAction_(std::make_unique<FooterSelectAction>(*this)),
      previousAction_(std::make_unique<FooterPreviousAction>(*this)),
      backAction_(std::make_unique<FooterBackAction>(*this)) {}

MenuScreen::~MenuScreen() = default;

void MenuScreen::focus(MenuStage* stage, ui::Actor* actor) {
    if (stage && actor) stage->setKeyboardFocus(actor);
}

bool MenuScreen::usesOnlyVirtualPad() const { return manager_.usesOnlyVirtualPad(); }

}  // namespace tv
