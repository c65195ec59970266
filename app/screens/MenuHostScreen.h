#pragma once
// Current outside matches: steps the controllers and the menus by the smoothed frame time
// (what is left below 1/120 s is carried into the next frame) and draws the menus. It owns
// the menu manager, and shows the first menu screen when it is made: the main menu, or the
// notice that no game controller is connected.

#include <memory>

#include "app/screens/FixedStepScreen.h"

namespace tv {

class GameApp;
class MenuManager;
class MenuResources;

class MenuHostScreen : public FixedStepScreen {
public:
    static constexpr const char* kNoControllerText =
        "NO GAME CONTROLLER DETECTED!\n\nPlease note that Torvanta requires a gamepad or joystick to play.\n\n"
        "Please connect at least one such device and restart the game.";

    MenuHostScreen(GameApp& app, std::unique_ptr<MenuResources> resources);
    ~MenuHostScreen() override;

    // Starts the menu music.
    void show() override;
    void dispose() override;

    MenuManager& menuManager() { return *menuManager_; }

protected:
    void step(float dt) override;
    void draw() override;

private:
    GameApp& app_;
    std::unique_ptr<MenuManager> menuManager_;
};

}  // namespace tv
