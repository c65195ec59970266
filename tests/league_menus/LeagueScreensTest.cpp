// The table, fixtures, league settings and league-over screens of an open league, and the
// new-league flow from an empty slot to the hub.

#include "league_menus/LeagueMenusFixture.h"

#include <fstream>
#include <set>
#include <sstream>

#include "data/database/TeamDatabase.h"
#include "data/league/ChampionshipFiles.h"
#include "menus/league/FixturesScreen.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/LeagueTableScreen.h"
#include "menus/league/NewLeagueFlow.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/league/WaitScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/widgets/CelebrationEffect.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/ValueSelector.h"

namespace tv {
namespace {

using test::LeagueMenusFixture;

// Walks the screens around an open league through pad buttons and keys, then reads the widgets,
// the league and the slot's files. Leagues are saved to a slot and opened from there, so a screen
// works on the same data as in the game. The new-league tests go the other way: from an empty slot
// through team and settings to a worker that creates the league and hands it back through the
// render thread's queue. Almost every screen change is settled before the next input, as a fade
// would still be running otherwise.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- table -------------------------------------------------------------------------------

TEST_F(LeagueMenusFixture, TheTableListsTeamsInOrderWithSignedGoalDifferenceAndTiesByName) {
    // The user has index 3, which is Bravo. The names are given out of alphabetical order, so the
    // order by name cannot come from the order of creation.
    saveLeague(0, 4, 3, 0, {"Zeta", "Alpha", "Mike", "Bravo"});
    Championship& l = openSlot(0);
    // Day 1: Zeta and Alpha win 2:0; the other two lose 0:2 (equal in every rule).
    for (Fixture* f : l.currentMatchDay().fixtures) {
        // A home side that is neither Zeta nor Alpha loses 0:2, which makes its guest the winner.
        // This gives two winners only while Zeta and Alpha do not meet on day 1; if they were
        // paired, the home one would beat the other.
        const bool homeWins = f->home().name == "Zeta" || f->home().name == "Alpha";
        ASSERT_TRUE(l.recordResult(*f, homeWins ? MatchResult{2, 0} : MatchResult{0, 2}, true));
    }
    ASSERT_TRUE(l.finishMatchDay());
    const auto rows = LeagueTableScreen::rowsOf(l);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> names;
    // Cell 0 holds the place and cell 1 the team's name.
    for (const auto& row : rows) names.push_back(row.cells[1]);
    // Equal teams by name: Alpha before Zeta, Bravo before Mike.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Zeta", "Bravo", "Mike"}));
    const auto& last = rows[3].cells;
    // One match played, none won, none drawn, one lost, goals 0 : 2, difference 0 - 2 = -2 and no
    // points.
    EXPECT_EQ(last, (std::vector<std::string>{"4.", "Mike", "1", "0", "0", "1", "0 : 2", "-2", "0"}));
    EXPECT_EQ(rows[0].cells[7], "2");  // no plus sign
    // Bravo (team 3) is the user's.
    EXPECT_EQ(rows[0].style, "default");
    EXPECT_EQ(rows[1].style, "alternate");
    // The user's row takes the highlight in place of the default style its even index would give
    // it; rows 1 and 3 alternate as usual.
    EXPECT_EQ(rows[2].style, "highlight");
    EXPECT_EQ(rows[3].style, "alternate");

    menus().show(&league().table());
    settle();
    EXPECT_EQ(stage().title(), "TABLE");
    // There are ten headings but nine texts in a row from rowsOf: the blank heading stands over a
    // column that has no text of its own.
    EXPECT_EQ(LeagueTableScreen::headerTexts(),
              (std::vector<std::string>{"POS", " ", "TEAM", "PL", "W", "D", "L", "F : A", "+/-", "PTS"}));
    // Header and four rows of ten cells.
    EXPECT_EQ(league().table().table().getRows(), 5);
    EXPECT_EQ(league().table().table().getColumns(), 10);
    EXPECT_EQ(league().table().getBackgroundColor().r, 0.25f);
    stage().padButtonPressed(PadButton::B);
    settle();
    EXPECT_EQ(current(), &league().hub());
}

// --- fixtures ----------------------------------------------------------------------------

TEST_F(LeagueMenusFixture, TheFixturesOfATwentyFourTeamLeagueScrollToTheLastDayPlayed) {
    // 24 teams playing each other twice make 46 match days of 12 matches, so fixtures are numbered
    // 0 to 551.
    saveLeague(0, 24, 7, 0);
    Championship& l = openSlot(0);
    FixturesScreen& fixtures = league().fixtures();
    // The screen is already built for the league when it has been opened, before it is shown for
    // the first time.
    ASSERT_EQ(fixtures.builtFor(), &l);

    menus().show(&fixtures);
    settle();
    EXPECT_EQ(stage().title(), "FIXTURES");
    EXPECT_EQ(stage().getContent().getScrollY(), 0.f);
    EXPECT_EQ(fixtures.header(0).getText(), "Match Day 1");
    EXPECT_EQ(fixtures.header(45).getText(), "Match Day 46");
    // The first, one in between and the last of the 552 fixtures: a dash stands for a missing
    // result.
    for (int n : {0, 100, 551}) {
        EXPECT_EQ(fixtures.homeScore(n).getText(), "-");
        EXPECT_EQ(fixtures.awayScore(n).getText(), "-");
    }
    EXPECT_EQ(fixtures.header(3).baseColor().r, 0.f);   // cyan
    EXPECT_EQ(fixtures.homeScore(3).baseColor().b, 0.f);  // yellow

    // No results are recorded by hand, so finishing each day computes all twelve of its matches.
    for (int day = 0; day < 3; ++day) ASSERT_TRUE(l.finishMatchDay());
    // Leaving and showing the screen again is what brings in the new scores and the new scroll
    // position.
    stage().padButtonPressed(PadButton::B);
    settle();
    menus().show(&fixtures);
    settle();
    // Days count from 0, so after three played days the last one is index 2, headed "Match Day 3".
    EXPECT_EQ(FixturesScreen::scrollTargetDay(l), 2);
    const Fixture& played = *l.previousMatchDay()->fixtures.front();
    EXPECT_EQ(fixtures.homeScore(played.number()).getText(), std::to_string(played.result()->homeGoals));
    EXPECT_EQ(fixtures.awayScore(played.number()).getText(), std::to_string(played.result()->awayGoals));
    EXPECT_EQ(fixtures.homeScore(l.currentMatchDay().fixtures.front()->number()).getText(), "-");

    // The third match day's header stands at the top of the visible area.
    const ui::Label& header = fixtures.header(2);
    const ui::Table& content = stage().getContentWidget();
    // Turns the header's lower left corner into coordinates of the whole content, where y grows
    // upwards.
    const ui::Vec2f corner = header.localToAscendantCoordinates(content, {0.f, 0.f});
    EXPECT_GT(stage().getContent().getScrollY(), 0.f);
    // The scroll distance counts down from the top of the content. With a content height of 1000
    // and a header 20 high at y 700, the header's top is at 720 and the distance is 280.
    EXPECT_FLOAT_EQ(stage().getContent().getScrollY(), content.getHeight() - (corner.y + header.getHeight()));
}

// --- league settings ---------------------------------------------------------------------

TEST_F(LeagueMenusFixture, SettingsOfTheOpenLeagueAreSavedOnOkAndTheHubReturns) {
    saveLeague(0, 4, 0, 0);
    Championship& l = openSlot(0);
    LeagueSettingsScreen& screen = league().settings();
    // Item 3 of the hub is OPTIONS; the A button acts on the item that has the focus.
    stage().setKeyboardFocus(league().hub().items().items()[3]);
    stage().padButtonPressed(PadButton::A);  // OPTIONS
    settle();
    ASSERT_EQ(current(), &screen);
    EXPECT_EQ(stage().title(), "LEAGUE SETTINGS");
    EXPECT_TRUE(screen.editsOpenLeague());
    // With an open league there is no CANCEL: B carries OK, and A is left without an action of its
    // own.
    EXPECT_EQ(stage().padAction(PadButton::A), nullptr);
    EXPECT_EQ(stage().padAction(PadButton::B), &screen.okAction());
    // any_cast throws unless the row holds exactly this type, so the check covers the type of the
    // row's values as well.
    EXPECT_EQ(std::any_cast<PitchProfile>(screen.pitchRow().getSelectedValue()), l.settings().matchSettings.pitchProfile);
    EXPECT_EQ(screen.cpuLevelRow().getOptionsBox().getEntry()->getName(), "CPU LEVEL");

    // Choosing a value changes the row; the league takes it over when OK is performed.
    screen.pitchRow().select(PitchProfile::WET);
    screen.cpuLevelRow().select(CpuLevel::HARD);
    stage().padButtonPressed(PadButton::B);
    settle();
    EXPECT_EQ(current(), &league().hub());
    EXPECT_EQ(l.settings().matchSettings.pitchProfile, PitchProfile::WET);
    EXPECT_EQ(l.settings().cpuLevel, CpuLevel::HARD);
    // Neither choice concerns the number of legs, so OK must leave it as it was.
    EXPECT_EQ(l.settings().numberOfLegs, 2);
    // The file is compared as plain text, in which keys and values are written without quotes.
    const std::string json = fileText(menus().saveGames().folderOf(0) / ChampionshipFiles::kSettings);
    EXPECT_NE(json.find("pitchProfile:WET"), std::string::npos) << json;
    EXPECT_NE(json.find("cpuLevel:HARD"), std::string::npos) << json;

    // Now RANDOM, with no room to write: a message, the values stay in memory.
    menus().show(&screen);
    settle();
    screen.pitchRow().select(PitchProfile::RANDOM);
    {
        // The limit lasts for this block only, so the write made by OK fails while the later steps
        // run normally.
        test::FileSizeLimit noRoom(0);
        stage().padButtonPressed(PadButton::B);
    }
    settle();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    EXPECT_EQ(message.text().rfind(LeagueSettingsScreen::kWriteFailedText, 0), 0u);
    EXPECT_EQ(l.settings().matchSettings.pitchProfile, PitchProfile::RANDOM);
    // The file still has WET from the first OK, so a failed write leaves the previous settings
    // readable while memory already holds RANDOM.
    EXPECT_NE(fileText(menus().saveGames().folderOf(0) / ChampionshipFiles::kSettings).find("pitchProfile:WET"),
              std::string::npos);
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &league().hub());
}

TEST_F(LeagueMenusFixture, TheSettingsScreenLetsGoOfALeagueThatIsClosedOrReplaced) {
    saveLeague(0, 4, 0, 0);
    saveLeague(1, 4, 0, 0);
    LeagueSettingsScreen& screen = league().settings();
    // Two ways for a league to go away: closed by QUIT, or replaced when slot 1 is opened over it.
    // Both start with a visit to the settings, so that the screen has something to let go of.
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "QUIT" : "another league opened");
        openSlot(0);
        stage().setKeyboardFocus(league().hub().items().items()[3]);
        stage().padButtonPressed(PadButton::A);  // OPTIONS
        settle();
        ASSERT_TRUE(screen.editsOpenLeague());
        stage().padButtonPressed(PadButton::B);  // OK, back to the hub
        settle();
        if (quit) {
            stage().padButtonPressed(PadButton::B);  // QUIT
            settle();
        } else {
            openSlot(1);
        }
        // The pointer must be null by now, or the screen would go on editing the settings of a
        // league that is no longer open.
        EXPECT_EQ(screen.editedSettings(), nullptr);
        EXPECT_FALSE(screen.editsOpenLeague());
        // After QUIT nothing is open any more; in the other case the league from slot 1 still is.
        if (!quit) league().closeLeague();
    }
}

TEST_F(LeagueMenusFixture, UpAndDownWalkTheSettingsRowsShowingTheirHelpAndLeftChangesTheValue) {
    saveLeague(0, 4, 0, 0);
    openSlot(0);
    LeagueSettingsScreen& screen = league().settings();
    // The screen is shown directly and not through the hub's OPTIONS, so it has to be given the
    // settings first.
    screen.setSettings(menus().championship()->settings());
    menus().show(&screen);
    settle();
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.cpuLevelRow());
    EXPECT_TRUE(key(Keys::DOWN));
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.goalieLevelRow());
    // The focused row's help text is in the info line.
    EXPECT_EQ(stage().helpText(), *screen.entries().goalieLevel.getHelp());
    EXPECT_TRUE(key(Keys::DOWN));
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.durationRow());
    EXPECT_TRUE(key(Keys::LEFT));
    // A single press of LEFT reaches this value, so the check relies on the default duration being
    // one step away from it.
    EXPECT_EQ(std::any_cast<MatchDuration>(screen.durationRow().getSelectedValue()), MatchDuration::_2X3);
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.durationRow());
    EXPECT_TRUE(key(Keys::DOWN));
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.pitchRow());
    EXPECT_TRUE(key(Keys::UP));
    EXPECT_EQ(stage().getKeyboardFocus(), &screen.durationRow());
}

// --- league over -------------------------------------------------------------------------

TEST(LeagueOverTexts, TintsAndMessagesByPlace) {
    // This test has no fixture class to set the language, and the expected texts are English.
    T::setLanguage(T::Lng::EN);
    struct Case {
        int position;
        std::optional<unsigned> tint;
        const char* message;
    };
    const Case cases[] = {
        {1, 0xFFE733, "CONGRATULATIONS!\n\nYOU'VE WON THE CHAMPIONSHIP!"},
        {2, 0xFFFFFF, "WELL DONE!\n\nIT'S THE SECOND PLACE!"},
        {3, 0xC59184, "GOOD JOB!\n\nYOU FINISHED 3RD!"},
        {4, std::nullopt, "YOU FINISHED 4th\nBETTER LUCK NEXT TIME!"},
        {7, std::nullopt, "YOU FINISHED 7th\nBETTER LUCK NEXT TIME!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(LeagueOverScreen::messageFor(c.position), c.message);
        const std::optional<Color> tint = LeagueOverScreen::trophyTint(c.position);
        ASSERT_EQ(tint.has_value(), c.tint.has_value());
        // From fourth place on there is no tint, so there are no channels to compare.
        if (!tint) continue;
        // Each channel is one byte of the number, scaled to 0..1. For 0xC59184 red is 0xC5 = 197,
        // about 0.773; green is 145, about 0.569; blue is 132, about 0.518.
        EXPECT_FLOAT_EQ(tint->r, static_cast<float>((*c.tint >> 16) & 0xff) / 255.f);
        EXPECT_FLOAT_EQ(tint->g, static_cast<float>((*c.tint >> 8) & 0xff) / 255.f);
        EXPECT_FLOAT_EQ(tint->b, static_cast<float>(*c.tint & 0xff) / 255.f);
    }
}

TEST_F(LeagueMenusFixture, TheLeagueOverCelebratesOnlyTheFirstPlaceAndIgnoresAnEarlyOk) {
    // Six played match days finish a league of four teams.
    saveLeague(0, 4, 0, 6);
    openSlot(0);
    LeagueOverScreen& over = league().over();
    // The place is set by hand and not taken from the table, so even 7 works in a league of four.
    for (int position : {1, 2, 7}) {
        SCOPED_TRACE(position);
        over.setPosition(position);
        menus().show(&over);
        settle();
        ASSERT_EQ(current(), &over);
        EXPECT_EQ(stage().title(), "LEAGUE OVER");
        EXPECT_EQ(over.message().getText(), LeagueOverScreen::messageFor(position));
        // Still early in its entry: nearly transparent and small.
        EXPECT_LT(over.trophy().baseColor().a, 0.2f);
        // Settling runs just the few steps of the fade, so the trophy's entry has barely begun.
        EXPECT_LT(over.trophy().getScaleX(), 0.2f);

        stage().padButtonPressed(PadButton::B);  // within the first second: nothing
        steps(30);
        EXPECT_EQ(current(), &over);
        // The early press is dropped and not kept for later: half a second on, no screen change is
        // running.
        EXPECT_EQ(menus().transition(), 0.f);

        // 130 steps, about 2.2 s, on top of the 30 above, after which the trophy has its final
        // size and angle.
        steps(2 * 60 + 10);  // past the entry
        EXPECT_FLOAT_EQ(over.trophy().getScaleX(), 1.f);
        EXPECT_FLOAT_EQ(over.trophy().getRotation(), 20.f);
        EXPECT_EQ(over.celebrating(), position == 1);
        ASSERT_NE(over.celebration(), nullptr);
        if (position != 1) {
            for (const Firework& f : over.celebration()->fireworks()) {
                // This is the delay of an effect that was never started, so the widget is there
                // but stays idle for the other places.
                EXPECT_EQ(f.delay(), std::numeric_limits<float>::max());
            }
        }
        // The shimmer keeps the tint within the colour range.
        for (int i = 0; i < 600; ++i) {
            // 600 steps watch the shimmer for ten seconds. The assertion stops at the first bad
            // step and so avoids hundreds of repeated failures.
            steps(1);
            const Color c = over.trophy().baseColor();
            ASSERT_LE(c.r, 1.f);
            ASSERT_LE(c.g, 1.f);
        }
        stage().padButtonPressed(PadButton::B);
        settle();
        EXPECT_EQ(current(), &league().hub());
    }
}

// --- new league --------------------------------------------------------------------------

class NewLeagueFlowTest : public LeagueMenusFixture {
protected:
    NewLeagueFlow& flow() { return league().saveSlots().flow(); }
    // Shows the slot list and picks a slot. The slot has to be empty for the new-league flow to
    // begin.
    void startInSlot(int slot) {
        menus().show(&league().saveSlots());
        settle();
        league().saveSlots().choose(slot);
        settle();
    }
};

TEST_F(NewLeagueFlowTest, AnEmptySlotLeadsThroughTeamAndSettingsToTheHubOfTheNewLeague) {
    startInSlot(3);
    TeamSelectScreen& teams = menus().screens().teamSelect();
    ASSERT_EQ(menus().flow(), &flow());
    ASSERT_EQ(current(), &teams);
    EXPECT_EQ(stage().title(), "SELECT YOUR TEAM");
    EXPECT_EQ(flow().slot(), 3);
    // CANCEL on the team goes back to the slots.
    stage().padButtonPressed(PadButton::B);
    settle();
    EXPECT_EQ(current(), &league().saveSlots());
    // Cancelling also ends the flow, so the second start below begins afresh in a slot that is
    // still empty.
    EXPECT_EQ(menus().flow(), nullptr);

    startInSlot(3);
    teams.teamRow().setSelectedIndex(1);
    // A copy, so the chosen team can still be compared after the screen has moved on.
    const TeamRecord chosen = *teams.shownTeam();
    stage().padButtonPressed(PadButton::A);
    settle();
    LeagueSettingsScreen& settings = league().settings();
    ASSERT_EQ(current(), &settings);
    EXPECT_FALSE(settings.editsOpenLeague());
    // For a league not yet created, A is OK and B is CANCEL, unlike for an open league, where B is
    // OK.
    EXPECT_EQ(stage().padAction(PadButton::A), &settings.okAction());
    EXPECT_EQ(stage().padAction(PadButton::B), &settings.cancelAction());
    EXPECT_EQ(*settings.editedSettings(), ChampionshipSettings::DEFAULTS);

    // CANCEL on the settings: back to the team, which is kept; the settings unchanged.
    settings.durationRow().select(MatchDuration::_2X20);
    stage().padButtonPressed(PadButton::B);
    settle();
    ASSERT_EQ(current(), &teams);
    EXPECT_EQ(teams.shownTeam()->index, chosen.index);
    // The 20-minute halves chosen in the row were thrown away by CANCEL and did not reach the
    // flow's settings.
    EXPECT_EQ(flow().getLeagueSettings(), ChampionshipSettings::DEFAULTS);

    stage().padButtonPressed(PadButton::A);
    settle();
    settings.durationRow().select(MatchDuration::_2X3);
    stage().padButtonPressed(PadButton::A);
    settle();
    ASSERT_EQ(current(), &league().wait());
    EXPECT_EQ(league().wait().label().getText(), "Preparing League.\nPlease wait...");
    // Nothing reaches the menus before the render thread takes the result.
    league().wait().join();
    EXPECT_EQ(menus().championship(), nullptr);
    EXPECT_EQ(current(), &league().wait());
    // The worker was joined first, so its hand-back is sure to be in the queue; running the queue
    // is what opens the league in the menus.
    app_->window.runPostedTasks();
    settle();

    Championship* created = menus().championship();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(current(), &league().hub());
    EXPECT_EQ(menus().flow(), nullptr);
    EXPECT_EQ(created->settings().matchSettings.duration, MatchDuration::_2X3);
    EXPECT_EQ(league().fixtures().builtFor(), created);
    ASSERT_EQ(created->userTeams().size(), 1u);
    EXPECT_EQ(created->userTeams().front()->name, chosen.name);
    // Exactly the teams of the chosen team's division.
    std::multiset<std::string> expected;
    // A multiset counts equal names, so a team missing or entered twice shows up, while the order
    // of the table does not matter.
    for (const TeamRecord* t : menus().getDatabase()->teamFile().division(chosen.country, chosen.division)->teams) {
        expected.insert(t->name);
    }
    std::multiset<std::string> actual;
    for (const LeagueTeam* t : created->table().teams()) actual.insert(t->name);
    EXPECT_EQ(actual, expected);
    const auto slots = menus().saveGames().listSlots();
    EXPECT_TRUE(slots[3].isUsed());
    // The league is on disk before any match has been played, so the slot is used with 0 match
    // days.
    EXPECT_EQ(slots[3].matchDaysPlayed, 0);

    // The settings screen is still in the history from the flow: its OK for the open league
    // returns to the hub all the same, not to the team choice.
    stage().setKeyboardFocus(league().hub().items().items()[3]);
    stage().padButtonPressed(PadButton::A);
    settle();
    ASSERT_EQ(current(), &settings);
    EXPECT_TRUE(settings.editsOpenLeague());
    stage().padButtonPressed(PadButton::B);
    settle();
    EXPECT_EQ(current(), &league().hub());
}

TEST_F(NewLeagueFlowTest, ASlotThatCannotBeWrittenShowsTheErrorAndLeavesNoLeagueOpen) {
    startInSlot(0);
    ASSERT_EQ(current(), &menus().screens().teamSelect());
    // Takes the team shown first; which one it is does not matter here.
    stage().padButtonPressed(PadButton::A);
    settle();
    ASSERT_EQ(current(), &league().settings());
    // The slots' folder is a file: no league can be written there.
    const auto slotsFolder = menus().saveGames().folderOf(0).parent_path();
    // Removes the folder with all its slots, makes sure that its parent exists, and then puts a
    // plain file in its place. The temporary stream closes at the end of its statement, so the
    // file is there before the worker starts.
    std::filesystem::remove_all(slotsFolder);
    std::filesystem::create_directories(slotsFolder.parent_path());
    std::ofstream(slotsFolder) << "in the way";
    // Recording begins before OK, so that the messages logged while the league is being created
    // are caught.
    test::LogRecorder log;
    stage().padButtonPressed(PadButton::A);
    settle();
    ASSERT_EQ(current(), &league().wait());
    // Joins the worker, runs its hand-back and settles, in that order; the failure reaches the
    // screen through the same queue as a success.
    finishJob();

    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    EXPECT_EQ(message.text().rfind(NewLeagueFlow::kCreateFailedText, 0), 0u) << message.text();
    EXPECT_NE(message.text().find("report it"), std::string::npos);
    EXPECT_EQ(menus().championship(), nullptr);
    // The flow ends on failure too, so the OK below leads to the slot list and not back into the
    // settings.
    EXPECT_EQ(menus().flow(), nullptr);
    EXPECT_TRUE(log.contains("could not be created"));
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &league().saveSlots());
}

}  // namespace
}  // namespace tv
