#include "menus/options/GraphicsOptionsScreen.h"

#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuStage.h"

namespace tv {

GraphicsOptionsScreen::GraphicsOptionsScreen(MenuManager& manager) : OptionScreen(manager, "OPTIONS \u00bb GRAPHICS") {
    addRow(entries().pitchView);
    addRow(entries().cameraHeight);
    addRow(entries().cameraTilt);
    if (!manager.app().controllers().hasOnlyVirtualDevice()) radar_ = &addRow(entries().radarSize);
    // The program runs on the desktop, where a screen may overscan: the row is always there.
    addRow(entries().overscan);
}

void GraphicsOptionsScreen::fill(GameSettings& s) {
    selectValue(rowOf(entries().pitchView), s.pitchView);
    selectValue(rowOf(entries().cameraHeight), s.cameraHeight);
    selectValue(rowOf(entries().cameraTilt), s.cameraTilt);
    selectValue(radar_, s.radarSize);
    selectValue(rowOf(entries().overscan), s.overscanCompensation);
}

void GraphicsOptionsScreen::confirmOptions() {
    GameSettings& s = settings();
    s.pitchView = selected<PitchView>(*rowOf(entries().pitchView));
    s.cameraHeight = selected<CameraHeight>(*rowOf(entries().cameraHeight));
    s.cameraTilt = selected<CameraTilt>(*rowOf(entries().cameraTilt));
    s.overscanCompensation = selected<OverscanCompensation>(*rowOf(entries().overscan));
    manager().getStage().setOverscan(value(s.overscanCompensation));
    if (radar_) s.radarSize = selected<RadarSize>(*radar_);
    saveAndShowHub();
}

}  // namespace tv
