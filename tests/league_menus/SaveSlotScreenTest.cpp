// The slot list: texts of empty, used and damaged slots, deleting with and without the
// confirmation, a damaged slot never loaded, loading a league behind the wait screen with
// its hand-back to the render thread, and a slot that fails to open.

#include "league_menus/LeagueMenusFixture.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <future>
#include <string_view>
#include <thread>

#include "core/support/FileIO.h"

#include "data/league/ChampionshipFiles.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/NewLeagueFlow.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/league/WaitScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MessageScreen.h"

namespace tv {
namespace {

// Tests prepare the save folders first, then show the list and drive it through choose(),
// askDelete() or pad buttons, with settle() before looking at the screen that results.
class SaveSlotScreenTest : public test::LeagueMenusFixture {
protected:
    SaveSlotScreen& slots() { return league().saveSlots(); }
    // The save folders have to be written before this call, as the tests then read the buttons it
    // brings up. A failed ASSERT here returns from this helper only; the calling test body goes
    // on.
    void showSlots() {
        menus().show(&slots());
        settle();
        ASSERT_EQ(current(), &slots());
    }
    // Slots are counted from 0 here and in the screen's methods, but from 1 in the messages to the
    // player: folder(2) belongs to "save game #3".
    std::filesystem::path folder(int slot) { return menus().saveGames().folderOf(slot); }
};

// slotText() needs no screen, so a plain SaveGameSlot is changed step by step and each state is
// read back without the fixture.
TEST(SaveSlotTexts, EmptyUsedAndDamagedSlotsReadAsTheirState) {
    T::setLanguage(T::Lng::EN);
    // The slot text shows local time. A fixed zone makes the expected hour the same on every
    // machine, and tzset() makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    SaveGameSlot slot;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "- START NEW GAME -");
    slot.state = SaveGameSlot::State::USED;
    slot.savedAt = 1798720000000;  // 2026-12-31 12:26:40 UTC
    // The text names the match day to be played next, so three played days read as the 4th.
    slot.matchDaysPlayed = 3;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "2026-12-31 12:26 \u2022 4th Match Day");
    slot.matchDaysPlayed = 0;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "2026-12-31 12:26 \u2022 1st Match Day");
    // A finished league names no match day after its last; one before the end still does.
    slot.totalMatchDays = 38;
    // 38 of 38 days played leaves no next day, hence FINISHED; 37 of 38 still leaves the 38th.
    slot.matchDaysPlayed = 38;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "2026-12-31 12:26 \u2022 FINISHED");
    slot.matchDaysPlayed = 37;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "2026-12-31 12:26 \u2022 38th Match Day");
    // The date and the match days are still set from above, yet the damaged state alone decides
    // the text.
    slot.state = SaveGameSlot::State::DAMAGED;
    EXPECT_EQ(SaveSlotScreen::slotText(slot), "- DAMAGED SAVE GAME -");
}

TEST_F(SaveSlotScreenTest, AFinishedLeaguesSlotSaysItIsFinished) {
    // The last argument is the number of match days played. Six complete this league, while five
    // in the next slot leave the 6th to play, so the pair covers both sides of the boundary.
    saveLeague(2, 4, 0, 6);
    saveLeague(3, 4, 0, 5);
    showSlots();
    const std::string finished = slots().slotButton(2).getText();
    EXPECT_NE(finished.find(" \u2022 FINISHED"), std::string::npos) << finished;
    EXPECT_EQ(finished.find("Match Day"), std::string::npos) << finished;
    const std::string last = slots().slotButton(3).getText();
    EXPECT_NE(last.find(" \u2022 6th Match Day"), std::string::npos) << last;
}

TEST_F(SaveSlotScreenTest, ListsFiveSlotsWithADeleteButtonOnlyWhereThereIsASaveGame) {
    saveLeague(1, 4, 0, 3);
    // A league's teams without a readable "info": damaged, never taken for empty.
    std::filesystem::create_directories(folder(3));
    std::ofstream(folder(3) / ChampionshipFiles::kTeams) << "not a teams file";
    showSlots();

    EXPECT_EQ(stage().title(), "LEAGUE \u00bb SELECT SAVE GAME SLOT");
    EXPECT_EQ(stage().helpText(), SaveSlotScreen::kInfoText);
    ASSERT_EQ(slots().slots().size(), 5u);
    const std::string used = slots().slotButton(1).getText();
    EXPECT_NE(used.find(" \u2022 4th Match Day"), std::string::npos) << used;
    EXPECT_EQ(slots().slotButton(3).getText(), "- DAMAGED SAVE GAME -");
    // These three slots were given no files, so there is nothing to delete and deleteButton()
    // returns null instead of a disabled button.
    for (int slot : {0, 2, 4}) {
        EXPECT_EQ(slots().slotButton(slot).getText(), "- START NEW GAME -");
        EXPECT_EQ(slots().deleteButton(slot), nullptr);
    }
    for (int slot : {1, 3}) {
        FocusTextButton* del = slots().deleteButton(slot);
        ASSERT_NE(del, nullptr);
        EXPECT_EQ(del->getText(), "DELETE");
        EXPECT_EQ(del->baseColor().g, 0.f);  // tinted red
    }
    // Five slot buttons and two delete buttons in the navigation order; the delete button
    // tells what it does while it has the focus.
    EXPECT_EQ(stage().getFocusables().size(), 7u);
    // The focus moves to a delete button and then to a slot button, which shows that the help text
    // changes and also falls back to the general one.
    stage().setKeyboardFocus(slots().deleteButton(1));
    EXPECT_EQ(stage().helpText(), SaveSlotScreen::kDeleteHelp);
    stage().setKeyboardFocus(&slots().slotButton(2));
    EXPECT_EQ(stage().helpText(), SaveSlotScreen::kInfoText);
    EXPECT_EQ(stage().padAction(PadButton::B), &slots().backAction());

    // The long info line scrolls in its place: the frame keeps the window's width, so the
    // title and the footer buttons stay in view.
    stage().getRoot().validate();
    const ui::Actor& back = stage().footerButton(PadButton::B);
    // The button's own width, converted to stage coordinates, is its right edge. Together with the
    // header's left edge below, it shows that the frame overflows on neither side. Both positions
    // depend on the layout having been validated first.
    EXPECT_LE(back.localToStageCoordinates({back.getWidth(), 0.f}).x, stage().getWidth());
    EXPECT_GE(stage().getHeader().localToStageCoordinates({0.f, 0.f}).x, 0.f);
}

TEST_F(SaveSlotScreenTest, DeletingNeedsTheConfirmation) {
    saveLeague(2, 4, 1, 1);
    showSlots();
    // Kept from before the question, because the confirmation quotes it and the slot must still
    // show it after NO.
    const std::string text = slots().slotButton(2).getText();

    slots().askDelete(2);
    settle();
    ConfirmScreen& confirm = menus().screens().confirm();
    ASSERT_EQ(current(), &confirm);
    EXPECT_EQ(confirm.question(), "Really delete save game #3 '" + text + "'?");
    // Declining has to leave both the file on disk and the button's text untouched.
    stage().padButtonPressed(PadButton::B);  // NO
    settle();
    EXPECT_EQ(current(), &slots());
    EXPECT_TRUE(std::filesystem::exists(folder(2) / ChampionshipFiles::kInfo));
    EXPECT_EQ(slots().slotButton(2).getText(), text);

    slots().askDelete(2);
    settle();
    stage().padButtonPressed(PadButton::A);  // YES
    settle();
    EXPECT_EQ(current(), &slots());
    // The whole folder must go, not just its files; the list shown afterwards has to reflect that,
    // with the start text back and the delete button gone.
    EXPECT_FALSE(std::filesystem::exists(folder(2)));
    EXPECT_EQ(slots().slotButton(2).getText(), "- START NEW GAME -");
    EXPECT_EQ(slots().deleteButton(2), nullptr);
}

TEST_F(SaveSlotScreenTest, AFailedDeletionIsReportedAndReturnsToTheList) {
    saveLeague(2, 4, 1, 1);
    // A folder of someone else's inside the slot: the slot's own files go, the slot does not.
    std::filesystem::create_directories(folder(2) / "kept");
    std::ofstream(folder(2) / "kept" / "note") << "not the game's";
    showSlots();
    // Created before the deletion starts so that it is listening when the error is logged.
    test::LogRecorder log;
    slots().askDelete(2);
    settle();
    stage().padButtonPressed(PadButton::A);  // YES
    settle();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    // Slot index 2 appears as 3, with the store's reason in parentheses and the report hint
    // appended.
    EXPECT_EQ(message.text(), std::string("INTERNAL ERROR\n\nSorry, could not delete given slot: 3 (") +
                                  SaveGameStore::kDeleteFailed + ")" + kReportProblemText);
    EXPECT_TRUE(log.contains("could not be deleted"));
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &slots());
    EXPECT_TRUE(std::filesystem::exists(folder(2) / "kept" / "note"));
}

TEST_F(SaveSlotScreenTest, ADamagedSlotIsExplainedNeverLoadedOrOverwritten) {
    std::filesystem::create_directories(folder(0));
    std::ofstream(folder(0) / ChampionshipFiles::kTeams) << "not a teams file";
    showSlots();
    slots().choose(0);
    settle();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    // rfind() with position 0 can match only at the very start, so this is a prefix test that
    // leaves the rest of the message open.
    EXPECT_EQ(message.text().rfind("DAMAGED SAVE GAME\n\nThe save game in slot 1 cannot be read", 0), 0u);
    // Neither a new league's flow nor a loading job may have begun: the first could overwrite the
    // slot, the second would read it.
    EXPECT_EQ(menus().flow(), nullptr);
    EXPECT_FALSE(league().wait().running());
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &slots());
    EXPECT_TRUE(std::filesystem::exists(folder(0) / ChampionshipFiles::kTeams));
}

// Follows a load through its stages: choose() shows the wait screen and starts the worker, the
// finished worker posts a task to the window, and running that task installs the championship and
// shows the hub.
TEST_F(SaveSlotScreenTest, AUsedSlotLoadsOnItsOwnThreadAndTheHubComesOnTheRenderThread) {
    saveLeague(4, 6, 2, 2);
    showSlots();
    slots().choose(4);
    settle();
    WaitScreen& wait = league().wait();
    ASSERT_EQ(current(), &wait);
    EXPECT_EQ(wait.label().getText(), "Please wait...");
    // With no focusable actor and no action on the four pad buttons, the player cannot start
    // anything else while the job runs.
    EXPECT_TRUE(stage().getFocusables().empty());
    for (PadButton b : {PadButton::A, PadButton::B, PadButton::X, PadButton::Y}) {
        EXPECT_EQ(stage().padAction(b), nullptr);
    }
    // The text pulses between half and full opacity.
    steps(10);
    const float a = wait.label().baseColor().a;
    EXPECT_GE(a, 0.5f);
    EXPECT_LE(a, 1.f);

    // The job is done, but nothing has changed in the menus until the queue runs.
    wait.join();
    EXPECT_EQ(current(), &wait);
    EXPECT_EQ(menus().championship(), nullptr);
    // Runs the hand-back on this thread, which plays the render thread's part; only now may the
    // championship and the current screen change.
    app_->window.runPostedTasks();
    settle();
    ASSERT_NE(menus().championship(), nullptr);
    // Two days played make the current index 2, counted from 0, which the title shows as the 3rd
    // match day.
    EXPECT_EQ(menus().championship()->currentMatchDayIndex(), 2);
    EXPECT_EQ(current(), &league().hub());
    EXPECT_EQ(stage().title(), "LEAGUE \u00bb 3rd MATCH DAY");
}

TEST_F(SaveSlotScreenTest, ASlotThatFailsToOpenShowsAMessageWhoseOkReturnsToTheList) {
    saveLeague(0, 4, 0, 1);
    // Only the players file is spoiled, so the slot still lists as used and choose() takes the
    // loading path. The error surfaces when the league is opened, unlike a damaged slot, which is
    // turned away before any job starts.
    std::ofstream(folder(0) / ChampionshipFiles::kPlayers, std::ios::trunc) << "garbage";
    showSlots();
    ASSERT_TRUE(slots().slots()[0].isUsed());
    test::LogRecorder log;
    slots().choose(0);
    settle();
    finishJob();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    EXPECT_EQ(message.text().rfind("INTERNAL ERROR\n\nSorry, could not load the save game in slot 1: ", 0), 0u)
        << message.text();
    EXPECT_EQ(menus().championship(), nullptr);
    EXPECT_TRUE(log.contains("could not be opened"));
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &slots());
    EXPECT_TRUE(std::filesystem::exists(folder(0) / ChampionshipFiles::kInfo));
}

TEST_F(SaveSlotScreenTest, TheWaitScreenRunsWhileItsJobDoesAndNoLonger) {
    // The promise holds the job open until the test lets it go, so running() can be checked
    // without depending on timing.
    std::promise<void> release;
    // A shared_future can be copied, which keeps the job's lambda copyable; capturing a plain
    // future would make it move-only.
    std::shared_future<void> go = release.get_future().share();
    bool continued = false;
    WaitScreen& wait = league().wait();
    // The job does its work on the worker and returns a second callable, which is to run later
    // from the window's queue.
    wait.prepareDefault([go, &continued]() -> WaitScreen::Continuation {
        go.wait();
        return [&continued] { continued = true; };
    });
    menus().show(&wait);
    settle();
    EXPECT_TRUE(wait.running());
    release.set_value();
    // The job's end posts its continuation; nothing joins the worker here.
    while (app_->window.runPostedTasks() == 0) std::this_thread::yield();
    // The loop above ended only once a task had been run, so the continuation has been executed on
    // this thread and the flag needs no synchronisation.
    EXPECT_TRUE(continued);
    EXPECT_FALSE(wait.running());
}

TEST_F(SaveSlotScreenTest, ALeagueWhoseSettingsAreNotJsonIsNotOpenedButReportedAndTheListComesBack) {
    saveLeague(0, 4, 0, 1);
    const std::filesystem::path settings = folder(0) / ChampionshipFiles::kSettings;
    // The braces are never closed, so the text cannot be parsed, while the files that make the
    // slot count as used remain intact.
    std::ofstream(settings, std::ios::trunc) << "{matchSettings:{duration:_2X3";
    showSlots();
    ASSERT_TRUE(slots().slots()[0].isUsed());
    test::LogRecorder log;
    slots().choose(0);
    settle();
    finishJob();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    // The expected prefix includes the path, so the player's message has to name the file that
    // could not be parsed.
    EXPECT_EQ(message.text().rfind("INTERNAL ERROR\n\nSorry, could not load the save game in slot 1: "
                                   "Error parsing file: " + settings.string(), 0),
              0u)
        << message.text();
    EXPECT_EQ(menus().championship(), nullptr) << "opened with the default settings";
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &slots());
    EXPECT_TRUE(slots().slots()[0].isUsed()) << "the save game is kept for the player to decide";
}

TEST_F(SaveSlotScreenTest, TheMenusWaitForARunningJobBeforeTheyGo) {
    saveLeague(1, 24, 5, 0);
    showSlots();
    slots().choose(1);
    settle();
    ASSERT_EQ(current(), &league().wait());
    // Gone while the worker may still open the league: joined, its hand-back never runs.
    manager_.reset();
    // The worker had posted its task before it was joined, so one task is still queued after the
    // menus are gone. It is taken and counted, but must not touch the destroyed manager.
    EXPECT_EQ(app_->window.runPostedTasks(), 1);
}

// The rename of one atomic write fails: the file named by failingTarget cannot be saved.
std::string failingTarget;
// Stands in for the rename entry of fileSyncCalls(). The name to fail comes from a variable
// outside the function, as a plain function of this signature has no other way to receive it.
int renameAllBut(const char* from, const char* to) {
    // The slash makes the whole file name match: with "info", a target ending in "/info" fails,
    // while one ending in "/settings" or "/teaminfo" is renamed as usual.
    if (std::string_view(to).ends_with("/" + failingTarget)) {
        // Reports the failure the way rename() does, with errno set and -1 returned.
        errno = EIO;
        return -1;
    }
    return ::rename(from, to);
}

// Each pass goes through the whole flow of a new league: empty slot, team selection, settings,
// wait screen, and then the error message in place of the hub. The second pass uses the same slot,
// so it also depends on the first having left it empty.
TEST_F(SaveSlotScreenTest, ANewLeagueWhoseSettingsOrInfoCannotBeWrittenLeavesTheSlotAsItWas) {
    for (const char* file : {"settings", "info"}) {
        SCOPED_TRACE(file);
        showSlots();
        slots().choose(2);
        settle();
        ASSERT_EQ(current(), &menus().screens().teamSelect());
        stage().padButtonPressed(PadButton::A);
        settle();
        ASSERT_EQ(current(), &league().settings());
        // A copy of the whole call table, taken before the change, since fileSyncCalls() hands out
        // the shared one by reference.
        const FileSyncCalls saved = fileSyncCalls();
        failingTarget = file;
        // Swapped in just before the button that starts the saving, so that the screens before it
        // work with the real calls.
        fileSyncCalls().rename = renameAllBut;
        stage().padButtonPressed(PadButton::A);
        settle();
        ASSERT_EQ(current(), &league().wait());
        finishJob();
        // Restored only after the job has finished; earlier, the worker could still reach the real
        // rename and the save would succeed.
        fileSyncCalls() = saved;

        MessageScreen& message = menus().screens().message();
        ASSERT_EQ(current(), &message);
        EXPECT_EQ(message.text().rfind(NewLeagueFlow::kCreateFailedText, 0), 0u) << message.text();
        EXPECT_EQ(menus().championship(), nullptr);
        message.messageOkAction().perform();
        settle();
        ASSERT_EQ(current(), &slots());
        // The teams and players were written, yet the slot is empty as before, not damaged,
        // and nothing of the attempt is left beside it.
        EXPECT_EQ(slots().slots()[2].state, SaveGameSlot::State::EMPTY);
        EXPECT_EQ(slots().slotButton(2).getText(), "- START NEW GAME -");
        // No other slot is saved in this test, so the directory above the slot must be empty. Any
        // entry is a leftover, be it the slot's own folder or a temporary one under another name.
        for (const auto& entry : std::filesystem::directory_iterator(folder(2).parent_path())) {
            ADD_FAILURE() << "left behind: " << entry.path();
        }
    }
}

}  // namespace
}  // namespace tv
