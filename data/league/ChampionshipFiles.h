#pragma once
// The small files of a league's save-game folder: "info" (what the slot list shows),
// "settings" (the league's match settings as JSON) and "results" (append-only, six bytes
// per result: fixture number, home goals, away goals, each signed 16-bit big-endian).
// Whole-file rewrites are atomic: a failed write leaves the old file and says why.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/league/ChampionshipSettings.h"
#include "data/league/Fixture.h"

namespace tv {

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

    // Replaces "info": version 1, the current time, the completed match days.
    [[nodiscard]] bool writeInfo(std::int32_t matchDaysPlayed, std::string* error = nullptr) const;
    // nullopt (error says why) when the file is missing, short or holds a negative count.
    static std::optional<SaveInfo> readInfo(const std::filesystem::path& file, std::string* error = nullptr);

    [[nodiscard]] bool writeSettings(const ChampionshipSettings& settings, std::string* error = nullptr) const;
    // "settings" as UTF-8; a missing or bad file, or a bad member, gives the defaults for
    // what it lacks, with a logged warning.
    ChampionshipSettings readSettings() const;

private:
    std::filesystem::path folder_;
};

}  // namespace tv
