#include "menus/framework/MenuScreens.h"

#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"

namespace tv {

MenuScreens::MenuScreens(MenuManager& manager)
    : mainMenu_(std::make_unique<MainMenuScreen>(manager)), message_(std::make_unique<MessageScreen>(manager)) {}

MenuScreens::~MenuScreens() = default;

}  // namespace tv
