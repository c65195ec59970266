/*
 * Loads data/uiskin.json with SkinGraphics::none and compares the resulting skin with fixed
 * expectations. The first test checks that colours, glyphs, drawables and styles exist and are
 * linked to one another; the second checks which drawables report themselves as one colour. Fonts
 * and backgrounds in styles are compared by address, so a style has to point at the skin's own
 * object and an equal copy would fail.
 */
#include <gtest/gtest.h>

#include "ui/skin/Drawables.h"
#include "ui/skin/Skin.h"

namespace tv::ui {
namespace {

void expectColour(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(BuiltInSkin, HasEveryEntryTheMenusUse) {
    auto skin = Skin::fromAsset("data/uiskin.json", SkinGraphics::none);

    expectColour(skin->getColor("white"), 1, 1, 1, 1);
    expectColour(skin->getColor("black"), 0, 0, 0, 1);
    expectColour(skin->getColor("dark-gray"), 0.25f, 0.25f, 0.25f, 1);
    expectColour(skin->getColor("light-gray"), 0.75f, 0.75f, 0.75f, 1);

    BitmapFont& font = skin->getFont("default-font");
    // Besides two letters the font must hold the bullet and four code points of the private use
    // area, which ordinary text does not contain.
    for (char32_t c : {U'A', U'W', U'\u2022', U'\uE101', U'\uE102', U'\uE103', U'\uE104'}) {
        EXPECT_TRUE(font.data().hasGlyph(c)) << static_cast<unsigned>(c);
    }

    for (const char* name : {"white", "optionsButton", "black", "logo", "ingame-menu-background"}) {
        // Casting the address gives null for a drawable of another kind, so the check fails with
        // its name; casting a reference would throw and end the test.
        EXPECT_NE(dynamic_cast<RegionDrawable*>(&skin->getDrawable(name)), nullptr) << name;
    }
    for (const char* name : {"default-rect", "default-scroll", "default-round-large", "default-btn", "header-bg",
                             "highlight-bg", "alternate-bg"}) {
        EXPECT_NE(dynamic_cast<NinePatchDrawable*>(&skin->getDrawable(name)), nullptr) << name;
    }
    EXPECT_FLOAT_EQ(skin->getDrawable("white").getMinWidth(), 1.f);
    EXPECT_FLOAT_EQ(skin->getDrawable("optionsButton").getMinHeight(), 1.f);

    const LabelStyle& plain = skin->get<LabelStyle>("default");
    EXPECT_EQ(plain.font, &font);
    expectColour(*plain.fontColor, 1, 1, 1, 1);
    const LabelStyle& menu = skin->get<LabelStyle>("menu");
    EXPECT_EQ(menu.background, &skin->getDrawable("optionsButton"));
    expectColour(*menu.fontColor, 0.25f, 0.25f, 0.25f, 1);
    for (auto [style, background] : {std::pair{"header", "header-bg"}, std::pair{"highlight", "highlight-bg"},
                                     std::pair{"alternate", "alternate-bg"}}) {
        const LabelStyle& row = skin->get<LabelStyle>(style);
        EXPECT_EQ(row.font, &font) << style;
        EXPECT_EQ(row.background, &skin->getDrawable(background)) << style;
        expectColour(*row.fontColor, 1, 1, 1, 1);
    }

    const TextButtonStyle& button = skin->get<TextButtonStyle>("default");
    EXPECT_EQ(button.font, &font);
    expectColour(*button.fontColor, 0.75f, 0.75f, 0.75f, 1);
    expectColour(*button.overFontColor, 1, 1, 1, 1);
    // The default button draws no background in any of these states, so its text colour is what
    // shows the mouse over it. The framed style below does set an up background.
    EXPECT_FALSE(button.up || button.down || button.over || button.disabled);
    const TextButtonStyle& framed = skin->get<TextButtonStyle>("default-btn");
    EXPECT_EQ(framed.up, &skin->getDrawable("default-btn"));
    expectColour(*framed.fontColor, 1, 1, 1, 1);

    const ScrollPaneStyle& pane = skin->get<ScrollPaneStyle>("default");
    EXPECT_EQ(pane.background, &skin->getDrawable("default-rect"));
    EXPECT_EQ(pane.vScroll, &skin->getDrawable("default-scroll"));
    EXPECT_EQ(pane.vScrollKnob, &skin->getDrawable("default-round-large"));
    const ScrollPaneStyle& white = skin->get<ScrollPaneStyle>("white");
    // Null is a valid setting here: this pane has neither a background nor a vertical scroll bar,
    // unlike the default one.
    EXPECT_EQ(white.background, nullptr);
    EXPECT_EQ(white.vScroll, nullptr);

    const OptionsBoxStyle& box = skin->get<OptionsBoxStyle>("default");
    EXPECT_EQ(box.font, &font);
    expectColour(*box.fontColor, 1, 1, 1, 1);
    EXPECT_EQ(box.background, &skin->getDrawable("optionsButton"));

    // Added by the program at run time, not in the file.
    for (const char* name : {"menu-background", "footerbutton-background"}) EXPECT_FALSE(skin->has<Drawable>(name));
    EXPECT_FALSE(skin->has<BitmapFont>("small-font"));
    EXPECT_FALSE(skin->has<LabelStyle>("small"));
}

// Only a region or nine-patch whose every pixel is the same may be filled in its colour, and
// only a nine-patch whose every row is may be drawn a band at a time.
TEST(BuiltInSkin, DrawablesOfOneColourAreFlat) {
    auto skin = Skin::fromAsset("data/uiskin.json", SkinGraphics::none);
    struct Case {
        const char* name;
        bool flat, rows;
    };
    // The two flags are separate: header-bg has rows of one colour each, but not the same colour
    // in every row, so it may be drawn in bands and not as a single fill. A flat patch has such
    // rows as well, which is why no case pairs true with false.
    for (const Case& c : {Case{"highlight-bg", true, true}, Case{"alternate-bg", true, true},
                          Case{"header-bg", false, true}, Case{"default-btn", false, false},
                          Case{"default-rect", false, false}}) {
        const auto* patch = dynamic_cast<NinePatchDrawable*>(&skin->getDrawable(c.name));
        // An ASSERT, as the next lines go through the pointer; a wrong kind of drawable would
        // leave it null.
        ASSERT_NE(patch, nullptr) << c.name;
        EXPECT_EQ(patch->isFlat(), c.flat) << c.name;
        EXPECT_EQ(patch->hasRowsOfOneColour(), c.rows) << c.name;
    }
    for (const auto& [name, flat] : {std::pair{"white", true}, std::pair{"ingame-menu-background", true},
                                     std::pair{"logo", false}}) {
        const auto* region = dynamic_cast<RegionDrawable*>(&skin->getDrawable(name));
        ASSERT_NE(region, nullptr) << name;
        EXPECT_EQ(region->isFlat(), flat) << name;
    }
}

}  // namespace
}  // namespace tv::ui
