#pragma once
// The small enumerations that the user settings are made of. Every one has its constants'
// names, ordinals, the list of constants in ordinal order and a lookup by name (templates
// below, over SettingsEnumTraits), a display text for the option screens (displayText) and,
// where it has one, the number the match or the presentation uses (value and friends).
//
// Bar texts use two characters the menu fonts draw as square cells: "≤" a filled cell,
// "≥" an empty one.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/support/GameConfig.h"
#include "core/support/LevelParams.h"
#include "core/ball/PitchSurface.h"
#include "core/support/SettingKey.h"  // the settings whose change the match view reacts to at once

namespace tv {

enum class AutoReplay : int { ON, OFF };
enum class GameSpeed : int { _75, _90, _100 };
enum class OnScreenControlsSize : int { TINY, VERY_SMALL, SMALL, NORMAL, LARGE, VERY_LARGE };
enum class VirtualJoystickMode : int { FIXED, DYNAMIC };
enum class OverscanCompensation : int { OFF, _25, _50, _75, FULL };
enum class PitchView : int { VERTICAL, HORIZONTAL };
enum class CameraHeight : int { _50, _55, _60, _65, _70, _75, _80 };
enum class CameraTilt : int { OFF, _5, _10, _15 };
enum class RadarSize : int { OFF, _20, _40, _60, _80, _100 };
enum class MatchDuration : int { _2X3, _2X5, _2X10, _2X20, _2X45 };
enum class CpuLevel : int { VERY_EASY, EASY, NORMAL, HARD, VERY_HARD };
enum class GoalieLevel : int { VERY_EASY, EASY, NORMAL, HARD, VERY_HARD };
enum class PitchProfile : int { NORMAL, WET, MUDDY, PLASTIC, RANDOM };
enum class HumanVsHumanLevel : int { INDIVIDUAL, AMATEUR, PRO, WORLD_CLASS };
enum class SoundSwitch : int { OFF, ON };
enum class EffectsVolume : int { OFF, _10, _20, _30, _40, _50, _60, _70, _80, _90, _100 };
enum class MusicVolume : int { OFF, _10, _20, _30, _40, _50, _60, _70, _80, _90, _100 };

// Constant names in ordinal order, and the enumeration's own name for messages.
template <class E>
struct SettingsEnumTraits;

#define TV_SETTINGS_ENUM(Type, ...)                                                  \
    template <>                                                                      \
    struct SettingsEnumTraits<Type> {                                                \
        static constexpr std::string_view typeName = #Type;                          \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

TV_SETTINGS_ENUM(AutoReplay, "ON", "OFF");
TV_SETTINGS_ENUM(GameSpeed, "_75", "_90", "_100");
TV_SETTINGS_ENUM(OnScreenControlsSize, "TINY", "VERY_SMALL", "SMALL", "NORMAL", "LARGE", "VERY_LARGE");
TV_SETTINGS_ENUM(VirtualJoystickMode, "FIXED", "DYNAMIC");
TV_SETTINGS_ENUM(OverscanCompensation, "OFF", "_25", "_50", "_75", "FULL");
TV_SETTINGS_ENUM(PitchView, "VERTICAL", "HORIZONTAL");
TV_SETTINGS_ENUM(CameraHeight, "_50", "_55", "_60", "_65", "_70", "_75", "_80");
TV_SETTINGS_ENUM(CameraTilt, "OFF", "_5", "_10", "_15");
TV_SETTINGS_ENUM(RadarSize, "OFF", "_20", "_40", "_60", "_80", "_100");
TV_SETTINGS_ENUM(MatchDuration, "_2X3", "_2X5", "_2X10", "_2X20", "_2X45");
TV_SETTINGS_ENUM(CpuLevel, "VERY_EASY", "EASY", "NORMAL", "HARD", "VERY_HARD");
TV_SETTINGS_ENUM(GoalieLevel, "VERY_EASY", "EASY", "NORMAL", "HARD", "VERY_HARD");
TV_SETTINGS_ENUM(PitchProfile, "NORMAL", "WET", "MUDDY", "PLASTIC", "RANDOM");
TV_SETTINGS_ENUM(HumanVsHumanLevel, "INDIVIDUAL", "AMATEUR", "PRO", "WORLD_CLASS");
TV_SETTINGS_ENUM(SoundSwitch, "OFF", "ON");
TV_SETTINGS_ENUM(EffectsVolume, "OFF", "_10", "_20", "_30", "_40", "_50", "_60", "_70", "_80", "_90", "_100");
TV_SETTINGS_ENUM(MusicVolume, "OFF", "_10", "_20", "_30", "_40", "_50", "_60", "_70", "_80", "_90", "_100");

#undef TV_SETTINGS_ENUM

template <class E>
concept SettingsEnum = requires { SettingsEnumTraits<E>::names; };

template <SettingsEnum E>
constexpr std::size_t enumCount() {
    return SettingsEnumTraits<E>::names.size();
}

template <SettingsEnum E>
constexpr int ordinal(E e) {
    return static_cast<int>(e);
}

// Throws std::invalid_argument for a value outside the enumeration.
template <SettingsEnum E>
constexpr std::string_view name(E e) {
    const auto i = static_cast<std::size_t>(static_cast<int>(e));
    if (i >= enumCount<E>()) {
        throw std::invalid_argument(std::string("no such ") + std::string(SettingsEnumTraits<E>::typeName) +
                                    " constant: " + std::to_string(static_cast<int>(e)));
    }
    return SettingsEnumTraits<E>::names[i];
}

template <SettingsEnum E>
constexpr std::array<E, enumCount<E>()> enumValues() {
    std::array<E, enumCount<E>()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<E>(i);
    return out;
}

template <SettingsEnum E>
constexpr std::optional<E> enumByName(std::string_view text) {
    const auto& names = SettingsEnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The text the option screens show; built once per enumeration. Throws
// std::invalid_argument for a value outside the enumeration.
template <SettingsEnum E>
const std::string& displayText(E e);

// --- the numbers behind the constants ----------------------------------------------------
float value(GameSpeed speed);                  // time-scale factor
float value(OnScreenControlsSize size);        // size factor
float value(OverscanCompensation overscan);    // fraction 0..1
float value(CameraHeight height);              // metres above the pitch
float value(CameraTilt tilt);                  // degrees
float value(RadarSize size);                   // fraction; -1: no radar
int value(MatchDuration duration);             // real minutes per half
int seconds(MatchDuration duration);           // real seconds per half
float value(CpuLevel level);                   // strength factor of computer teams
LevelParams value(GoalieLevel level);          // reaction time (s), dive gravity factor
int value(HumanVsHumanLevel level);            // -1 for INDIVIDUAL
float value(SoundSwitch sound);                // master volume
float value(EffectsVolume volume);             // 0..1
float value(MusicVolume volume);               // 0..1

std::string_view word(PitchView view);         // "vertical", "horizontal"
float angle(PitchView view);                   // degrees

// Eight equal ratings for AMATEUR, PRO and WORLD_CLASS; none for INDIVIDUAL (players keep
// their own skills).
std::optional<PlayerSkills> skills(HumanVsHumanLevel level);

// The surface the profile holds; none for RANDOM.
std::optional<PitchSurface> heldSurface(PitchProfile profile);
// The held surface, or for RANDOM one of the four drawn anew from GameMath's shared
// generator at every call.
PitchSurface surface(PitchProfile profile);

}  // namespace tv
