/*
 * Exercises the footer widgets against a skin built by the fixture, with an in-memory stage
 * wherever input or time matters. An action is bound to a button through setAction, which builds
 * the label text at that moment; a click then reaches the action's perform, which the test double
 * counts. The query handed to each button reads a fixture flag, so a test switches between real
 * and on-screen pad by changing that flag and binding again. Stage coordinates run upwards while
 * pointer events run downwards from the top of the 300 high stage, hence the subtractions from
 * 300.
 */
#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "menus/widgets/FocusTextButton.h"
#include "menus/widgets/FooterButton.h"
#include "menus/widgets/MatchingHeightTable.h"
#include "ui/scene/Stage.h"

namespace tv {
namespace {

// Counts the calls to perform, so a test can tell a click that ran once from one that ran twice or
// not at all.
struct CountingAction : FooterAction {
    explicit CountingAction(std::string text) : text(std::move(text)) {}
    std::string label() const override { return text; }
    void perform() override { ++performed; }
    std::string text;
    int performed = 0;
};

struct Footer : ::testing::Test {
    void SetUp() override { skin = test::fixtureSkin(); }
    std::unique_ptr<ui::Skin> skin;
    bool onlyVirtual = false;
    // Captures the fixture rather than the flag's value, so buttons that already hold this
    // function see later changes to onlyVirtual.
    std::function<bool()> query = [this] { return onlyVirtual; };
};

TEST_F(Footer, TheTextIsTheButtonSymbolAndTheActionLabel) {
    FooterButton a(*skin, PadButton::A, query);
    FooterButton y(*skin, PadButton::Y, query);
    CountingAction ok("OK");
    EXPECT_EQ(a.getLabel().getText(), "");
    a.setAction(&ok);
    y.setAction(&ok);
    // The hex escape ends at O only because O is no hex digit. A label starting with A to F, such
    // as CANCEL, would be read as part of the escape and needs a separate string literal.
    EXPECT_EQ(a.getLabel().getText(), "\xEE\x84\x81OK");  // U+E101
    EXPECT_EQ(y.getLabel().getText(), "\xEE\x84\x84OK");  // U+E104

    // With only the on-screen pad the symbol gives way to room for a hexagon; that needs a
    // new setAction.
    onlyVirtual = true;
    EXPECT_EQ(a.getLabel().getText(), "\xEE\x84\x81OK");
    a.setAction(&ok);
    EXPECT_EQ(a.getLabel().getText(), "  OK");

    a.setAction(nullptr);
    EXPECT_EQ(a.getLabel().getText(), "");
    EXPECT_EQ(a.getAction(), nullptr);
}

TEST_F(Footer, AClickPerformsTheBoundActionAndNothingWithoutOne) {
    ui::Stage stage(400.f, 300.f);
    FooterButton b(*skin, PadButton::B, query);
    stage.addActor(b);
    CountingAction cancel("CANCEL");
    b.setAction(&cancel);
    // The click point below is computed from the packed size, so this has to come first.
    b.pack();
    b.setPosition(0, 0);
    // The middle of the button in window coordinates: a button 40 high at the stage's bottom gives
    // y = 300 - 20 = 280.
    const int x = static_cast<int>(b.getWidth() / 2), y = static_cast<int>(300 - b.getHeight() / 2);
    stage.touchDown(x, y, 0, Buttons::LEFT);
    stage.touchUp(x, y, 0, Buttons::LEFT);
    EXPECT_EQ(cancel.performed, 1);
    ui::clickActor(b);  // the pad button's way in
    EXPECT_EQ(cancel.performed, 2);
    b.setAction(nullptr);
    ui::clickActor(b);
    stage.touchDown(x, y, 0, Buttons::LEFT);
    stage.touchUp(x, y, 0, Buttons::LEFT);
    EXPECT_EQ(cancel.performed, 2);
}

TEST_F(Footer, TheSharedStyleIsMadeBareAndTheBackgroundIsMadeOnce) {
    FooterButton first(*skin, PadButton::A, query);
    // Read after the first button exists, because constructing that button is what changes the
    // skin's shared style.
    const ui::TextButtonStyle& shared = skin->get<ui::TextButtonStyle>("default");
    EXPECT_FLOAT_EQ(shared.fontColor->r, 0.75f);
    EXPECT_FLOAT_EQ(shared.overFontColor->r, 1.f);
    EXPECT_EQ(shared.up, nullptr);

    ui::Drawable& background = skin->getDrawable("footerbutton-background");
    FooterButton second(*skin, PadButton::X, query);
    EXPECT_EQ(&skin->getDrawable("footerbutton-background"), &background);
    EXPECT_EQ(second.getLabel().getStyle().background, &background);
    // The creator is still the first button although a second was built since, so the second found
    // the drawable and did not replace it.
    EXPECT_EQ(dynamic_cast<FooterButtonBackground&>(background).creator(), &first);
    background.setLeftWidth(3.f);  // ignored
    for (float v : {background.getLeftWidth(), background.getRightWidth(), background.getTopHeight(),
                    background.getBottomHeight(), background.getMinWidth(), background.getMinHeight()}) {
        EXPECT_FLOAT_EQ(v, 16.f);
    }
    // Buttons made later see the changed style; a copy taken now keeps it.
    ui::TextButton arrow(" << ", *skin);
    EXPECT_FLOAT_EQ(arrow.getStyle().fontColor->r, 0.75f);
}

TEST_F(Footer, TheVirtualPadHexagonSitsInTheLeadingSpaces) {
    onlyVirtual = true;
    ui::Stage stage(400.f, 300.f);
    FooterButton x(*skin, PadButton::X, query);
    stage.addActor(x);
    CountingAction select("SELECT");
    x.setAction(&select);
    x.pack();
    // The label is the text line (12 + 2 x 4) plus 16 above and below.
    EXPECT_FLOAT_EQ(x.getLabel().getHeight(), 20 + 32);
    // Taking 16 above and below from the label's 52 leaves 20, and half of that is the radius. The
    // centre lies one radius inside the margins, at 16 + 10 = 26 on both axes.
    EXPECT_FLOAT_EQ(x.hexagonRadius(), 10.f);
    EXPECT_FLOAT_EQ(x.hexagonCentre().x, 16.f + 10.f);
    EXPECT_FLOAT_EQ(x.hexagonCentre().y, 16.f + 10.f);
    EXPECT_FLOAT_EQ(FooterButton::hexagonColor(PadButton::X).b, 1.f);
    EXPECT_FLOAT_EQ(x.hexagonAlpha(), 0.25f);
    // Window (5, 295) is stage (5, 5): on the button but well outside the hexagon around (26, 26),
    // so hovering anywhere on the button raises the alpha.
    stage.mouseMoved(5, 295);
    EXPECT_FLOAT_EQ(x.hexagonAlpha(), 0.5f);
}

TEST_F(Footer, AFocusTextButtonDarkensAndPulsesWhileFocused) {
    ui::Stage stage(400.f, 300.f);
    double now = 3.14159265358979 / 4;  // |sin(2t)| = 1: the darkest point of the pulse
    // The clock lambda captures now by reference, so assigning now later moves the time for both
    // buttons.
    FocusTextButton a("SLOT 1", *skin, "default", stage, [&] { return now; });
    FocusTextButton b("SLOT 2", *skin, "default", stage, [&] { return now; });
    stage.addActor(a);
    stage.addActor(b);
    a.setValue(7);
    // any_cast needs the exact stored type: reading the int 7 back as a long would throw.
    EXPECT_EQ(std::any_cast<int>(a.getValue()), 7);

    stage.setKeyboardFocus(&a);
    // Focus alone is not enough here; the colours are checked after an act, which is given the
    // frame time while the pulse reads the clock.
    stage.act(0.1f);
    EXPECT_FLOAT_EQ(a.getLabel().getColor().r, 0.8f);
    EXPECT_FLOAT_EQ(a.getColor().r, 0.3f);
    EXPECT_FLOAT_EQ(a.getColor().a, 1.f);
    EXPECT_FLOAT_EQ(b.getLabel().getColor().r, 0.f);  // black, not focused
    EXPECT_FLOAT_EQ(b.getColor().r, 1.f);

    now = 0.0;  // the pulse follows the clock, not the frames
    stage.setKeyboardFocus(&b);
    stage.act(0.1f);
    EXPECT_FLOAT_EQ(b.getLabel().getColor().r, 1.f);
    EXPECT_FLOAT_EQ(a.getLabel().getColor().r, 0.f);  // black at once
}

TEST_F(Footer, AMatchingHeightTableTakesTheOtherTablesHeight) {
    ui::Table header;
    ui::Label title("OPTIONS", *skin);
    header.add(title).pad(10);
    MatchingHeightTable footer(header);
    ui::Label help("x", *skin);
    footer.add(help);
    EXPECT_FLOAT_EQ(footer.getPrefHeight(), header.getPrefHeight());
    // The header is a 20 high text line with 10 of padding above and below, 40 in all. The
    // footer's own unpadded label would ask for only 20, so the value must come from the header.
    EXPECT_FLOAT_EQ(footer.getPrefHeight(), 20 + 20);
}

}  // namespace
}  // namespace tv
