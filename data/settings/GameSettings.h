#pragma once
// Every user setting of the game, one constant of a settings enumeration per field. One
// object lives in the application for the whole run; the settings store loads and saves it,
// the option screens edit it, and every match start copies it into GameConfig and the match
// engine (applyToConfig).
//
// The defaults object is process-wide: the program entry adjusts it before anything is
// loaded (CPU level NORMAL, radar _20) and the store may adjust it at a first start; its
// values are then the defaults of every missing field and of a reset. Render thread only.

#include <string_view>

#include "core/support/AudioSink.h"
#include "core/support/GameConfig.h"
#include "data/settings/SettingsEnums.h"

namespace tv {

class GameCore;

// What applyToConfig hands to the match engine beside GameConfig: the time scale and the
// match camera's configuration (height in metres, tilt and view angle in degrees).
struct MatchEngineSettings {
    float timeScale = 1.f;
    float cameraHeight = 60.f;
    float cameraTilt = 0.f;
    float viewAngle = 0.f;
};

struct GameSettings {
    AutoReplay autoReplay = AutoReplay::ON;
    GameSpeed gameSpeed = GameSpeed::_100;
    OnScreenControlsSize onScreenControlsSize = OnScreenControlsSize::NORMAL;
    VirtualJoystickMode virtualJoystickMode = VirtualJoystickMode::FIXED;
    OverscanCompensation overscanCompensation = OverscanCompensation::OFF;
    PitchView pitchView = PitchView::VERTICAL;
    CameraHeight cameraHeight = CameraHeight::_60;
    CameraTilt cameraTilt = CameraTilt::OFF;
    RadarSize radarSize = RadarSize::OFF;
    MatchDuration duration = MatchDuration::_2X5;
    CpuLevel cpuLevel = CpuLevel::EASY;
    GoalieLevel goalieLevel = GoalieLevel::NORMAL;
    PitchProfile pitchProfile = PitchProfile::NORMAL;
    HumanVsHumanLevel humanVsHumanLevel = HumanVsHumanLevel::INDIVIDUAL;
    SoundSwitch sound = SoundSwitch::ON;
    EffectsVolume effectsVolume = EffectsVolume::_100;
    MusicVolume musicVolume = MusicVolume::_30;

    // The process-wide defaults object (built-in defaults until someone adjusts it).
    static GameSettings& defaults();
    static GameSettings copyOfDefaults() { return defaults(); }

    // volumes.set(master = sound, effects = effectsVolume, music = musicVolume).
    void applyVolumes(VolumeSettings& volumes) const;
    // Writes the match-relevant values into config (a fresh surface for a RANDOM pitch,
    // drawn from GameMath's shared generator) and returns what the caller hands to
    // GameCore: the time scale and the match camera's configuration.
    MatchEngineSettings applyToConfig(GameConfig& config) const;
    // The same, then the time scale and the match camera of core: what a match start does.
    void applyToConfig(GameCore& core, GameConfig& config = GameConfig::get()) const;
    void resetToDefaults() { *this = defaults(); }

    bool operator==(const GameSettings&) const = default;

    // Calls visit(key, field) for every field in file order; the key is the field's name
    // in "generalSettings" and in the old key-value store.
    template <class Self, class Visit>
    static void forEachField(Self& s, Visit&& visit) {
        visit(std::string_view("autoReplay"), s.autoReplay);
        visit(std::string_view("gameSpeed"), s.gameSpeed);
        visit(std::string_view("onScreenControlsSize"), s.onScreenControlsSize);
        visit(std::string_view("virtualJoystickMode"), s.virtualJoystickMode);
        visit(std::string_view("overscanCompensation"), s.overscanCompensation);
        visit(std::string_view("pitchView"), s.pitchView);
        visit(std::string_view("cameraHeight"), s.cameraHeight);
        visit(std::string_view("cameraTilt"), s.cameraTilt);
        visit(std::string_view("radarSize"), s.radarSize);
        visit(std::string_view("duration"), s.duration);
        visit(std::string_view("cpuLevel"), s.cpuLevel);
        visit(std::string_view("goalieLevel"), s.goalieLevel);
        visit(std::string_view("pitchProfile"), s.pitchProfile);
        visit(std::string_view("humanVsHumanLevel"), s.humanVsHumanLevel);
        visit(std::string_view("sound"), s.sound);
        visit(std::string_view("effectsVolume"), s.effectsVolume);
        visit(std::string_view("musicVolume"), s.musicVolume);
    }
};

}  // namespace tv
