// Kept apart from GameSettings.cpp so that only code that applies settings to a running
// engine links the whole match engine.
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "data/settings/GameSettings.h"

namespace tv {

void GameSettings::applyToConfig(GameCore& core, GameConfig& config) const {
    const MatchEngineSettings engine = applyToConfig(config);
    core.camera().configure(engine.cameraHeight, engine.cameraTilt, engine.viewAngle);
    core.setTimeScale(engine.timeScale);
}

}  // namespace tv
