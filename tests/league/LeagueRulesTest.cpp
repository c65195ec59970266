/*
 * Checks the league rules in memory: small leagues are run through a schedule, a table or a result
 * simulator, and the outcome is compared with expected values. Teams fills a LeagueFormat,
 * RoundRobinSchedule::build turns it into match days and numbered fixtures, and the simulator
 * tests play the first of those fixtures again and again. The table tests skip the schedule and
 * set points and goals on the teams directly. Formats and tables are handed teams by address, so
 * the vector that owns the teams has to outlive them; each test declares it first.
 */
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/league/ResultSimulator.h"
#include "data/league/RoundRobinSchedule.h"
#include "data/league/LeagueTable.h"

namespace tv {
namespace {

// n league teams named t0, t1, ... with the given ratings (60 when not given).
struct Teams {
    // The ratings list may be shorter than n: with n = 3 and {78}, t0 gets 78 while t1 and t2 get
    // 60. Surplus ratings are not read. A rating has to fit -128..127, since it is narrowed to
    // eight bits.
    explicit Teams(int n, std::vector<int> ratings = {}) {
        for (int i = 0; i < n; ++i) {
            auto team = std::make_unique<LeagueTeam>();
            team->index = i;
            team->name = "t";
            team->name += std::to_string(i);  // not "t" + ...: a false -Wrestrict in GCC 12
            team->rating = static_cast<std::int8_t>(i < static_cast<int>(ratings.size()) ? ratings[static_cast<std::size_t>(i)] : 60);
            owned.push_back(std::move(team));
        }
        // The format gets bare pointers to the heap objects, which stay put even when the owning
        // vector reallocates or is moved.
        for (auto& t : owned) format.teams.push_back(t.get());
    }
    std::vector<std::unique_ptr<LeagueTeam>> owned;
    LeagueFormat format;
};

std::string describe(const Fixture& f) { return f.home().name + "-" + f.away().name; }

// Pins the exact fixture list, including its order, which the pair-counting test below would not
// notice if it changed.
TEST(RoundRobinScheduleTest, FourTeams) {
    Teams teams(4);
    const RoundRobinSchedule schedule = RoundRobinSchedule::build(teams.format);
    const std::vector<std::vector<std::string>> expected{
        {"t0-t3", "t1-t2"}, {"t2-t0", "t1-t3"}, {"t0-t1", "t2-t3"},
        {"t3-t0", "t2-t1"}, {"t0-t2", "t3-t1"}, {"t1-t0", "t3-t2"}};
    // The sizes are asserted, not just expected, because the loops below index by the expected
    // list and would run past a shorter schedule.
    ASSERT_EQ(schedule.matchDays().size(), expected.size());
    ASSERT_EQ(schedule.fixtures().size(), 12u);
    // Fixture numbers run on across match days instead of restarting: with two fixtures a day, the
    // second one of day 3 is number 3 * 2 + 1 = 7.
    int number = 0;
    for (std::size_t d = 0; d < expected.size(); ++d) {
        const MatchDay& day = schedule.matchDays()[d];
        EXPECT_EQ(day.number, static_cast<int>(d));
        ASSERT_EQ(day.fixtures.size(), expected[d].size());
        for (std::size_t k = 0; k < expected[d].size(); ++k) {
            EXPECT_EQ(describe(*day.fixtures[k]), expected[d][k]) << "day " << d;
            EXPECT_EQ(day.fixtures[k]->number(), number);
            // Compares addresses: a match day points into the schedule's own fixture list and
            // holds no copies.
            EXPECT_EQ(day.fixtures[k], &schedule.fixtures()[static_cast<std::size_t>(number)]);
            ++number;
        }
    }
    EXPECT_EQ(teams.format.totalMatchDays(), 6);
    EXPECT_EQ(teams.format.fixturesPerMatchDay(), 2);
    EXPECT_EQ(teams.format.totalFixtures(), 12);
}

TEST(RoundRobinScheduleTest, EveryPairMeetsOnceAtEachGroundAndEveryTeamPlaysEveryMatchDay) {
    for (int n : {2, 6, 20, 24}) {
        Teams teams(n);
        const RoundRobinSchedule schedule = RoundRobinSchedule::build(teams.format);
        EXPECT_EQ(static_cast<int>(schedule.matchDays().size()), teams.format.totalMatchDays()) << n;
        EXPECT_EQ(static_cast<int>(schedule.fixtures().size()), teams.format.totalFixtures()) << n;
        std::map<std::pair<int, int>, int> meetings;  // (home, away) -> times
        for (const MatchDay& day : schedule.matchDays()) {
            std::set<int> playing;
            for (const Fixture* f : day.fixtures) {
                // insert() reports false for an index already in the set, so a team drawn twice on
                // one day fails here.
                EXPECT_TRUE(playing.insert(f->home().index).second) << n;
                EXPECT_TRUE(playing.insert(f->away().index).second) << n;
                ++meetings[{f->home().index, f->away().index}];
            }
            EXPECT_EQ(static_cast<int>(playing.size()), n);
        }
        // There are n * (n - 1) ordered pairs of different teams, 30 for n = 6. Reaching that
        // count, with no team paired with itself and no pair seen twice, proves that every pairing
        // occurs at both grounds.
        EXPECT_EQ(static_cast<int>(meetings.size()), n * (n - 1)) << n;
        for (const auto& [pair, times] : meetings) {
            EXPECT_EQ(times, 1) << n << ": " << pair.first << "-" << pair.second;
            EXPECT_NE(pair.first, pair.second);
        }
        // The second leg repeats the first with home and away exchanged.
        const int half = teams.format.totalFixtures() / 2;
        // Fixture i and fixture i + half are the two meetings of one pair. With four teams half is
        // 6, so fixture 0 (t0-t3) is matched by fixture 6 (t3-t0).
        for (int i = 0; i < half; ++i) {
            const Fixture& first = schedule.fixtures()[static_cast<std::size_t>(i)];
            const Fixture& second = schedule.fixtures()[static_cast<std::size_t>(i + half)];
            EXPECT_EQ(&first.home(), &second.away());
            EXPECT_EQ(&first.away(), &second.home());
        }
    }
}

// Zero is even, so it checks the empty league separately from the odd sizes.
TEST(RoundRobinScheduleTest, RefusesAnOddOrEmptyLeague) {
    for (int n : {0, 1, 3, 19}) {
        Teams teams(n);
        EXPECT_THROW(RoundRobinSchedule::build(teams.format), std::invalid_argument) << n;
    }
}

// The rows pin the order of the rules: points, then goal difference, then goals scored, then name.
// Top leads on 10 points with a difference of 0, although Wide has +7. Names compare by UTF-16
// code unit; comparing the UTF-8 bytes would swap the last two tied names, as 0xF0 is greater than
// 0xEF.
TEST(LeagueTableTest, OrderRules) {
    struct Row {
        std::string name;
        int points, goalsFor, goalsAgainst;
    };
    // Expected table order; the input below is a shuffle of it.
    const std::vector<Row> ordered{
        {"Top", 10, 3, 3},
        {"Wide", 7, 9, 2},      // +7
        {"Narrow", 7, 5, 2},    // +3, five scored
        {"Scorer", 7, 4, 1},    // +3, four scored
        {"Amber", 4, 2, 2},
        {"Birch", 4, 2, 2},
        {"Zinc", 4, 2, 2},      // upper case before lower case
        {"amber", 4, 2, 2},
        {"\xf0\x9f\x98\x80 Smile", 4, 2, 2},  // U+1F600: a surrogate pair, 0xD83D...
        {"\xef\xbc\xa1 Wide A", 4, 2, 2},     // U+FF21: 0xFF21, after the surrogates
        {"Bottom", 0, 0, 9},
    };
    // Holds each row index once. The tied rows go in as 8, 6, 9, 7, 5, 4, so a sort that ignored
    // names could not pass by keeping the input order.
    const std::vector<int> shuffle{8, 3, 10, 6, 0, 9, 2, 7, 5, 1, 4};
    std::vector<std::unique_ptr<LeagueTeam>> owned;
    std::vector<LeagueTeam*> teams;
    for (int i : shuffle) {
        const Row& row = ordered[static_cast<std::size_t>(i)];
        auto team = std::make_unique<LeagueTeam>();
        team->name = row.name;
        team->tableRow.points = row.points;
        team->tableRow.goalsFor = row.goalsFor;
        team->tableRow.goalsAgainst = row.goalsAgainst;
        // The raw pointer has to be taken before the move below, which leaves team null.
        teams.push_back(team.get());
        owned.push_back(std::move(team));
    }
    LeagueTable table(teams);
    table.sort();
    ASSERT_EQ(table.teams().size(), ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        EXPECT_EQ(table.teams()[i]->name, ordered[i].name) << "place " << i + 1;
        // Places count from 1; 0 is the answer for a team that is not in the table, as the
        // stranger below shows.
        EXPECT_EQ(table.position(*table.teams()[i]), static_cast<int>(i) + 1);
    }
    LeagueTeam stranger;
    EXPECT_EQ(table.position(stranger), 0);
}

TEST(LeagueTableTest, SortIsStableForTeamsEqualInEveryRule) {
    std::vector<std::unique_ptr<LeagueTeam>> owned;
    std::vector<LeagueTeam*> teams;
    for (int i = 0; i < 6; ++i) {
        auto team = std::make_unique<LeagueTeam>();
        team->name = "Same";
        team->index = i;
        // Team 3 alone has a point and moves to the front; the other five tie on everything and
        // must keep their input order 0, 1, 2, 4, 5.
        team->tableRow.points = i == 3 ? 1 : 0;
        teams.push_back(team.get());
        owned.push_back(std::move(team));
    }
    LeagueTable table(teams);
    table.sort();
    std::vector<int> order;
    for (const LeagueTeam* t : table.teams()) order.push_back(t->index);
    EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2, 4, 5}));
}

TEST(ResultSimulatorTest, HalvesShorterThanTenMinutesEndGoalless) {
    Teams teams(2, {78, 50});
    const RoundRobinSchedule schedule = RoundRobinSchedule::build(teams.format);
    ResultSimulator simulator(99);
    // These are whole-match lengths, so the halves last 3, 5 and 9 minutes; 18 is the longest even
    // length that still falls short of ten a half. The repeats let the generator draw many
    // different values.
    for (int minutes : {6, 10, 18}) {
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(simulator.simulate(minutes, schedule.fixtures()[0]), MatchResult{}) << minutes;
        }
    }
}

TEST(ResultSimulatorTest, RatingsBelowOneCountAsOne) {
    // With both ratings 1 the home side pushes at every step (chance 1 / 1): twenty steps
    // of a 20-minute half make exactly two home goals, whatever the generator draws.
    for (const auto& [home, away] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {-5, 0}, {0, -128}}) {
        // Each pair ends up as 1 against 1, whichever side is below the limit, so all four expect
        // the same 2-0. -128 is the lowest value the eight-bit rating can hold.
        Teams teams(2, {home, away});
        const RoundRobinSchedule schedule = RoundRobinSchedule::build(teams.format);
        ResultSimulator simulator(7);
        const MatchResult result = simulator.simulate(40, schedule.fixtures()[0]);
        EXPECT_EQ(result, (MatchResult{2, 0})) << home << " " << away;
    }
}

TEST(ResultSimulatorTest, OneSeedGivesOneSequenceAndStrengthTells) {
    Teams teams(2, {78, 50});
    const RoundRobinSchedule schedule = RoundRobinSchedule::build(teams.format);
    const Fixture& strongAtHome = schedule.fixtures()[0];
    // The goal comparison at the end would be the wrong way round if the stronger team were not
    // the home side of fixture 0.
    ASSERT_EQ(strongAtHome.home().rating, 78);
    ResultSimulator a(2024);
    ResultSimulator b(2024);
    int homeGoals = 0;
    int awayGoals = 0;
    for (int i = 0; i < 300; ++i) {
        const MatchResult ra = a.simulate(90, strongAtHome);
        // Both simulators must be called equally often, once per round here, or their sequences
        // would drift apart.
        EXPECT_EQ(ra, b.simulate(90, strongAtHome));
        EXPECT_GE(ra.homeGoals, 0);
        EXPECT_LE(ra.homeGoals + ra.awayGoals, 4);  // 45 steps: at most four goals
        homeGoals += ra.homeGoals;
        awayGoals += ra.awayGoals;
    }
    // Summed over 300 matches, because a single result need not favour the stronger side. The
    // fixed seed keeps the totals the same on every run.
    EXPECT_GT(homeGoals, awayGoals);
}

}  // namespace
}  // namespace tv
