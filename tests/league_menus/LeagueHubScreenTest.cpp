// The hub of an open league: titles and info lines, the side and device of the user's
// match, the league's settings applied at the match start, the result recorded at its end
// (or nothing after a quit), a failed write shown, and QUIT.

#include "league_menus/LeagueMenusFixture.h"

#include <algorithm>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/records/MatchRecord.h"
#include "core/support/GameConfig.h"
#include "data/league/ChampionshipFiles.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"

namespace tv {
namespace {

// Checks the hub screen against real leagues saved in a slot and opened from it. Most tests save a
// league, open it, hand the hub a match start or a match end directly, let the fades settle, and
// then compare the league, the files and the screen shown. No match is simulated: the application
// counts the starts, and a filled-in record takes the place of a played game. The helpers that
// play whole match days work on the league behind the hub's back, so the hub has to be shown again
// before its texts are read.
class LeagueHubScreenTest : public test::LeagueMenusFixture {
protected:
    LeagueHubScreen& hub() { return league().hub(); }

    // Plays every remaining fixture of the current match day with the user's result.
    void playUserDay(Championship& l, int userGoals, int otherGoals) {
        // Gives each fixture of the day a result before the day is finished, so none is left for
        // finishMatchDay to compute. The 1:1 of the other matches makes the user the sole winner
        // when userGoals is the higher.
        for (Fixture* f : l.currentMatchDay().fixtures) {
            const bool userHome = f->home().isUserTeam;
            const bool userAway = f->away().isUserTeam;
            MatchResult r{1, 1};
            if (userHome) r = {userGoals, otherGoals};
            if (userAway) r = {otherGoals, userGoals};
            // A failed ASSERT leaves this helper only, not the test that called it, and it needs a
            // function returning void.
            ASSERT_TRUE(l.recordResult(*f, r, true));
        }
        ASSERT_TRUE(l.finishMatchDay());
    }
    // Plays the current match day by a fixed order of strength, the user's team at place
    // `userPlace` (1-based) of it: the stronger team of every fixture wins 1:0, so the final
    // table is that order.
    void playDayInOrder(Championship& l, int userPlace) {
        std::vector<const LeagueTeam*> order;
        for (const LeagueTeam* t : l.table().teams()) {
            if (!t->isUserTeam) order.push_back(t);
        }
        // Sorting by name gives the same order on each match day, whatever order the table has
        // reached by then.
        std::sort(order.begin(), order.end(), [](const LeagueTeam* a, const LeagueTeam* b) { return a->name < b->name; });
        // Place 1 inserts in front of all others; place 4 in a league of four inserts behind the
        // other three. userPlace must lie between 1 and the number of teams.
        order.insert(order.begin() + (userPlace - 1), l.userTeams().front());
        // Teams are found by address, not by name, so the order has to hold the very objects the
        // fixtures refer to. A smaller rank is the stronger team.
        const auto rank = [&](const LeagueTeam& t) { return std::find(order.begin(), order.end(), &t) - order.begin(); };
        for (Fixture* f : l.currentMatchDay().fixtures) {
            const bool homeStronger = rank(f->home()) < rank(f->away());
            ASSERT_TRUE(l.recordResult(*f, homeStronger ? MatchResult{1, 0} : MatchResult{0, 1}, true));
        }
        ASSERT_TRUE(l.finishMatchDay());
    }
    MatchRecord recordOf(const Fixture& fixture, int home, int away) {
        MatchRecord record(fixture);
        record.score().setHome(home);
        record.score().setAway(away);
        return record;
    }
};

TEST_F(LeagueHubScreenTest, TitlesAndInfoLinesFollowTheLeague) {
    saveLeague(0, 4, 0, 0, {"Ajax", "Boro", "Cats", "Dons"});
    Championship& l = openSlot(0);
    ASSERT_EQ(current(), &hub());
    // The opponent belongs to the current match day, so it is asked for again below once the day
    // has been finished.
    const LeagueTeam* opponent = l.opponentOf(*l.userTeams().front());
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(stage().title(), "LEAGUE \u00bb 1st MATCH DAY");
    EXPECT_EQ(stage().helpText(), "Welcome to the league! Your first opponent is: " + opponent->name);

    playUserDay(l, 3, 0);
    // The day was played directly on the league, and showing the hub again makes it take up the
    // new title and info line.
    menus().show(&hub());
    settle();
    opponent = l.opponentOf(*l.userTeams().front());
    EXPECT_EQ(stage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
    // First place is certain: the user won 3:0 while the only other match of the four teams was
    // drawn.
    EXPECT_EQ(stage().helpText(), "Your current league position: 1st \u2022  Next opponent: " + opponent->name + " (" +
                                      T::ordinal(l.table().position(*opponent)) + ")");
    // The items in order, and QUIT on B.
    const auto& items = hub().items().items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(stage().padAction(PadButton::B)->label(), "QUIT");
    EXPECT_EQ(stage().padAction(PadButton::A), &hub().selectAction());
}

TEST_F(LeagueHubScreenTest, AFinishedLeagueSaysWhereTheUserEndedAndLeadsToTheLeagueOver) {
    struct Case {
        int position;
        const char* info;
    };
    const Case cases[] = {{1, "CONGRATULATIONS! YOU WON THE CHAMPIONSHIP!"},
                          {2, "Well done, you finished 2nd! Now go for gold!"},
                          {3, "Nice job, you finished 3rd! Better luck next time!"},
                          {4, "You finished 4th"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Each case builds a fresh league in the same slot, which is why the loop closes the
        // league and deletes the slot at its end.
        saveLeague(0, 4, 0, 0);
        Championship& l = openSlot(0);
        while (!l.isFinished()) playDayInOrder(l, c.position);
        EXPECT_EQ(LeagueHubScreen::titleFor(l), "LEAGUE \u00bb FINISHED");
        EXPECT_EQ(LeagueHubScreen::infoFor(l), c.info);
        EXPECT_EQ(hub().userPosition(), c.position);
        menus().show(&hub());
        settle();
        EXPECT_EQ(stage().helpText(), c.info);
        // On a finished league the same call leads to the league-over screen, and the count of
        // started matches stays at 0.
        hub().playMatchDay();
        settle();
        ASSERT_EQ(current(), &league().over());
        EXPECT_EQ(league().over().position(), c.position);
        EXPECT_EQ(app_->matchesStarted, 0);
        league().closeLeague();
        settle();
        ASSERT_TRUE(menus().saveGames().deleteSlot(0));
    }
}

TEST_F(LeagueHubScreenTest, TheUserPlaysHomeOrAwayAsTheFixtureSaysWithTheFirstPadWhenNoneHasChosen) {
    // Both pads are plugged in before the controllers are initialised, so that they are in the
    // device list the hub picks from.
    app_->joysticks->plug("Pad 0");
    app_->joysticks->plug("Pad 1");
    app_->controllers().initialize();
    saveLeague(0, 6, 3, 0);
    Championship& l = openSlot(0);
    // Counts how often each side came up; the checks after the loop make sure that four match days
    // covered both home and away.
    int homes = 0;
    int aways = 0;
    for (int day = 0; day < 4; ++day) {
        const Fixture* fixture = l.userFixture();
        ASSERT_NE(fixture, nullptr);
        const TeamSide side = fixture->home().isUserTeam ? TeamSide::HOME : TeamSide::AWAY;
        EXPECT_EQ(LeagueHubScreen::userSide(*fixture), side);
        (side == TeamSide::HOME ? homes : aways)++;

        const int started = app_->matchesStarted;
        hub().playMatchDay();
        settle();
        EXPECT_EQ(app_->matchesStarted, started + 1);
        EXPECT_EQ(current(), nullptr);  // the menus left for the match
        // No pad has pressed anything in this test, so the hub falls back on the first device.
        InputDevice* first = app_->controllers().getDevices().front();
        const int sideIndex = side == TeamSide::HOME ? 0 : 1;
        ASSERT_EQ(app_->controllerAssignment().getSideDevices(sideIndex).size(), 1u);
        EXPECT_EQ(app_->controllerAssignment().getSideDevices(sideIndex).front(), first);
        EXPECT_TRUE(app_->controllerAssignment().getSideDevices(1 - sideIndex).empty());

        MatchRecord record = recordOf(*fixture, 1, 0);
        // Ending the match also finishes the day, so the next round of the loop gets a new fixture
        // from userFixture.
        hub().onMatchEnd(*fixture, &record);
        settle();
        ASSERT_EQ(current(), &hub());
    }
    EXPECT_GT(homes, 0);
    EXPECT_GT(aways, 0);
}

TEST_F(LeagueHubScreenTest, TheMatchIsPlayedWithThePadThatChoseIt) {
    app_->joysticks->plug("Pad 0");
    const JoystickId second = app_->joysticks->plug("Pad 1");
    app_->controllers().initialize();
    saveLeague(0, 4, 0, 0);
    Championship& l = openSlot(0);
    // The A button acts on the focused item, so the press below starts a match only if the first
    // item has the focus.
    ASSERT_TRUE(stage().getKeyboardFocus() == hub().items().items()[0]);
    const TeamSide side = LeagueHubScreen::userSide(*l.userFixture());
    // PASS (A) pressed and let go on the second pad, as the menus read pads.
    const auto frames = [this](int n) {
        // Controllers are updated before the menus act, so each frame of the menus sees the button
        // state of that same frame.
        for (int i = 0; i < n; ++i) {
            app_->controllers().update(kStep);
            menus().act(kStep);
        }
    };
    app_->joysticks->setButton(second, 0, true);
    frames(3);
    app_->joysticks->setButton(second, 0, false);
    frames(1);
    settle();
    ASSERT_EQ(app_->matchesStarted, 1);
    // Index 1 is the pad plugged in second, so falling back on the first device would fail here.
    InputDevice* chooser = app_->controllers().getDevices().at(1);
    EXPECT_EQ(menus().getNavigator().lastDevice(), chooser);
    const int sideIndex = side == TeamSide::HOME ? 0 : 1;
    ASSERT_EQ(app_->controllerAssignment().getSideDevices(sideIndex).size(), 1u);
    EXPECT_EQ(app_->controllerAssignment().getSideDevices(sideIndex).front(), chooser);
    EXPECT_TRUE(app_->controllerAssignment().getSideDevices(1 - sideIndex).empty());
}

TEST_F(LeagueHubScreenTest, WithoutAnyDeviceTheMatchDayIsNotStarted) {
    saveLeague(0, 4, 0, 0);
    openSlot(0);
    // No pad has been plugged in, so there is no device to give to the user's side.
    hub().playMatchDay();
    settle();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the phrase, whatever follows it.
    EXPECT_EQ(message.text().rfind("NO GAME CONTROLLER DETECTED", 0), 0u);
    EXPECT_EQ(app_->matchesStarted, 0);
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &hub());
}

TEST_F(LeagueHubScreenTest, TheLeaguesMatchSettingsReplaceTheUsersAtTheMatchStart) {
    saveLeague(0, 4, 0, 0);
    Championship& l = openSlot(0);
    // These values are changed in memory alone, which is enough because the hub reads the open
    // league and not the slot's file.
    l.settings().cpuLevel = CpuLevel::VERY_HARD;
    l.settings().matchSettings.duration = MatchDuration::_2X3;
    l.settings().matchSettings.pitchProfile = PitchProfile::MUDDY;
    GameConfig& config = GameConfig::get();
    // An odd value that no setting gives, so the 180 below (3 minutes of 60 s) must have been
    // written by the hub.
    config.halfLengthSeconds = 1234;
    hub().onMatchStart();
    EXPECT_EQ(config.halfLengthSeconds, 180);
    EXPECT_FLOAT_EQ(config.cpuStrength, value(CpuLevel::VERY_HARD));
    EXPECT_EQ(config.pitchSurface, PitchSurface::MUDDY);
    // The configuration is shared by the whole process, so it is put back for the tests that
    // follow.
    config.reset();
}

TEST_F(LeagueHubScreenTest, AMatchEndRecordsTheResultComputesTheDayAndRewritesInfo) {
    saveLeague(0, 6, 1, 0);
    Championship& l = openSlot(0);
    // Taken before the match ends, because afterwards userFixture would give the match of the next
    // day. The reference still shows the recorded result later on.
    const Fixture& fixture = *l.userFixture();
    MatchRecord record = recordOf(fixture, 2, 5);
    hub().onMatchEnd(fixture, &record);
    settle();

    ASSERT_TRUE(fixture.hasResult());
    EXPECT_EQ(*fixture.result(), (MatchResult{2, 5}));
    EXPECT_EQ(l.currentMatchDayIndex(), 1);
    // Only the user's result was handed in; the other two matches of the six teams were computed
    // when the day was finished.
    for (const Fixture* f : l.previousMatchDay()->fixtures) EXPECT_TRUE(f->hasResult());
    const auto info = ChampionshipFiles::readInfo(menus().saveGames().folderOf(0) / ChampionshipFiles::kInfo);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->matchDaysPlayed, 1);
    EXPECT_EQ(current(), &hub());
    EXPECT_EQ(stage().title(), "LEAGUE \u00bb 2nd MATCH DAY");

    // The table the user sees is the one reopened from the slot.
    auto reopened = Championship::open(menus().saveGames().folderOf(0));
    EXPECT_EQ(reopened->currentMatchDayIndex(), 1);
    // The fixture's number is its index in the list of the whole schedule, so it finds the same
    // match in the reopened league.
    EXPECT_EQ(*reopened->schedule().fixtures()[static_cast<std::size_t>(fixture.number())].result(),
              (MatchResult{2, 5}));
}

TEST_F(LeagueHubScreenTest, AQuitMatchChangesNothing) {
    saveLeague(0, 4, 2, 0);
    Championship& l = openSlot(0);
    const Fixture& fixture = *l.userFixture();
    // A null record means that the match was quit, so there is no score to record.
    hub().onMatchEnd(fixture, nullptr);
    settle();
    EXPECT_FALSE(fixture.hasResult());
    EXPECT_EQ(l.currentMatchDayIndex(), 0);
    // Nobody has played, which shows that the other matches of the day were not computed either.
    for (const LeagueTeam* t : l.table().teams()) EXPECT_EQ(t->tableRow.played, 0);
    EXPECT_EQ(current(), &hub());
}

TEST_F(LeagueHubScreenTest, TheLastMatchDayLeadsToTheLeagueOver) {
    // Four teams meeting twice need 6 match days, so 5 played leave one.
    saveLeague(0, 4, 0, 5);  // one match day left
    Championship& l = openSlot(0);
    const Fixture& fixture = *l.userFixture();
    MatchRecord record = recordOf(fixture, 1, 1);
    hub().onMatchEnd(fixture, &record);
    settle();
    EXPECT_TRUE(l.isFinished());
    EXPECT_EQ(current(), &league().over());
    EXPECT_EQ(league().over().position(), hub().userPosition());
}

TEST_F(LeagueHubScreenTest, AFailedWriteIsShownAndTheLeagueKeepsItsNewState) {
    saveLeague(0, 4, 0, 0);
    Championship& l = openSlot(0);
    const Fixture& fixture = *l.userFixture();
    MatchRecord record = recordOf(fixture, 3, 1);
    {
        // Files may not grow past 0 bytes while this object lives. Its block ends before the fades
        // settle, so only the writes made by onMatchEnd fail.
        test::FileSizeLimit noRoom(0);
        hub().onMatchEnd(fixture, &record);
    }
    settle();
    MessageScreen& message = menus().screens().message();
    ASSERT_EQ(current(), &message);
    EXPECT_EQ(message.text().rfind(LeagueHubScreen::kWriteFailedText, 0), 0u) << message.text();
    // The failed write does not undo the day: the league in memory has moved on, and the hub shows
    // that state after the message.
    EXPECT_EQ(l.currentMatchDayIndex(), 1);
    EXPECT_TRUE(fixture.hasResult());
    message.messageOkAction().perform();
    settle();
    EXPECT_EQ(current(), &hub());
    EXPECT_EQ(stage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
}

TEST_F(LeagueHubScreenTest, QuitClosesTheLeagueAndShowsTheMainMenu) {
    saveLeague(0, 4, 0, 0);
    openSlot(0);
    // No reference to the league is kept in this test, since QUIT closes it.
    stage().padButtonPressed(PadButton::B);
    settle();
    EXPECT_EQ(menus().championship(), nullptr);
    EXPECT_EQ(current(), &menus().screens().mainMenu());
}

}  // namespace
}  // namespace tv
