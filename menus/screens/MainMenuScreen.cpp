#include "menus/screens/MainMenuScreen.h"

#include "menus/framework/MenuStage.h"

namespace tv {

void MainMenuScreen::show(MenuStage& stage, const std::any&) {
    setTitle("MAIN MENU");
    stage.setTitle(title());
}

}  // namespace tv
