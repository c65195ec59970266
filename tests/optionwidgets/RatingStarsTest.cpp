// Rating stars and the kit icon: glyph rows and colours.

#include <gtest/gtest.h>

#include <cmath>

#include "OptionWidgetsFixture.h"
#include "menus/widgets/KitIcon.h"
#include "menus/widgets/RatingStars.h"

namespace tv::test {
namespace {


// Stars of one kind in a label's text (each glyph is three UTF-8 bytes).
int stars(const std::string& text, const char* glyph) {
    int n = 0;
    // Searching on from at + 3 passes the whole glyph just found, so none is counted twice. A text
    // without the glyph gives 0.
    for (std::size_t at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at + 3)) ++n;
    return n;
}

// At 57 the value is 5.7 stars: five filled, a partial star with alpha 0.7 and 9 - 5 = 4
// placeholders. At 100 the placeholders stop at 0 instead of going to -1.
TEST(RatingStars, ShowWholeStarsAPartialStarAndPlaceholders) {
    FakeMenuStage menu;
    RatingStars rating(*menu.skin, 10);
    // Filled stars, the one partial star and the placeholders add up to ten in the rows below 100,
    // and to eleven at 100.
    struct Case {
        int rating;
        int filled;
        float partialAlpha;
        int placeholders;
    };
    // 53 / 100 x 100 is just below 53 in single precision, and so for 59.
    const Case cases[] = {{0, 0, 0.f, 9},    {53, 5, 0.2f, 4}, {57, 5, 0.7f, 4},
                          {59, 5, 0.8f, 4},  {60, 6, 0.f, 3},  {100, 10, 0.f, 0}};
    // One widget serves all the cases, so each setValue must replace the rows of the case before,
    // not add to them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        rating.setValue(static_cast<float>(c.rating) / 100.f);
        EXPECT_EQ(stars(rating.getFilledLabel().getText(), StarRow::kFilledStar), c.filled);
        // The partial label holds one filled star whatever the value. Only its alpha changes, so
        // at alpha 0 it still takes up its width.
        EXPECT_EQ(rating.getPartialLabel().getText(), StarRow::kFilledStar);
        EXPECT_NEAR(rating.getPartialLabel().baseColor().a, c.partialAlpha, 1e-6f);
        EXPECT_EQ(stars(rating.getFillerLabel().getText(), StarRow::kOutlineStar), c.placeholders);
        EXPECT_EQ(stars(rating.getOutlineLabel().getText(), StarRow::kOutlineStar), 10);
    }
    EXPECT_FLOAT_EQ(rating.getFilledLabel().baseColor().g, 0.78f);
    EXPECT_FLOAT_EQ(rating.getPartialLabel().baseColor().r, 1.f);
    EXPECT_FLOAT_EQ(rating.getFillerLabel().baseColor().a, 0.f);
    EXPECT_FLOAT_EQ(rating.getOutlineLabel().baseColor().r, 0.f);
    EXPECT_FLOAT_EQ(rating.getOutlineLabel().baseColor().a, 1.f);
}

// Goes through all the whole ratings, so it pins the precision of the arithmetic as well as the
// formula: computed in double precision, other ratings would fall short.
TEST(RatingStars, OnlyRatings53And59LoseATenthToSinglePrecision) {
    FakeMenuStage menu;
    RatingStars rating(*menu.skin, 10);
    for (int r = 0; r <= 100; ++r) {
        rating.setValue(static_cast<float>(r) / 100.f);
        int tenth = r % 10;
        // For 53 the product lies just below 53, so the tenth is cut to 2 and the alpha is 0.2;
        // for 59 it is 0.8 instead of 0.9.
        if (r == 53 || r == 59) --tenth;
        EXPECT_NEAR(rating.getPartialLabel().baseColor().a, static_cast<float>(tenth) / 10.f, 1e-6f) << r;
    }
}

TEST(RatingStars, TheBackRowIsAsWideAsTheOutlinesBelowTen) {
    FakeMenuStage menu;
    RatingStars rating(*menu.skin, 10);
    // Reads the three widths afresh at each call, so it must be called after the setValue it is
    // meant to measure.
    auto backWidth = [&] {
        return rating.getFilledLabel().getPrefWidth() + rating.getPartialLabel().getPrefWidth() +
               rating.getFillerLabel().getPrefWidth();
    };
    rating.setValue(0.57f);
    // Each star advances 30 pixels, so equal counts give equal widths.
    EXPECT_NEAR(backWidth(), rating.getOutlineLabel().getPrefWidth(), 2.f);
    // Ten filled stars and the invisible partial one make eleven glyphs, 330 pixels against 300.
    // The margin of 20 lies below that surplus of 30 and well above the tolerance of 2 used
    // before.
    rating.setValue(1.f);
    EXPECT_GT(backWidth(), rating.getOutlineLabel().getPrefWidth() + 20.f) << "one glyph wider at 100";
}

// The layers run against the colours: layer 2 takes colour 1, layer 1 colour 2 and layer 0 colour
// 3, while layer 3 takes none. Kit colours count from 1, layers from 0.
TEST(KitIcon, TintsItsLayersWithTheKitsFirstThreeColours) {
    FakeMenuStage menu;
    KitIcon icon(*menu.skin);
    const char* glyphs[4] = {"\uE10F", "\uE10E", "\uE10D", "\uE10C"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(icon.layer(i).getText(), glyphs[i]);
        EXPECT_FLOAT_EQ(icon.layer(i).baseColor().r, 1.f) << "the label style's colour before a kit";
        EXPECT_FLOAT_EQ(icon.layer(i).baseColor().a, 1.f);
    }
    TeamKit kit;
    // The top byte is alpha, then red, green and blue. Three different pure colours make a swapped
    // layer show up, and the 0x80 in the third gives an alpha of 128 / 255, about 0.5.
    kit.setColour(1, 0xffff0000u);
    kit.setColour(2, 0xff00ff00u);
    kit.setColour(3, 0x800000ffu);
    icon.setKit(kit);
    EXPECT_FLOAT_EQ(icon.layer(2).baseColor().r, 1.f);  // body: first colour
    EXPECT_FLOAT_EQ(icon.layer(2).baseColor().g, 0.f);
    EXPECT_FLOAT_EQ(icon.layer(1).baseColor().g, 1.f);  // sleeves: second
    EXPECT_FLOAT_EQ(icon.layer(1).baseColor().r, 0.f);
    EXPECT_FLOAT_EQ(icon.layer(0).baseColor().b, 1.f);  // shorts: third, with its alpha
    EXPECT_NEAR(icon.layer(0).baseColor().a, 128.f / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(icon.layer(3).baseColor().r, 1.f) << "the outline keeps its colour";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(icon.layer(i).getText(), glyphs[i]) << "only the tint changes";
}

}  // namespace
}  // namespace tv::test
