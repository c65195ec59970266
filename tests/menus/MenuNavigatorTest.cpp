// The pad navigation of the menus: the focus cone, the stick's repeat and scrolling, buttons
// acting on release, and one push being one move.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "data/text/T.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/FooterAction.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuScreen.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/framework/MenuStage.h"
#include "platform/input/Keys.h"
#include "support/ScratchFiles.h"
#include "ui/scene/Actor.h"

namespace tv {
namespace {

constexpr float kStep = 1.f / 60.f;

class CountingAction : public FooterAction {
public:
    std::string label() const override { return "COUNT"; }
    void perform() override { ++performed; }
    int performed = 0;
};

// Widgets at given centres (stage pixels), focusable in the given order, and A bound to a
// counting action.
class SpotsScreen : public MenuScreen {
public:
    explicit SpotsScreen(MenuManager& manager) : MenuScreen(manager) {}
    void show(MenuStage& stage, const std::any&) override {
        std::vector<ui::Actor*> focusables;
        for (auto& spot : spots) {
            stage.addActor(*spot);
            focusables.push_back(spot.get());
        }
        stage.setFocusables(&focusables);
        stage.setPadAction(PadButton::A, &action);
    }
    void hide() override {
        for (auto& spot : spots) spot->remove();
    }
    void place(const std::vector<ui::Vec2f>& centres) {
        spots.clear();
        for (ui::Vec2f c : centres) {
            auto actor = std::make_unique<ui::Actor>();
            actor->setBounds(c.x - 20.f, c.y - 10.f, 40.f, 20.f);
            spots.push_back(std::move(actor));
        }
    }
    std::vector<std::unique_ptr<ui::Actor>> spots;
    CountingAction action;
};

class MenuNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        T::setLanguage(T::Lng::EN);
        app_ = std::make_unique<test::FakeMenuApp>(test::scratchDir("navigator"));
        pad_ = app_->joysticks->plug("Test Pad");
        app_->controllers().initialize();
        manager_ = std::make_unique<MenuManager>(*app_, test::headlessMenuResources());
        screen_ = std::make_unique<SpotsScreen>(*manager_);
    }
    void TearDown() override {
        manager_->leaveMenus();
        screen_.reset();
    }

    void showSpots(const std::vector<ui::Vec2f>& centres) {
        if (manager_->currentScreen()) manager_->leaveMenus();
        screen_->place(centres);
        manager_->show(screen_.get());
        for (int i = 0; i < 100 && manager_->transition() != 0.f; ++i) step();
    }
    // One fixed step as the menu host screen runs it.
    void step() {
        app_->controllers().update(kStep);
        manager_->act(kStep);
    }
    int focusedIndex() const {
        ui::Actor* focus = manager_->getStage().getKeyboardFocus();
        for (std::size_t i = 0; i < screen_->spots.size(); ++i) {
            if (screen_->spots[i].get() == focus) return static_cast<int>(i);
        }
        return -1;
    }
    void stick(float x, float y) {
        app_->joysticks->setAxis(pad_, 0, x);
        app_->joysticks->setAxis(pad_, 1, y);
    }
    MenuNavigator& navigator() { return manager_->getNavigator(); }

    std::unique_ptr<test::FakeMenuApp> app_;
    JoystickId pad_ = -1;
    std::unique_ptr<MenuManager> manager_;
    std::unique_ptr<SpotsScreen> screen_;
};

TEST_F(MenuNavigatorTest, TheFocusGoesToTheNearestWidgetWithinFortyFiveDegrees) {
    // 0 is the start; the others lie around it.
    showSpots({{500, 300},     // 0
               {700, 300},     // 1: right, far
               {600, 390},     // 2: right and up, 42 degrees
               {600, 415},     // 3: right and up, 49 degrees: outside a push to the right
               {500, 100},     // 4: straight down
               {300, 200}});   // 5: left and down, 27 degrees
    struct Case {
        float dx, dy;
        int expected;
    };
    const std::vector<Case> cases{
        {1.f, 0.f, 2},   // 2 is nearer than 1 and inside the cone
        {0.f, 1.f, 3},   // up: 3 (41 degrees off vertical) is nearer than 2
        {0.f, -1.f, 4},
        {-1.f, 0.f, 5},
        {-1.f, 1.f, 0},  // up-left: nothing there, the focus stays
    };
    for (const Case& c : cases) {
        manager_->getStage().setKeyboardFocus(screen_->spots[0].get());
        navigator().moveFocus(c.dx, c.dy);
        EXPECT_EQ(focusedIndex(), c.expected) << c.dx << "," << c.dy;
    }
    // With no focus, any push focuses the first widget.
    manager_->getStage().setKeyboardFocus(nullptr);
    navigator().moveFocus(-1.f, 0.f);
    EXPECT_EQ(focusedIndex(), 0);
}

TEST_F(MenuNavigatorTest, OnePushIsOneMoveOverAZigZagRow) {
    // A honeycomb row: every other tile higher, about 30 degrees to its neighbours.
    std::vector<ui::Vec2f> row;
    for (int i = 0; i < 5; ++i) row.push_back({200.f + 160.f * i, i % 2 == 0 ? 340.f : 260.f});
    showSpots(row);
    ASSERT_EQ(focusedIndex(), 0);
    stick(1.f, 0.f);
    step();
    EXPECT_EQ(focusedIndex(), 1) << "one step of a push to the right moves once";
    stick(0.f, 0.f);
    step();
    stick(1.f, 0.f);
    step();
    EXPECT_EQ(focusedIndex(), 2);
    stick(0.f, 0.f);
    step();
    // The keyboard: one press, one move.
    EXPECT_TRUE(manager_->getStage().keyDown(Keys::RIGHT));
    EXPECT_EQ(focusedIndex(), 3);
}

TEST_F(MenuNavigatorTest, OnePushIsOneMoveOverTheMainMenuColumn) {
    manager_->showMainMenu();
    for (int i = 0; i < 100 && manager_->transition() != 0.f; ++i) step();
    const auto& items = manager_->screens().mainMenu().items().items();
    ASSERT_GE(items.size(), 3u);
    MenuStage& stage = manager_->getStage();
    ASSERT_EQ(stage.getKeyboardFocus(), items[0]);
    EXPECT_GT(items[0]->getY(), items[1]->getY()) << "the row zig-zags";
    for (std::size_t expected = 1; expected < items.size(); ++expected) {
        stick(1.f, 0.f);
        step();
        EXPECT_EQ(stage.getKeyboardFocus(), items[expected]);
        stick(0.f, 0.f);
        step();
    }
    stick(-1.f, 0.f);
    step();
    EXPECT_EQ(stage.getKeyboardFocus(), items[items.size() - 2]);
}

TEST_F(MenuNavigatorTest, AHeldStickRepeatsAfterAPauseThenFaster) {
    std::vector<ui::Vec2f> row;
    for (int i = 0; i < 40; ++i) row.push_back({20.f + 30.f * i, 300.f});
    showSpots(row);
    stick(1.f, 0.f);
    std::vector<int> moves;  // steps at which the focus moved
    int last = focusedIndex();
    for (int s = 1; s <= 60; ++s) {
        step();
        if (focusedIndex() != last) {
            moves.push_back(s);
            last = focusedIndex();
        }
    }
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0], 1) << "a push acts at once";
    // 0.3 s until the first repeat (18 steps waiting, the 19th acts) ...
    EXPECT_EQ(moves[1] - moves[0], 19);
    // ... by then the delay has shrunk to its floor of 0.1 s: at least 6 steps waiting (a
    // seventh when the float sum falls a hair short), then the next acts.
    for (std::size_t i = 2; i < moves.size(); ++i) {
        EXPECT_GE(static_cast<float>(moves[i] - moves[i - 1] - 1) * kStep, 0.1f - 1e-6f) << i;
        EXPECT_LE(moves[i] - moves[i - 1], 8) << i;
    }
    EXPECT_FLOAT_EQ(navigator().repeatDelay(), MenuNavigator::kMinRepeatDelay);

    // Let go and push again: 0.3 s again.
    stick(0.f, 0.f);
    step();
    EXPECT_FLOAT_EQ(navigator().repeatDelay(), 0.3f) << "back at rest";
    stick(1.f, 0.f);
    const int before = focusedIndex();
    step();
    EXPECT_EQ(focusedIndex(), before + 1);
    for (int s = 0; s < 18; ++s) step();
    EXPECT_EQ(focusedIndex(), before + 1);
    step();
    EXPECT_EQ(focusedIndex(), before + 2);
}

TEST_F(MenuNavigatorTest, AFullPushScrollsEverFasterUpToFiveThousand) {
    showSpots({{500, 300}});
    InputDevice& device = *app_->controllers().getDevices().front();
    stick(0.f, 1.f);
    step();
    EXPECT_FLOAT_EQ(navigator().scrollSpeed(device), 1000.f + 1000.f * kStep);
    for (int s = 0; s < 60 * 5; ++s) step();
    EXPECT_FLOAT_EQ(navigator().scrollSpeed(device), 5000.f);
    stick(0.f, 0.6f);  // a half push scrolls at the resting speed
    step();
    EXPECT_FLOAT_EQ(navigator().scrollSpeed(device), 1000.f);
    stick(0.f, 1.f);
    step();
    stick(0.f, 0.f);
    step();
    EXPECT_FLOAT_EQ(navigator().scrollSpeed(device), 1000.f);
}

TEST_F(MenuNavigatorTest, ButtonsActOnReleaseOnly) {
    showSpots({{500, 300}});
    for (int s = 0; s < 30; ++s) {
        app_->joysticks->setButton(pad_, 0, true);  // PASS: A
        step();
    }
    EXPECT_EQ(screen_->action.performed, 0) << "held, not released";
    app_->joysticks->setButton(pad_, 0, false);
    step();
    EXPECT_EQ(screen_->action.performed, 1);
    EXPECT_EQ(navigator().lastDevice(), app_->controllers().getDevices().front());
    step();
    EXPECT_EQ(screen_->action.performed, 1);
}

TEST_F(MenuNavigatorTest, AButtonHeldAcrossAScreenChangeDoesNotActOnTheNextScreen) {
    showSpots({{500, 300}});
    app_->joysticks->setButton(pad_, 0, true);
    step();
    step();
    showSpots({{400, 300}, {600, 300}});  // the next screen comes while A is down
    app_->joysticks->setButton(pad_, 0, false);
    step();
    step();
    EXPECT_EQ(screen_->action.performed, 0);
    // The next press is a press.
    app_->joysticks->setButton(pad_, 0, true);
    step();
    step();
    app_->joysticks->setButton(pad_, 0, false);
    step();
    EXPECT_EQ(screen_->action.performed, 1);
}

TEST_F(MenuNavigatorTest, NothingActsWhileTheScreensChange) {
    showSpots({{500, 300}, {700, 300}});
    manager_->show(screen_.get());  // a change starts
    EXPECT_FALSE(manager_->getStage().keyDown(Keys::RIGHT));
    EXPECT_EQ(focusedIndex(), 0);
    stick(1.f, 0.f);
    step();
    EXPECT_EQ(focusedIndex(), 0);
}

}  // namespace
}  // namespace tv
