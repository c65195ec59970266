/*
 * Turns a list of teams into numbered fixtures and groups them into match days. The fixtures are
 * built first, with each day noting numbers only, and the days get their pointers once the list
 * has stopped growing.
 */
#include "data/league/RoundRobinSchedule.h"

#include <stdexcept>

namespace tv {

RoundRobinSchedule RoundRobinSchedule::build(const LeagueFormat& format) {
    const int n = format.teamCount();
    if (n <= 0 || n % 2 != 0) throw std::invalid_argument("Number of teams must be even!");
    for (const LeagueTeam* team : format.teams) {
        if (!team) throw std::invalid_argument("A league team is missing.");
    }

    RoundRobinSchedule schedule;
    constexpr int kLegs = 2;
    schedule.fixtures_.reserve(static_cast<std::size_t>(kLegs * (n - 1) * (n / 2)));
    std::vector<int> idx(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<std::size_t>(i)] = i;

    std::vector<std::vector<int>> dayFixtures;
    for (int leg = 0; leg < kLegs; ++leg) {
        for (int r = 0; r < n - 1; ++r) {
            std::vector<int>& day = dayFixtures.emplace_back();
            // Adding the leg flips the sides: round 0 has a at home in the first leg and b in the
            // second.
            const bool homeFirst = (leg + r) % 2 == 0;
            for (int k = 0; k < n / 2; ++k) {
                LeagueTeam& a = *format.teams[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])];
                LeagueTeam& b = *format.teams[static_cast<std::size_t>(idx[static_cast<std::size_t>(n - 1 - k)])];
                const int number = static_cast<int>(schedule.fixtures_.size());
                if (homeFirst) {
                    schedule.fixtures_.emplace_back(number, a, b);
                } else {
                    schedule.fixtures_.emplace_back(number, b, a);
                }
                day.push_back(number);
            }
            // Every entry but the first steps down by one, with 1 wrapping to n - 1. For four
            // teams the order goes 0 1 2 3, then 0 3 1 2, then 0 2 3 1, pairing 0-3 and 1-2, 0-2
            // and 3-1, 0-1 and 2-3. After n - 1 steps it is back at the start, so the second leg
            // meets the same pairs.
            for (int j = 1; j < n; ++j) {
                int& v = idx[static_cast<std::size_t>(j)];
                v = v == 1 ? n - 1 : v - 1;
            }
        }
    }
    // Only now are the fixtures' addresses final.
    for (std::size_t m = 0; m < dayFixtures.size(); ++m) {
        MatchDay day;
        day.number = static_cast<int>(m);
        for (int number : dayFixtures[m]) day.fixtures.push_back(&schedule.fixtures_[static_cast<std::size_t>(number)]);
        schedule.matchDays_.push_back(std::move(day));
    }
    // Moving a schedule hands over the vector's storage, so the match days' pointers stay valid; a
    // copy's would still point into the source.
    return schedule;
}

// Plain indexing works because build numbers each fixture by its position.
Fixture* RoundRobinSchedule::fixture(int number) {
    if (number < 0 || number >= static_cast<int>(fixtures_.size())) return nullptr;
    return &fixtures_[static_cast<std::size_t>(number)];
}

}  // namespace tv
