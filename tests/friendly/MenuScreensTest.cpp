// The menus of the whole program headless, as the pointer and the keyboard meet them: the
// focus scrolls an option row into view in a low window, and a menu item's hover follows
// the pointer across screen changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "friendly/FriendlyTestSupport.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/PadButton.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/OptionsScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/widgets/FooterButton.h"
#include "menus/widgets/MenuItem.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "menus/widgets/ValueSelector.h"
#include "platform/input/Keys.h"

namespace tv {
namespace {

class MenuScreensTest : public test::FriendlyFixture {
protected:
    MenuScreens& screens() { return menus().screens(); }
    static ui::Vec2f centreOf(ui::Actor& actor) {
        return actor.localToStageCoordinates({actor.getWidth() / 2.f, actor.getHeight() / 2.f});
    }
};

TEST_F(MenuScreensTest, TheFocusedOptionRowScrollsIntoViewInALowWindow) {
    application_.windowHeight = 240;
    start(1);
    app_->resize(1280, 240);
    frames(2);
    // OPTIONS, then GAMEPLAY, by the keyboard.
    key(Keys::RIGHT);
    key(Keys::RIGHT);
    key(Keys::ENTER);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().options().hub());
    key(Keys::RIGHT);
    key(Keys::ENTER);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().options().gameplay());
    PatchedScrollPane& pane = stage().getContent();
    stage().getRoot().validate();
    ASSERT_GT(stage().getContentWidget().getHeight(), pane.getScrollHeight()) << "the rows do not fit";
    ASSERT_EQ(pane.getScrollY(), 0.f);

    const std::vector<ui::Actor*> rows = stage().getFocusables();
    ASSERT_GE(rows.size(), 3u);
    const auto inView = [&](ui::Actor* row) {
        stage().getRoot().validate();
        ui::Actor& label = static_cast<ValueSelector*>(row)->getValueLabel();
        const ui::Vec2f bottom = label.localToStageCoordinates({0.f, 0.f});
        const ui::Vec2f paneBottom = pane.localToStageCoordinates({0.f, 0.f});
        return bottom.y >= paneBottom.y - 0.5f && bottom.y + label.getHeight() <= paneBottom.y + pane.getHeight() + 0.5f;
    };
    // Each time once the pane's smooth scrolling has come to rest.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        key(Keys::DOWN);
        frames(60);
        ASSERT_EQ(stage().getKeyboardFocus(), rows[i]);
        EXPECT_TRUE(inView(rows[i])) << "row " << i << " at scroll " << pane.getScrollY();
    }
    EXPECT_GT(pane.getScrollY(), 0.f);
    // And back up to the first row, which brings the top back.
    for (std::size_t i = rows.size() - 1; i > 0; --i) key(Keys::UP);
    frames(60);
    EXPECT_TRUE(inView(rows.front()));
}

TEST_F(MenuScreensTest, AMenuItemsHoverFollowsThePointerAcrossScreenChanges) {
    start(1);
    frames(2);
    const std::vector<ui::Actor*>& items = screens().mainMenu().items().items();
    ASSERT_GE(items.size(), 3u);
    auto& options = *static_cast<MenuItem*>(items[2]);
    ASSERT_EQ(options.getText(), "OPTIONS");
    const ui::Vec2f onOptions = centreOf(options);
    windowMouseMove(onOptions.x, onOptions.y);
    frames(1);
    ASSERT_TRUE(options.isPointerOver());

    // Click OPTIONS, then the footer's BACK.
    windowClick(onOptions.x, onOptions.y);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().options().hub());
    FooterButton& back = stage().footerButton(PadButton::B);
    const ui::Vec2f onBack = centreOf(back);
    windowClick(onBack.x, onBack.y);
    settle();
    ASSERT_EQ(menus().currentScreen(), &screens().mainMenu());
    frames(2);
    EXPECT_FALSE(options.isPointerOver()) << "the pointer is on the footer";
    const Color fill = options.fillColor();
    EXPECT_EQ(fill.r, 1.f) << "white, not hovered grey";

    // The pointer back on it: hovered again, and it lets go when the pointer leaves.
    windowMouseMove(onOptions.x, onOptions.y);
    frames(1);
    EXPECT_TRUE(options.isPointerOver());
    windowMouseMove(onBack.x, onBack.y);
    frames(1);
    EXPECT_FALSE(options.isPointerOver());
}

}  // namespace
}  // namespace tv
