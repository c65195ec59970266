/*
 * Declares the screen that owns the list of game types and hands it to the stage when shown.
 */
#pragma once
// Friendly or league.

#include "menus/framework/MenuScreen.h"
#include "menus/screens/MenuItemList.h"

namespace tv {

class GameTypeScreen : public MenuScreen {
public:
    explicit GameTypeScreen(MenuManager& manager);
    void show(MenuStage& stage, const std::any& argument) override;
    MenuItemList& items() { return items_; }

private:
    MenuItemList items_;
};

}  // namespace tv
