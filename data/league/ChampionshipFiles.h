#pragma once
// The small files of a league's save-game folder: "info" (what the slot list shows),
// "settings" (the league's match settings as JSON) and "results" (append-only, six bytes
// per result: fixture number, home goals, away goals, each signed 16-bit big-endian).
// Whole-file rewrites are atomic: a failed write leaves the old file and says why.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/league/ChampionshipSettings.h"
#include "data/league/Fixture.h"

namespace tv {

// A league that cannot be created or opened; the message names the folder or file.
class ChampionshipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The content of an "info" file.
struct SaveInfo {
    int version = 1;
    std::int64_t savedAt = 0;         // milliseconds since 1970-01-01 UTC
    std::int32_t matchDaysPlayed = 0;  // completed match days
};

class ChampionshipFiles {
public:
    static constexpr const char* kInfo = "info";
    static constexpr const char* kSettings = "settings";
    static constexpr const char* kResults = "results";
    static constexpr const char* kPlayers = "players";
    static constexpr const char* kTeams = "teams";
    static constexpr int kInfoSize = 13;
    static constexpr int kResultSize = 6;

    explicit ChampionshipFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(const char* file) const { return folder_ / file; }

    // The stored results by fixture number, read record by record: a cut-off last record
    // is dropped, records with a fixture number outside 0..fixtureCount-1 or negative goals
    // are skipped, and a repeated fixture keeps its later result (each logged). A missing
    // file is no result; an unreadable one is logged and gives none.
    std::map<int, MatchResult> loadResults(int fixtureCount) const;
    // Appends one record, after dropping a cut-off record a failed append may have left.
    [[nodiscard]] bool appendResult(const Fixture& fixture, std::string* error = nullptr) const;
    // Appends the fixtures' results in one write: all of them are stored or, when the write
    // or its flush fails, none (error names the file and says why).
    [[nodiscard]] bool appendResults(const std::vector<const Fixture*>& fixtures, std::string* error = nullptr) const;

    // Replaces "info": version 1, the save time (savedAt, else now), the completed match days.
    [[nodiscard]] bool writeInfo(std::int32_t matchDaysPlayed, std::string* error = nullptr,
                                 std::optional<std::int64_t> savedAt = std::nullopt) const;
    // nullopt (error says why) when the file is missing or short. The count is as stored:
    // whether it fits the league is for the caller to check.
    static std::optional<SaveInfo> readInfo(const std::filesystem::path& file, std::string* error = nullptr);
    // When the league's teams, players, settings or results last changed (milliseconds since
    // 1970-01-01 UTC); now when none can be read.
    std::int64_t lastSaved() const;

    [[nodiscard]] bool writeSettings(const ChampionshipSettings& settings, std::string* error = nullptr) const;
    // "settings" as UTF-8; a missing file (an old save game) gives the defaults and a bad
    // member keeps its default, each with a logged warning. A file that cannot be read or is
    // not a JSON object throws ChampionshipError ("Error parsing file: " and the file): the
    // league would otherwise quietly play with other settings than the user chose.
    ChampionshipSettings readSettings() const;

private:
    std::filesystem::path folder_;
};

}  // namespace tv
