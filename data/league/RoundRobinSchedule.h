#pragma once
// A league's fixture list, built with the circle method: team 0 stays put while the others
// rotate, one round per match day; the second leg repeats the first with home and away
// exchanged.

#include <vector>

#include "data/league/Fixture.h"
#include "data/league/LeagueFormat.h"

namespace tv {

struct MatchDay {
    int number = 0;                  // 0-based; shown as number + 1
    std::vector<Fixture*> fixtures;  // owned by the schedule, in fixture order
};

class RoundRobinSchedule {
public:
    // Throws std::invalid_argument unless the format has a positive, even number of teams.
    static RoundRobinSchedule build(const LeagueFormat& format);

    RoundRobinSchedule(RoundRobinSchedule&&) = default;
    RoundRobinSchedule& operator=(RoundRobinSchedule&&) = default;
    RoundRobinSchedule(const RoundRobinSchedule&) = delete;
    RoundRobinSchedule& operator=(const RoundRobinSchedule&) = delete;

    std::vector<Fixture>& fixtures() { return fixtures_; }
    const std::vector<Fixture>& fixtures() const { return fixtures_; }
    const std::vector<MatchDay>& matchDays() const { return matchDays_; }
    // nullptr for a number outside the list.
    Fixture* fixture(int number);

private:
    RoundRobinSchedule() = default;

    std::vector<Fixture> fixtures_;  // never grows after build: match days point into it
    std::vector<MatchDay> matchDays_;
};

}  // namespace tv
