// The controller assignment screen's rules and footer, and the menus over a paused match:
// resuming, the replay, the statistics and quitting, headless.

#include <gtest/gtest.h>

#include <cmath>

#include "core/match/GameCore.h"
#include "core/match/MatchStats.h"
#include "core/match/StepModes.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "friendly/FriendlyTestSupport.h"
#include "input/onscreen/OnScreenControls.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/ControllerAssignmentScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/MatchStatisticsScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/PauseScreen.h"
#include "menus/options/InMatchOptionsScreen.h"
#include "menus/options/OptionScreens.h"
#include "platform/input/Keys.h"
#include "ui/widgets/TextButton.h"

namespace tv {
namespace {

using test::kPassButton;
using test::kShootButton;
using test::kStartButton;

// Starts each test on the assignment screen with three pads, none of them on a side. Three allow a
// case one pad cannot: some pads assigned while another is free, which decides what SHOOT does.
class AssignmentTest : public test::FriendlyFixture {
protected:
    // The base SetUp must run first: it creates the fake joystick platform that start() plugs the
    // pads into. A failed ASSERT here makes gtest skip the test body, so a test never runs on
    // another screen.
    void SetUp() override {
        FriendlyFixture::SetUp();
        start(3);
        menus().friendlyLauncher().launch();
        settle();
        ASSERT_EQ(menus().currentScreen(), &screen());
    }
    ControllerAssignmentScreen& screen() { return menus().screens().controllerAssignment(); }
    TeamSide side(int pad) { return screen().sideOf(device(pad)); }
    // The footer shows a button's state by its base colour's alpha: 1 when it can be used, 0.3
    // when it is dimmed.
    float footerAlpha(PadButton b) { return stage().footerButton(b).baseColor().a; }
};

TEST_F(AssignmentTest, SticksPickSidesAndTheFooterShowsWhatIsPossible) {
    EXPECT_EQ(stage().title(), "CONTROLLER ASSIGNMENT");
    EXPECT_EQ(stage().helpText(), ControllerAssignmentScreen::kHelp);
    EXPECT_FLOAT_EQ(footerAlpha(PadButton::A), 0.3f);
    EXPECT_FLOAT_EQ(footerAlpha(PadButton::B), 1.f);

    // PASS with nobody on a side does nothing.
    press(0, kPassButton);
    EXPECT_EQ(menus().currentScreen(), &screen());
    // No settle() ran since the press, so a screen change still under way would show here as a
    // non-zero transition.
    EXPECT_EQ(menus().transition(), 0.f);

    // push() lets the stick go after two frames and waits 24 more, so the sides read below are
    // those kept with the stick back at rest. A negative x picks HOME, a positive one AWAY.
    push(0, -1.f);
    push(1, -1.f);  // two on HOME: a match against the computer
    push(2, 1.f);
    EXPECT_EQ(side(0), TeamSide::HOME);
    EXPECT_EQ(side(1), TeamSide::HOME);
    EXPECT_EQ(side(2), TeamSide::AWAY);
    // The two buttons have swapped: one assigned pad is enough to go on, and CANCEL is dimmed as
    // long as a side is chosen.
    EXPECT_FLOAT_EQ(footerAlpha(PadButton::A), 1.f);
    EXPECT_FLOAT_EQ(footerAlpha(PadButton::B), 0.3f);
    // The row shows the side: after the fade the HOME cell alone is seen.
    frames(40);
    // Cells 0, 1 and 2 stand for HOME, nobody and AWAY. Their alphas change over several frames,
    // so exact values can be compared only once the fade is over.
    AssignmentRow& row = *screen().row(device(0));
    EXPECT_FLOAT_EQ(row.cell(0).baseColor().a, 1.f);
    EXPECT_FLOAT_EQ(row.cell(1).baseColor().a, 0.f);
    EXPECT_FLOAT_EQ(row.cell(2).baseColor().a, 0.f);

    // SHOOT on an assigned pad clears that pad only, and does not also go back.
    press(1, kShootButton);
    // Had the same press also counted as CANCEL, the change to the main menu would be complete
    // after this, and the next check would fail.
    settle();
    EXPECT_EQ(menus().currentScreen(), &screen());
    EXPECT_EQ(side(0), TeamSide::HOME);
    EXPECT_EQ(side(1), TeamSide::NONE);
    EXPECT_EQ(side(2), TeamSide::AWAY);
    // The keyboard's CANCEL does nothing while a side is chosen.
    key(Keys::ESCAPE);
    settle();
    EXPECT_EQ(menus().currentScreen(), &screen());

    // Leaving and coming back starts with nobody assigned.
    menus().friendlyLauncher().flow().goTo(FriendlyStep::CONTROLLER_ASSIGNMENT);
    // The flow was sent to the step it was already showing, so entering the step is what clears
    // the sides; pads 0 and 2 still had theirs until then.
    settle();
    EXPECT_TRUE(screen().sides().empty());
    EXPECT_FLOAT_EQ(screen().row(device(0))->cell(1).baseColor().a, 1.f);
}

// SHOOT goes by the pressing pad's own side. Pad 0 is on AWAY, yet pad 1 has none, so its SHOOT
// leaves the screen, where the keyboard's CANCEL would do nothing.
TEST_F(AssignmentTest, ShootOnAnUnassignedPadGoesBack) {
    push(0, 1.f);
    press(1, kShootButton);
    settle();
    EXPECT_EQ(menus().currentScreen(), &menus().screens().mainMenu());
}

TEST_F(AssignmentTest, PassGoesOnOnceAnyPadHasASide) {
    push(2, 1.f);
    press(0, kPassButton);  // any pad may confirm
    settle();
    EXPECT_EQ(stage().title(), "SELECT HOME TEAM");
    // Nobody on HOME: every pad may choose the home team.
    EXPECT_EQ(app_->controllerAssignment().getSideDevices(1), std::vector<InputDevice*>{&device(2)});
}

TEST_F(AssignmentTest, TheKeyboardCancelsWhileNoPadHasASide) {
    key(Keys::ENTER);
    settle();
    EXPECT_EQ(menus().currentScreen(), &screen()) << "no side: OK does nothing";
    key(Keys::ESCAPE);
    settle();
    EXPECT_EQ(menus().currentScreen(), &menus().screens().mainMenu());
}

// A friendly with one pad, paused.
class PauseTest : public test::FriendlyFixture {
protected:
    // With one pad the flow starts at the team choice. The first PASS takes the home team, the
    // second the preselected opponent. As start() clears firstStart, no how-to-play picture comes
    // between. The match then runs 120 frames, two seconds, before the pause.
    void SetUp() override {
        FriendlyFixture::SetUp();
        start(1);
        menus().friendlyLauncher().launch();
        settle();
        press(0, kPassButton);
        settle();
        press(0, kPassButton);
        settle();
        ASSERT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
        frames(120);
        pause();
    }
    void pause() {
        press(0, kStartButton);
        settle();
        ASSERT_EQ(menus().currentScreen(), &pauseScreen());
    }
    PauseScreen& pauseScreen() { return menus().screens().matchMenus().pause(); }
    MatchStatisticsScreen& statistics() { return menus().screens().matchMenus().statistics(); }
    // Items count from 0 in menu order: 0 replay, 1 statistics, 2 options, 3 quit. The focus is
    // set directly, so a test does not depend on where the last one stood. Call it only while the
    // pause screen is shown.
    void choose(int item) {
        stage().setKeyboardFocus(pauseScreen().items().items().at(static_cast<std::size_t>(item)));
        press(0, kPassButton);
        settle();
    }
};

TEST_F(PauseTest, BackToMatchGoesOnWhereTheMatchWasFrozen) {
    EXPECT_EQ(stage().title(), "PAUSE");
    EXPECT_FALSE(stage().mainBackground());
    EXPECT_FALSE(application_.catched);
    EXPECT_EQ(application_.processor, &stage());
    const float frozenAt = core_.matchTime();
    frames(60);
    // Exact equality is meant: a paused match must not advance by even one step in these 60
    // frames.
    EXPECT_EQ(core_.matchTime(), frozenAt);
    EXPECT_EQ(&core_.currentMode(), &core_.stepModes().pauseMode());

    press(0, kShootButton);  // B: BACK TO MATCH
    EXPECT_EQ(&core_.currentMode(), &core_.stepModes().matchMode());
    EXPECT_EQ(application_.processor, app_->onScreenControls());
    // Needed beside the comparison above, which would also hold if both pointers were null.
    EXPECT_NE(app_->onScreenControls(), nullptr) << "made on the desktop too";
    EXPECT_TRUE(application_.catched);
    // press() itself renders 26 frames, enough for the clock to have moved on.
    EXPECT_GT(core_.matchTime(), frozenAt);
}

TEST_F(PauseTest, TheReplayRunsAndShootEndsIt) {
    choose(0);
    EXPECT_EQ(&core_.currentMode(), &core_.stepModes().replayMode());
    EXPECT_EQ(application_.processor, app_->onScreenControls());
    EXPECT_TRUE(application_.catched);
    const float frozenAt = core_.matchTime();
    frames(60);
    EXPECT_EQ(core_.matchTime(), frozenAt) << "the match waits for the replay";
    press(0, kShootButton);
    // Ending the replay leads straight into the match, not back to the pause menu it was started
    // from.
    EXPECT_EQ(&core_.currentMode(), &core_.stepModes().matchMode());
}

TEST_F(PauseTest, StatisticsShowBothTeamsAndBackReturnsToThePause) {
    // The counts are added before the screen is opened, and they differ between the teams, so
    // swapped columns would show: goals 2 to 0, and one foul for the away team.
    core_.stats().get(0).add(StatKind::GOALS);
    core_.stats().get(0).add(StatKind::GOALS);
    core_.stats().get(1).add(StatKind::FOULS);
    choose(1);
    ASSERT_EQ(menus().currentScreen(), &statistics());
    EXPECT_EQ(stage().title(), "MATCH STATISTICS");
    EXPECT_EQ(statistics().homeName().getText(), core_.teams().team(0).record()->name);
    EXPECT_EQ(statistics().awayName().getText(), core_.teams().team(1).record()->name);
    const Color home = ColorUtil::toColor(core_.teams().team(0).mainColour());
    EXPECT_EQ(statistics().homeName().baseColor().r, home.r);
    EXPECT_EQ(MatchStatisticsScreen::rowTitle(StatKind::SECOND_YELLOW_CARDS), "SECOND YELLOW CARDS");
    EXPECT_EQ(statistics().homeValue(StatKind::GOALS).getText(), "2");
    EXPECT_EQ(statistics().awayValue(StatKind::GOALS).getText(), "0");
    EXPECT_EQ(statistics().awayValue(StatKind::FOULS).getText(), "1");
    // stoi reads the leading digits and ignores what follows them, so a unit after the number
    // would not matter.
    const int possession = std::stoi(statistics().homeValue(StatKind::POSSESSION).getText()) +
                           std::stoi(statistics().awayValue(StatKind::POSSESSION).getText());
    EXPECT_EQ(possession, 100);

    press(0, kShootButton);  // B: back
    settle();
    EXPECT_EQ(menus().currentScreen(), &pauseScreen());
}

// The shares must be whole numbers that still make 100. For 1:2 they are 33.3 and 66.7; cutting
// both down would give 33 + 66 = 99. For 0:0 there is no total to divide by, and 50 each is
// expected.
TEST_F(PauseTest, PossessionAddsUpToAHundredWhateverTheCounts) {
    const int counts[][2] = {{0, 0}, {1, 2}, {2, 1}, {1, 0}, {333, 667}, {7, 3}};
    for (const auto& c : counts) {
        for (int side = 0; side < 2; ++side) {
            TeamStats& stats = core_.stats().get(side);
            // add() takes a difference, so the present count is subtracted to land on the wanted
            // one. Going from 1:2 to 2:1 adds 1 for home and -1 for away.
            stats.add(StatKind::POSSESSION, c[side] - stats.get(StatKind::POSSESSION));
        }
        menus().show(&statistics());
        settle();
        const int home = std::stoi(statistics().homeValue(StatKind::POSSESSION).getText());
        const int away = std::stoi(statistics().awayValue(StatKind::POSSESSION).getText());
        EXPECT_EQ(home + away, 100) << c[0] << ":" << c[1];
        if (c[0] == c[1]) {
            EXPECT_EQ(home, 50);
        }
    }
}

TEST_F(PauseTest, QuittingAsksThenLeavesNoRecordAndReturnsHome) {
    choose(3);
    ASSERT_EQ(menus().currentScreen(), &menus().screens().confirm());
    EXPECT_EQ(menus().screens().confirm().question(), "Really quit match?");
    key(Keys::ESCAPE);  // NO
    settle();
    ASSERT_EQ(menus().currentScreen(), &pauseScreen());
    EXPECT_TRUE(core_.isRunning());

    choose(3);
    // Gives the abandoned match a score, so that a record or result written on quitting would have
    // something to hold.
    core_.stats().get(0).add(StatKind::GOALS);
    key(Keys::ENTER);  // YES
    // Checked before any frame is rendered: YES stops the match within the key call itself.
    EXPECT_FALSE(core_.matchRecord().has_value());
    EXPECT_FALSE(core_.isRunning());
    // This frame lets the program notice the stopped match and return to the menus. settle() alone
    // may render none, as it first looks whether a change is running.
    frames(1);
    settle();
    EXPECT_EQ(app_->currentScreen(), &app_->screens().menuHostScreen());
    EXPECT_EQ(menus().currentScreen(), &menus().screens().mainMenu());
    EXPECT_FALSE(application_.catched);
    EXPECT_FALSE(core_.matchRecord().has_value()) << "the goal was not written anywhere";
    EXPECT_FALSE(menus().friendlyLauncher().flow().lastResult().has_value());
}

TEST_F(PauseTest, OptionsOpenTheInMatchOptionsWhoseOkLeadsBack) {
    choose(2);
    ASSERT_EQ(menus().currentScreen(), &menus().screens().options().inMatch());
    key(Keys::ESCAPE);  // B: OK
    settle();
    EXPECT_EQ(menus().currentScreen(), &pauseScreen());
}

TEST_F(PauseTest, AnUnpluggedPadLeavesTheMatchRunning) {
    press(0, kShootButton);  // back to the match
    joysticks_->unplug(pads_.front());
    const float before = core_.matchTime();
    frames(300);
    EXPECT_TRUE(core_.isRunning());
    // 300 frames are five seconds at 60 a second; asking for more than four leaves some room.
    EXPECT_GT(core_.matchTime(), before + 4.f);
    // Back in the menus the pad is gone; the device the match held still reads at rest.
    core_.setRunning(false);
    frames(1);
    settle();
    frames(2);
    EXPECT_TRUE(controllers_->getDevices().empty());
}

}  // namespace
}  // namespace tv
