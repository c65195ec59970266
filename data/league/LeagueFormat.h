#pragma once
// The rules of a league: its teams in team-file order, two legs, three points for a win and
// one for a draw, and the sizes that follow from the number of teams n.

#include <vector>

#include "data/league/LeagueTeam.h"

namespace tv {

struct LeagueFormat {
    std::vector<LeagueTeam*> teams;  // owned by the league's teams file
    int legs = 2;
    int pointsForWin = 3;
    int pointsForDraw = 1;

    int teamCount() const { return static_cast<int>(teams.size()); }
    int matchDaysPerLeg() const { return teamCount() - 1; }
    int totalMatchDays() const { return (teamCount() - 1) * legs; }
    int fixturesPerMatchDay() const { return teamCount() / 2; }
    int totalFixtures() const { return legs * (teamCount() - 1) * (teamCount() / 2); }
};

}  // namespace tv
