/*
 * Takes leagues through creation, play, saving and reopening in a scratch folder, and checks the
 * objects in memory as well as the bytes on disk. Most tests create a league with createLeague;
 * those about damaged files then close it, rewrite one file and call Championship::open. Results
 * are entered with recordResult and reach the "results" file when finishMatchDay completes the
 * day, while info and settings have write calls of their own. On opening, the current match day
 * and the table follow from the stored results. File size limits and failing sync calls check that
 * a failed write leaves the earlier files as they were.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <set>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/league/Championship.h"
#include "data/database/PlayerFile.h"
#include "data/database/TeamFile.h"
#include "league/LeagueTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::FileSizeLimit;
using test::LogRecorder;
using test::readBytes;
using test::TeamSet;
using test::writeBytes;

// Everything a league shows, in table order, to compare a league with its reopened self.
struct Snapshot {
    int currentMatchDay = 0;
    std::vector<std::tuple<std::string, bool, TableRow>> table;
    std::vector<std::optional<MatchResult>> results;
    // The defaulted comparison covers every member, and the table is a vector, so two leagues with
    // equal rows in a different order are not equal.
    bool operator==(const Snapshot&) const = default;
};

// Holds names and values, not team pointers, because a reopened league has new team objects.
// Fixtures without a result are stored as nullopt, so a result that appears or disappears shows up
// too.
Snapshot snapshot(const Championship& league) {
    Snapshot s;
    s.currentMatchDay = league.currentMatchDayIndex();
    for (const LeagueTeam* team : league.table().teams()) s.table.emplace_back(team->name, team->isUserTeam, team->tableRow);
    for (const Fixture& f : league.schedule().fixtures()) s.results.push_back(f.result());
    return s;
}

// Builds one six-byte record of the results file: fixture number, home goals and away goals, each
// a signed 16-bit value with the high byte first. (2, 3, 3) gives 00 02 00 03 00 03. Negative
// values are allowed so that tests can write bad records; -1 becomes ff ff.
std::vector<std::uint8_t> resultRecord(int fixture, int home, int away) {
    const auto u = [](int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); };
    return {static_cast<std::uint8_t>(u(fixture) >> 8), static_cast<std::uint8_t>(u(fixture) & 0xff),
            static_cast<std::uint8_t>(u(home) >> 8),    static_cast<std::uint8_t>(u(home) & 0xff),
            static_cast<std::uint8_t>(u(away) >> 8),    static_cast<std::uint8_t>(u(away) & 0xff)};
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Supplies the league folder and the source teams. The folder is only named in SetUp, not created,
// because some tests check whether creation makes it or leaves it absent.
class ChampionshipTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = test::scratchDir() / "championships" / "0"; }

    // Creates a league with the fixed seed 42, so computed results repeat from run to run, and
    // writes info and settings so that the folder is complete for reopening. userTeam is the index
    // of a team, not its place in the list.
    std::unique_ptr<Championship> createLeague(int teams, int userTeam = 1,
                                               const ChampionshipSettings& settings = ChampionshipSettings::DEFAULTS) {
        teams_ = std::make_unique<TeamSet>(teams);
        auto league = Championship::create(folder_, teams_->pointers(), userTeam, settings, 42);
        EXPECT_TRUE(league->writeInfo());
        EXPECT_TRUE(league->writeSettings());
        return league;
    }

    // Returns every name in the folder, so comparing it with an exact set also reveals leftover
    // temporary files.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.insert(e.path().filename().string());
        return names;
    }

    fs::path folder_;
    std::unique_ptr<TeamSet> teams_;
};

TEST_F(ChampionshipTest, CreatedLeagueOpensWithAnEmptyTableAndItsOwnCopies) {
    teams_ = std::make_unique<TeamSet>(4);
    // A player who is in two chosen teams is copied twice; both squads use the later copy.
    (*teams_)[1].squad[0]->index = 0;
    {
        auto league = Championship::create(folder_, teams_->pointers(), 2, ChampionshipSettings::DEFAULTS);
        EXPECT_EQ(league->currentMatchDayIndex(), 0);
        EXPECT_TRUE(league->writeInfo());
        EXPECT_TRUE(league->writeSettings());
    }
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"info", "players", "settings", "teams"}));
    // One version byte and four records of 306 bytes: 1225 bytes.
    EXPECT_EQ(fs::file_size(folder_ / "teams"), 1u + 4u * 306u);
    // A 3-byte header and 4 x 11 players of 211 bytes: 9287 bytes. The shared player takes two of
    // the 44 records.
    EXPECT_EQ(fs::file_size(folder_ / "players"), 3u + 44u * 211u);

    auto league = Championship::open(folder_);
    EXPECT_EQ(league->currentMatchDayIndex(), 0);
    EXPECT_FALSE(league->isFinished());
    EXPECT_EQ(league->previousMatchDay(), nullptr);
    // Four teams need three match days to meet once, and the default two legs double that to 6.
    EXPECT_EQ(league->format().totalMatchDays(), 6);
    ASSERT_EQ(league->userTeams().size(), 1u);
    const LeagueTeam& user = *league->userTeams()[0];
    EXPECT_EQ(user.name, "Team 2");
    EXPECT_EQ(league->settings(), ChampionshipSettings::DEFAULTS);
    const auto teams = league->format().teams;
    ASSERT_EQ(teams.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const LeagueTeam& t = *teams[static_cast<std::size_t>(i)];
        const PlainSquadTeam& original = (*teams_)[i];
        // The league numbers its teams from 0 in the order they were given.
        EXPECT_EQ(t.index, i);
        EXPECT_EQ(t.name, original.name);
        EXPECT_EQ(t.rating, original.rating);
        EXPECT_EQ(t.homeKit, original.homeKit);
        EXPECT_EQ(t.awayKit, original.awayKit);
        EXPECT_EQ(t.note, "n/a");
        EXPECT_EQ(t.tableRow, TableRow{});
        ASSERT_EQ(t.squadSize(), 11);
        for (int p = 0; p < 11; ++p) {
            // Team 0's first player is the one shared with team 1: it has team 1's copy.
            const PlayerRecord& copiedFrom = i == 0 && p == 0 ? (*teams_)[1].player(0) : original.player(p);
            EXPECT_EQ(t.player(p).shortName, copiedFrom.shortName);
            EXPECT_EQ(t.player(p).skills, original.player(p).skills);
            // The squad must consist of the league's own player type and not of the records it was
            // copied from.
            EXPECT_NE(dynamic_cast<const LeaguePlayer*>(&t.player(p)), nullptr);
        }
    }
    // Copies are numbered in squad order: team 0 takes 0 to 10 and team 1 starts at 11. Both
    // squads point to 11 for the shared player, while team 0's second player keeps 1.
    EXPECT_EQ(teams[0]->player(0).index, 11);
    EXPECT_EQ(teams[1]->player(0).index, 11);
    EXPECT_EQ(teams[0]->player(1).index, 1);
    // The user's opponent on the first match day: day 0 is t0-t3, t1-t2.
    EXPECT_EQ(league->opponentOf(user), teams[1]);
    ASSERT_NE(league->userFixture(), nullptr);
    // The user's team, t2, is the away side of t1-t2.
    EXPECT_EQ(&league->userFixture()->away(), &user);
}

// Plays all 38 match days and closes and reopens the league after each, then works out the final
// table from the raw results file and compares the two.
TEST_F(ChampionshipTest, LeagueOfTwentyPlayedToItsEndReopensExactlyAfterEveryMatchDay) {
    ChampionshipSettings settings;
    settings.matchSettings.duration = MatchDuration::_2X20;  // long enough for computed goals
    settings.cpuLevel = CpuLevel::HARD;
    auto league = createLeague(20, 13, settings);
    ASSERT_EQ(league->format().totalMatchDays(), 38);

    int day = 0;
    while (!league->isFinished()) {
        ASSERT_EQ(league->currentMatchDayIndex(), day);
        Fixture* mine = league->userFixture();
        ASSERT_NE(mine, nullptr);
        ASSERT_TRUE(mine->home().isUserTeam || mine->away().isUserTeam);
        // The scores vary with the day so that wins, draws and defeats all occur: day 1 gives 1:0,
        // day 4 gives 0:1 and day 5 gives 1:1.
        ASSERT_TRUE(league->recordResult(*mine, MatchResult{day % 4, (day / 3) % 3}, true));
        // Ten fixtures make up a match day. The user's has its result already, so the other nine
        // are computed here.
        ASSERT_TRUE(league->finishMatchDay());
        ASSERT_TRUE(league->writeInfo());
        ++day;
        for (const Fixture* f : league->previousMatchDay()->fixtures) EXPECT_TRUE(f->hasResult());

        const Snapshot before = snapshot(*league);
        // The league is closed before it is opened again, so the new one can draw on nothing but
        // the files.
        league.reset();
        // The seed differs at every reopening. Results already played must come from the file and
        // not be computed anew, or the snapshots would differ.
        league = Championship::open(folder_, 1000 + static_cast<std::uint64_t>(day));
        ASSERT_EQ(snapshot(*league), before) << "after match day " << day;
        EXPECT_EQ(league->settings(), settings);
        const auto info = ChampionshipFiles::readInfo(folder_ / "info");
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->matchDaysPlayed, day);
    }
    EXPECT_EQ(day, 38);
    EXPECT_EQ(league->currentMatchDayIndex(), 38);
    // Once the league is over there is no current match day, and asking for it throws. userFixture
    // and opponentOf return null in the same situation.
    EXPECT_THROW(league->currentMatchDay(), std::logic_error);
    EXPECT_EQ(league->userFixture(), nullptr);
    EXPECT_EQ(league->opponentOf(*league->userTeams()[0]), nullptr);

    // The table, recomputed independently from the bytes of "results".
    const std::vector<std::uint8_t> bytes = readBytes(folder_ / "results");
    // Twenty teams with home and away matches make 20 x 19 = 380 fixtures, one six-byte record
    // each.
    ASSERT_EQ(bytes.size(), 380u * 6u);
    std::map<int, std::pair<int, int>> results;
    for (std::size_t i = 0; i < bytes.size(); i += 6) {
        // Joins the high and low byte; the cast to a signed 16-bit type restores the sign.
        const auto s16 = [&](std::size_t at) { return static_cast<std::int16_t>((bytes[at] << 8) | bytes[at + 1]); };
        results[s16(i)] = {s16(i + 2), s16(i + 4)};
    }
    // The map is keyed by fixture number, so 380 entries from 380 records mean that no fixture is
    // stored twice.
    ASSERT_EQ(results.size(), 380u);
    struct Row {
        std::string name;
        int points = 0, goalsFor = 0, goalsAgainst = 0, played = 0, won = 0, drawn = 0, lost = 0;
    };
    // Keyed by the address of the team object, which holds because the same open league is used
    // until the end of the test.
    std::map<const LeagueTeam*, Row> rows;
    int goals = 0;
    for (const auto& [number, score] : results) {
        const Fixture& f = league->schedule().fixtures()[static_cast<std::size_t>(number)];
        Row& home = rows[&f.home()];
        Row& away = rows[&f.away()];
        home.name = f.home().name;
        away.name = f.away().name;
        home.played++;
        away.played++;
        home.goalsFor += score.first;
        home.goalsAgainst += score.second;
        away.goalsFor += score.second;
        away.goalsAgainst += score.first;
        goals += score.first + score.second;
        if (score.first > score.second) {
            home.points += 3, home.won++, away.lost++;
        } else if (score.first < score.second) {
            away.points += 3, away.won++, home.lost++;
        } else {
            home.points++, away.points++, home.drawn++, away.drawn++;
        }
    }
    // The user's own scores add up to 91 over the 38 days, so passing 100 needs goals from
    // computed matches as well.
    EXPECT_GT(goals, 100);
    std::vector<Row> expected;
    for (const auto& [team, row] : rows) expected.push_back(row);
    // The ranking is points, then goal difference, then goals scored, then name. The rows come out
    // of the map in address order, so the name as the last criterion is needed for a definite
    // order between teams that are otherwise level.
    std::sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) {
        if (a.points != b.points) return a.points > b.points;
        if (a.goalsFor - a.goalsAgainst != b.goalsFor - b.goalsAgainst) {
            return a.goalsFor - a.goalsAgainst > b.goalsFor - b.goalsAgainst;
        }
        if (a.goalsFor != b.goalsFor) return a.goalsFor > b.goalsFor;
        return a.name < b.name;
    });
    ASSERT_EQ(league->table().teams().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LeagueTeam& t = *league->table().teams()[i];
        const Row& e = expected[i];
        // Compares place by place, so both the values and the order of the league's table are
        // checked.
        EXPECT_EQ(t.name, e.name) << "place " << i + 1;
        EXPECT_EQ(t.tableRow.points, e.points) << e.name;
        EXPECT_EQ(t.tableRow.goalsFor, e.goalsFor) << e.name;
        EXPECT_EQ(t.tableRow.goalsAgainst, e.goalsAgainst) << e.name;
        EXPECT_EQ(t.tableRow.played, 38) << e.name;
        EXPECT_EQ(t.tableRow.won, e.won) << e.name;
        EXPECT_EQ(t.tableRow.drawn, e.drawn) << e.name;
        EXPECT_EQ(t.tableRow.lost, e.lost) << e.name;
    }
}

// Two leagues with the same seed and settings must write identical bytes. No result is recorded by
// hand, so finishMatchDay computes the user's matches too.
TEST_F(ChampionshipTest, SameSeedSameComputedResults) {
    ChampionshipSettings settings;
    settings.matchSettings.duration = MatchDuration::_2X45;
    std::vector<std::vector<std::uint8_t>> files;
    for (int run = 0; run < 2; ++run) {
        // The second run needs an empty slot: creation refuses a folder that still holds results.
        fs::remove_all(folder_);
        auto league = createLeague(6, 0, settings);
        while (!league->isFinished()) ASSERT_TRUE(league->finishMatchDay());
        files.push_back(readBytes(folder_ / "results"));
    }
    // Six teams play 6 x 5 = 30 fixtures.
    EXPECT_EQ(files[0].size(), 30u * 6u);
    EXPECT_EQ(files[0], files[1]);
}

// With the default short halves, computed matches end 0:0, so after one match day each of the four
// teams has a single point.
TEST_F(ChampionshipTest, ShortHalvesComputeGoallessDraws) {
    auto league = createLeague(4);  // default _2X5
    ASSERT_TRUE(league->finishMatchDay());
    for (const Fixture* f : league->previousMatchDay()->fixtures) EXPECT_EQ(f->result(), MatchResult{});
    for (const LeagueTeam* t : league->format().teams) EXPECT_EQ(t->tableRow.points, 1);
}

TEST_F(ChampionshipTest, CutOffLastResultIsDroppedAndTheRestKept) {
    // reset() closes the league straight away. Its files stay behind for the test to alter and
    // open again.
    createLeague(4).reset();
    // Day 0 complete (fixtures 0, 1), then fixture 2 cut inside its record.
    const auto full = concat({resultRecord(0, 2, 1), resultRecord(1, 0, 0), resultRecord(2, 3, 3)});
    // Three records are 18 bytes. Without the last two, records 0 and 1 are whole and four bytes
    // of record 2 remain.
    writeBytes(folder_ / "results", std::vector<std::uint8_t>(full.begin(), full.end() - 2));
    {
        LogRecorder log;
        auto league = Championship::open(folder_);
        EXPECT_TRUE(log.contains("cut off"));
        // Day 0 is complete with fixtures 0 and 1, so the partial third record does not move the
        // league back.
        EXPECT_EQ(league->currentMatchDayIndex(), 1);
        EXPECT_TRUE(league->schedule().fixtures()[0].hasResult());
        EXPECT_TRUE(league->schedule().fixtures()[1].hasResult());
        EXPECT_FALSE(league->schedule().fixtures()[2].hasResult());
        // The opened league has rebuilt the table: team 0 won fixture 0 at home by 2:1.
        EXPECT_EQ(league->format().teams[0]->tableRow.points, 3);

        // The next append first drops the cut-off bytes, so every record stays whole.
        ASSERT_TRUE(league->recordResult(league->schedule().fixtures()[2], MatchResult{1, 4}, true));
        ASSERT_TRUE(league->finishMatchDay());
        // Four whole records, fixtures 0 to 3. With the four stray bytes still in place the file
        // would have 28 bytes, and the records after them would be read at the wrong offset.
        EXPECT_EQ(fs::file_size(folder_ / "results"), 24u);
    }
    auto league = Championship::open(folder_);
    ASSERT_TRUE(league->schedule().fixtures()[2].hasResult());
    EXPECT_EQ(*league->schedule().fixtures()[2].result(), (MatchResult{1, 4}));
}

// Recording a fixture again replaces its result, both in a running league and when a results file
// with two records for it is read.
TEST_F(ChampionshipTest, DuplicateResultReplacesTheEarlierOne) {
    {
        auto league = createLeague(4);
        const Fixture& first = league->schedule().fixtures()[0];  // t0-t3
        ASSERT_TRUE(league->recordResult(first, MatchResult{3, 0}, true));
        ASSERT_TRUE(league->recordResult(first, MatchResult{0, 1}, true));
        const LeagueTeam& home = first.home();
        const LeagueTeam& away = first.away();
        // The values are played, points, goals for, goals against, won, drawn and lost. The first
        // result, 3:0, has to be taken out of the table again: if both counted, the home team
        // would show two matches and three points.
        EXPECT_EQ(home.tableRow, (TableRow{1, 0, 0, 1, 0, 0, 1}));
        EXPECT_EQ(away.tableRow, (TableRow{1, 3, 1, 0, 1, 0, 0}));
        // The match day is stored with the later result only.
        ASSERT_TRUE(league->finishMatchDay());
        // A match day of four teams has two fixtures, so two records are stored although three
        // results came about.
        EXPECT_EQ(fs::file_size(folder_ / "results"), 2u * ChampionshipFiles::kResultSize);
    }
    // A results file that holds a fixture twice (an older save game): the later record wins.
    const auto stored = readBytes(folder_ / "results");
    // Puts a 3:0 for fixture 0 in front of the stored 0:1, so the order in the file decides which
    // of them counts.
    writeBytes(folder_ / "results", concat({resultRecord(0, 3, 0), stored}));
    LogRecorder log;
    auto league = Championship::open(folder_);
    EXPECT_EQ(log.count("Warning: report already exists for fixture #0"), 1);
    const Fixture& first = league->schedule().fixtures()[0];
    EXPECT_EQ(*first.result(), (MatchResult{0, 1}));
    EXPECT_EQ(first.home().tableRow.points, 0);
    // One match played and one won: the replaced 3:0 has left nothing in the table on opening
    // either.
    EXPECT_EQ(first.away().tableRow.won, 1);
    EXPECT_EQ(first.away().tableRow.played, 1);
}

TEST_F(ChampionshipTest, BadResultRecordsAreSkipped) {
    createLeague(4).reset();
    // Four teams have fixtures 0 to 11, so 12, -1 and 32767 name none, and two more records have
    // negative goals. Only the 1:1 for fixture 0 is valid, and it comes after an invalid record
    // for the same fixture.
    writeBytes(folder_ / "results", concat({resultRecord(12, 1, 0), resultRecord(-1, 1, 0), resultRecord(0, -2, 1),
                                            resultRecord(1, 1, -1), resultRecord(0, 1, 1), resultRecord(32767, 0, 0)}));
    LogRecorder log;
    auto league = Championship::open(folder_);
    // At least one message for each of the five bad records.
    EXPECT_GE(log.messages().size(), 5u);
    int played = 0;
    for (const Fixture& f : league->schedule().fixtures()) played += f.hasResult() ? 1 : 0;
    EXPECT_EQ(played, 1);
    EXPECT_EQ(*league->schedule().fixtures()[0].result(), (MatchResult{1, 1}));
    // Day 0 still lacks fixture 1, so the league has not moved on.
    EXPECT_EQ(league->currentMatchDayIndex(), 0);
}

// The current match day is found from the results alone: it is the earliest day with a gap,
// whatever is stored for later days.
TEST_F(ChampionshipTest, CurrentMatchDayIsTheFirstWithAMissingResult) {
    createLeague(4).reset();
    struct Case {
        std::vector<int> played;
        int expected;
    };
    // With two fixtures a day, fixture n belongs to day n / 2; fixture 5 is therefore on day 2.
    // With all 12 played the index is 6, one past the last day, which means finished.
    const Case cases[] = {
        {{}, 0},
        {{0, 1, 5}, 1},           // day 2 has a result, day 1 does not
        {{0, 2, 3}, 0},           // day 0 lacks fixture 1
        {{0, 1, 2, 3}, 2},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes;
        for (int n : c.played) {
            const auto r = resultRecord(n, 1, 0);
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
        // Replaces the whole file for each case, so the results of one case do not carry over. The
        // first case writes an empty file, which opens at day 0.
        writeBytes(folder_ / "results", bytes);
        auto league = Championship::open(folder_);
        EXPECT_EQ(league->currentMatchDayIndex(), c.expected) << c.played.size();
        EXPECT_EQ(league->isFinished(), c.expected == 6);
    }
}

TEST_F(ChampionshipTest, MissingOrPartialSettingsGiveTheDefaultsAndGarbageIsRefused) {
    createLeague(4).reset();
    // The expected value for two cases: the two readable fields are taken over and everything else
    // keeps its default.
    ChampionshipSettings partial = ChampionshipSettings::DEFAULTS;
    partial.cpuLevel = CpuLevel::VERY_HARD;
    partial.numberOfLegs = 4;
    struct Case {
        std::string text;  // empty: no file
        std::optional<ChampionshipSettings> expected;  // nullopt: the opening is refused
        std::string warning;  // part of the logged warning; empty: none
    };
    // Text that cannot be read as a JSON object makes the opening fail. In a readable object, an
    // unknown level or a duration of the wrong type falls back to the default for that field, with
    // a warning.
    const Case cases[] = {
        {"", ChampionshipSettings::DEFAULTS, "settings is missing"},  // an old save game
        {"\x01\x02 not json {", std::nullopt, "not valid JSON"},
        {"[1,2]", std::nullopt, "not a JSON object"},
        {"{cpuLevel:VERY_HARD,numberOfLegs:4}", partial, ""},  // no matchSettings: the defaults
        {"{\"cpuLevel\":\"VERY_HARD\",\"numberOfLegs\":4,\"goalieLevel\":\"NOPE\",\"matchSettings\":{\"duration\":7}}",
         partial, "goalieLevel"},
        // A byte that is not UTF-8, in a value and in a bare name.
        {"{matchSettings:{duration:\"\xff\"}}", std::nullopt, "not UTF-8 (byte 0xff)"},
        {"{cpuLevel:VERY_HARD,\xc3(:1}", std::nullopt, "not UTF-8 (byte 0xc3)"},
    };
    const fs::path file = folder_ / "settings";
    for (const Case& c : cases) {
        // The case without a file needs the previous case's file gone.
        fs::remove(file);
        if (!c.text.empty()) writeBytes(file, std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
        LogRecorder log;
        if (c.expected) {
            auto league = Championship::open(folder_);
            EXPECT_EQ(league->settings(), *c.expected) << c.text;
        } else {
            // Playing it with the defaults would quietly change the league the user chose.
            try {
                Championship::open(folder_);
                ADD_FAILURE() << "opened with settings " << c.text;
            } catch (const ChampionshipError& e) {
                // The exception names the file alone; the reason, such as the offending byte, goes
                // to the log and is checked below.
                EXPECT_EQ(std::string(e.what()), "Error parsing file: " + file.string()) << c.text;
            }
        }
        // Works in both directions: a case with no expected warning must log nothing at all.
        EXPECT_EQ(log.messages().empty(), c.warning.empty()) << c.text;
        if (!c.warning.empty()) EXPECT_TRUE(log.contains(c.warning) && log.contains(file.string())) << c.text;
        EXPECT_EQ(fs::exists(file), !c.text.empty()) << "opening never writes the settings";
    }
}

// Checks the exact text written, reading it back, and how the settings reach the game's
// configuration.
TEST_F(ChampionshipTest, SettingsRoundTripAndApply) {
    ChampionshipSettings settings;
    settings.cpuLevel = CpuLevel::VERY_EASY;
    settings.goalieLevel = GoalieLevel::HARD;
    settings.matchSettings = {MatchDuration::_2X10, PitchProfile::WET};
    // The names are written without quotes and in a fixed order, so a change to either shows up as
    // a difference in this string.
    EXPECT_EQ(settings.toJson(),
              "{numberOfLegs:2,pointsForWin:3,pointsForDraw:1,cpuLevel:VERY_EASY,goalieLevel:HARD,"
              "matchSettings:{duration:_2X10,pitchProfile:WET}}");
    EXPECT_EQ(ChampionshipSettings::fromJson(settings.toJson(), "test"), settings);

    GameConfig config;
    // Set to values of the user's own beforehand, to show that apply() leaves alone what the
    // league does not decide.
    config.radarSize = 0.4f;
    config.autoReplay = true;
    settings.apply(config);
    EXPECT_FLOAT_EQ(config.cpuStrength, 0.6f);
    EXPECT_FLOAT_EQ(config.goalieReaction, 0.1f);
    EXPECT_FLOAT_EQ(config.goalieDiveFactor, 1.5f);
    // _2X10 stands for two halves of ten minutes, so one half is 10 x 60 = 600 seconds.
    EXPECT_EQ(config.halfLengthSeconds, 600);
    EXPECT_EQ(config.pitchSurface, PitchSurface::WET);
    EXPECT_FLOAT_EQ(config.radarSize, 0.4f);  // the user's own settings stay
    EXPECT_TRUE(config.autoReplay);

    // RANDOM picks a surface anew for every match.
    settings.matchSettings.pitchProfile = PitchProfile::RANDOM;
    std::set<PitchSurface> seen;
    // A single draw may repeat the one before, so many are made and more than one surface has to
    // turn up.
    for (int i = 0; i < 64; ++i) {
        settings.apply(config);
        seen.insert(config.pitchSurface);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(ChampionshipTest, OpeningRefusesMissingFilesAndCreatesNone) {
    createLeague(4).reset();
    // Turns the outcome into a string: the message of the refusal, or "opened" if there was none.
    // The comparisons below then also fail readably when the opening succeeds.
    const auto refusal = [&] {
        try {
            Championship::open(folder_);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("opened");
    };
    for (const char* missing : {"teams", "players"}) {
        // Lies beside the league folder and not in it, so the moved file does not appear in the
        // folder's listing.
        const fs::path scratch = folder_.parent_path() / "moved";
        fs::rename(folder_ / missing, scratch);
        // Listed after the move, so an empty replacement created by the opening would make the
        // second listing differ.
        const auto before = filesInFolder();
        EXPECT_EQ(refusal(), (folder_ / missing).string() + ": the league's " + missing + " file is missing");
        EXPECT_EQ(filesInFolder(), before) << missing;
        fs::rename(scratch, folder_ / missing);
    }
    // An empty teams file stays empty.
    const auto teams = readBytes(folder_ / "teams");
    writeBytes(folder_ / "teams", {});
    EXPECT_EQ(refusal(), (folder_ / "teams").string() + ": the league's teams file is empty");
    // The opening must not put even a version byte into the empty file.
    EXPECT_EQ(fs::file_size(folder_ / "teams"), 0u);
    writeBytes(folder_ / "teams", teams);
    // With the original bytes back the league opens, so the refused attempts have left the other
    // files usable.
    EXPECT_NO_THROW(Championship::open(folder_));
}

// Each case changes the teams file alone and expects a refusal that names both the place and the
// reason.
TEST_F(ChampionshipTest, UnplayableLeaguesAreRefused) {
    createLeague(4, 1).reset();
    const auto teams = readBytes(folder_ / "teams");
    // Returns a changed copy of the good file, so the cases do not affect one another.
    const auto withFlag = [&](int team, std::uint8_t flag) {
        auto bytes = teams;
        // Skips the version byte and the records before the chosen team. For team 2 the offset is
        // 1 + 2 x 306 + 240 = 853.
        bytes[1 + static_cast<std::size_t>(team) * 306 + 240] = flag;  // low byte of the flag word
        return bytes;
    };
    struct Case {
        std::string what;
        std::vector<std::uint8_t> bytes;
        std::string reason;  // part of the message, which also names the folder or file
    };
    // The first case is a lone version byte. Team 1 is already the user's, so setting the flag of
    // team 2 makes two, and clearing that of team 1 leaves none. The cut file has 1215 of 1225
    // bytes; three records end at byte 919, so the one numbered 3 from zero is incomplete.
    const Case cases[] = {
        {"no teams", {1}, "the league has no teams"},
        {"odd count", std::vector<std::uint8_t>(teams.begin(), teams.begin() + 1 + 3 * 306),
         "odd number of teams (3)"},
        {"two user teams", withFlag(2, 1), "2 user teams"},
        {"no user team", withFlag(1, 0), "0 user teams"},
        {"cut inside a record", std::vector<std::uint8_t>(teams.begin(), teams.end() - 10), "ends inside record 3"},
        {"other version", [&] { auto b = teams; b[0] = 0; return b; }(), "version 0"},
    };
    for (const Case& c : cases) {
        writeBytes(folder_ / "teams", c.bytes);
        // A missing refusal is reported by ADD_FAILURE, because a try block that simply ran
        // through would count as a pass.
        try {
            Championship::open(folder_);
            ADD_FAILURE() << c.what << " was opened";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(folder_.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        // The slot list retries a damaged slot again and again: each refusal closes its files.
        const int before = test::openDescriptorCount();
        // A hundred attempts would raise the count clearly if even one file stayed open per
        // refusal.
        for (int i = 0; i < 100; ++i) EXPECT_THROW(Championship::open(folder_), std::runtime_error);
        EXPECT_EQ(test::openDescriptorCount(), before) << c.what;
    }
    writeBytes(folder_ / "teams", teams);
    EXPECT_NO_THROW(Championship::open(folder_));
}

TEST_F(ChampionshipTest, CreationRefusesBadChoicesAndLeftovers) {
    // Five teams, an odd number, for the second refusal; dropping the last leaves an acceptable
    // four with indices 0 to 3.
    TeamSet teams(5);
    auto four = teams.pointers();
    four.pop_back();
    EXPECT_THROW(Championship::create(folder_, {}, 0, ChampionshipSettings::DEFAULTS), ChampionshipError);
    EXPECT_THROW(Championship::create(folder_, teams.pointers(), 0, ChampionshipSettings::DEFAULTS), ChampionshipError);
    // The user's team 4 is the one that was dropped, so it is not among the chosen teams.
    EXPECT_THROW(Championship::create(folder_, four, 4, ChampionshipSettings::DEFAULTS), ChampionshipError);
    auto twice = four;
    // The count remains an even four, so the repeated team is what causes the refusal.
    twice[3] = twice[0];
    EXPECT_THROW(Championship::create(folder_, twice, 1, ChampionshipSettings::DEFAULTS), ChampionshipError);
    // The choices are checked before anything is written: not even the folder has been made.
    EXPECT_FALSE(fs::exists(folder_));

    // A folder still holding an old league's results is not silently mixed in.
    fs::create_directories(folder_);
    writeBytes(folder_ / "results", resultRecord(0, 9, 0));
    EXPECT_THROW(Championship::create(folder_, four, 1, ChampionshipSettings::DEFAULTS), ChampionshipError);
    // The refusal neither adds files nor removes the old results.
    EXPECT_EQ(filesInFolder(), std::set<std::string>{"results"});
}

TEST_F(ChampionshipTest, FailedCreationLeavesNoHalfMadeLeague) {
    TeamSet teams(4);
    fs::create_directories(folder_);
    // While the limit holds the outcome is just noted in this flag. The assertions come after the
    // inner block, where test output can be written again.
    bool refused = false;
    {
        // The players file cannot grow to hold 44 players.
        FileSizeLimit limit(2000);
        // The teams file with its 1225 bytes fits under the limit, but the players file would need
        // 9287. Creation therefore fails although one of the two files could have been completed.
        try {
            Championship::create(folder_, teams.pointers(), 0, ChampionshipSettings::DEFAULTS);
        } catch (const RecordFileError&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    // Whatever had been written before the failure is removed again, or the next attempt would
    // find leftovers.
    EXPECT_TRUE(filesInFolder().empty());
    // The slot is free for the next attempt.
    EXPECT_NO_THROW(Championship::create(folder_, teams.pointers(), 0, ChampionshipSettings::DEFAULTS));
}

TEST_F(ChampionshipTest, FailedWritesAreReportedAndLeaveTheOldFiles) {
    // The league is played for one match day under normal conditions first, so that info, settings
    // and results exist and can be compared afterwards.
    auto league = createLeague(4);
    const auto info = readBytes(folder_ / "info");
    const auto settings = readBytes(folder_ / "settings");
    ASSERT_EQ(info.size(), 13u);
    ASSERT_TRUE(league->finishMatchDay());
    const auto results = readBytes(folder_ / "results");
    ASSERT_EQ(results.size(), 12u);

    // Changes the settings so that a successful write would alter the file. Otherwise equal bytes
    // would prove nothing.
    league->settings().cpuLevel = CpuLevel::VERY_HARD;
    std::string infoError, settingsError, appendError;
    // Start as true, so each must be set to false by a failed call.
    bool infoSaved = true, settingsSaved = true, appended = true;
    LogRecorder log;
    {
        // Nothing but the writes under test while the limit holds (test output included).
        FileSizeLimit limit(8);
        // Info needs 13 bytes and the limit is 8, so it cannot be written in full. The settings
        // text is longer still.
        infoSaved = league->writeInfo(&infoError);
        settingsSaved = league->writeSettings(&settingsError);
        // The results file is already larger than the limit: the match day cannot be appended.
        appended = league->recordResult(league->schedule().fixtures()[2], MatchResult{1, 0}, true, &appendError) &&
                   league->finishMatchDay(&appendError);
    }
    EXPECT_FALSE(infoSaved);
    EXPECT_FALSE(settingsSaved);
    EXPECT_FALSE(appended);
    // Each of the three failures is logged in addition to being returned with a message.
    EXPECT_GE(log.messages().size(), 3u);
    EXPECT_FALSE(infoError.empty());
    EXPECT_FALSE(settingsError.empty());
    EXPECT_FALSE(appendError.empty());
    EXPECT_EQ(readBytes(folder_ / "info"), info);
    EXPECT_EQ(readBytes(folder_ / "settings"), settings);
    EXPECT_EQ(readBytes(folder_ / "results"), results);
    // The exact set also shows that the failed writes left no temporary files.
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"info", "players", "results", "settings", "teams"}));
    // In memory the result counts all the same.
    EXPECT_TRUE(league->schedule().fixtures()[2].hasResult());
}

// Lets either the flush or the rename fail with an I/O error. Info and settings are written to a
// new file that then replaces the old one, so both failures hit them; results is appended in
// place, so only the flush matters to it.
TEST_F(ChampionshipTest, FailedFlushOrRenameKeepsTheOldFilesAndLeavesNoTemporary) {
    using Call = test::FailingSync::Call;
    for (const Call call : {Call::Flush, Call::Rename}) {
        // Every round starts from a new league, since creation refuses a folder that still holds
        // results.
        fs::remove_all(folder_);
        auto league = createLeague(4);
        // Played and saved while the calls still work, which gives the round old files to
        // preserve.
        ASSERT_TRUE(league->finishMatchDay());
        ASSERT_TRUE(league->writeInfo());
        const auto info = readBytes(folder_ / "info");
        const auto settings = readBytes(folder_ / "settings");
        const auto results = readBytes(folder_ / "results");
        league->settings().cpuLevel = CpuLevel::VERY_HARD;
        std::string infoError, settingsError, dayError;
        bool infoSaved = true, settingsSaved = true, daySaved = true;
        {
            test::FailingSync failing(call);
            // Day 1 is finished while the chosen call fails. The failing object lives just for
            // this block, so the reads and openings below are not affected.
            daySaved = league->finishMatchDay(&dayError);
            infoSaved = league->writeInfo(&infoError);
            settingsSaved = league->writeSettings(&settingsError);
        }
        const std::string verb = call == Call::Flush ? "cannot flush " : "cannot replace ";
        const std::string io = std::string(": ") + std::strerror(EIO);
        EXPECT_FALSE(infoSaved);
        EXPECT_FALSE(settingsSaved);
        // The message has to name the step, the real file rather than a temporary one, and the
        // system's reason.
        EXPECT_EQ(infoError, verb + (folder_ / "info").string() + io);
        EXPECT_EQ(settingsError, verb + (folder_ / "settings").string() + io);
        EXPECT_EQ(readBytes(folder_ / "info"), info);
        EXPECT_EQ(readBytes(folder_ / "settings"), settings);
        EXPECT_EQ(filesInFolder(), (std::set<std::string>{"info", "players", "results", "settings", "teams"}));
        if (call == Call::Flush) {
            // The match day's results are stored whole or not at all.
            EXPECT_FALSE(daySaved);
            EXPECT_EQ(dayError, "cannot flush " + (folder_ / "results").string() + io);
            // The bytes appended before the failed flush have been taken back, so the file ends
            // with day 0.
            EXPECT_EQ(readBytes(folder_ / "results"), results);
            // Reopening continues at day 1, whereas the league in memory is already at day 2.
            EXPECT_EQ(Championship::open(folder_)->currentMatchDayIndex(), 1);
        } else {
            EXPECT_TRUE(daySaved) << "an append renames nothing";
            // Two more records of six bytes, from 12 to 24 bytes in all.
            EXPECT_EQ(readBytes(folder_ / "results").size(), results.size() + 2 * ChampionshipFiles::kResultSize);
            EXPECT_EQ(Championship::open(folder_)->currentMatchDayIndex(), 2);
        }
        // In memory the match day counts all the same.
        EXPECT_EQ(league->currentMatchDayIndex(), 2);
    }
}

TEST_F(ChampionshipTest, InfoHoldsTheCompletedMatchDays) {
    auto league = createLeague(4);
    const auto bytes = readBytes(folder_ / "info");
    ASSERT_EQ(bytes.size(), 13u);
    // The first byte is the version.
    EXPECT_EQ(bytes[0], 1);
    const auto info = ChampionshipFiles::readInfo(folder_ / "info");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->matchDaysPlayed, 0);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // savedAt is in milliseconds since the system clock's epoch. A minute's tolerance allows for
    // slow machines and still catches a wrong unit.
    EXPECT_LE(std::abs(now - info->savedAt), 60'000);
    while (!league->isFinished()) ASSERT_TRUE(league->finishMatchDay());
    ASSERT_TRUE(league->writeInfo());
    // The count follows the league at the time of writing: six days after the last one of a
    // four-team league.
    EXPECT_EQ(ChampionshipFiles::readInfo(folder_ / "info")->matchDaysPlayed, 6);
}

TEST_F(ChampionshipTest, RecordingRefusesForeignPairingsAndImpossibleGoals) {
    auto league = createLeague(4);
    TeamSet others(2);
    // Two teams from outside the league. The pairing is none of its fixtures, so there is no
    // number to store a result under.
    PlainTeamPairing friendly(others[0], others[1]);
    EXPECT_THROW(league->recordResult(friendly, MatchResult{1, 0}, false), std::invalid_argument);
    EXPECT_THROW(league->recordResult(league->schedule().fixtures()[0], MatchResult{-1, 0}, false),
                 std::invalid_argument);
    // Goals are stored as signed 16-bit numbers, which end at 32767, so 40000 could not be
    // written.
    EXPECT_THROW(league->recordResult(league->schedule().fixtures()[0], MatchResult{0, 40000}, false),
                 std::invalid_argument);
    // The refused calls must not leave a results file behind, as even that would block a later
    // creation in this folder.
    EXPECT_FALSE(fs::exists(folder_ / "results"));
}

// The new-league road: teams read with their squads from a database written with the
// record files.
TEST_F(ChampionshipTest, LeagueFromADatabaseDivision) {
    // Placed next to the championships folder, so the database files do not get mixed with the
    // league's.
    const fs::path db = folder_.parent_path().parent_path() / "db";
    fs::create_directories(db);
    TeamSet source(6);
    {
        // The inner block closes both files, so the ones opened after it must find everything on
        // disk.
        PlayerFile players(db / "players");
        TeamFile teams(db / "teams");
        for (int i = 0; i < 6; ++i) {
            PlainSquadTeam& team = source[i];
            // Even teams go to division 0 and odd ones to division 1, three each.
            team.division = static_cast<std::int8_t>(i % 2);
            for (auto& p : team.squad) players.add(*p);
            teams.writeTeam(team);
            teams.writeSquad(team);
        }
    }
    PlayerFile players(db / "players");
    TeamFile teams(db / "teams");
    const Division* division = teams.division(Country::ENG, 1);
    ASSERT_NE(division, nullptr);
    ASSERT_EQ(division->teams.size(), 3u);  // odd: refused
    // The teams are held through unique_ptr, so their addresses stay the same while the vector
    // grows. chosen keeps plain pointers to them.
    std::vector<std::unique_ptr<PlainSquadTeam>> read;
    for (const TeamRecord* t : teams.division(Country::ENG, 0)->teams) {
        read.push_back(std::make_unique<PlainSquadTeam>());
        teams.readTeamWithSquad(*read.back(), t->index, players);
    }
    std::vector<const SquadTeam*> chosen;
    for (const auto& t : read) chosen.push_back(t.get());
    // Moves the first team to the end: 0, 2, 4 becomes 0, 2, 4, 0 and then 2, 4, 0.
    chosen.push_back(chosen.front());
    chosen.erase(chosen.begin());  // order as the caller gives it: 2, 4, 0
    std::vector<const SquadTeam*> odd = chosen;
    // Team 2 is among the three, so the odd count is the reason for the refusal.
    EXPECT_THROW(Championship::create(folder_, odd, 2, ChampionshipSettings::DEFAULTS), ChampionshipError);

    std::vector<std::unique_ptr<PlainSquadTeam>> second;
    for (const TeamRecord* t : division->teams) {
        second.push_back(std::make_unique<PlainSquadTeam>());
        teams.readTeamWithSquad(*second.back(), t->index, players);
    }
    // The first team of division 1, Team 1, makes the count even.
    chosen.push_back(second[0].get());
    ASSERT_EQ(chosen.size(), 4u);
    {
        // The 4 is the index of a team. Team 4 is second in the list, so if the number were taken
        // as a place it would be out of range.
        auto league = Championship::create(folder_, chosen, 4, ChampionshipSettings::DEFAULTS);
        ASSERT_TRUE(league->writeInfo());
        ASSERT_TRUE(league->writeSettings());
    }
    auto league = Championship::open(folder_);
    std::vector<std::string> names;
    for (const LeagueTeam* t : league->format().teams) names.push_back(t->name);
    // The order of the list survives creation and reopening; the league does not sort its teams by
    // index or name.
    EXPECT_EQ(names, (std::vector<std::string>{"Team 2", "Team 4", "Team 0", "Team 1"}));
    EXPECT_EQ(league->userTeams()[0]->name, "Team 4");
    // Follows the last player of Team 1 through the database and the league's own files back to
    // the source object.
    EXPECT_EQ(league->format().teams[3]->player(10).shortName, source[1].player(10).shortName);
}

}  // namespace
}  // namespace tv
