#pragma once
// How the match engine reaches the menus while a match is paused: the pause menu over the
// frozen match, stepped and drawn by the engine's pause mode.

#include "core/support/MenuListener.h"

namespace tv {

class GameApp;
class MenuManager;

class MenuBridge : public MenuListener {
public:
    MenuBridge(GameApp& app, MenuManager& menuManager) : app_(app), menuManager_(menuManager) {}

    void draw() override;
    void act(float dt) override;
    // The stage takes the input, the cursor is released, and the pause menu fades in over
    // the match with the in-match background.
    void openPauseMenu() override;

private:
    GameApp& app_;
    MenuManager& menuManager_;
};

}  // namespace tv
