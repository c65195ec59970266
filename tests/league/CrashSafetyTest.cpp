#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "league/LeagueTestSupport.h"
#include "support/KillAtRandomMoments.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A league of ten, played match day after match day by a child that is killed at random
// moments: the slot must always open with whole match days, never part of one.
TEST(LeagueCrashSafety, AKilledMatchDayLeavesTheSlotBeforeOrAfterIt) {
    const fs::path base = test::scratchDir();
    const SaveGameStore store(base);
    const fs::path folder = store.folderOf(0);
    test::TeamSet teams(10);
    {
        auto league = Championship::create(folder, teams.pointers(), 3, ChampionshipSettings::DEFAULTS, 5);
        ASSERT_TRUE(league->writeInfo());
        ASSERT_TRUE(league->writeSettings());
    }
    const auto freshInfo = test::readBytes(folder / ChampionshipFiles::kInfo);
    int lastDay = 0;
    int restarts = 0;
    int daysSeen = 0;

    const auto playForever = [&] {
        auto league = Championship::open(folder);
        for (;;) {
            if (league->isFinished()) {
                ::pause();  // the parent starts the league again after the kill
                continue;
            }
            if (!league->finishMatchDay()) return 2;
            if (!league->writeInfo()) return 3;
        }
    };
    const auto check = [&](int) {
        std::unique_ptr<Championship> league;
        ASSERT_NO_THROW(league = Championship::open(folder));
        const int day = league->currentMatchDayIndex();
        const auto& days = league->schedule().matchDays();
        for (int m = 0; m < static_cast<int>(days.size()); ++m) {
            for (const Fixture* fixture : days[static_cast<std::size_t>(m)].fixtures) {
                ASSERT_EQ(fixture->hasResult(), m < day) << "match day " << m << " is half stored at day " << day;
            }
        }
        const auto results = fs::exists(folder / ChampionshipFiles::kResults)
                                 ? fs::file_size(folder / ChampionshipFiles::kResults)
                                 : 0u;
        EXPECT_EQ(results, static_cast<std::uintmax_t>(day) * 5 * ChampionshipFiles::kResultSize);
        std::string why;
        const auto info = ChampionshipFiles::readInfo(folder / ChampionshipFiles::kInfo, &why);
        ASSERT_TRUE(info.has_value()) << why;
        // "info" is rewritten after the results: it never claims a match day they lack (after
        // kills in that gap it may lag until the next match day is stored).
        EXPECT_LE(info->matchDaysPlayed, day);
        EXPECT_GE(day, lastDay) << "a stored match day went missing";
        EXPECT_TRUE(store.listSlots()[0].isUsed()) << store.listSlots()[0].problem;
        daysSeen += day - lastDay;
        lastDay = day;
        if (league->isFinished()) {
            // Start the same league again from its first match day.
            fs::remove(folder / ChampionshipFiles::kResults);
            test::writeBytes(folder / ChampionshipFiles::kInfo, freshInfo);
            lastDay = 0;
            ++restarts;
        }
    };
    test::killAtRandomMoments(200, 20260101u, 12ms, playForever, check);
    // The kills fell while match days were being stored, not only before the first.
    EXPECT_GT(daysSeen + 18 * restarts, 200);
}

}  // namespace
}  // namespace tv
