#pragma once
// The screen the program returns to after every match and flow.

#include "menus/framework/MenuScreen.h"

namespace tv {

class MainMenuScreen : public MenuScreen {
public:
    explicit MainMenuScreen(MenuManager& manager) : MenuScreen(manager) {}
    void show(MenuStage& stage, const std::any& argument) override;
};

}  // namespace tv
