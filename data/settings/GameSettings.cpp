/*
 * Translates the chosen constants into the numbers that audio, match configuration and match
 * engine work with. Values for GameConfig are written in place, while those for the engine are
 * returned, so the caller has to pass them on for camera and time scale to change.
 */
#include "data/settings/GameSettings.h"

namespace tv {

GameSettings& GameSettings::defaults() {
    // Built on the first call, so it is ready whenever it is first asked for.
    static GameSettings instance;
    return instance;
}

void GameSettings::applyVolumes(VolumeSettings& volumes) const {
    volumes.set(value(sound), value(effectsVolume), value(musicVolume));
}

MatchEngineSettings GameSettings::applyToConfig(GameConfig& config) const {
    config.autoReplay = autoReplay == AutoReplay::ON;
    config.cpuStrength = value(cpuLevel);
    config.humanSkillLevel = skills(humanVsHumanLevel);
    config.halfLengthSeconds = seconds(duration);
    config.overscan = value(overscanCompensation);
    config.radarSize = value(radarSize);
    config.pitchSurface = surface(pitchProfile);
    const LevelParams goalie = value(goalieLevel);
    config.goalieReaction = goalie.first;
    config.goalieDiveFactor = goalie.second;

    MatchEngineSettings engine;
    engine.cameraHeight = value(cameraHeight);
    engine.cameraTilt = value(cameraTilt);
    engine.viewAngle = angle(pitchView);
    engine.timeScale = value(gameSpeed);
    return engine;
}

}  // namespace tv
