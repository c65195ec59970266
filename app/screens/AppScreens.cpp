/*
 * Builds both top screens, the menu one from resources the factory loads; the destructor is
 * defined here because unique_ptr needs the complete screen types.
 */
#include "app/screens/AppScreens.h"

#include "app/screens/MatchScreen.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameAppFactory.h"
#include "menus/framework/MenuResources.h"

namespace tv {

AppScreens::AppScreens(GameApp& app, GameAppFactory& factory)
    : matchScreen_(std::make_unique<MatchScreen>(app)),
      menuHostScreen_(std::make_unique<MenuHostScreen>(app, factory.createMenuResources())) {}

AppScreens::~AppScreens() = default;

}  // namespace tv
