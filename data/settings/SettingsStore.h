#pragma once
// Keeps the user's settings between runs in "generalSettings" in the data directory: one
// JSON object in the minimal dialect, a member per field named by its key and valued by the
// constant's name. Anything missing or bad in the file reads as the default (with a logged
// warning), so a damaged file never stops the game.
//
// An older version of the game kept the settings in a Java properties XML file below the
// home directory, ~/.prefs/com.kelvarn.soccer.gameSettings. The first time no settings file
// exists, the store moves them over; it only ever reads that file (no DTD or other external
// entity is fetched, no entity declaration is accepted).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"

namespace tv {

class SettingsStore {
public:
    static constexpr std::string_view kFileName = "generalSettings";
    static constexpr std::string_view kOldPreferencesName = "com.kelvarn.soccer.gameSettings";

    // dataDir: the game's data directory; homeDir: the user's home directory, below which
    // the old store lies (tests pass temporary folders for both).
    SettingsStore(std::filesystem::path dataDir, std::filesystem::path homeDir);

    // The settings from the file, or migrated from the old store, or (first start) the
    // defaults; sets config.firstStart when neither file exists. At a first start the
    // overscan default follows config.consoleSwitch1 and, on a screen narrower than 14 cm
    // (screenWidthCm: the screen's width in pixels over its pixels per centimetre; none when
    // unknown), the on-screen controls size follows the width; both adjust the defaults
    // object too. Never throws for bad data; load writes no file except by migration.
    GameSettings load(GameConfig& config, std::optional<float> screenWidthCm = std::nullopt) const;

    // Replaces "generalSettings" atomically. On failure the old file is intact and error
    // (when given) holds a message the screen can show.
    [[nodiscard]] bool save(const GameSettings& settings, std::string* error = nullptr) const;

    // The entries of the old store; empty when it does not exist or cannot be read (a
    // damaged file is logged).
    std::map<std::string, std::string> openOldPreferences() const;
    // Moves the old store into "generalSettings" when it holds "duration"; a value that
    // names no constant stops the migration (logged, nothing written). Returns true when
    // the file was written.
    bool migrateFromPreferences() const;

    std::filesystem::path settingsPath() const { return dataDir_ / kFileName; }
    std::filesystem::path oldPreferencesPath() const { return homeDir_ / ".prefs" / kOldPreferencesName; }

    // The file's text for these settings.
    static std::string toJson(const GameSettings& settings);
    // Defaults overwritten by every valid member of the text; source names the file in the
    // warnings. nullopt when the text is not a JSON object at all.
    static std::optional<GameSettings> fromJson(std::string_view text, std::string_view source);

private:
    // The old store's values over the defaults; nullopt when a value names no constant
    // (logged).
    std::optional<GameSettings> readOldSettings(const std::map<std::string, std::string>& old) const;

    std::filesystem::path dataDir_;
    std::filesystem::path homeDir_;
};

}  // namespace tv
