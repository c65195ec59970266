#include "menus/options/InMatchOptionsScreen.h"

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/support/GameConfig.h"
#include "core/support/MatchDisplay.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/PauseScreen.h"

namespace tv {

InMatchOptionsScreen::InMatchOptionsScreen(MenuManager& manager) : OptionScreen(manager, "OPTIONS") {
    GameCore& core = manager.app().core();
    onRowChange<PitchView>(addRow(entries().pitchView), [&core](PitchView v) { core.camera().setViewAngle(angle(v)); });
    onRowChange<CameraHeight>(addRow(entries().cameraHeight),
                              [&core](CameraHeight h) { core.camera().setHeight(value(h)); });
    onRowChange<CameraTilt>(addRow(entries().cameraTilt), [&core](CameraTilt t) { core.camera().setTilt(value(t)); });
    if (!manager.app().controllers().hasOnlyVirtualDevice()) radar_ = &addRow(entries().radarSize);
    addRow(entries().autoReplay);
}

void InMatchOptionsScreen::fill(GameSettings& s) {
    selectValue(rowOf(entries().pitchView), s.pitchView);
    selectValue(rowOf(entries().cameraHeight), s.cameraHeight);
    selectValue(rowOf(entries().cameraTilt), s.cameraTilt);
    selectValue(radar_, s.radarSize);
    selectValue(rowOf(entries().autoReplay), s.autoReplay);
}

void InMatchOptionsScreen::confirmOptions() {
    GameConfig& config = GameConfig::get();
    const AutoReplay replay = selected<AutoReplay>(*rowOf(entries().autoReplay));
    config.autoReplay = replay == AutoReplay::ON;
    if (radar_) {
        config.radarSize = value(selected<RadarSize>(*radar_));
        manager().app().core().display().settingChanged(SettingKey::RADAR_SIZE);
    }
    GameSettings& s = settings();
    s.pitchView = selected<PitchView>(*rowOf(entries().pitchView));
    s.cameraHeight = selected<CameraHeight>(*rowOf(entries().cameraHeight));
    s.cameraTilt = selected<CameraTilt>(*rowOf(entries().cameraTilt));
    s.autoReplay = replay;
    if (radar_) s.radarSize = selected<RadarSize>(*radar_);
    if (saveOrReport(&manager().screens().matchMenus().pause())) manager().back();
}

}  // namespace tv
