// The friendly set-up headless: every step's OK and CANCEL with one and with two pads, who
// plays which side, the preselected teams of a second friendly, the opponent preselected in
// the home team's division, input that must not act (during the fade to black, from an
// unplugged pad, a stick held into a new screen), and the bad roads (no database, no
// controller).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "data/database/TeamDatabase.h"
#include "friendly/FriendlyTestSupport.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/ControllerAssignmentScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/ValueSelector.h"
#include "menus/widgets/FooterButton.h"
#include "data/database/TeamFile.h"
#include "menus/framework/PadButton.h"
#include "platform/input/Keys.h"

namespace tv {
namespace {

using test::kPassButton;
using test::kShootButton;

class FriendlyFlowTest : public test::FriendlyFixture {
protected:
    FriendlyFlow& flow() { return menus().friendlyLauncher().flow(); }
    MenuScreens& screens() { return menus().screens(); }
    void launch() {
        menus().friendlyLauncher().launch();
        settle();
    }
    void goTo(FriendlyStep step) {
        flow().goTo(step);
        settle();
    }
    // Both sides chosen with pad 0 (one pad) or each by its own pad (two).
    void chooseTeams() {
        const int awayPad = static_cast<int>(pads_.size()) - 1;
        press(0, kPassButton);
        settle();
        press(awayPad, kPassButton);
        settle();
    }
};

struct StepCase {
    int pads;
    bool firstStart;
    FriendlyStep step;
    const char* title;  // of the step's own screen
    FriendlyStep ok;
    FriendlyStep cancel;
};

MenuScreen* screenOf(MenuScreens& screens, FriendlyStep step) {
    switch (step) {
        case FriendlyStep::CONTROLLER_ASSIGNMENT: return &screens.controllerAssignment();
        case FriendlyStep::SELECT_TEAM_A:
        case FriendlyStep::SELECT_TEAM_B: return &screens.teamSelect();
        case FriendlyStep::SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN: return &screens.howToPlay();
        case FriendlyStep::BACK_TO_MAIN_MENU: return &screens.mainMenu();
        case FriendlyStep::START_MATCH: return nullptr;
    }
    return nullptr;
}

TEST_F(FriendlyFlowTest, EveryStepLeadsWhereItsOkAndCancelSay) {
    using S = FriendlyStep;
    const StepCase cases[] = {
        {2, false, S::CONTROLLER_ASSIGNMENT, "CONTROLLER ASSIGNMENT", S::SELECT_TEAM_A, S::BACK_TO_MAIN_MENU},
        {1, false, S::SELECT_TEAM_A, "SELECT YOUR TEAM", S::SELECT_TEAM_B, S::BACK_TO_MAIN_MENU},
        {2, false, S::SELECT_TEAM_A, "SELECT HOME TEAM", S::SELECT_TEAM_B, S::CONTROLLER_ASSIGNMENT},
        {1, false, S::SELECT_TEAM_B, "SELECT OPPONENT TEAM", S::START_MATCH, S::SELECT_TEAM_A},
        {2, false, S::SELECT_TEAM_B, "SELECT AWAY TEAM", S::START_MATCH, S::SELECT_TEAM_A},
        {1, true, S::SELECT_TEAM_B, "SELECT OPPONENT TEAM", S::SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN, S::SELECT_TEAM_A},
        {2, true, S::SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN, "HOW TO PLAY", S::START_MATCH, S::SELECT_TEAM_B},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " with " + std::to_string(c.pads) + " pad(s)");
        TearDown();
        pads_.clear();
        SetUp();
        start(c.pads);
        GameConfig::get().firstStart = c.firstStart;
        launch();
        flow().choiceA() = *menus().getDatabase()->teamFile().team(0);
        flow().choiceB() = *menus().getDatabase()->teamFile().team(1);
        for (const bool ok : {false, true}) {
            goTo(c.step);
            ASSERT_EQ(menus().currentScreen(), screenOf(screens(), c.step));
            EXPECT_EQ(stage().title(), c.title);
            EXPECT_EQ(flow().okState(), ordinal(c.ok));
            EXPECT_EQ(flow().cancelState(), ordinal(c.cancel));
            const FriendlyStep next = ok ? c.ok : c.cancel;
            if (ok) {
                menus().confirm();
            } else {
                menus().cancel();
            }
            settle();
            if (next == S::START_MATCH) {
                EXPECT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
                EXPECT_TRUE(core_.isRunning());
                EXPECT_EQ(app_->matchListener(), &flow());
                // Back from the match: the main menu, the flow no longer active.
                core_.setRunning(false);
                frames(1);
                settle();
                EXPECT_EQ(menus().currentScreen(), &screens().mainMenu());
                EXPECT_EQ(menus().flow(), nullptr);
                launch();
            } else {
                EXPECT_EQ(menus().currentScreen(), screenOf(screens(), next));
                if (next == S::BACK_TO_MAIN_MENU) {
                    EXPECT_EQ(menus().flow(), nullptr);
                    launch();
                }
            }
        }
    }
}

TEST_F(FriendlyFlowTest, OnePadStartsAtTheTeamsAndPlaysHome) {
    start(1);
    press(0, kPassButton);  // PLAY FRIENDLY, the main menu's first item
    settle();
    ASSERT_EQ(menus().flow(), &flow());
    EXPECT_TRUE(flow().singleController());
    ASSERT_EQ(menus().currentScreen(), &screens().teamSelect());
    const ControllerAssignment& assignment = app_->controllerAssignment();
    EXPECT_EQ(assignment.getSideDevices(0), std::vector<InputDevice*>{&device(0)});
    EXPECT_TRUE(assignment.getSideDevices(1).empty());
    EXPECT_EQ(screens().teamSelect().devices(), controllers_->getDevices());

    // CANCEL on the first team leads home.
    press(0, kShootButton);
    settle();
    EXPECT_EQ(menus().currentScreen(), &screens().mainMenu());
}

TEST_F(FriendlyFlowTest, TwoPadsChooseSidesThenEachSideItsTeam) {
    start(2);
    launch();
    ASSERT_EQ(menus().currentScreen(), &screens().controllerAssignment());
    push(0, -1.f);  // HOME
    push(1, 1.f);   // AWAY
    press(1, kPassButton);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().teamSelect());
    const ControllerAssignment& assignment = app_->controllerAssignment();
    EXPECT_EQ(assignment.getSideDevices(0), std::vector<InputDevice*>{&device(0)});
    EXPECT_EQ(assignment.getSideDevices(1), std::vector<InputDevice*>{&device(1)});
    EXPECT_EQ(menus().getNavigator().devices(), std::vector<InputDevice*>{&device(0)});

    // The away pad cannot confirm the home team.
    press(1, kPassButton);
    EXPECT_EQ(stage().title(), "SELECT HOME TEAM");
    press(0, kPassButton);
    settle();
    EXPECT_EQ(stage().title(), "SELECT AWAY TEAM");
    EXPECT_EQ(menus().getNavigator().devices(), std::vector<InputDevice*>{&device(1)});
    press(0, kPassButton);
    EXPECT_EQ(stage().title(), "SELECT AWAY TEAM") << "the home pad has no say here";

    // CANCEL goes back a team, and from the first team to the assignment, which starts over.
    press(1, kShootButton);
    settle();
    EXPECT_EQ(stage().title(), "SELECT HOME TEAM");
    press(0, kShootButton);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().controllerAssignment());
    EXPECT_TRUE(screens().controllerAssignment().sides().empty());
}

TEST_F(FriendlyFlowTest, TheHowToPlayPictureComesOnceOnAFirstStart) {
    start(1);
    GameConfig::get().firstStart = true;
    ASSERT_TRUE(HowToPlayScreen::pictureExists());
    launch();
    chooseTeams();
    ASSERT_EQ(menus().currentScreen(), &screens().howToPlay());
    // It moves on by itself after 30 s.
    frames(31 * 60);
    settle();
    ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
    core_.setRunning(false);
    frames(1);
    settle();

    launch();
    chooseTeams();
    EXPECT_EQ(app_->currentScreen(), &app_->screens().matchScreen()) << "not a second time in one run";
}

TEST_F(FriendlyFlowTest, ASecondFriendlyStartsWithBothTeamsPreselected) {
    start(1);
    launch();
    TeamSelectScreen& select = screens().teamSelect();
    const TeamDatabase& database = *menus().getDatabase();
    // First use: the first country, its first division, its first team.
    const Country firstCountry = database.teamFile().countries().front();
    const TeamRecord* firstTeam = database.teamFile().division(firstCountry, 0)->teams.front();
    ASSERT_NE(select.shownTeam(), nullptr);
    EXPECT_EQ(select.shownTeam()->index, firstTeam->index);

    key(Keys::DOWN);
    key(Keys::DOWN);
    key(Keys::RIGHT);  // the second team of the division
    const int home = select.shownTeam()->index;
    press(0, kPassButton);
    settle();
    // The opponent starts at the first team of the home team's division: the first team.
    EXPECT_EQ(select.shownTeam()->index, firstTeam->index);
    key(Keys::DOWN);
    key(Keys::DOWN);
    key(Keys::RIGHT);
    key(Keys::RIGHT);
    const int away = select.shownTeam()->index;
    press(0, kPassButton);
    settle();
    ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
    EXPECT_EQ(core_.teams().team(0).record()->index, home);
    EXPECT_EQ(core_.teams().team(1).record()->index, away);
    core_.setRunning(false);
    frames(1);
    settle();

    launch();
    EXPECT_EQ(select.shownTeam()->index, home);
    press(0, kPassButton);
    settle();
    EXPECT_EQ(select.shownTeam()->index, away);
}

TEST_F(FriendlyFlowTest, TheOpponentIsNeverTheFirstTeam) {
    start(1);
    launch();
    const TeamDatabase& database = *menus().getDatabase();
    const Country country = database.teamFile().countries().front();
    const Division& division = *database.teamFile().division(country, 0);
    ASSERT_GE(division.teams.size(), 3u);
    TeamSelectScreen& select = screens().teamSelect();
    // The first team of the division (the opponent's preselection), one in the middle, the last.
    for (const TeamRecord* home : {division.teams.front(), division.teams[1], division.teams.back()}) {
        SCOPED_TRACE(home->name);
        flow().choiceA() = *home;
        flow().choiceB().reset();
        goTo(FriendlyStep::SELECT_TEAM_B);
        ASSERT_NE(select.shownTeam(), nullptr);
        EXPECT_NE(select.shownTeam()->index, home->index);
        EXPECT_EQ(select.teams().size(), division.teams.size() - 1);
        stage().setKeyboardFocus(&select.teamRow());
        for (std::size_t i = 0; i < division.teams.size(); ++i) {
            key(Keys::RIGHT);
            EXPECT_NE(select.shownTeam()->index, home->index);
        }
        for (std::size_t i = 0; i < division.teams.size(); ++i) {
            key(Keys::LEFT);
            EXPECT_NE(select.shownTeam()->index, home->index);
        }
    }
}

TEST_F(FriendlyFlowTest, TheOpponentStartsInTheHomeTeamsOwnDivision) {
    start(1);
    launch();
    const TeamFile& file = menus().getDatabase()->teamFile();
    TeamSelectScreen& select = screens().teamSelect();
    const Country first = file.countries().front();
    ASSERT_GE(file.divisionsOf(first).size(), 2u);
    // As a player picks it: the second division, whose first team is then shown.
    key(Keys::DOWN);
    key(Keys::RIGHT);
    ASSERT_NE(select.shownTeam(), nullptr);
    ASSERT_EQ(select.shownTeam()->division, 1);
    const TeamRecord home = *select.shownTeam();
    press(0, kPassButton);
    settle();
    ASSERT_EQ(stage().title(), "SELECT OPPONENT TEAM");
    ASSERT_NE(select.shownTeam(), nullptr);
    EXPECT_EQ(select.shownTeam()->index, file.division(first, 1)->teams.at(1)->index)
        << "the division's first team other than the home team, not " << select.shownTeam()->name;

    // The first team of another country's division, and an opponent kept from the last
    // friendly that is now the home team.
    const Country last = file.countries().back();
    const int lastDivision = static_cast<int>(file.divisionsOf(last).size()) - 1;
    const Division& elsewhere = *file.division(last, lastDivision);
    ASSERT_GE(elsewhere.teams.size(), 2u);
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept opponent" : "no opponent yet");
        flow().choiceA() = *elsewhere.teams.front();
        if (kept) {
            flow().choiceB() = *elsewhere.teams.front();
        } else {
            flow().choiceB().reset();
        }
        goTo(FriendlyStep::SELECT_TEAM_B);
        ASSERT_NE(select.shownTeam(), nullptr);
        EXPECT_EQ(select.shownTeam()->index, elsewhere.teams[1]->index) << select.shownTeam()->name;
    }
}

TEST_F(FriendlyFlowTest, NothingReachesTheTeamScreenWhileThePictureFadesToBlack) {
    start(1);
    TeamSelectScreen& select = screens().teamSelect();
    // Each in a friendly of its own, in the first frames of the fade: ESC (CANCEL), ENTER
    // (OK, which would read the teams again), a click on the footer's CANCEL.
    enum class Input { escape, enter, click };
    for (const Input input : {Input::escape, Input::enter, Input::click}) {
        SCOPED_TRACE(input == Input::escape ? "ESC" : input == Input::enter ? "ENTER" : "click on CANCEL");
        launch();
        press(0, kPassButton);
        settle();
        ASSERT_EQ(stage().title(), "SELECT OPPONENT TEAM");
        const int home = flow().choiceA()->index;
        const int away = select.shownTeam()->index;
        // OK on the opponent: the fade to black starts with the release.
        joysticks_->setButton(pads_[0], kPassButton, true);
        frames(2);
        joysticks_->setButton(pads_[0], kPassButton, false);
        for (int i = 0; i < 5 && menus().overlay() < 0.f; ++i) frames(1);
        ASSERT_GE(menus().overlay(), 0.f);
        frames(1);
        float left = menus().overlay();
        FooterButton& cancel = stage().footerButton(PadButton::B);
        const ui::Vec2f onCancel = cancel.localToStageCoordinates({cancel.getWidth() / 2.f, cancel.getHeight() / 2.f});
        switch (input) {
            case Input::escape: windowKey(Keys::ESCAPE); break;
            case Input::enter: windowKey(Keys::ENTER); break;
            case Input::click: windowClick(onCancel.x, onCancel.y); break;
        }
        EXPECT_LE(menus().overlay(), left) << "the fade never starts over";
        int fadeFrames = 2;  // the fade's frames so far
        for (; fadeFrames < 60 && app_->currentScreen() != &app_->screens().matchScreen(); ++fadeFrames) {
            frames(1);
            if (menus().overlay() < 0.f) continue;
            EXPECT_EQ(menus().transition(), 0.f) << "no screen change";
            EXPECT_EQ(menus().currentScreen(), &select);
            EXPECT_LE(menus().overlay(), left) << "the fade never starts over";
            left = menus().overlay();
        }
        ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
        EXPECT_LE(fadeFrames, 31) << "one half-second fade";
        EXPECT_EQ(core_.teams().team(0).record()->index, home);
        EXPECT_EQ(core_.teams().team(1).record()->index, away);
        core_.setRunning(false);
        frames(1);
        settle();
        ASSERT_EQ(menus().currentScreen(), &screens().mainMenu());
    }
}

TEST_F(FriendlyFlowTest, AnUnpluggedPadLosesItsSideAtOnce) {
    start(2);
    launch();
    ControllerAssignmentScreen& assignment = screens().controllerAssignment();
    InputDevice& gone = device(0);
    InputDevice& stays = device(1);
    push(0, -1.f);  // HOME
    ASSERT_EQ(assignment.sideOf(gone), TeamSide::HOME);
    joysticks_->unplug(pads_[0]);
    frames(1);
    EXPECT_TRUE(assignment.sides().empty());
    EXPECT_EQ(assignment.row(gone)->side(), TeamSide::NONE);

    // Neither the other pad's PASS nor the keyboard's OK goes on with nobody on a side.
    press(1, kPassButton);
    windowKey(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &assignment);

    // The pad that is left takes a side and plays alone.
    push(1, 1.f);
    press(1, kPassButton);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().teamSelect());
    EXPECT_TRUE(app_->controllerAssignment().getSideDevices(0).empty());
    EXPECT_EQ(app_->controllerAssignment().getSideDevices(1), std::vector<InputDevice*>{&stays});
}

TEST_F(FriendlyFlowTest, AStickHeldIntoTheNextScreenWaitsThere) {
    start(2);
    launch();
    push(0, -1.f);                          // HOME
    joysticks_->setAxis(pads_[1], 0, 1.f);  // AWAY, and held from here on
    frames(2);
    press(0, kPassButton);
    settle();
    ASSERT_EQ(stage().title(), "SELECT HOME TEAM");
    press(0, kPassButton);
    settle();
    ASSERT_EQ(stage().title(), "SELECT AWAY TEAM");
    TeamSelectScreen& select = screens().teamSelect();
    ASSERT_EQ(stage().getKeyboardFocus(), &select.countryRow());
    const OptionsBox& country = select.countryRow().getOptionsBox();
    ASSERT_LT(country.getSelectedIndex(), static_cast<int>(select.countries().size()) - 1);
    const int before = country.getSelectedIndex();

    frames(12);  // 0.2 s, within the repeat delay
    EXPECT_EQ(country.getSelectedIndex(), before) << "the push belonged to the last screen";
    frames(12);  // past 0.3 s and still held: it repeats as on any screen
    EXPECT_EQ(country.getSelectedIndex(), before + 1);
    joysticks_->setAxis(pads_[1], 0, 0.f);
}

TEST_F(FriendlyFlowTest, WithoutAnyControllerTheFlowGivesTheNotice) {
    start(0);
    settle();
    menus().showMainMenu();
    settle();
    launch();
    ASSERT_EQ(menus().currentScreen(), &screens().message());
    EXPECT_EQ(screens().message().text().rfind("NO GAME CONTROLLER DETECTED!", 0), 0u);
    EXPECT_EQ(menus().flow(), nullptr);
    key(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &screens().mainMenu());
}

TEST_F(FriendlyFlowTest, AnUnreadableDatabaseGivesAMessageWhoseOkLeadsHome) {
    // A directory where the working copy of the teams file belongs: it can be neither
    // copied nor opened.
    std::filesystem::create_directories(home_ / ".Torvanta" / "teams" / "blocked");
    start(1);
    launch();
    ASSERT_EQ(menus().currentScreen(), &screens().message());
    EXPECT_EQ(screens().message().text().rfind(FriendlyFlow::kNoDatabaseText, 0), 0u);
    EXPECT_GT(screens().message().text().size(), std::string(FriendlyFlow::kNoDatabaseText).size())
        << "the reason is told";
    press(0, kPassButton);
    settle();
    EXPECT_EQ(menus().currentScreen(), &screens().mainMenu());
    EXPECT_EQ(menus().flow(), nullptr);
}

}  // namespace
}  // namespace tv
