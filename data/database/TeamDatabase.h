#pragma once
// The teams file and the players file of the database, opened together. Opening checks
// that every squad names players the players file has, so a damaged pair is refused at
// once rather than when a match is set up.

#include <filesystem>
#include <string>
#include <string_view>

#include "data/database/PlayerFile.h"
#include "data/database/TeamFile.h"

namespace tv {

class TeamDatabase {
public:
    static constexpr std::string_view kId = "c2a5eff0-32b0-4b36-9235-fed2753abe15";

    // Opens both files read-only. Throws RecordFileError (naming the file and what is wrong)
    // when either file cannot be opened, is damaged or holds no records.
    TeamDatabase(const std::filesystem::path& teamsPath, const std::filesystem::path& playersPath);
    TeamDatabase(const TeamDatabase&) = delete;
    TeamDatabase& operator=(const TeamDatabase&) = delete;

    const std::string& id() const { return id_; }
    TeamFile& teamFile() { return teams_; }
    const TeamFile& teamFile() const { return teams_; }
    PlayerFile& playerFile() { return players_; }
    const PlayerFile& playerFile() const { return players_; }

    // Reads a team with its squad from both files.
    void readTeamWithSquad(SquadTeam& team, int index) { teams_.readTeamWithSquad(team, index, players_); }

private:
    std::string id_{kId};
    TeamFile teams_;
    PlayerFile players_;
};

}  // namespace tv
