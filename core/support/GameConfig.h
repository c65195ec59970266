#pragma once
// The process-wide game values every subsystem reads: fixed constants of the game (static
// constexpr: nothing can change them) and the tunables that the settings or a league write
// before each match. One instance, GameConfig::get(); match thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ball/PitchSurface.h"
#include "core/records/PlayerSkills.h"
#include "core/maths/Vec3.h"

namespace tv {

struct GameConfig {
    // --- fixed ---------------------------------------------------------------------------
    static constexpr std::string_view productName = "Torvanta";  // names the data directory
    static constexpr std::string_view version = "1.0.0";
    // Marker colours by input device index (ARGB).
    static constexpr std::array<std::uint32_t, 5> deviceColors{0xaaffffffu, 0xaa00bbffu, 0xaaffbb00u,
                                                               0xaaff00ffu, 0xaa00ff00u};
    static constexpr Vec3 pitchCentre{34.f, 52.5f, 0.f};   // metres
    static constexpr Vec3 lightDirection{0.8f, 0.4f, 0.f};  // shadow direction
    static constexpr int maxDevices = 5;
    static constexpr float jumpTunableA = 3.8360133f;
    static constexpr float jumpTunableB = 0.7820618f;
    static constexpr float tackleTunable = 1.25f;
    static constexpr float collisionTunable = 15.0f;
    static constexpr float cpuTunable = 0.f;  // spread of computer passes

    // --- tunables (initial values; the settings and league settings write them) -----------
    PitchSurface pitchSurface = PitchSurface::NORMAL;
    std::optional<PlayerSkills> humanSkillLevel;  // replaces every player's own; none: each keeps his
    int halfLengthSeconds = 10;     // seconds of open play per half
    float goalieReaction = 0.1f;    // seconds
    float goalieDiveFactor = 1.5f;  // dive gravity factor
    float radarSize = 0.f;          // fraction of the screen; negative: no radar
    // Strength factor of computer-controlled teams. 1 (the NORMAL level) until the settings
    // are applied, so that a factor that is divided by is never 0.
    float cpuStrength = 1.f;
    float overscan = 0.f;  // 0..1
    bool autoReplay = false;
    bool virtualPad = false;
    bool firstStart = false;
    bool showHumanMarker = false;
    bool consoleSwitch1 = false;
    bool consoleSwitch2 = false;

    static GameConfig& get();
    // Restores every tunable to its initial value (tests, a fresh start).
    void reset() { *this = GameConfig{}; }
};

}  // namespace tv
