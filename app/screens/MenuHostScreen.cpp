#include "app/screens/MenuHostScreen.h"

#include "app/shell/GameApp.h"
#include "core/match/GameCore.h"
#include "core/support/AudioSink.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "platform/window/Application.h"

namespace tv {

MenuHostScreen::MenuHostScreen(GameApp& app, std::unique_ptr<MenuResources> resources)
    : FixedStepScreen(StepRemainder::CARRY, [&app] { return app.application().deltaTime(); }),
      app_(app),
      menuManager_(std::make_unique<MenuManager>(app, std::move(resources))) {
    // The match's flat program, compiled once for every shape the game draws.
    menuManager_->getStage().setShapeShader(app.flatShader());
    MenuScreens& screens = menuManager_->screens();
    MenuScreen* first = &screens.mainMenu();
    // Checked once: a controller plugged in later does not dismiss the notice, which asks
    // for a restart.
    if (app.controllers().getDevices().empty()) {
        first = &screens.message().prepare(kNoControllerText, &screens.mainMenu(), Color{1.f, 0.f, 0.f, 1.f});
    }
    menuManager_->show(first);
}

MenuHostScreen::~MenuHostScreen() = default;

void MenuHostScreen::show() { app_.core().audio().playMusic(MusicTrack::MENU); }

void MenuHostScreen::dispose() { menuManager_->dispose(); }

void MenuHostScreen::step(float dt) {
    app_.controllers().update(dt);
    menuManager_->act(dt);
}

void MenuHostScreen::draw() { menuManager_->draw(); }

}  // namespace tv
