#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/layout/Stack.h"
#include "ui/layout/Table.h"

namespace tv::ui {
namespace {

// A leaf with a fixed preferred (and minimum) size.
struct Box : Widget {
    Box(float w, float h, float minW = -1.f) : w(w), h(h), minW(minW < 0.f ? w : minW) {}
    float getPrefWidth() override { return w; }
    float getPrefHeight() override { return h; }
    float getMinWidth() override { return minW; }
    float w, h, minW;
};

void expectBounds(const Actor& a, Rect expected) {
    EXPECT_FLOAT_EQ(a.getX(), expected.x);
    EXPECT_FLOAT_EQ(a.getY(), expected.y);
    EXPECT_FLOAT_EQ(a.getWidth(), expected.width);
    EXPECT_FLOAT_EQ(a.getHeight(), expected.height);
}

TEST(Table, PaddingAlignmentAndPreferredSize) {
    Table table;
    Box box(20, 10);
    table.add(box).pad(5, 6, 7, 8).left().top();
    EXPECT_FLOAT_EQ(table.getPrefWidth(), 20 + 6 + 8);
    EXPECT_FLOAT_EQ(table.getPrefHeight(), 10 + 5 + 7);

    table.setSize(200, 100);
    table.validate();
    // The content is centred in the table; inside its cell the box sits top left.
    const float left = (200 - 34) / 2.f;
    const float bottom = (100 - 22) / 2.f;
    expectBounds(box, {left + 6, bottom + 7, 20, 10});

    table.align(Align::top | Align::left);
    table.validate();
    expectBounds(box, {6, 100 - 5 - 10, 20, 10});
    table.pad(1, 2, 3, 4);
    table.validate();
    expectBounds(box, {2 + 6, 100 - 1 - 5 - 10, 20, 10});
}

TEST(Table, SpareSpaceGoesToExpandingCellsAndFillStretchesTheActor) {
    Table table;
    Box a(20, 10), b(30, 10), c(10, 10);
    table.add(a).expandX().fillX();
    table.add(b);
    table.add(c).expandX();  // expands its column, but keeps its own width (centred)
    table.setSize(200, 100);
    table.validate();
    const float spare = 200 - 60;
    expectBounds(a, {0, 45, 20 + spare / 2, 10});
    expectBounds(b, {20 + spare / 2, 45, 30, 10});
    const float cColumn = 10 + spare / 2;
    expectBounds(c, {200 - cColumn + (cColumn - 10) / 2, 45, 10, 10});

    // expandY with fillY takes the height; rows without expansion keep theirs.
    Table tall;
    Box top(10, 10), rest(10, 10);
    tall.add(top).row();
    tall.add(rest).expandY().fillY();
    tall.setSize(50, 100);
    tall.validate();
    expectBounds(top, {20, 90, 10, 10});
    expectBounds(rest, {20, 0, 10, 90});
}

TEST(Table, ColumnsTakeTheirWidestCellAndSpansShareTheirWidth) {
    Table table;
    Box wide(50, 10), b(20, 10), c(16, 12), d(30, 5);
    table.add(wide).colspan(2);
    table.row();
    table.add(b);
    table.add(c);
    table.row();
    table.add(d).fillX();
    EXPECT_EQ(table.getRows(), 3);
    EXPECT_EQ(table.getColumns(), 2);
    // Column 0 is 30 wide (d), column 1 is 16; the span needs 50, so each gets 2 more.
    EXPECT_FLOAT_EQ(table.getPrefWidth(), 50);
    EXPECT_FLOAT_EQ(table.getPrefHeight(), 10 + 12 + 5);
    table.pack();
    expectBounds(wide, {0, 17, 50, 10});
    expectBounds(b, {(32 - 20) / 2.f, 5 + 1, 20, 10});
    expectBounds(c, {32 + 1, 5, 16, 12});
    expectBounds(d, {0, 0, 32, 5});
}

TEST(Table, FixedSizesDefaultsAndShrinkingToMinimum) {
    Table table;
    table.defaults().pad(2);
    Box a(10, 10), b(10, 10);
    table.add(a).size(40, 20);
    table.add(b).pad(0);  // its own padding wins over the defaults
    table.pack();
    EXPECT_FLOAT_EQ(table.getWidth(), 44 + 10);
    expectBounds(a, {2, 2, 40, 20});
    expectBounds(b, {44, 7, 10, 10});

    // Narrower than preferred: each column gives up the same share of (pref - min).
    Table narrow;
    Box p(100, 10, 50), q(60, 10, 40);
    narrow.add(p).fillX();
    narrow.add(q).fillX();
    narrow.setSize(130, 10);
    narrow.validate();
    const float ratio = (130.f - 90.f) / (160.f - 90.f);
    EXPECT_FLOAT_EQ(p.getWidth(), 50 + 50 * ratio);
    EXPECT_FLOAT_EQ(q.getWidth(), 40 + 20 * ratio);
    EXPECT_FLOAT_EQ(q.getX(), p.getWidth());
}

TEST(Table, NestedTablesAndBackgroundInsets) {
    auto skin = test::fixtureSkin();
    Table outer, inner;
    Box a(10, 10), b(10, 10), c(5, 5);
    inner.add(a).pad(2);
    inner.add(b).pad(2);
    outer.setBackground(&skin->getDrawable("patch"));  // insets left 2, right 3, top 1, bottom 2
    outer.add(inner).expand().fill();
    outer.row();
    outer.add(c).right();
    EXPECT_FLOAT_EQ(outer.getPrefWidth(), 28 + 2 + 3);
    EXPECT_FLOAT_EQ(outer.getPrefHeight(), 14 + 5 + 1 + 2);
    outer.setSize(100, 60);
    outer.validate();
    // inner fills what c's row leaves: width 95, height 60 - 3 - 5.
    expectBounds(inner, {2, 2 + 5, 95, 52});
    expectBounds(c, {100 - 3 - 5, 2, 5, 5});
    // inner laid out in turn: its content centred in its own bounds.
    expectBounds(a, {(95 - 28) / 2.f + 2, (52 - 14) / 2.f + 2, 10, 10});

    // A change deep down reaches the top: a new preferred size relayouts both tables.
    a.w = 30;
    a.invalidateHierarchy();
    EXPECT_TRUE(outer.needsLayout());
    EXPECT_FLOAT_EQ(outer.getPrefWidth(), 48 + 5);
    outer.validate();
    expectBounds(b, {(95 - 48) / 2.f + 34 + 2, (52 - 14) / 2.f + 2, 10, 10});

    // Clearing empties the cells; padding and background stay.
    outer.clear();
    EXPECT_FALSE(inner.hasParent());
    EXPECT_FLOAT_EQ(outer.getPrefWidth(), 5);
}

TEST(Stack, EveryChildGetsTheWholeAreaAndThePreferredSizeIsTheLargest) {
    Stack stack;
    Box a(10, 40), b(30, 20);
    stack.add(a);
    stack.add(b);
    EXPECT_FLOAT_EQ(stack.getPrefWidth(), 30);
    EXPECT_FLOAT_EQ(stack.getPrefHeight(), 40);
    stack.setSize(50, 60);
    stack.validate();
    expectBounds(a, {0, 0, 50, 60});
    expectBounds(b, {0, 0, 50, 60});
    EXPECT_EQ(stack.getChildren().back(), &b);  // drawn last, in front
}

}  // namespace
}  // namespace tv::ui
