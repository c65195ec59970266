#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "league/LeagueTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using State = SaveGameSlot::State;
using test::LogRecorder;
using test::writeBytes;

class SaveGameStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = test::scratchDir() / "savegames";
        store_ = std::make_unique<SaveGameStore>(base_);
    }

    // A league in the slot after `days` played match days.
    void makeLeague(int slot, int days) {
        TeamSet teams(4);
        auto league = Championship::create(store_->folderOf(slot), teams.pointers(), 0, ChampionshipSettings::DEFAULTS, 1);
        for (int d = 0; d < days; ++d) ASSERT_TRUE(league->finishMatchDay());
        ASSERT_TRUE(league->writeInfo());
        ASSERT_TRUE(league->writeSettings());
    }

    using TeamSet = test::TeamSet;
    fs::path base_;
    std::unique_ptr<SaveGameStore> store_;
};

TEST_F(SaveGameStoreTest, NoSaveGamesFolderListsFiveEmptySlots) {
    const auto slots = store_->listSlots();
    ASSERT_EQ(slots.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slots[static_cast<std::size_t>(i)].slotNumber, i);
        EXPECT_TRUE(slots[static_cast<std::size_t>(i)].isEmpty());
    }
    EXPECT_FALSE(fs::exists(base_));
}

TEST_F(SaveGameStoreTest, ListsLeaguesDamagedFoldersAndEmptySlots) {
    makeLeague(0, 3);
    makeLeague(4, 0);

    // Slot 1: league files but no "info" (a half-finished deletion or creation).
    makeLeague(1, 1);
    fs::remove(store_->folderOf(1) / "info");
    // Slot 2: "info" cut short beside the teams.
    makeLeague(2, 2);
    writeBytes(store_->folderOf(2) / "info", {1, 0, 0, 0, 0});
    // Slot 3: a short "info" and no teams: nothing a new league could lose.
    fs::create_directories(store_->folderOf(3));
    writeBytes(store_->folderOf(3) / "info", {1, 0, 0, 0, 0});

    LogRecorder log;
    const auto slots = store_->listSlots();
    EXPECT_EQ(slots[0].state, State::USED);
    EXPECT_EQ(slots[0].matchDaysPlayed, 3);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    EXPECT_LE(std::abs(now - slots[0].savedAt), 60'000);
    EXPECT_EQ(slots[4].state, State::USED);
    EXPECT_EQ(slots[4].matchDaysPlayed, 0);

    EXPECT_EQ(slots[1].state, State::DAMAGED);
    EXPECT_EQ(slots[2].state, State::DAMAGED);
    EXPECT_NE(slots[2].problem.find("cut short"), std::string::npos);
    EXPECT_EQ(slots[3].state, State::EMPTY);
    EXPECT_TRUE(log.contains("save game 2"));
    EXPECT_TRUE(log.contains("save game 3"));
}

TEST_F(SaveGameStoreTest, SlotFolderWithoutTeams) {
    // Only "info": the league cannot be opened, so it is not listed as one.
    makeLeague(0, 2);
    fs::remove(store_->folderOf(0) / "teams");
    // Neither "info" nor "teams": an empty slot.
    makeLeague(1, 2);
    fs::remove(store_->folderOf(1) / "teams");
    fs::remove(store_->folderOf(1) / "info");

    LogRecorder log;
    const auto slots = store_->listSlots();
    EXPECT_EQ(slots[0].state, State::DAMAGED);
    EXPECT_NE(slots[0].problem.find("teams"), std::string::npos);
    EXPECT_EQ(slots[1].state, State::EMPTY);
    EXPECT_THROW(Championship::open(store_->folderOf(0)), std::runtime_error);
}

TEST_F(SaveGameStoreTest, DeletingSlots) {
    makeLeague(2, 1);
    makeLeague(3, 1);
    ASSERT_TRUE(store_->deleteSlot(2));
    EXPECT_FALSE(fs::exists(store_->folderOf(2)));
    EXPECT_TRUE(store_->listSlots()[2].isEmpty());
    EXPECT_TRUE(store_->listSlots()[3].isUsed());

    // An empty slot (no folder) deletes fine and changes nothing.
    ASSERT_TRUE(store_->deleteSlot(0));
    EXPECT_FALSE(fs::exists(store_->folderOf(0)));

    // A folder that cannot go: reported, and "info" is gone first so the rest is not
    // taken for a league.
    fs::create_directories(store_->folderOf(3) / "extra");
    writeBytes(store_->folderOf(3) / "extra" / "keep", {1});
    std::string error;
    LogRecorder log;
    EXPECT_FALSE(store_->deleteSlot(3, &error));
    EXPECT_EQ(error, "Could not delete existing save game.");
    EXPECT_FALSE(fs::exists(store_->folderOf(3) / "info"));
    EXPECT_FALSE(store_->listSlots()[3].isUsed());
}

TEST_F(SaveGameStoreTest, SlotsAreAddressedByNumberOnly) {
    EXPECT_EQ(store_->folderOf(0), base_ / "championships" / "0");
    EXPECT_EQ(store_->folderOf(4), base_ / "championships" / "4");
    for (int bad : {-1, 5, 100}) {
        EXPECT_THROW(store_->folderOf(bad), std::out_of_range) << bad;
        EXPECT_THROW((void)store_->deleteSlot(bad), std::out_of_range) << bad;
    }
}

}  // namespace
}  // namespace tv
