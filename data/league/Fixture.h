#pragma once
// One match of a league's fixture list and its result. A fixture is the pairing a league
// match is started with.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "core/records/TeamPairing.h"
#include "data/league/LeagueTeam.h"

namespace tv {

// Goals of one played or computed fixture (a league keeps no match events).
struct MatchResult {
    std::int32_t homeGoals = 0;
    std::int32_t awayGoals = 0;

    bool operator==(const MatchResult&) const = default;
};

class Fixture : public TeamPairing {
public:
    // Both teams must outlive the fixture (the league owns both).
    Fixture(int number, LeagueTeam& home, LeagueTeam& away) : number_(number), home_(&home), away_(&away) {
        if (&home == &away) throw std::invalid_argument("A team cannot play itself.");
    }

    int number() const { return number_; }  // 0-based position in the fixture list
    const SquadTeam& homeTeam() const override { return *home_; }
    const SquadTeam& awayTeam() const override { return *away_; }
    LeagueTeam& home() const { return *home_; }
    LeagueTeam& away() const { return *away_; }
    bool involves(const LeagueTeam& team) const { return home_ == &team || away_ == &team; }

    const std::optional<MatchResult>& result() const { return result_; }
    bool hasResult() const { return result_.has_value(); }
    void setResult(const MatchResult& result) { result_ = result; }

private:
    int number_;
    LeagueTeam* home_;
    LeagueTeam* away_;
    std::optional<MatchResult> result_;
};

}  // namespace tv
