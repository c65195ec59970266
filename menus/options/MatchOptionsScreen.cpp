#include "menus/options/MatchOptionsScreen.h"

#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"

namespace tv {

// The hub's item says GAMEPLAY; the title is the one this screen has always had.
MatchOptionsScreen::MatchOptionsScreen(MenuManager& manager) : OptionScreen(manager, "OPTIONS \u00bb MATCH SETTINGS") {
    addRow(entries().cpuLevel);
    addRow(entries().goalieLevel);
    addRow(entries().gameSpeed);
    if (!manager.app().controllers().hasOnlyVirtualDevice()) humanVsHuman_ = &addRow(entries().humanVsHumanLevel);
    if (GameConfig::get().virtualPad) {
        controlsSize_ = &addRow(entries().onScreenControlsSize);
        joystickMode_ = &addRow(entries().virtualJoystick);
    }
}

void MatchOptionsScreen::fill(GameSettings& s) {
    selectValue(rowOf(entries().cpuLevel), s.cpuLevel);
    selectValue(rowOf(entries().goalieLevel), s.goalieLevel);
    selectValue(rowOf(entries().gameSpeed), s.gameSpeed);
    selectValue(humanVsHuman_, s.humanVsHumanLevel);
    selectValue(controlsSize_, s.onScreenControlsSize);
    selectValue(joystickMode_, s.virtualJoystickMode);
}

void MatchOptionsScreen::confirmOptions() {
    GameSettings& s = settings();
    s.cpuLevel = selected<CpuLevel>(*rowOf(entries().cpuLevel));
    s.goalieLevel = selected<GoalieLevel>(*rowOf(entries().goalieLevel));
    s.gameSpeed = selected<GameSpeed>(*rowOf(entries().gameSpeed));
    if (humanVsHuman_) s.humanVsHumanLevel = selected<HumanVsHumanLevel>(*humanVsHuman_);
    if (controlsSize_) s.onScreenControlsSize = selected<OnScreenControlsSize>(*controlsSize_);
    if (joystickMode_) s.virtualJoystickMode = selected<VirtualJoystickMode>(*joystickMode_);
    saveAndShowHub();
}

}  // namespace tv
