#pragma once
// A league's own copies of its teams and players, and each team's row in the table.

#include <cstdint>
#include <memory>

#include "core/records/PlayerRecord.h"
#include "core/records/SquadTeam.h"

namespace tv {

// The kind of player record a league's squads hold: a copy made when the league was
// created, numbered in the league's own players file.
class LeaguePlayer : public PlayerRecord {};

// One team's counters in the league table.
struct TableRow {
    std::int32_t played = 0;
    std::int32_t points = 0;
    std::int32_t goalsFor = 0;
    std::int32_t goalsAgainst = 0;
    std::int32_t won = 0;
    std::int32_t drawn = 0;
    std::int32_t lost = 0;

    std::int32_t goalDifference() const { return goalsFor - goalsAgainst; }
    bool operator==(const TableRow&) const = default;
};

class LeagueTeam : public SquadTeam {
public:
    std::unique_ptr<PlayerRecord> createPlayer() override { return std::make_unique<LeaguePlayer>(); }

    bool isUserTeam = false;
    TableRow tableRow;
};

}  // namespace tv
