#include "menus/framework/MenuScreen.h"

#include "menus/framework/MenuManager.h"

namespace tv {

bool MenuScreen::usesOnlyVirtualPad() const { return manager_.usesOnlyVirtualPad(); }

}  // namespace tv
