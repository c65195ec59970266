/*
 * Builds all the menu screens in one go and hands each the same manager; the full screen types are
 * needed here alone.
 */
#include "menus/framework/MenuScreens.h"

#include "menus/league/LeagueScreens.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/ControllerAssignmentScreen.h"
#include "menus/screens/GameTypeScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/MessageScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/screens/TeamSelectScreen.h"

namespace tv {

// Members are built in the order the header declares them, main menu first and option screens
// last, so no constructor may count on a later screen.
MenuScreens::MenuScreens(MenuManager& manager)
    : mainMenu_(std::make_unique<MainMenuScreen>(manager)),
      confirm_(std::make_unique<ConfirmScreen>(manager)),
      message_(std::make_unique<MessageScreen>(manager)),
      howToPlay_(std::make_unique<HowToPlayScreen>(manager)),
      gameType_(std::make_unique<GameTypeScreen>(manager)),
      teamSelect_(std::make_unique<TeamSelectScreen>(manager)),
      controllerAssignment_(std::make_unique<ControllerAssignmentScreen>(manager)),
      matchMenus_(std::make_unique<MatchMenuScreens>(manager)),
      league_(std::make_unique<LeagueScreens>(manager)),
      options_(std::make_unique<OptionScreens>(manager)) {}

// Defined here because unique_ptr needs the complete screen types to delete them.
MenuScreens::~MenuScreens() = default;

}  // namespace tv
