// Value selectors in an options panel: arrows dimmed at the ends and next to skipped
// values, arrow clicks and keys, the disabled state, change propagation, the help text,
// the focus colours and pulse, and the panel's figures.

#include <gtest/gtest.h>

#include <cmath>

#include "OptionWidgetsFixture.h"
#include "menus/widgets/OptionsPanel.h"
#include "menus/widgets/SelectorArrow.h"
#include "menus/widgets/SelectorOptionsBox.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "platform/input/Keys.h"
#include "ui/scene/ClickListener.h"

namespace tv::test {
namespace {


// Puts an empty panel on a stage for each test. The panel is declared after the menu and so is
// destroyed first, while the stage and the skin still exist.
struct PanelFixture : ::testing::Test {
    FakeMenuStage menu;
    std::unique_ptr<OptionsPanel> panel = std::make_unique<OptionsPanel>(menu);
    void SetUp() override {
        // The panel covers the stage, so its top left corner is the stage's. The layout test
        // computes its positions from that.
        panel->setFillParent(true);
        menu.stage.addActor(*panel);
    }
    // The panel takes ownership of the new selector; the reference returned is good for as long as
    // the panel keeps it. The entry is only passed by reference and stays with the caller.
    ValueSelector& add(OptionEntry& entry, std::set<int> skipped = {}) {
        return panel->addSelector(std::make_unique<SkippingSelector>(menu, entry, std::move(skipped)));
    }
};

using ValueSelectorTest = PanelFixture;

TEST_F(ValueSelectorTest, AnArrowIsDimmedWhenNoValueLiesBeyondIt) {
    struct Case {
        int count;
        std::set<int> skipped;
        int index;
        bool leftDimmed, rightDimmed;
    };
    // Dimming looks past the direct neighbour. With 0 and 4 of five values skipped, index 3 has
    // only the skipped 4 on its right, so that arrow is dimmed. With 1 of four skipped, index 2
    // can still reach 0, so its left arrow stays bright.
    const Case cases[] = {
        {1, {}, 0, true, true},       {3, {}, 0, true, false},      {3, {}, 1, false, false},
        {3, {}, 2, false, true},      {4, {0}, 1, true, false},     {4, {3}, 2, false, true},
        {5, {0, 4}, 2, false, false}, {5, {0, 4}, 3, false, true},  {4, {1}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " index " + std::to_string(c.index));
        auto entry = numbers(c.count);
        // Each case adds one more row to the same panel, and only the row just added is checked.
        ValueSelector& selector = add(*entry, c.skipped);
        selector.setSelectedIndex(c.index);
        // Stops the case if the index was moved on by the skip rule, as the arrows would then be
        // judged for another value.
        ASSERT_EQ(selector.getOptionsBox().getSelectedIndex(), c.index);
        EXPECT_EQ(selector.getLeftArrow().isDimmed(), c.leftDimmed);
        EXPECT_EQ(selector.getRightArrow().isDimmed(), c.rightDimmed);
        // A dimmed arrow is still drawn, at a tenth of its opacity.
        EXPECT_FLOAT_EQ(selector.getLeftArrow().fontColor().a, c.leftDimmed ? 0.1f : 1.f);
        EXPECT_FLOAT_EQ(selector.getRightArrow().fontColor().a, c.rightDimmed ? 0.1f : 1.f);
    }
}

TEST_F(ValueSelectorTest, ArrowsAndKeysStepThroughTheValuesAndEveryChangeReachesTheSelectorsListeners) {
    auto entry = numbers(4);
    ValueSelector& selector = add(*entry, {2});
    ChangeCounter first, second;
    // Both listeners sit on the selector although the index lives in its options box, so what they
    // record shows that the box's changes are passed on.
    countChanges(selector, first, selector.getOptionsBox());
    countChanges(selector, second, selector.getOptionsBox());

    selector.getRightArrow().click();  // 0 -> 1
    selector.getRightArrow().click();  // over the skipped 2 -> 3
    selector.getRightArrow().click();  // at the end: nothing
    // Three clicks but two records: the click at the last value fires no event, so 3 is not listed
    // twice.
    EXPECT_EQ(first.indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(second.indices, first.indices) << "every listener, in order";

    // Keys reach the selector while it has the keyboard focus; other keys are left alone.
    menu.stage.setKeyboardFocus(&selector);
    // The skip rule holds for keys as well: from 3 the step passes over 2 and ends on 1.
    EXPECT_TRUE(menu.stage.keyDown(Keys::LEFT));
    EXPECT_EQ(std::any_cast<int>(selector.getSelectedValue()), 1);
    EXPECT_TRUE(menu.stage.keyDown(Keys::LEFT));
    // Handled and changed are separate things. This key is taken by the selector, yet it adds no
    // event, so the list checked below ends with a single 0.
    EXPECT_TRUE(menu.stage.keyDown(Keys::LEFT)) << "handled even at the first value";
    EXPECT_EQ(selector.getOptionsBox().getSelectedIndex(), 0);
    // Left unhandled, so that a key without meaning here can still serve someone else.
    EXPECT_FALSE(menu.stage.keyDown(Keys::UP));
    EXPECT_EQ(first.indices, (std::vector<int>{1, 3, 1, 0}));

    // Disabled: keys are not handled (others may use them) and clicks change nothing.
    selector.setDisabled(true);
    EXPECT_TRUE(selector.getLeftArrow().isDisabled());
    EXPECT_TRUE(selector.getRightArrow().isDisabled());
    // At index 0 there is a value to the right, so the refusal can only come from the disabled
    // state and not from reaching an end.
    EXPECT_FALSE(menu.stage.keyDown(Keys::RIGHT));
    selector.getRightArrow().click();
    EXPECT_EQ(selector.getOptionsBox().getSelectedIndex(), 0);
    selector.setDisabled(false);
    // Works without setting the focus again: disabling the selector did not take the keyboard
    // focus away from it.
    EXPECT_TRUE(menu.stage.keyDown(Keys::RIGHT));
    EXPECT_EQ(selector.getOptionsBox().getSelectedIndex(), 1);
}

TEST_F(ValueSelectorTest, ASelectorThatSkipsItsFirstValueStartsOnTheNextOne) {
    struct Case {
        int count;
        std::set<int> skipped;
        int first;  // the value shown once the row is in the panel
    };
    const Case cases[] = {
        {4, {0}, 1},     // the subclass's rule, as for every later selection
        {4, {2}, 0},     // a plain first value stays
        {1, {0}, 0},     // a single skipped value stays selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", first skipped " + std::to_string(c.skipped.count(0)));
        auto entry = numbers(c.count);
        // No index is set here. Leaving a skipped first value must therefore have happened by the
        // time the row has joined the panel.
        ValueSelector& selector = add(*entry, c.skipped);
        EXPECT_EQ(selector.getOptionsBox().getSelectedIndex(), c.first);
        EXPECT_EQ(selector.getOptionsBox().getText(), entry->toText(std::any(c.first)));
        EXPECT_EQ(std::any_cast<int>(selector.getSelectedValue()), c.first);
        // True for all three cases: at index 0 nothing lies to the left, and at index 1 only the
        // skipped 0 does.
        EXPECT_TRUE(selector.getLeftArrow().isDimmed()) << "nothing to go back to";
    }
    // A value chosen before the row joins the panel stands.
    auto entry = numbers(4);
    // Built by hand and not through add(), because the index has to be chosen before the row
    // joins. Joining must not send it back to 1, the first value that is not skipped.
    auto early = std::make_unique<SkippingSelector>(menu, *entry, std::set<int>{0});
    early->setSelectedIndex(3);
    ValueSelector& chosen = panel->addSelector(std::move(early));
    EXPECT_EQ(chosen.getOptionsBox().getSelectedIndex(), 3);
}

TEST_F(ValueSelectorTest, ClickingTheNameShowsTheHelpTextInTheInfoLine) {
    auto withHelp = numbers(2, "game speed");
    withHelp->setHelp("How fast the match runs.");
    auto without = numbers(2, "radar");
    ValueSelector& helped = add(*withHelp);
    ValueSelector& bare = add(*without);

    // The label shows the entry's name in capitals with three spaces after it.
    EXPECT_EQ(helped.getValueLabel().getText(), "GAME SPEED   ");
    ASSERT_TRUE(ui::clickActor(helped.getValueLabel()));
    EXPECT_EQ(menu.helpText, std::optional<std::string>("How fast the match runs."));
    ASSERT_TRUE(ui::clickActor(bare.getValueLabel()));
    EXPECT_EQ(menu.helpTextCalls, 2);
    // The first click left a text here, so an empty value shows that the second click replaced it
    // and did not just do nothing.
    EXPECT_EQ(menu.helpText, std::nullopt) << "no help of its own: the stage shows the screen's";
}

TEST_F(ValueSelectorTest, FocusInvertsTheColoursAndPulsesTheArrowsOnlyWhileFocused) {
    auto entry = numbers(3);
    ValueSelector& selector = add(*entry);
    // The middle of three values keeps both arrows undimmed, so the colours checked below depend
    // on the focus alone.
    selector.setSelectedIndex(1);
    SelectorArrow& arrow = selector.getRightArrow();
    SelectorValueLabel& name = selector.getValueLabel();

    EXPECT_FLOAT_EQ(arrow.getColor().r, 1.f);
    EXPECT_FLOAT_EQ(arrow.fontColor().r, 0.f) << "black text without focus";
    EXPECT_FLOAT_EQ(name.backgroundColor().r, 1.f);
    EXPECT_FLOAT_EQ(name.textColor().r, 0.25f);
    EXPECT_FALSE(selector.getOptionsBox().hasFocus());
    // Time passing without the focus must not start the pulse.
    menu.stage.act(0.5f);
    EXPECT_FLOAT_EQ(arrow.getPulseTime(), 0.f);

    menu.stage.setKeyboardFocus(&selector);
    EXPECT_TRUE(selector.getOptionsBox().hasFocus());
    EXPECT_FLOAT_EQ(arrow.getColor().r, 0.f);
    EXPECT_FLOAT_EQ(name.backgroundColor().r, 0.f);
    EXPECT_FLOAT_EQ(name.textColor().r, 0.75f);
    menu.stage.act(0.25f);
    menu.stage.act(0.25f);
    // Two steps of 0.25 s make a pulse time of 0.5 s, so v = 0.5 + 0.5 x |sin 1.5|, about 0.999.
    // The absolute value keeps the brightness between 0.5 and 1.
    const float v = 0.5f + 0.5f * std::abs(std::sin(3.f * 0.5f));
    EXPECT_NEAR(arrow.fontColor().r, v, 1e-6f);
    EXPECT_FLOAT_EQ(arrow.fontColor().a, 1.f);

    // Focus elsewhere: the pulse stops and resumes where it was.
    menu.stage.setKeyboardFocus(nullptr);
    menu.stage.act(1.f);
    // The full second spent without the focus is not counted.
    EXPECT_FLOAT_EQ(arrow.getPulseTime(), 0.5f);
    menu.stage.setKeyboardFocus(&selector);
    menu.stage.act(0.1f);
    // 0.5 + 0.1: the time goes on from where it stopped. Starting over would give 0.1.
    EXPECT_FLOAT_EQ(arrow.getPulseTime(), 0.6f);
}

TEST_F(ValueSelectorTest, TheSelectorStandsInForItsRowAndThePanelPadsItsCells) {
    auto a = numbers(2, "first");
    auto b = numbers(2, "second");
    ValueSelector& one = add(*a);
    ValueSelector& two = add(*b);
    // Forces the layout now; the positions read below are set by it.
    menu.stage.getRoot().validate();

    EXPECT_EQ(panel->getRows(), 2);
    EXPECT_EQ(panel->getColumns(), 3);
    ASSERT_EQ(panel->getSelectors().size(), 2u);
    EXPECT_EQ(panel->getSelectors()[1].get(), &two);
    // The selector is a sibling of its label, not its parent, and takes over the label's position.
    EXPECT_EQ(one.getParent(), one.getValueLabel().getParent());
    EXPECT_EQ(one.getStage(), &menu.stage);
    EXPECT_FLOAT_EQ(one.getX(), one.getValueLabel().getX());
    EXPECT_FLOAT_EQ(one.getY(), one.getValueLabel().getY());
    // The y axis points up, so the upper row has the larger y.
    EXPECT_GT(one.getLeftArrow().getY(), two.getLeftArrow().getY()) << "rows go down the panel";

    ui::Cell* arrowCell = panel->getCell(one.getLeftArrow());
    ASSERT_NE(arrowCell, nullptr);
    EXPECT_FLOAT_EQ(arrowCell->getPadTop(), 16.f);
    EXPECT_FLOAT_EQ(arrowCell->getPadLeft(), 8.f);
    EXPECT_FLOAT_EQ(arrowCell->getPadBottom(), 16.f);
    EXPECT_FLOAT_EQ(arrowCell->getPadRight(), 8.f);
    // The first row sits at the panel's top left.
    EXPECT_FLOAT_EQ(one.getLeftArrow().getX(), 8.f);
    EXPECT_FLOAT_EQ(one.getLeftArrow().getTop(), menu.stage.getHeight() - 16.f);

    // The shared "optionsButton": 1.5 mm above and below, 3 mm at the sides.
    const ui::Drawable& button = menu.skin->getDrawable("optionsButton");
    // 1.5 mm is 0.15 cm, here turned into pixels; the sides are twice that, 3 mm.
    const float u = 0.15f * FakeMenuStage::kPixelsPerCentimetre;
    EXPECT_FLOAT_EQ(button.getLeftWidth(), 2.f * u);
    EXPECT_FLOAT_EQ(button.getRightWidth(), 2.f * u);
    EXPECT_FLOAT_EQ(button.getTopHeight(), u);
    EXPECT_FLOAT_EQ(button.getBottomHeight(), u);

    // As the parts are not children of the selector, hiding it has to be passed on to each of
    // them.
    one.setVisible(false);
    EXPECT_FALSE(one.getLeftArrow().isVisible());
    EXPECT_FALSE(one.getRightArrow().isVisible());
    EXPECT_FALSE(one.getValueLabel().isVisible());
    EXPECT_FALSE(one.getOptionsBox().isVisible());
}

}  // namespace
}  // namespace tv::test
