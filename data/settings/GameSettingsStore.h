#pragma once
// Keeps the user's settings and the controller mappings between runs, as two files in the
// data directory: "generalSettings" (one JSON object in the minimal dialect, a member per
// field named by its key and valued by the constant's name) and "physicalControllerMappings"
// (see ControllerMappingsSerializer). Anything missing or bad in the settings reads as the
// default (with a logged warning), so a damaged file never stops the game. Every write
// replaces its file atomically.
//
// The store works on the application's current settings and mappings, which it is given at
// construction and which must outlive it: saveCurrent writes the one, loadControllerMappings
// fills the other.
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

#include "core/records/ControllerMappings.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"

namespace tv {

class GameSettingsStore {
public:
    static constexpr std::string_view kFileName = "generalSettings";
    static constexpr std::string_view kMappingsFileName = "physicalControllerMappings";
    static constexpr std::string_view kOldPreferencesName = "com.kelvarn.soccer.gameSettings";

    // What loadControllerMappings found.
    enum class MappingsLoad {
        NO_FILE,  // none stored yet: the mappings are now empty (every controller the default)
        LOADED,   // the mappings are now the file's
        DAMAGED,  // unreadable or malformed (logged): the mappings are left empty and the file as it is
    };

    // dataDir: the game's data directory; homeDir: the user's home directory, below which
    // the old store lies (tests pass temporary folders for both). current and mappings are
    // the application's own.
    GameSettingsStore(std::filesystem::path dataDir, std::filesystem::path homeDir, GameSettings& current,
                      ControllerMappings& mappings);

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
    // save of the application's current settings.
    [[nodiscard]] bool saveCurrent(std::string* error = nullptr) const { return save(current_, error); }

    // Reads "physicalControllerMappings" into the application's mappings. Only a LOADED or
    // NO_FILE result is to be applied to the controllers.
    MappingsLoad loadControllerMappings();
    // Replaces "physicalControllerMappings" with the application's mappings, atomically. On
    // failure the old file is intact and error (when given) holds the reason.
    [[nodiscard]] bool saveControllerMappings(std::string* error = nullptr) const;

    // The entries of the old store; empty when it does not exist or cannot be read (a
    // damaged file is logged).
    std::map<std::string, std::string> openOldPreferences() const;
    // Moves the old store into "generalSettings" when it holds "duration"; a value that
    // names no constant stops the migration (logged, nothing written). Returns true when
    // the file was written.
    bool migrateFromPreferences() const;

    std::filesystem::path settingsPath() const { return dataDir_ / kFileName; }
    std::filesystem::path mappingsPath() const { return dataDir_ / kMappingsFileName; }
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
    GameSettings& current_;
    ControllerMappings& mappings_;
};

}  // namespace tv
