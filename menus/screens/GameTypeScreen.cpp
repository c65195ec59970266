/*
 * Offers the friendly and league choices as a list of items and hooks that list up to the stage.
 * Each item finds its target through the manager when clicked, not when the list is built.
 */
#include "menus/screens/GameTypeScreen.h"

#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/SaveSlotScreen.h"

namespace tv {

GameTypeScreen::GameTypeScreen(MenuManager& manager) : MenuScreen(manager), items_(manager.getResources().skin()) {
    items_.add("FRIENDLY", [&manager] { manager.friendlyLauncher().launch(); });
    items_.add("LEAGUE", [&manager] { manager.show(&manager.screens().league().saveSlots()); });
}

void GameTypeScreen::show(MenuStage& stage, const std::any&) {
    setTitle("SELECT GAME TYPE");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    // With only the virtual pad there is no select action on A; the items still run through their
    // own click handlers.
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::B, &previousAction());
    stage.setFocusables(&items_.items());
}

}  // namespace tv
