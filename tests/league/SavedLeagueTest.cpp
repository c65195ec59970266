// A league of six saved by the game before match days were stored in one write (its user's
// results were appended apart from the others' then): its bytes still list, open and play
// on to the end.

#include <filesystem>

#include <gtest/gtest.h>

#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "league/LeagueTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

TEST(SavedLeague, AnOlderSaveGameListsOpensAndPlaysOnToItsEnd) {
    const fs::path saved = fs::path(TORVANTA_SOURCE_DIR) / "tests" / "league" / "fixtures" / "league-of-six";
    const SaveGameStore store(test::scratchDir() / "savegames");
    const fs::path folder = store.folderOf(2);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(saved)) fs::copy_file(entry.path(), folder / entry.path().filename());
    const auto info = ChampionshipFiles::readInfo(folder / ChampionshipFiles::kInfo);
    ASSERT_TRUE(info.has_value());

    const SaveGameSlot slot = store.listSlots()[2];
    ASSERT_TRUE(slot.isUsed()) << slot.problem;
    EXPECT_EQ(slot.matchDaysPlayed, 3);
    EXPECT_EQ(slot.totalMatchDays, 10);
    EXPECT_EQ(slot.savedAt, info->savedAt);
    {
        auto league = Championship::open(folder);
        EXPECT_EQ(league->currentMatchDayIndex(), 3);
        EXPECT_EQ(league->settings().cpuLevel, CpuLevel::VERY_HARD);
        EXPECT_EQ(league->settings().goalieLevel, GoalieLevel::EASY);
        EXPECT_EQ(league->settings().matchSettings.duration, MatchDuration::_2X3);
        ASSERT_EQ(league->userTeams().size(), 1u);
        const LeagueTeam& user = *league->userTeams()[0];
        EXPECT_EQ(user.name, "Calder Vale");
        EXPECT_EQ(user.squadSize(), 11);
        EXPECT_EQ(user.player(4).shortName, "G. F2-4");
        // Every user match ended 2:1 to the home side (two at home, one away); the computed
        // ones of 3-minute halves are goalless.
        for (int day = 0; day < 3; ++day) {
            for (const Fixture* f : league->schedule().matchDays()[static_cast<std::size_t>(day)].fixtures) {
                const bool users = f->home().isUserTeam || f->away().isUserTeam;
                ASSERT_TRUE(f->hasResult());
                EXPECT_EQ(*f->result(), (users ? MatchResult{2, 1} : MatchResult{0, 0})) << "match day " << day;
            }
        }
        EXPECT_EQ(user.tableRow, (TableRow{3, 6, 5, 4, 2, 0, 1}));

        // It plays on, saving the new way, to its last match day.
        while (!league->isFinished()) {
            ASSERT_TRUE(league->recordResult(*league->userFixture(), MatchResult{0, 1}, true));
            ASSERT_TRUE(league->finishMatchDay());
            ASSERT_TRUE(league->writeInfo());
        }
    }
    auto league = Championship::open(folder);
    EXPECT_TRUE(league->isFinished());
    for (const LeagueTeam* team : league->table().teams()) EXPECT_EQ(team->tableRow.played, 10) << team->name;
    EXPECT_TRUE(store.listSlots()[2].isFinished());
}

}  // namespace
}  // namespace tv
