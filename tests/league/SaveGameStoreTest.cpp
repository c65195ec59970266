/*
 * Exercises the save-game slots against real folders: leagues are written to disk, their files are
 * damaged, removed, linked or made read-only, and the store is then asked to list or delete them.
 * The fixture gives each test a store, and makeLeague plays a small league and leaves its files in
 * a slot. The tests pin a division of roles: "info" is a summary that can be rebuilt, while the
 * league's other files decide how far it has got. Several tests take a copy of a file's bytes
 * before the call and compare it afterwards, so those copies have to be read first.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "league/LeagueTestSupport.h"
#include "support/Unprivileged.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using State = SaveGameSlot::State;
using test::LogRecorder;
using test::writeBytes;

class SaveGameStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The base folder sits one level below the scratch folder, which leaves room beside it for
        // files that do not belong to the save games. It is not created here.
        base_ = test::scratchDir() / "savegames";
        store_ = std::make_unique<SaveGameStore>(base_);
    }

    // A league in the slot after `days` played match days.
    void makeLeague(int slot, int days) {
        // Four teams make a season of six match days, so days runs from 0 to 6. The teams and the
        // league object are gone when this returns; what stays is the files, which the tests read
        // back through the store.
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
    // Listing must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(base_));
}

TEST_F(SaveGameStoreTest, InfoIsRebuiltFromAnIntactLeagueAndADamagedOneIsListedAsSuch) {
    // Builds a 13-byte "info": one version byte, eight bytes of time and the match-day count with
    // its highest byte first, so 5 ends in 0, 0, 0, 5. The cast to unsigned comes before the
    // shift, and -1 becomes four 0xff bytes.
    const auto info = [](std::int32_t days) {
        std::vector<std::uint8_t> bytes{1, 0, 0, 1, 0x94, 0, 0, 0, 0};  // version 1, a time in 2024
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(days) >> shift));
        return bytes;
    };
    struct Case {
        std::string what;
        int days;                                     // match days the league has played
        std::function<void(const fs::path&)> damage;  // done to the slot's folder
        State state;
        int listedDays;        // USED: what the slot lists (and "info" then holds)
        std::string problem;   // DAMAGED: part of the reason
    };
    // The returned function keeps its own copy of the bytes, since it runs long after this call
    // has ended.
    const auto write = [](const char* name, std::vector<std::uint8_t> bytes) {
        return [name, bytes](const fs::path& folder) { writeBytes(folder / name, bytes); };
    };
    // Within 0..6 the results win over "info" in both directions: 1 is raised to 3 and 5 is
    // lowered to 2. A count outside that range is reported as damage and not rebuilt, even though
    // the results are intact.
    const Case cases[] = {
        {"intact", 2, [](const fs::path&) {}, State::USED, 2, ""},
        {"finished", 6, [](const fs::path&) {}, State::USED, 6, ""},
        {"info missing", 2, [](const fs::path& f) { fs::remove(f / "info"); }, State::USED, 2, ""},
        {"info cut short", 2, write("info", {1, 0, 0, 0, 0}), State::USED, 2, ""},
        {"info behind the results", 3, write("info", info(1)), State::USED, 3, ""},
        {"info ahead of the results", 2, write("info", info(5)), State::USED, 2, ""},
        {"huge match-day count", 2, write("info", info(2147483647)), State::DAMAGED, 0,
         "match-day count 2147483647 is outside 0..6"},
        {"negative match-day count", 2, write("info", info(-1)), State::DAMAGED, 0, "match-day count -1 is outside"},
        {"info missing, teams damaged", 2,
         [](const fs::path& f) {
             // With "info" gone the listing has to turn to the league itself, and there it meets
             // the unusable teams.
             fs::remove(f / "info");
             writeBytes(f / "teams", {1, 2, 3});
         },
         State::DAMAGED, 0, "info is missing"},
        {"info missing, settings not JSON", 2,
         [](const fs::path& f) {
             fs::remove(f / "info");
             writeBytes(f / "settings", {'{', 'x'});
         },
         State::DAMAGED, 0, "Error parsing file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left behind. In the first round there is no folder yet,
        // and deleting an empty slot succeeds.
        ASSERT_TRUE(store_->deleteSlot(0));
        makeLeague(0, c.days);
        const fs::path folder = store_->folderOf(0);
        c.damage(folder);
        // Read after the damage but before the listing, so a later difference can come from the
        // listing alone. Where the case removed "info", this is empty.
        const auto before = test::readBytes(folder / "info");
        LogRecorder log;
        const SaveGameSlot slot = store_->listSlots()[0];
        ASSERT_EQ(slot.state, c.state) << slot.problem;
        if (c.state == State::DAMAGED) {
            EXPECT_NE(slot.problem.find(c.problem), std::string::npos) << slot.problem;
            EXPECT_TRUE(log.contains("save game 0"));
            EXPECT_EQ(test::readBytes(folder / "info"), before) << "a damaged slot is left as it is";
            continue;
        }
        EXPECT_EQ(slot.matchDaysPlayed, c.listedDays);
        EXPECT_EQ(slot.totalMatchDays, 6);
        EXPECT_EQ(slot.isFinished(), c.listedDays == 6);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // savedAt is in milliseconds, so this allows one minute. The hand-made "info" files carry
        // the old 2024 time, so for them it also shows that a rebuild does not keep the old time.
        EXPECT_LE(std::abs(now - slot.savedAt), 60'000);
        // "info" now says what the league says, and the slot list and the league agree.
        const auto rebuilt = ChampionshipFiles::readInfo(folder / "info");
        ASSERT_TRUE(rebuilt.has_value());
        EXPECT_EQ(rebuilt->matchDaysPlayed, c.listedDays);
        // Opening the league is a second route to the count, independent of the slot that was
        // listed above.
        EXPECT_EQ(Championship::open(folder)->completedMatchDays(), c.listedDays);
        if (c.what == "intact" || c.what == "finished") {
            EXPECT_EQ(test::readBytes(folder / "info"), before) << "a sound \"info\" is not rewritten";
        }
    }
}

TEST_F(SaveGameStoreTest, SlotFolderWithoutTeams) {
    // Only "info": the league cannot be opened, so it is not listed as one.
    makeLeague(0, 2);
    fs::remove(store_->folderOf(0) / "teams");
    // Neither "info" nor "teams": an empty slot.
    makeLeague(1, 2);
    // The folder itself and the league's remaining files stay, so a slot can count as empty
    // without its folder being gone.
    fs::remove(store_->folderOf(1) / "teams");
    fs::remove(store_->folderOf(1) / "info");

    // A short "info" and no teams: nothing a new league could lose.
    fs::create_directories(store_->folderOf(3));
    writeBytes(store_->folderOf(3) / "info", {1, 0, 0, 0, 0});

    LogRecorder log;
    const auto slots = store_->listSlots();
    EXPECT_EQ(slots[0].state, State::DAMAGED);
    EXPECT_NE(slots[0].problem.find("teams"), std::string::npos);
    EXPECT_EQ(slots[1].state, State::EMPTY);
    EXPECT_EQ(slots[3].state, State::EMPTY);
    // The unusable "info" is still mentioned in the log, although the slot is listed as empty.
    EXPECT_TRUE(log.contains("save game 3"));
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
    // Deleting must not create the folder either.
    EXPECT_FALSE(fs::exists(store_->folderOf(0)));

    // A folder that cannot go: reported, and "info" is gone first so the rest is not
    // taken for a league.
    fs::create_directories(store_->folderOf(3) / "extra");
    // A subfolder with a file in it keeps the slot's folder from being removed, which forces the
    // failure.
    writeBytes(store_->folderOf(3) / "extra" / "keep", {1});
    std::string error;
    LogRecorder log;
    // The reason goes to the optional second argument; the calls above leave it out and look at
    // the returned flag alone.
    EXPECT_FALSE(store_->deleteSlot(3, &error));
    EXPECT_EQ(error, "Could not delete existing save game.");
    EXPECT_FALSE(fs::exists(store_->folderOf(3) / "info"));
    EXPECT_FALSE(store_->listSlots()[3].isUsed());
}

TEST_F(SaveGameStoreTest, DeletingASlotThatIsALinkRemovesTheLinkOnly) {
    makeLeague(0, 2);
    // Kept to prove that deleting the link in slot 1 does not reach through to the league in slot
    // 0.
    const auto league = test::readBytes(store_->folderOf(0) / "teams");
    // Slot 1 is a link to slot 0's folder; slot 2 a real folder whose results are a link to
    // a file outside the save games.
    fs::create_directory_symlink(store_->folderOf(0), store_->folderOf(1));
    makeLeague(2, 1);
    const fs::path outside = base_.parent_path() / "keep-me";
    writeBytes(outside, {7, 7, 7});
    fs::remove(store_->folderOf(2) / "results");
    fs::create_symlink(outside, store_->folderOf(2) / "results");

    ASSERT_TRUE(store_->deleteSlot(1));
    // symlink_status looks at the link itself. A plain exists() follows it, and would take a link
    // whose target had vanished for no link at all.
    EXPECT_FALSE(fs::exists(fs::symlink_status(store_->folderOf(1))));
    EXPECT_EQ(test::readBytes(store_->folderOf(0) / "teams"), league);
    const auto slots = store_->listSlots();
    EXPECT_TRUE(slots[0].isUsed());
    EXPECT_EQ(slots[0].matchDaysPlayed, 2);
    EXPECT_TRUE(slots[1].isEmpty());

    ASSERT_TRUE(store_->deleteSlot(2));
    EXPECT_FALSE(fs::exists(fs::symlink_status(store_->folderOf(2))));
    // The linked results file has to survive with its content, not just its name.
    EXPECT_EQ(test::readBytes(outside), (std::vector<std::uint8_t>{7, 7, 7}));
}

TEST_F(SaveGameStoreTest, ListingRemovesWhatInterruptedSavesLeftButNotWhatALiveSaveHolds) {
    makeLeague(0, 1);
    const fs::path folder = store_->folderOf(0);
    // A killed atomic write of "info", and a killed creation of slot 3's league.
    writeBytes(folder / "info.tmp-Ab12Cd", {1, 2});
    fs::create_directories(base_ / "championships" / "3.tmp-Zz9Yy8");
    writeBytes(base_ / "championships" / "3.tmp-Zz9Yy8" / "teams", {1});
    // A creation still running beside slot 4 (this process holds its folder).
    const TemporaryFolder live(store_->folderOf(4));
    // Names that only look alike stay.
    writeBytes(folder / "info.tmp-Ab12", {1});

    const auto slots = store_->listSlots();
    EXPECT_TRUE(slots[0].isUsed());
    // Neither slot 3 nor slot 4 has a folder under its final name, so both are empty whether the
    // temporary folder beside them was removed or kept.
    EXPECT_TRUE(slots[3].isEmpty());
    EXPECT_TRUE(slots[4].isEmpty());
    EXPECT_FALSE(fs::exists(folder / "info.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(base_ / "championships" / "3.tmp-Zz9Yy8"));
    EXPECT_TRUE(fs::is_directory(live.path()));
    EXPECT_TRUE(fs::exists(folder / "info.tmp-Ab12"));
}

TEST_F(SaveGameStoreTest, AReadOnlyDataFolderListsAndOpensItsLeaguesAndRefusesToSaveWithAMessage) {
    makeLeague(0, 2);
    makeLeague(1, 1);
    fs::remove(store_->folderOf(1) / "info");  // to be rebuilt, which cannot be written
    const auto before0 = test::readBytes(store_->folderOf(0) / "results");
    const auto info0 = test::readBytes(store_->folderOf(0) / "info");
    // Both copies are taken before this line, and the tree is still read-only when they are
    // compared at the end.
    const test::ReadOnlyTree readOnly(base_);
    // Permission bits do not stop the superuser, so the refusals would not happen if the tests ran
    // as root. A failing ASSERT inside leaves the lambda alone, and the comparisons after it still
    // run.
    test::asUnprivilegedUser([&] {
        LogRecorder log;
        const auto slots = store_->listSlots();
        ASSERT_TRUE(slots[0].isUsed()) << slots[0].problem;
        EXPECT_EQ(slots[0].matchDaysPlayed, 2);
        ASSERT_TRUE(slots[1].isUsed()) << slots[1].problem;
        EXPECT_EQ(slots[1].matchDaysPlayed, 1);
        // Comes from slot 1: its count of 1 is worked out from the league and listed even though
        // the new "info" cannot be stored.
        EXPECT_TRUE(log.contains("could not save the league's progress"));

        std::unique_ptr<Championship> league;
        ASSERT_NO_THROW(league = Championship::open(store_->folderOf(0)));
        // The index counts from 0, so after two played days the current one is 2, the third day.
        EXPECT_EQ(league->currentMatchDayIndex(), 2);
        std::string error;
        ASSERT_TRUE(league->recordResult(*league->userFixture(), MatchResult{2, 0}, true));
        // A false return means the results did not reach the disk, not that the day was left open:
        // the index has moved from 2 to 3 by the end of this block.
        EXPECT_FALSE(league->finishMatchDay(&error));
        EXPECT_EQ(error, "cannot open " + (store_->folderOf(0) / "results").string() + ": Permission denied");
        EXPECT_FALSE(league->writeInfo(&error));
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
        EXPECT_EQ(league->currentMatchDayIndex(), 3) << "the league plays on in memory";
    });
    EXPECT_EQ(test::readBytes(store_->folderOf(0) / "results"), before0);
    EXPECT_EQ(test::readBytes(store_->folderOf(0) / "info"), info0);
}

TEST_F(SaveGameStoreTest, SlotsAreAddressedByNumberOnly) {
    EXPECT_EQ(store_->folderOf(0), base_ / "championships" / "0");
    EXPECT_EQ(store_->folderOf(4), base_ / "championships" / "4");
    // -1 and 5 lie directly outside the valid slots 0..4. A bad number throws, whereas a delete
    // that fails on disk returns false.
    for (int bad : {-1, 5, 100}) {
        EXPECT_THROW(store_->folderOf(bad), std::out_of_range) << bad;
        EXPECT_THROW((void)store_->deleteSlot(bad), std::out_of_range) << bad;
    }
}

}  // namespace
}  // namespace tv
