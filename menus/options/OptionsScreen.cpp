#include "menus/options/OptionsScreen.h"

#include "core/match/GameCore.h"
#include "data/settings/GameSettings.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/ControllerSetupScreen.h"
#include "menus/options/GraphicsOptionsScreen.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/MatchSettingsScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/SoundOptionsScreen.h"
#include "menus/screens/ConfirmScreen.h"

namespace tv {

OptionsScreen::OptionsScreen(MenuManager& manager) : MenuScreen(manager), items_(manager.getResources().skin()) {
    // The program runs on the desktop only, so the controller set-up is always offered.
    const char* texts[] = {"MATCH\nSETTINGS", "GAMEPLAY", "GRAPHICS", "SOUND", "CONTROLLER\nSETUP"};
    for (int i = 0; i < 5; ++i) items_.add(texts[i], [this, i] { open(i); });
}

void OptionsScreen::show(MenuStage& stage, const std::any&) {
    setTitle("OPTIONS");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    if (!usesOnlyVirtualPad()) {
        stage.setPadAction(PadButton::A, &selectAction());
        stage.setPadAction(PadButton::B, &backAction());
    } else {
        stage.setPadAction(PadButton::A, &backAction());
    }
    stage.setPadAction(PadButton::X, &reset_);
    stage.setFocusables(&items_.items());
}

void OptionsScreen::open(int item) {
    OptionScreens& options = manager().screens().options();
    MenuScreen* screens[] = {&options.matchSettings(), &options.gameplay(), &options.graphics(), &options.sound(),
                             &options.controllerSetup()};
    if (item >= 0 && item < 5) manager().show(screens[item]);
}

void OptionsScreen::reset() {
    MenuManager& menus = manager();
    ConfirmScreen& confirm = menus.screens().confirm().prepare(
        kResetQuestion,
        [this, &menus] {
            MenuApp& app = menus.app();
            app.settings().resetToDefaults();
            app.settings().applyVolumes(app.core().audio().getVolumes());
            // The menus show the overscan the settings now hold, as the graphics screen will.
            menus.getStage().setOverscan(value(app.settings().overscanCompensation));
            menus.show(this);
        },
        [this, &menus] { menus.show(this); });
    menus.show(&confirm);
}

}  // namespace tv
