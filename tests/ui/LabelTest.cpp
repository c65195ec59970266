#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextButton.h"

namespace tv::ui {
namespace {

struct CountingLabel : Label {
    using Label::Label;
    void layout() override {
        ++layouts;
        Label::layout();
    }
    int layouts = 0;
};

TEST(Label, PreferredSizeIsTheTextPlusTwiceTheDescentPlusTheBackground) {
    auto skin = test::fixtureSkin();
    BitmapFont& font = skin->getFont("default-font");
    Label plain("AB", *skin);
    EXPECT_FLOAT_EQ(plain.getPrefWidth(), font.textWidth("AB"));
    EXPECT_FLOAT_EQ(plain.getPrefHeight(), 12 + 2 * 4);
    EXPECT_FLOAT_EQ(plain.getWidth(), plain.getPrefWidth());  // made at its preferred size

    Label boxed("AB\nCD", *skin, "boxed");  // insets left 4, right 5, top 6, bottom 7
    EXPECT_FLOAT_EQ(boxed.getPrefWidth(), font.textWidth("AB") + 9);
    EXPECT_FLOAT_EQ(boxed.getPrefHeight(), 12 + 20 + 8 + 13);

    // A font scale counts; the shared font keeps its own scale.
    plain.setFontScale(2.f);
    EXPECT_FLOAT_EQ(plain.getPrefHeight(), 2 * (12 + 8));
    EXPECT_FLOAT_EQ(font.capHeight(), 12);
    // Wrapped text has no preferred width and grows in height at a narrow width.
    Label wrapped("AB AB AB", *skin);
    wrapped.setWrap(true);
    EXPECT_FLOAT_EQ(wrapped.getPrefWidth(), 0);
    wrapped.setWidth(font.textWidth("AB") + 1);
    EXPECT_FLOAT_EQ(wrapped.getPrefHeight(), 12 + 2 * 20 + 8);

    LabelStyle noFont;
    EXPECT_THROW(Label("x", noFont), std::invalid_argument);
}

TEST(Label, AlignmentPlacesTheTextBlock) {
    auto skin = test::fixtureSkin();
    Label label("AB", *skin, "boxed");
    const float textWidth = skin->getFont("default-font").textWidth("AB");
    label.setSize(100, 60);
    struct Case {
        int align;
        float x, capTop;
    };
    // Inside the insets: x from 4 to 95, y from 7 to 54; the text box is 12 + 8 high and
    // the cap top sits 4 below its top. Centred, its bottom is rounded down to 7 + 13.
    const Case cases[] = {
        {Align::left, 4, 7 + 13 + 20 - 4},
        {Align::right, 95 - textWidth, 7 + 13 + 20 - 4},
        {Align::center, 4 + (91 - textWidth) / 2, 7 + 13 + 20 - 4},
        {Align::top | Align::left, 4, 54 - 4},
        {Align::bottom | Align::right, 95 - textWidth, 7 + 20 - 4},
    };
    for (const Case& c : cases) {
        label.setAlignment(c.align);
        label.validate();
        EXPECT_FLOAT_EQ(label.text().getTextX(), c.x) << c.align;
        EXPECT_FLOAT_EQ(label.text().getTextY(), c.capTop) << c.align;
    }
}

// Text between two pixel rows is drawn blurred or a row off: a centred block sits on whole
// pixels, rounded down, in a label and in a text button's label alike.
TEST(Label, CentredTextSitsOnWholePixelsRoundedDown) {
    auto skin = test::fixtureSkin();
    Label label("AB", *skin);
    TextButton button("AB", *skin);
    LabelText* const texts[] = {&label.text(), &button.getLabel().text()};
    for (const float height : {40.f, 41.f, 41.4f, 40.6f}) {
        SCOPED_TRACE(height);
        label.setSize(100, height);
        label.validate();
        button.setSize(100, height);
        button.validate();
        button.getLabel().validate();
        // The text box is 12 + 2 x 4 high; the cap top sits 4 below its top.
        const float capTop = std::floor((height - 20) / 2) + 20 - 4;
        for (LabelText* text : texts) EXPECT_FLOAT_EQ(text->getTextY(), capTop);
    }
}

TEST(Label, LaysOutOnlyWhenSomethingChanged) {
    auto skin = test::fixtureSkin();
    Table table;
    CountingLabel label("AB", *skin);
    table.add(label);
    table.setSize(200, 50);
    table.validate();
    const int first = label.layouts;
    EXPECT_GE(first, 1);

    table.validate();
    label.setText("AB");  // the same text
    table.validate();
    label.setPosition(label.getX(), label.getY());
    table.validate();
    EXPECT_EQ(label.layouts, first);

    label.setText("ABC");
    table.validate();
    EXPECT_EQ(label.layouts, first + 1);
    EXPECT_FLOAT_EQ(label.getWidth(), skin->getFont("default-font").textWidth("ABC"));  // the table followed
    table.setSize(300, 50);
    table.validate();
    EXPECT_EQ(label.layouts, first + 1);  // moved, not resized: no new layout
}

TEST(Image, ScalingAndAlignmentPlaceTheDrawable) {
    BaseDrawable picture;
    picture.setMinWidth(40);
    picture.setMinHeight(20);
    Image image(&picture);
    EXPECT_FLOAT_EQ(image.getPrefWidth(), 40);
    EXPECT_FLOAT_EQ(image.getHeight(), 20);
    struct Case {
        Scaling scaling;
        int align;
        Rect drawn;
    };
    const Case cases[] = {
        {Scaling::stretch, Align::center, {0, 0, 100, 100}},
        {Scaling::fit, Align::center, {0, 25, 100, 50}},
        {Scaling::fit, Align::bottom, {0, 0, 100, 50}},
        {Scaling::none, Align::top | Align::right, {60, 80, 40, 20}},
    };
    image.setSize(100, 100);
    for (const Case& c : cases) {
        image.setScaling(c.scaling);
        image.setAlign(c.align);
        image.validate();
        EXPECT_FLOAT_EQ(image.getImageX(), c.drawn.x);
        EXPECT_FLOAT_EQ(image.getImageY(), c.drawn.y);
        EXPECT_FLOAT_EQ(image.getImageWidth(), c.drawn.width);
        EXPECT_FLOAT_EQ(image.getImageHeight(), c.drawn.height);
    }
}

}  // namespace
}  // namespace tv::ui
