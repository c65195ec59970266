#include "menus/screens/GameTypeScreen.h"

#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"

namespace tv {

GameTypeScreen::GameTypeScreen(MenuManager& manager) : MenuScreen(manager), items_(manager.getResources().skin()) {
    items_.add("FRIENDLY", [&manager] { manager.screens().showNotThereYet("Friendly matches"); });
    items_.add("LEAGUE", [&manager] { manager.screens().showNotThereYet("Leagues"); });
}

void GameTypeScreen::show(MenuStage& stage, const std::any&) {
    setTitle("SELECT GAME TYPE");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::B, &previousAction());
    stage.setFocusables(&items_.items());
}

}  // namespace tv
