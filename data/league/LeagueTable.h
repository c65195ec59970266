#pragma once
// The league's teams in table order.

#include <vector>

#include "data/league/LeagueTeam.h"

namespace tv {

// A team comes first with more points, then a larger goal difference, then more goals
// scored, then a name that comes first in UTF-16 code units (so "Zinc" before "amber").
struct TableOrder {
    bool operator()(const LeagueTeam& a, const LeagueTeam& b) const;
    bool operator()(const LeagueTeam* a, const LeagueTeam* b) const { return (*this)(*a, *b); }
};

class LeagueTable {
public:
    // The teams are owned elsewhere; they start in the given order, unsorted.
    explicit LeagueTable(std::vector<LeagueTeam*> teams) : teams_(std::move(teams)) {}

    // Stable: teams equal in every rule keep their previous order.
    void sort();
    // 1-based place of the team; 0 when it is not in the league.
    int position(const LeagueTeam& team) const;
    const std::vector<LeagueTeam*>& teams() const { return teams_; }

private:
    std::vector<LeagueTeam*> teams_;
};

}  // namespace tv
