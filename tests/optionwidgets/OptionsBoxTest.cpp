// The options box: its errors, its skip rules (table), its change events and its size.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "OptionWidgetsFixture.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/OptionsPanel.h"
#include "platform/gfx/BitmapFont.h"
#include "ui/layout/Table.h"

namespace tv::test {
namespace {


// Runs f and hands back the message of the std::exception it throws, so that a test can compare
// the wording and not only the type. When nothing is thrown the result is "(no error)", which
// equals none of the messages expected below, so a missing throw fails with a readable difference.
template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(OptionsBox, RefusesMissingPartsWithTheirMessages) {
    FakeMenuStage menu;
    auto entry = numbers(3);
    const ui::OptionsBoxStyle& style = menu.skin->get<ui::OptionsBoxStyle>("default");
    // A copy of the skin's style with only the font cleared: the error can then come from the font
    // alone, and the skin's own style stays whole for the box built later.
    ui::OptionsBoxStyle noFont = style;
    noFont.font = nullptr;

    EXPECT_EQ(errorOf([&] { OptionsBox box(entry.get(), nullptr); }), "style cannot be null.");
    EXPECT_EQ(errorOf([&] { OptionsBox box(entry.get(), &noFont); }), "Missing LabelStyle font.");
    EXPECT_EQ(errorOf([&] { OptionsBox box(nullptr, &style); }), "items cannot be null.");

    OptionsBox box(entry.get(), *menu.skin);
    EXPECT_EQ(errorOf([&] { box.setEntry(nullptr); }), "items cannot be null.");
    EXPECT_EQ(errorOf([&] { box.setStyle(nullptr); }), "style cannot be null.");
    EXPECT_THROW(box.select(std::any(7)), std::invalid_argument);
    EXPECT_THROW(box.select(std::any(std::string("V1"))), std::invalid_argument);  // another type
    // Three values have the indices 0 to 2, so 3 is the first index past the end.
    EXPECT_THROW(box.setSelectedIndex(3), std::out_of_range);
    EXPECT_THROW(box.setSelectedIndex(-1), std::out_of_range);
    EXPECT_EQ(box.getSelectedIndex(), 0) << "a refused index leaves the selection alone";
    // An entry without values is refused when it is built, before a box could hold it.
    EXPECT_THROW(OptionEntryOf<int>("empty", {}, [](const int&) { return std::string(); }), std::out_of_range);
}

enum class Op { setIndex, previous, next, select };

// One row of the table. The values of numbers(count) equal their indices, so skipped, start,
// argument and expected can all be read on the same scale.
struct SkipCase {
    const char* what;
    int count;
    std::set<int> skipped;
    int start;  // a value that is not skipped, selected before the operation
    Op op;
    // An index for setIndex and a value for select; previous and next ignore it.
    int argument;
    int expected;
    int changes;  // events the operation fires
};

TEST(OptionsBox, StepsOverSkippedValuesAndStopsAtTheEnds) {
    // Two rows show when an event is due. With 0 skipped, previous from 1 finds nothing to rest on
    // and ends on 1 again, yet one event fires. With nothing skipped, previous at 0 has no step to
    // take and fires none.
    const SkipCase cases[] = {
        {"skipped first, index 0 shows index 1", 4, {0}, 2, Op::setIndex, 0, 1, 1},
        {"skipped first, previous from 1 stays and still fires", 4, {0}, 1, Op::previous, 0, 1, 1},
        {"skipped last, next from the last but one moves back", 4, {3}, 2, Op::next, 0, 2, 1},
        {"skipped middle, next jumps it", 5, {2}, 1, Op::next, 0, 3, 1},
        {"skipped middle, previous jumps it", 5, {2}, 3, Op::previous, 0, 1, 1},
        {"skipped index 1, previous from 2 goes to 0", 4, {1}, 2, Op::previous, 0, 0, 1},
        {"previous at the first value does nothing", 4, {}, 0, Op::previous, 0, 0, 0},
        {"next at the last value does nothing", 4, {}, 3, Op::next, 0, 3, 0},
        {"select a skipped value takes the next", 5, {2}, 0, Op::select, 2, 3, 1},
        {"select a skipped last value takes the one before", 5, {4}, 0, Op::select, 4, 3, 1},
        {"select a plain value", 5, {}, 0, Op::select, 3, 3, 1},
        {"a single skipped value stays selected", 1, {0}, 0, Op::setIndex, 0, 0, 1},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeMenuStage menu;
        auto entry = numbers(c.count);
        // The skip rule comes with the selector, so the box under test is taken from it and not
        // built alone as in the other tests.
        SkippingSelector skipping(menu, *entry, c.skipped);
        OptionsBox& box = skipping.getOptionsBox();
        // A skipped start would be moved on by setSelectedIndex and the case would begin
        // elsewhere. Only a single skipped value may be the start, since there is nowhere to move
        // to.
        ASSERT_FALSE(c.skipped.count(c.start) && c.count > 1);
        box.setSelectedIndex(c.start);
        ASSERT_EQ(box.getSelectedIndex(), c.start);
        // Counting begins after the move to the start, so that move's own event is not part of
        // c.changes.
        ChangeCounter changes;
        countChanges(box, changes, box);
        switch (c.op) {
            case Op::setIndex: box.setSelectedIndex(c.argument); break;
            case Op::previous: box.selectPrevious(); break;
            case Op::next: box.selectNext(); break;
            case Op::select: box.select(std::any(c.argument)); break;
        }
        EXPECT_EQ(box.getSelectedIndex(), c.expected);
        // The text has to follow the index; expected serves as the value here because the two are
        // equal.
        EXPECT_EQ(box.getText(), entry->toText(std::any(c.expected)));
        EXPECT_EQ(changes.count, c.changes);
    }
}

TEST(OptionsBox, ANewEntrySelectsItsFirstValueWithAChangeAndKeepsTheWidestWidth) {
    FakeMenuStage menu;
    std::vector<std::string> longTexts = {"VERY LONG VALUE", "X"};
    OptionEntryOf<std::string> wide("wide", longTexts, [](const std::string& s) { return s; });
    OptionEntryOf<std::string> narrow("narrow", {"A", "BB"}, [](const std::string& s) { return s; });
    OptionsBox box(&wide, *menu.skin);
    ChangeCounter changes;
    countChanges(box, changes, box);

    // Taken while the long text is in the box, as the reference for the width after the narrow
    // entry replaces it.
    const float wideWidth = box.getPrefWidth();
    box.setEntry(&narrow);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(box.getText(), "A");
    EXPECT_FLOAT_EQ(box.getPrefWidth(), wideWidth) << "the box never shrinks";
    box.setEntry(&narrow);
    EXPECT_EQ(changes.count, 2) << "also when the index already was 0";

    // Wider than the widest text by the background's sides; as high as the capitals, twice
    // the descent and the background's top and bottom.
    const BitmapFont& font = *box.getStyle().font;
    const ui::Drawable& bg = *box.getStyle().background;
    // Measured with the box's own font, so the expected width follows the glyphs and not a fixed
    // number.
    GlyphLayout measure;
    measure.setText(font.data(), "VERY LONG VALUE");
    EXPECT_FLOAT_EQ(wideWidth, measure.width + bg.getLeftWidth() + bg.getRightWidth());
    // Subtracting the descent adds height, as it counts as negative below the baseline. The
    // background's minimum height is the floor when the sum is smaller.
    EXPECT_FLOAT_EQ(box.getPrefHeight(),
                    std::max(bg.getTopHeight() + bg.getBottomHeight() + font.capHeight() - 2.f * font.descent(),
                             bg.getMinHeight()));

    // Room can be reserved for a text that no entry holds; the box widens although it still shows
    // "A".
    box.reserveTextWidth({"AN EVEN LONGER VALUE THAN BEFORE"});
    EXPECT_GT(box.getPrefWidth(), wideWidth);
}

TEST(OptionsBox, IsFocusedWhenItsParentsParentHasTheKeyboardFocus) {
    FakeMenuStage menu;
    auto entry = numbers(2);
    OptionsBox box(entry.get(), *menu.skin);
    ui::Table inner, outer;
    // Builds the chain box, inner, outer, so that the parent and the parent's parent can be given
    // the focus separately.
    inner.add(box);
    outer.add(inner);
    menu.stage.addActor(outer);

    EXPECT_FALSE(box.hasFocus());
    EXPECT_FLOAT_EQ(box.getColor().r, 1.f);
    menu.stage.setKeyboardFocus(&inner);
    EXPECT_FALSE(box.hasFocus()) << "the parent itself is not enough";
    menu.stage.setKeyboardFocus(&outer);
    EXPECT_TRUE(box.hasFocus());
    // Red falls from 1 to 0 with the focus while alpha stays 1: the box turns dark, not
    // transparent.
    EXPECT_FLOAT_EQ(box.getColor().r, 0.f);
    EXPECT_FLOAT_EQ(box.getColor().a, 1.f);
}

}  // namespace
}  // namespace tv::test
