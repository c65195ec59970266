/*
 * Opens the shipped team and player database once for the whole suite and checks its content
 * through the reader the game itself uses. The bootstrap is given the asset files as source and a
 * per-process directory for the working copies, and the resulting database is shared through one
 * static pointer. The tests go from coarse to fine: countries and divisions, then each team's name
 * and kits, then each squad player by player. They only read, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "DataTestFiles.h"
#include "core/records/SquadTeam.h"
#include "data/database/DatabaseBootstrap.h"
#include "data/text/T.h"
#include "data/database/Utf16.h"

namespace tv {
namespace {

// Works on UTF-16 units, so a character beyond U+FFFF fails too: its surrogates start at 0xD800,
// far above 0x17F. An empty string passes, which is why callers check for emptiness separately.
bool drawable(const std::string& text) {
    for (char16_t unit : utf8ToUtf16(text)) {
        if (unit < 0x20 || unit > 0x17F) return false;
    }
    return true;
}

// This and the next two predicates share no position, so a player is counted under at most one
// role. A goalkeeper matches none of them.
bool isDefender(Position p) {
    return p == Position::LB || p == Position::CB || p == Position::RB || p == Position::LWB || p == Position::RWB;
}
bool isMidfielder(Position p) {
    return p == Position::LM || p == Position::CM || p == Position::CDM || p == Position::CAM || p == Position::RM;
}
bool isForward(Position p) {
    return p == Position::LW || p == Position::RW || p == Position::CF || p == Position::ST;
}

// The shipped database, read through the game's own reader from a working copy, as the
// program does.
class BuiltInDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        T::setLanguage(T::Lng::EN);
        // The process id keeps test processes running at the same time out of each other's working
        // copies.
        const std::filesystem::path dir = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "data" /
                                           ("BuiltInDatabase-" + std::to_string(::getpid()));
        // Process ids are reused, so a directory left by an earlier run may bear the same name; it
        // must be gone before the bootstrap runs.
        std::filesystem::remove_all(dir);
        const std::filesystem::path assets(TORVANTA_ASSETS_DIR);
        // The first pair names the shipped files, the second the working copies. release() hands
        // ownership to the raw static pointer, which TearDownTestSuite deletes.
        db_ = DatabaseBootstrap({assets / "database" / "teams", assets / "database" / "players"},
                                {dir / "teams", dir / "players"})
                  .run()
                  .release();
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }

    static TeamDatabase* db_;
};

TeamDatabase* BuiltInDatabaseTest::db_ = nullptr;

TEST_F(BuiltInDatabaseTest, CountriesAndDivisions) {
    ASSERT_NE(db_, nullptr);
    const TeamFile& teams = db_->teamFile();
    // Vector equality compares order as well as content, so the countries must come in exactly
    // this sequence.
    EXPECT_EQ(teams.countries(),
              (std::vector<Country>{Country::ENG, Country::ESP, Country::FRA, Country::GER, Country::ITA}));
    for (Country country : teams.countries()) {
        const auto divisions = teams.divisionsOf(country);
        // Has to be an ASSERT, because both entries are indexed below.
        ASSERT_EQ(divisions.size(), 2u) << name(country);
        EXPECT_EQ(divisions[0]->name, "1st");
        EXPECT_EQ(divisions[1]->name, "2nd");
        // Starting values outside the rating range, so the first team of each division replaces
        // them.
        int lowestFirst = 1000;
        int highestSecond = -1000;
        for (int d = 0; d < 2; ++d) {
            const auto& list = divisions[static_cast<std::size_t>(d)]->teams;
            // Together with the bounds below this allows 18, 20, 22 or 24 teams.
            EXPECT_EQ(list.size() % 2, 0u) << name(country) << " division " << d;
            EXPECT_GE(list.size(), 18u);
            EXPECT_LE(list.size(), 24u);
            for (const TeamRecord* team : list) {
                EXPECT_EQ(team->division, d);
                EXPECT_EQ(team->country, country);
                if (d == 0) lowestFirst = std::min<int>(lowestFirst, team->rating);
                if (d == 1) highestSecond = std::max<int>(highestSecond, team->rating);
            }
        }
        // Strict: a weakest first-division team of 65 fails against a second-division best of 65
        // and passes against 64.
        EXPECT_GT(lowestFirst, highestSecond) << "every first-division team of " << name(country)
                                              << " is stronger than every second-division one";
    }
}

TEST_F(BuiltInDatabaseTest, TeamsHaveUniqueNamesAndDistinctOpaqueKits) {
    ASSERT_NE(db_, nullptr);
    // One set for all countries, so a name may not recur even in another league.
    std::set<std::string> names;
    for (const TeamRecord* team : db_->teamFile().teams()) {
        EXPECT_TRUE(names.insert(team->name).second) << team->name << " twice";
        EXPECT_FALSE(team->name.empty());
        EXPECT_TRUE(drawable(team->name)) << team->name;
        EXPECT_EQ(team->note, "n/a");
        EXPECT_EQ(team->teamFlag, 0);
        EXPECT_GE(team->rating, 50);
        EXPECT_LE(team->rating, 78);
        for (const TeamKit* kit : {&team->homeKit, &team->awayKit}) {
            // The top byte is the alpha: 0xFF102030 >> 24 gives 0xFF and passes, 0x80102030 gives
            // 0x80 and fails.
            for (std::uint32_t colour : kit->colours) EXPECT_EQ(colour >> 24, 0xFFu) << team->name;
        }
        EXPECT_GT(team->homeKit.kitDistance(team->awayKit), TeamKit::kClearlyDifferent) << team->name;
    }
}

TEST_F(BuiltInDatabaseTest, SquadsAreEighteenPlausiblePlayers) {
    ASSERT_NE(db_, nullptr);
    // Mean ratings per role and division, to see that skills follow role and strength.
    struct Sum {
        double total = 0;
        int n = 0;
        void add(double v) {
            total += v;
            ++n;
        }
        // Without samples the mean is 0 rather than a division by zero.
        double mean() const { return n ? total / n : 0; }
    };
    // Indexing creates missing entries, so a key misspelt in the comparisons at the end would
    // silently read as a mean of 0.
    std::map<std::string, Sum> sums;
    std::set<std::string> fullNames;
    int players = 0;
    for (const TeamRecord* record : db_->teamFile().teams()) {
        PlainSquadTeam team;
        db_->readTeamWithSquad(team, record->index);
        // Stops the test before slots are read from a squad of another size.
        ASSERT_EQ(team.squadSize(), 18) << team.name;
        EXPECT_EQ(team.player(0).position, Position::GK) << team.name;
        int defenders = 0, midfielders = 0, forwards = 0, keepers = 0;
        // Short names need to be unique only within a squad, hence a new set for each team; full
        // names are collected across all squads and may repeat to a degree.
        std::set<std::string> shortNames;
        for (int slot = 0; slot < team.squadSize(); ++slot) {
            const PlayerRecord& p = team.player(slot);
            ++players;
            EXPECT_FALSE(p.firstName.empty());
            EXPECT_FALSE(p.shortName.empty());
            EXPECT_TRUE(shortNames.insert(p.shortName).second) << team.name << ": " << p.shortName << " twice";
            for (const std::string* text : {&p.firstName, &p.lastName, &p.shortName}) {
                EXPECT_TRUE(drawable(*text)) << *text;
            }
            EXPECT_EQ(p.country, team.country);
            EXPECT_EQ(p.skinColour >> 24, 0xFFu);
            EXPECT_EQ(p.hairColour >> 24, 0xFFu);
            fullNames.insert(p.fullName());
            const std::string division = team.division == 0 ? "first" : "second";
            if (p.position == Position::GK) {
                ++keepers;
                sums["keeper pace"].add(p.skills.rating(PlayerSkills::PACE));
                sums["keeper kick"].add(p.skills.rating(PlayerSkills::KICK_STRENGTH));
            } else {
                if (isDefender(p.position)) {
                    ++defenders;
                    sums["defender accuracy"].add(p.skills.rating(PlayerSkills::SHOT_ACCURACY));
                    sums["defender passing"].add(p.skills.rating(PlayerSkills::PASSING));
                }
                if (isMidfielder(p.position)) {
                    ++midfielders;
                    sums["midfielder passing"].add(p.skills.rating(PlayerSkills::PASSING));
                }
                if (isForward(p.position)) {
                    ++forwards;
                    sums["forward accuracy"].add(p.skills.rating(PlayerSkills::SHOT_ACCURACY));
                    sums["forward pace"].add(p.skills.rating(PlayerSkills::PACE));
                }
                // Each skill is a sample of its own, so an outfield player adds kCount values to
                // the division's mean. Goalkeepers stay out of it.
                for (int i = 0; i < PlayerSkills::kCount; ++i) sums[division + " outfield"].add(p.skills.rating(i));
            }
        }
        // The minimums add up to 14, which leaves 4 of the 18 places free to vary between squads.
        EXPECT_GE(keepers, 2) << team.name;
        EXPECT_GE(defenders, 5) << team.name;
        EXPECT_GE(midfielders, 4) << team.name;
        EXPECT_GE(forwards, 3) << team.name;
    }
    EXPECT_EQ(players, db_->playerFile().count()) << "every player belongs to exactly one squad";
    // Multiplying before dividing matters in integers, as 8 / 10 alone is 0. With 1800 players
    // more than 1440 different full names are needed.
    EXPECT_GT(fullNames.size(), static_cast<std::size_t>(players) * 8 / 10) << "names vary";
    // The margins are rating points between means, so single players may break the pattern as long
    // as the role as a whole follows it.
    EXPECT_GT(sums["forward pace"].mean(), sums["keeper pace"].mean() + 15);
    EXPECT_GT(sums["forward accuracy"].mean(), sums["defender accuracy"].mean() + 15);
    EXPECT_GT(sums["midfielder passing"].mean(), sums["defender passing"].mean() + 8);
    EXPECT_GT(sums["first outfield"].mean(), sums["second outfield"].mean() + 10);
}

}  // namespace
}  // namespace tv
