/*
 * Converts each setting key to its number, its text name and back; a new key needs an enumerator,
 * a place in the array and a case in the switch.
 */
#pragma once
// Settings whose change the match view must react to at once.

#include <array>
#include <optional>
#include <string_view>

namespace tv {

enum class SettingKey : int {
    RADAR_SIZE = 0,
};

inline constexpr std::array<SettingKey, 1> kSettingKeys{SettingKey::RADAR_SIZE};

constexpr int ordinal(SettingKey key) { return static_cast<int>(key); }

constexpr std::string_view name(SettingKey key) {
    switch (key) {
        case SettingKey::RADAR_SIZE: return "RADAR_SIZE";
    }
    return "?";
}

constexpr const std::array<SettingKey, 1>& settingKeyValues() { return kSettingKeys; }

// The match is exact and case-sensitive: "radar_size" gives nullopt.
constexpr std::optional<SettingKey> settingKeyByName(std::string_view text) {
    for (SettingKey key : kSettingKeys) {
        if (name(key) == text) return key;
    }
    return std::nullopt;
}

}  // namespace tv
