#pragma once
// A league in memory, over its save-game folder: its own copies of the teams and players,
// the fixture list and table, the results so far and the match day to be played next.
// A league opens exactly as it was left: the results are applied again and the current
// match day is the first that still has a fixture without a result.
//
// Every save is whole or nothing under a crash at any moment: a new league is built beside
// its folder and moved into place in one rename; a match day's results (the user's and the
// computed ones) are stored in one write; "info" and "settings" are rewritten atomically.
// "info" is a summary: opening writes it again from the league's own files when it is
// missing, damaged or behind them; opening creates or changes no other file. A failed write
// is reported (the in-memory league keeps its new state).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/TeamPairing.h"
#include "data/league/ChampionshipFiles.h"
#include "data/league/ChampionshipSettings.h"
#include "data/league/ChampionshipTeamFile.h"
#include "data/league/LeagueFormat.h"
#include "data/league/ResultSimulator.h"
#include "data/league/RoundRobinSchedule.h"
#include "data/league/LeagueTable.h"
#include "data/database/PlayerFile.h"

namespace tv {

class Championship {
public:
    // Creates a league in folder (absent or empty) from the chosen teams with their squads;
    // the team whose index is userTeamIndex is the user's. The folder then holds the teams,
    // the players and the settings, or, when anything fails, is left as it was. The caller
    // then writes "info" (writeInfo; until then the slot list rebuilds it). Throws
    // ChampionshipError (no teams, an odd number, not exactly one user team, files present,
    // a failed write) or RecordFileError (a file cannot be written). simulatorSeed fixes
    // the computed results (the clock seeds them otherwise).
    static std::unique_ptr<Championship> create(const std::filesystem::path& folder,
                                                const std::vector<const SquadTeam*>& teams, int userTeamIndex,
                                                const ChampionshipSettings& settings,
                                                std::optional<std::uint64_t> simulatorSeed = std::nullopt);
    // Opens the league in folder, its teams and players read-only. Throws ChampionshipError
    // or RecordFileError when its teams or players are missing or damaged, its "settings"
    // cannot be read or parsed, or the league has no teams, an odd number or not exactly one
    // user team. A missing "settings" (an old save game) gives the defaults and a bad
    // "results" record is skipped (both logged). Brings "info" up to date (a failed write
    // is logged) and removes what interrupted writes left in the folder.
    static std::unique_ptr<Championship> open(const std::filesystem::path& folder,
                                              std::optional<std::uint64_t> simulatorSeed = std::nullopt);

    ~Championship();
    Championship(const Championship&) = delete;
    Championship& operator=(const Championship&) = delete;

    // Throws std::logic_error once the league is finished.
    const MatchDay& currentMatchDay() const;
    // nullptr before the first match day.
    const MatchDay* previousMatchDay() const;
    int currentMatchDayIndex() const { return currentMatchDayIndex_; }
    bool isFinished() const { return currentMatchDayIndex_ >= format_.totalMatchDays(); }

    // The user's teams in team-file order (exactly one).
    const std::vector<LeagueTeam*>& userTeams() const { return userTeams_; }
    // The other team of the current match day's fixture of team; nullptr when it has none
    // (or the league is finished).
    LeagueTeam* opponentOf(const LeagueTeam& team) const;
    // The current match day's first fixture with a user team; nullptr when finished.
    Fixture* userFixture() const;

    // Applies a result to the table (a fixture played again loses its old result first).
    // With persist, a result of the current match day is kept until finishMatchDay stores
    // the whole match day in one write (closing the league first drops it, logged); any
    // other is appended to "results" at once. pairing must be one of this league's
    // fixtures and the goals 0..32767 (std::invalid_argument otherwise). Returns false
    // (error says why) when the append failed; the result still counts in memory.
    bool recordResult(const TeamPairing& pairing, const MatchResult& result, bool persist,
                      std::string* error = nullptr);
    // Computes the current match day's missing results, stores them with the ones kept by
    // recordResult in one append, re-sorts the table and moves to the next match day.
    // Returns false (error says why) when the results could not be saved.
    // Throws std::logic_error once the league is finished.
    bool finishMatchDay(std::string* error = nullptr);

    // "info" with the completed match days; "settings" with settings().
    bool writeInfo(std::string* error = nullptr) const;
    // Rewrites "info" when it is missing, damaged or names other than completedMatchDays();
    // its save time is then the last change of the league's files.
    bool bringInfoUpToDate(std::string* error = nullptr) const;
    // What "info" holds: the current match day's index, the total when finished.
    int completedMatchDays() const;
    bool writeSettings(std::string* error = nullptr) const;

    // Closes the teams and players files; the league stays readable in memory.
    void close();

    const LeagueFormat& format() const { return format_; }
    const RoundRobinSchedule& schedule() const { return schedule_; }
    const LeagueTable& table() const { return table_; }
    ChampionshipSettings& settings() { return settings_; }
    const ChampionshipSettings& settings() const { return settings_; }
    const ChampionshipFiles& files() const { return files_; }
    ResultSimulator& simulator() { return simulator_; }

private:
    Championship(std::filesystem::path folder, std::unique_ptr<PlayerFile> players,
                 std::unique_ptr<ChampionshipTeamFile> teams, const ChampionshipSettings& settings,
                 std::optional<std::uint64_t> simulatorSeed, bool loadStoredResults);

    static std::unique_ptr<Championship> openFolder(const std::filesystem::path& folder,
                                                    std::optional<std::uint64_t> simulatorSeed);
    Fixture& ownFixture(const TeamPairing& pairing);
    void applyToTable(const Fixture& fixture, const MatchResult& result, int sign);
    int firstIncompleteMatchDay() const;

    ChampionshipFiles files_;
    std::unique_ptr<PlayerFile> playersFile_;
    std::unique_ptr<ChampionshipTeamFile> teamsFile_;
    std::vector<LeagueTeam*> userTeams_;
    LeagueFormat format_;
    RoundRobinSchedule schedule_;
    LeagueTable table_;
    int currentMatchDayIndex_ = 0;
    std::vector<Fixture*> held_;  // recorded with persist, stored by finishMatchDay
    ResultSimulator simulator_;
    ChampionshipSettings settings_;
};

}  // namespace tv
