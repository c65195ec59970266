// The menu manager headless: screen changes with their fades and colours, the history, the
// fade to black before a match, and the main menu's simple screens driven by the keyboard.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/text/T.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "platform/input/Keys.h"
#include "support/ScratchFiles.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuItem.h"

namespace tv {
namespace {

// At this step the 0.3 s of a menu fade take 18 steps, the figure the tests below count with.
constexpr float kStep = 1.f / 60.f;

// A screen of one colour that counts its shows.
class ColourScreen : public MenuScreen {
public:
    ColourScreen(MenuManager& manager, Color colour) : MenuScreen(manager) { setBackgroundColor(colour); }
    // Counts how often the manager really brings the screen up, which a replaced or repeated
    // change would reveal.
    void show(MenuStage&, const std::any&) override { ++shows; }
    // Returning false makes the screen refuse OK, so a test can tell a refused confirmation from
    // an accepted one.
    bool onConfirm() override { return confirmAllowed; }
    int shows = 0;
    bool confirmAllowed = true;
};

// Three plain screens on a manager without a real window. Tests start a change with show() or
// back(), then advance it by hand with steps() or settle().
class MenuManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is set globally and the tests compare English texts, so it cannot be left
        // to whatever ran before.
        T::setLanguage(T::Lng::EN);
        app_ = std::make_unique<test::FakeMenuApp>(test::scratchDir("menus"));
        manager_ = std::make_unique<MenuManager>(*app_, test::headlessMenuResources());
        a_ = std::make_unique<ColourScreen>(*manager_, Color{0.2f, 0.4f, 0.6f, 1.f});
        b_ = std::make_unique<ColourScreen>(*manager_, Color{1.f, 0.f, 0.5f, 1.f});
        c_ = std::make_unique<ColourScreen>(*manager_, Color{0.f, 1.f, 0.f, 1.f});
    }

    // The menus are left while the screens still exist, because the screens are destroyed before
    // the manager that may have one of them current.
    void TearDown() override { manager_->leaveMenus(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) manager_->act(kStep);
    }
    // Until no change runs (at most two fades).
    void settle() {
        // A full switch takes 36 steps, so 100 are ample, and the limit keeps a change that never
        // ends from hanging the test.
        for (int i = 0; i < 100 && manager_->transition() != 0.f; ++i) manager_->act(kStep);
        // In a helper a failed ASSERT leaves only the helper; the calling test goes on.
        ASSERT_EQ(manager_->transition(), 0.f);
    }
    // Goes straight to the stage, past the window's input processor, and returns whether the key
    // was taken.
    bool key(int code) { return manager_->getStage().keyDown(code); }

    // The order matters: the manager refers to the app and the screens refer to the manager, so
    // each is declared after what it needs and destroyed before it.
    std::unique_ptr<test::FakeMenuApp> app_;
    std::unique_ptr<MenuManager> manager_;
    std::unique_ptr<ColourScreen> a_, b_, c_;
};

TEST_F(MenuManagerTest, TheFirstScreenOnlyFadesIn) {
    manager_->show(a_.get());
    EXPECT_EQ(manager_->currentScreen(), a_.get()) << "no screen was current: shown at once";
    EXPECT_EQ(a_->shows, 1);
    // The sign tells the phase: positive while fading out, negative while fading in, exactly 0 at
    // rest.
    EXPECT_FLOAT_EQ(manager_->transition(), -MenuManager::kFadeTime);
    // Input is open from the start of the fade-in, not just from its end.
    EXPECT_EQ(app_->window.processor, &manager_->getStage());
    steps(18);
    EXPECT_EQ(manager_->transition(), 0.f);
    EXPECT_EQ(manager_->getStage().contentAlpha(), 1.f);
}

TEST_F(MenuManagerTest, ASwitchFadesOutForEighteenStepsThenInForEighteen) {
    manager_->show(a_.get());
    settle();
    manager_->show(b_.get());
    EXPECT_EQ(app_->window.processor, nullptr) << "no input while the screens change";
    EXPECT_FALSE(manager_->getNavigator().isActive());

    float lastAlpha = 1.f;
    for (int step = 1; step <= 17; ++step) {
        manager_->act(kStep);
        // The old screen stays current through the whole fade-out, so currentScreen() does not yet
        // tell that a change is under way.
        ASSERT_EQ(manager_->currentScreen(), a_.get()) << "step " << step;
        EXPECT_LT(manager_->getStage().contentAlpha(), lastAlpha);
        lastAlpha = manager_->getStage().contentAlpha();
    }
    manager_->act(kStep);  // step 18: the switch
    ASSERT_EQ(manager_->currentScreen(), b_.get());
    EXPECT_EQ(b_->shows, 1);
    EXPECT_EQ(manager_->getStage().contentAlpha(), 0.f);
    const Color at = manager_->getStage().backgroundColor();
    const Color from = a_->getBackgroundColor();
    const Color to = b_->getBackgroundColor();
    // At the switch the background has gone a quarter of the way. Red goes from 0.2 towards 1 and
    // stands at 0.4; green goes from 0.4 towards 0 and stands at 0.3.
    EXPECT_FLOAT_EQ(at.r, from.r + (to.r - from.r) * 0.25f);
    EXPECT_FLOAT_EQ(at.g, from.g + (to.g - from.g) * 0.25f);
    EXPECT_FLOAT_EQ(at.b, from.b + (to.b - from.b) * 0.25f);
    // The processor comes back with the switch, 18 steps before the new screen is fully visible.
    EXPECT_EQ(app_->window.processor, &manager_->getStage());

    steps(17);
    EXPECT_LT(manager_->transition(), 0.f) << "still fading in";
    EXPECT_LT(manager_->getStage().contentAlpha(), 1.f);
    manager_->act(kStep);  // 18 steps after the switch
    EXPECT_EQ(manager_->transition(), 0.f);
    EXPECT_EQ(manager_->getStage().contentAlpha(), 1.f);
    const Color end = manager_->getStage().backgroundColor();
    // Compared exactly: the fade has to end on the target colour itself, not on a rounded value
    // close to it.
    EXPECT_EQ(end.r, to.r);
    EXPECT_EQ(end.g, to.g);
    EXPECT_EQ(end.b, to.b);
}

TEST_F(MenuManagerTest, ShowDuringAFadeOutRestartsItWithTheNewTarget) {
    manager_->show(a_.get());
    settle();
    manager_->show(b_.get());
    steps(10);
    manager_->show(c_.get());
    // The fade has its full time again although 10 steps had passed, so the switch comes 28 steps
    // after the first request instead of 18.
    EXPECT_FLOAT_EQ(manager_->transition(), MenuManager::kFadeTime);
    steps(17);
    EXPECT_EQ(manager_->currentScreen(), a_.get());
    steps(1);
    EXPECT_EQ(manager_->currentScreen(), c_.get());
    settle();
    EXPECT_EQ(b_->shows, 0) << "the replaced target is never shown";
    EXPECT_EQ(c_->shows, 1);
}

TEST_F(MenuManagerTest, BackFollowsTheHistoryAndNeverPastTheMainMenu) {
    MenuScreen* mainMenu = &manager_->screens().mainMenu();
    manager_->showMainMenu();
    settle();
    manager_->show(a_.get());
    settle();
    manager_->show(b_.get());
    settle();
    // The current screen is the last entry, so going back means dropping it and showing the one
    // before.
    EXPECT_EQ(manager_->history(), (std::vector<MenuScreen*>{mainMenu, a_.get(), b_.get()}));

    manager_->back();
    settle();
    EXPECT_EQ(manager_->currentScreen(), a_.get());
    EXPECT_EQ(manager_->history(), (std::vector<MenuScreen*>{mainMenu, a_.get()}));
    manager_->back();
    settle();
    EXPECT_EQ(manager_->currentScreen(), mainMenu);
    // Fewer than two screens to go back through: the main menu, with a clean history.
    manager_->back();
    settle();
    EXPECT_EQ(manager_->currentScreen(), mainMenu);
    // The third back() had nothing before the main menu to go to. It must neither empty the
    // history nor add the main menu a second time.
    EXPECT_EQ(manager_->history(), std::vector<MenuScreen*>{mainMenu});

    // A screen shown again takes the history back to it.
    manager_->show(a_.get());
    settle();
    manager_->show(mainMenu);
    settle();
    EXPECT_EQ(manager_->history(), std::vector<MenuScreen*>{mainMenu});
}

TEST_F(MenuManagerTest, TheFadeToBlackRunsItsTaskOnceAndSilencesTheMusic) {
    manager_->show(a_.get());
    settle();
    int runs = 0;
    // The task must wait until the picture is fully black; the counter shows both that it ran and
    // that it did not run again.
    manager_->fadeOutThen([&] { ++runs; });
    // 29 frames are about 0.483 s, one step short of the half second the fade takes.
    for (int frame = 0; frame < 29; ++frame) {
        manager_->act(kStep);
        manager_->draw();
        ASSERT_EQ(runs, 0) << "frame " << frame;
        // The volume falls with the picture but must not reach 0 before the last step.
        EXPECT_GT(app_->music.lastVolume, 0.f);
        EXPECT_TRUE(app_->music.lastRelative);
    }
    steps(1);  // the overlay reaches 0
    manager_->draw();
    // Read after both act() and draw(), so the test does not depend on which of them runs the
    // task.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app_->music.lastVolume, 0.f);
    // -1 stands for no overlay, as 0 already means fully black. Going back to it also keeps the
    // next frame from running the task again.
    EXPECT_EQ(manager_->overlay(), -1.f);
    manager_->act(kStep);
    manager_->draw();
    EXPECT_EQ(runs, 1);
}

TEST_F(MenuManagerTest, OkThatTheScreenRefusesDoesNothingAndSelectWithoutFocusNeither) {
    // The second screen is put on top of the first so that an accepted OK has somewhere to go back
    // to.
    manager_->show(a_.get());
    settle();
    manager_->show(b_.get());
    settle();
    b_->confirmAllowed = false;
    b_->okAction().perform();
    // The transition is checked because the current screen would still be the same at the start of
    // a change.
    EXPECT_EQ(manager_->transition(), 0.f) << "no change started";
    b_->selectAction().perform();
    EXPECT_EQ(manager_->transition(), 0.f);
    b_->confirmAllowed = true;
    b_->okAction().perform();  // no flow: OK goes back
    settle();
    EXPECT_EQ(manager_->currentScreen(), a_.get());
}

TEST_F(MenuManagerTest, FontsFollowTheWindowHeight) {
    struct Case {
        int height;
        float font;
        float small;
    };
    // The figures fit height / 800 with a limit of 1: 720 / 800 = 0.9 and 400 / 800 = 0.5, while
    // 1080 / 800 = 1.35 is cut to 1. The small font is 0.8 of that, so 0.72 at 720.
    for (const Case& c : {Case{720, 0.9f, 0.72f}, Case{1080, 1.f, 0.8f}, Case{400, 0.5f, 0.4f}}) {
        // The width stays the same in every case, which leaves the height as the one thing that
        // varies.
        manager_->resize(1280, c.height);
        ui::Skin& skin = manager_->getResources().skin();
        EXPECT_FLOAT_EQ(skin.getFont("default-font").data().scaleX(), c.font) << c.height;
        EXPECT_FLOAT_EQ(skin.getFont("small-font").data().scaleX(), c.small) << c.height;
    }
}

TEST_F(MenuManagerTest, TheMainMenuShowsItsItemsAndItsFooter) {
    manager_->showMainMenu();
    settle();
    MenuStage& stage = manager_->getStage();
    MainMenuScreen& main = manager_->screens().mainMenu();
    const auto& items = main.items().items();
    // The fourth item depends on whether the how-to-play picture exists. The count is asserted
    // first because the texts are read by index below.
    ASSERT_EQ(items.size(), HowToPlayScreen::pictureExists() ? 4u : 3u);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < items.size(); ++i) texts.push_back(main.items().item(i).getText());
    EXPECT_EQ(texts[0], "PLAY\nFRIENDLY");
    EXPECT_EQ(texts[1], "PLAY\nLEAGUE");
    EXPECT_EQ(texts[2], "OPTIONS");
    EXPECT_EQ(stage.title(), "MAIN MENU");
    EXPECT_EQ(stage.helpText(), MainMenuScreen::kNotice);
    // Asserted so that label() is not called through a null pointer when the button is unbound.
    ASSERT_NE(stage.padAction(PadButton::A), nullptr);
    EXPECT_EQ(stage.padAction(PadButton::A)->label(), "SELECT");
    // The main menu is where the history begins, so B has nothing to go back to and stays unbound.
    EXPECT_EQ(stage.padAction(PadButton::B), nullptr);
    EXPECT_EQ(stage.padAction(PadButton::X)->label(), "EXIT");
    EXPECT_EQ(stage.padAction(PadButton::Y)->label(), "CREDITS");
    EXPECT_EQ(stage.getKeyboardFocus(), items.front()) << "the first item has the focus";
}

TEST_F(MenuManagerTest, TheInfoLineFollowsTheFocus) {
    manager_->showMainMenu();
    settle();
    MenuStage& stage = manager_->getStage();
    const auto& items = manager_->screens().mainMenu().items().items();
    // The text belongs to the widget, not the screen, and shows while that widget has the focus.
    stage.setHelpTextOf(*items[1], "Leagues over a season");
    stage.setKeyboardFocus(items[1]);
    EXPECT_EQ(stage.helpText(), "Leagues over a season");
    stage.setKeyboardFocus(items[0]);
    EXPECT_EQ(stage.helpText(), MainMenuScreen::kNotice) << "a widget without one shows the screen's";
}

TEST_F(MenuManagerTest, TheKeyboardWalksTheMainMenuToTheOptionsAndBack) {
    manager_->showMainMenu();
    settle();
    MenuStage& stage = manager_->getStage();
    const auto& items = manager_->screens().mainMenu().items().items();
    EXPECT_TRUE(key(Keys::RIGHT));
    EXPECT_EQ(stage.getKeyboardFocus(), items[1]);
    EXPECT_TRUE(key(Keys::LEFT));
    EXPECT_EQ(stage.getKeyboardFocus(), items[0]);
    EXPECT_TRUE(key(Keys::RIGHT));

    // The third RIGHT brings the focus to the third item, OPTIONS; the LEFT before had undone the
    // first one.
    EXPECT_TRUE(key(Keys::RIGHT));

    EXPECT_TRUE(key(Keys::ENTER));  // OPTIONS
    settle();
    ASSERT_EQ(manager_->currentScreen(), &manager_->screens().options().hub());
    EXPECT_TRUE(key(Keys::ESCAPE));
    settle();
    EXPECT_EQ(manager_->currentScreen(), &manager_->screens().mainMenu());
}

TEST_F(MenuManagerTest, CreditsAndExit) {
    manager_->showMainMenu();
    settle();
    // Letter keys stand in for the pad buttons: Y opens the credits here, and X asks whether to
    // quit.
    EXPECT_TRUE(key(Keys::Y));
    settle();
    MessageScreen& credits = manager_->screens().message();
    ASSERT_EQ(manager_->currentScreen(), &credits);
    EXPECT_EQ(manager_->getStage().title(), "TORVANTA 1.0.0");
    EXPECT_EQ(credits.getBackgroundColor().g, 1.f);
    EXPECT_NE(credits.text().find("Powered by\n"), std::string::npos);
    // A true result means that the key was taken, not that it did something, so the transition is
    // checked separately.
    EXPECT_TRUE(key(Keys::ESCAPE)) << "the navigator takes ESC even where B has no action";
    EXPECT_EQ(manager_->transition(), 0.f) << "B is not bound on a message";
    EXPECT_TRUE(key(Keys::A));
    settle();
    ASSERT_EQ(manager_->currentScreen(), &manager_->screens().mainMenu());

    EXPECT_TRUE(key(Keys::X));
    settle();
    ConfirmScreen& confirm = manager_->screens().confirm();
    ASSERT_EQ(manager_->currentScreen(), &confirm);
    EXPECT_EQ(confirm.question(), "Really quit game?");
    EXPECT_TRUE(key(Keys::BACKSPACE));  // NO
    settle();
    EXPECT_EQ(manager_->currentScreen(), &manager_->screens().mainMenu());
    // Checked before the second round, so that the one quit counted at the end can only come from
    // YES.
    EXPECT_EQ(app_->quits, 0);

    EXPECT_TRUE(key(Keys::X));
    settle();
    EXPECT_TRUE(key(Keys::ENTER));  // YES
    // Read without settle(): the quit request reaches the app at once, with no fade to wait for.
    EXPECT_EQ(app_->quits, 1);
}

TEST_F(MenuManagerTest, TheHowToPlayPictureFromTheMainMenuStaysUntilOkOnB) {
    if (!HowToPlayScreen::pictureExists()) GTEST_SKIP() << "no how-to-play picture";
    manager_->showMainMenu();
    settle();
    const auto& items = manager_->screens().mainMenu().items().items();
    // The picture's item is the last one when it exists, which the skip above makes sure of.
    manager_->getStage().setKeyboardFocus(items.back());
    EXPECT_TRUE(key(Keys::ENTER));
    settle();
    HowToPlayScreen& screen = manager_->screens().howToPlay();
    ASSERT_EQ(manager_->currentScreen(), &screen);
    EXPECT_EQ(manager_->getStage().padAction(PadButton::A), nullptr);
    EXPECT_EQ(manager_->getStage().padAction(PadButton::B)->label(), "OK");
    // 31 s of steps, 1860 in all, are enough to show that no timer moves the screen on.
    steps(60 * 31);
    EXPECT_EQ(manager_->currentScreen(), &screen) << "only a step of the friendly flow moves on by itself";
    EXPECT_TRUE(key(Keys::B));
    settle();
    EXPECT_EQ(manager_->currentScreen(), &manager_->screens().mainMenu());
}

TEST_F(MenuManagerTest, AFailedDatabaseJobGivesNoDatabaseAndSaysWhy) {
    // The data directory is a plain file: the working copies cannot be made.
    const auto blocked = test::scratchDir("menus-blocked") / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    // Needs its own app and manager, since the fixture's were already made with a usable
    // directory. The manager is declared last and so is destroyed before the app and the log it
    // works with.
    test::FakeMenuApp app(blocked);
    // Recording starts before the manager exists, so that a message from its background job cannot
    // be missed.
    test::LogRecorder log;
    MenuManager manager(app, test::headlessMenuResources());
    EXPECT_EQ(manager.getDatabase(), nullptr);
    EXPECT_FALSE(manager.databaseError().empty());
    EXPECT_TRUE(log.contains("The team database could not be prepared"));
    EXPECT_EQ(manager.getDatabase(), nullptr) << "asked again: the same answer, no wait";
}

TEST_F(MenuManagerTest, TheDatabaseComesFromTheBackgroundJob) {
    TeamDatabase* database = manager_->getDatabase();
    ASSERT_NE(database, nullptr) << manager_->databaseError();
    EXPECT_FALSE(database->teamFile().teams().empty());
    // The job leaves its working copies in the app's data directory, which is why a plain file in
    // its place makes the job fail in the test above.
    EXPECT_TRUE(std::filesystem::exists(app_->getDataDirectory() / "teams"));
}

}  // namespace
}  // namespace tv
