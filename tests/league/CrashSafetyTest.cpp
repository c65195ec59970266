// The two saves of a league, killed at random moments (SIGKILL) by the hundreds: creating a
// league as the new-league flow does, and storing a match day as the hub does. After every
// kill the slots are listed and the league opened with the game's own loaders, and what a
// player would meet is counted; every count must be 0.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/support/FileIO.h"
#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "league/LeagueTestSupport.h"
#include "support/KillAtRandomMoments.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kKills = 300;

// Every file below folder with its bytes.
std::map<std::string, std::vector<std::uint8_t>> contentsOf(const fs::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = test::readBytes(entry.path());
    }
    return files;
}

int temporariesIn(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        n += isTemporaryName(entry.path().filename().string()) ? 1 : 0;
    }
    return n;
}

// What the kills left, as a player would meet it.
struct Counts {
    int damaged = 0;         // the slot lists as DAMAGED
    int halfStoredDays = 0;  // a match day with some results stored and some not
    int listBehind = 0;      // the slot list names other match days than the league has
    int withoutSettings = 0;  // a league that opens with other settings than it was made with
    int temporaries = 0;     // temporary files or folders still there after the listing
    int otherSlotsChanged = 0;  // another slot, the settings or the database changed

    void print(const char* save, int kills) const {
        std::printf("[ kills    ] %s: %d kills: %d DAMAGED, %d half-stored match days, %d slot lists behind the "
                    "league, %d leagues without their settings, %d temporary files left after the next listing, "
                    "%d other slots changed\n",
                    save, kills, damaged, halfStoredDays, listBehind, withoutSettings, temporaries,
                    otherSlotsChanged);
        std::fflush(stdout);
    }
    void expectNone() const {
        EXPECT_EQ(damaged, 0);
        EXPECT_EQ(halfStoredDays, 0);
        EXPECT_EQ(listBehind, 0);
        EXPECT_EQ(withoutSettings, 0);
        EXPECT_EQ(temporaries, 0);
        EXPECT_EQ(otherSlotsChanged, 0);
    }
};

// A data folder with the settings, the controller mappings, the database and a league in
// slot 1 that no save of slot 0 may touch.
class LeagueCrashSafety : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = test::scratchDir();
        store_ = std::make_unique<SaveGameStore>(dataDir_ / "savegames");
        for (const char* name : {"generalSettings", "controllerMappings", "teams", "players"}) {
            test::writeBytes(dataDir_ / name, {1, 2, 3, static_cast<std::uint8_t>(name[0])});
        }
        auto other = Championship::create(store_->folderOf(1), teams_.pointers(), 2, ChampionshipSettings::DEFAULTS, 1);
        ASSERT_TRUE(other->finishMatchDay() && other->writeInfo());
        untouched_ = untouchedFiles();
    }

    std::map<std::string, std::vector<std::uint8_t>> untouchedFiles() const {
        auto files = contentsOf(store_->folderOf(1));
        for (const char* name : {"generalSettings", "controllerMappings", "teams", "players"}) {
            files[name] = test::readBytes(dataDir_ / name);
        }
        return files;
    }

    // The listing and the opening after a kill, counted; returns the opened league (null when
    // the slot is empty or does not open).
    std::unique_ptr<Championship> listAndOpen(Counts& counts, SaveGameSlot& slot) {
        slot = store_->listSlots()[0];
        counts.temporaries += temporariesIn(dataDir_);
        counts.otherSlotsChanged += untouchedFiles() != untouched_ ? 1 : 0;
        if (slot.state == SaveGameSlot::State::DAMAGED) {
            ++counts.damaged;
            ADD_FAILURE() << "DAMAGED: " << slot.problem;
            return nullptr;
        }
        if (!slot.isUsed()) return nullptr;
        std::unique_ptr<Championship> league;
        try {
            league = Championship::open(store_->folderOf(0));
        } catch (const std::exception& e) {
            ++counts.damaged;
            ADD_FAILURE() << "listed, but does not open: " << e.what();
            return nullptr;
        }
        counts.listBehind += slot.matchDaysPlayed != league->completedMatchDays() ? 1 : 0;
        const auto& days = league->schedule().matchDays();
        for (const MatchDay& day : days) {
            int stored = 0;
            for (const Fixture* fixture : day.fixtures) stored += fixture->hasResult() ? 1 : 0;
            counts.halfStoredDays += stored != 0 && stored != static_cast<int>(day.fixtures.size()) ? 1 : 0;
        }
        return league;
    }

    fs::path dataDir_;
    std::unique_ptr<SaveGameStore> store_;
    test::TeamSet teams_{20};
    std::map<std::string, std::vector<std::uint8_t>> untouched_;
};

ChampionshipSettings chosenSettings() {
    ChampionshipSettings settings;
    settings.cpuLevel = CpuLevel::VERY_HARD;
    settings.goalieLevel = GoalieLevel::EASY;
    settings.matchSettings.duration = MatchDuration::_2X3;
    return settings;
}

// The new-league flow's saves, again and again over slot 0, which starts with an older
// league of its own: after any kill the slot lists that older league as it was, nothing
// (the old one deleted), or the whole new league at its first match day with its settings.
TEST_F(LeagueCrashSafety, AKilledNewLeagueIsWholeOrNotThere) {
    ChampionshipSettings older;
    older.matchSettings.duration = MatchDuration::_2X10;
    {
        auto league = Championship::create(store_->folderOf(0), teams_.pointers(), 5, older, 3);
        for (int d = 0; d < 4; ++d) ASSERT_TRUE(league->finishMatchDay());
        ASSERT_TRUE(league->writeInfo());
    }
    const auto olderLeague = contentsOf(store_->folderOf(0));
    const ChampionshipSettings chosen = chosenSettings();

    // The steps of the new-league flow: the old save game goes, the league is made, then
    // its "info" and settings are written.
    const auto createOnce = [&] {
        if (!store_->deleteSlot(0)) return false;
        auto league = Championship::create(store_->folderOf(0), teams_.pointers(), 7, chosen);
        return league->writeInfo() && league->writeSettings();
    };
    const auto window = test::killWindow(3, 40ms, [&] { ASSERT_TRUE(createOnce()); });
    fs::remove_all(store_->folderOf(0));
    for (const auto& [name, bytes] : olderLeague) test::writeBytes(store_->folderOf(0) / name, bytes);
    const auto createForever = [&] {
        for (;;) {
            if (!createOnce()) return 2;
        }
    };
    Counts counts;
    int asItWas = 0;
    int empty = 0;
    int created = 0;
    const auto check = [&](int) {
        SaveGameSlot slot;
        const auto league = listAndOpen(counts, slot);
        if (!league) {
            empty += slot.isEmpty() ? 1 : 0;
        } else if (league->settings() == chosen) {
            ++created;
            EXPECT_EQ(league->completedMatchDays(), 0);
            EXPECT_EQ(league->userTeams().at(0)->name, "Team 7");
        } else if (league->settings() == older && league->completedMatchDays() == 4) {
            ++asItWas;
        } else {
            ++counts.withoutSettings;
            ADD_FAILURE() << "a league with other settings than it was made with";
        }
        // The next kill starts from the older league again.
        fs::remove_all(store_->folderOf(0));
        fs::create_directories(store_->folderOf(0));
        for (const auto& [name, bytes] : olderLeague) {
            std::ofstream(store_->folderOf(0) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    };
    test::killAtRandomMoments(kKills, 20270104u, window, createForever, check);
    counts.print("creating a league", kKills);
    std::printf("[ kills    ] the slot was left as it was %d times, empty %d times, with the new league %d times\n",
                asItWas, empty, created);
    counts.expectNone();
    // The kills fell all through the saves, not only before or after them.
    EXPECT_GT(empty, 0);
    EXPECT_GT(created, 0);
}

// The hub's saves of a match day (the user's result with persist, the rest of the match day,
// then "info"), again and again: after any kill the slot lists the match day the league
// opens at, and every match day is stored whole or not at all.
TEST_F(LeagueCrashSafety, AKilledMatchDayIsStoredWholeOrNotAtAll) {
    const ChampionshipSettings chosen = chosenSettings();
    const fs::path folder = store_->folderOf(0);
    {
        auto league = Championship::create(folder, teams_.pointers(), 3, chosen, 5);
        ASSERT_TRUE(league->writeInfo() && league->writeSettings());
    }
    const auto freshInfo = test::readBytes(folder / ChampionshipFiles::kInfo);
    // The window spans the child's opening of the league and a few match days.
    const auto window = test::killWindow(1, 25ms, [&] {
        auto league = Championship::open(folder);
        for (int day = 0; day < 4; ++day) {
            ASSERT_TRUE(league->recordResult(*league->userFixture(), MatchResult{1, 1}, true));
            ASSERT_TRUE(league->finishMatchDay() && league->writeInfo());
        }
    });
    fs::remove(folder / ChampionshipFiles::kResults);
    test::writeBytes(folder / ChampionshipFiles::kInfo, freshInfo);

    const auto playForever = [&] {
        auto league = Championship::open(folder);
        for (int goals = 0;; ++goals) {
            if (league->isFinished()) {
                ::pause();  // the parent starts the league again after the kill
                continue;
            }
            if (!league->recordResult(*league->userFixture(), MatchResult{goals % 4, 1}, true)) return 2;
            if (!league->finishMatchDay()) return 3;
            if (!league->writeInfo()) return 4;
        }
    };
    Counts counts;
    int lastDay = 0;
    int daysStored = 0;
    const auto check = [&](int) {
        SaveGameSlot slot;
        const auto league = listAndOpen(counts, slot);
        ASSERT_NE(league, nullptr) << "the league is gone";
        if (league->settings() != chosen) {
            ++counts.withoutSettings;
            ADD_FAILURE() << "the league lost its settings";
        }
        const int day = league->completedMatchDays();
        EXPECT_GE(day, lastDay) << "a stored match day went missing";
        daysStored += day - lastDay;
        lastDay = day;
        if (league->isFinished()) {
            // Start the same league again from its first match day.
            fs::remove(folder / ChampionshipFiles::kResults);
            test::writeBytes(folder / ChampionshipFiles::kInfo, freshInfo);
            lastDay = 0;
        }
    };
    test::killAtRandomMoments(kKills, 20270105u, window, playForever, check);
    counts.print("saving a match day", kKills);
    std::printf("[ kills    ] %d match days were stored between the kills\n", daysStored);
    counts.expectNone();
    EXPECT_GT(daysStored, kKills / 2) << "the kills fell while match days were being stored";
}

}  // namespace
}  // namespace tv
