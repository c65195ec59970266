#include <filesystem>

#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "menus/widgets/AnimatedLabel.h"
#include "menus/widgets/FocusLabel.h"
#include "menus/widgets/FooterButton.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuItem.h"
#include "menus/widgets/OptionEntry.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/PatchedScrollPane.h"
#include "platform/window/Screenshot.h"
#include "support/FramePixels.h"
#include "support/GlWindow.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextButton.h"

namespace tv {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb pixel(int x, int y) {
    Pixmap one = readFramebuffer(x, y, 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

struct Action : FooterAction {
    std::string label() const override { return "OK"; }
    void perform() override {}
};

TEST(WidgetDraw, HexagonsFooterAndAClippedTicker) {
    test::GlWindow window(480, 320);
    if (!window.ok()) GTEST_SKIP() << window.error();
    auto skin = ui::Skin::fromFile(test::writeFixtureSkin(), ui::SkinGraphics::upload);
    ui::Stage stage(480.f, 320.f);

    MenuColumn::setColumnWidth(100.f);
    MenuColumn column;
    column.setBounds(0, 120, 480, 200);
    MenuItem first("A", *skin), second("B", *skin);
    column.add(first);
    column.add(second);
    stage.addActor(column);
    stage.setKeyboardFocus(&second);

    FooterButton footer(*skin, PadButton::B, [] { return true; });
    Action ok;
    footer.setAction(&ok);
    footer.pack();
    footer.setPosition(0, 0);
    stage.addActor(footer);

    AnimatedLabel ticker("ABCDEFGHIJKLMNOP", *skin, "default", 40.f);
    ticker.setBounds(300, 20, 60, 20);
    stage.addActor(ticker);

    glClearColor(0.5f, 0.5f, 0.5f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    stage.getRoot().validate();  // a layout starts the ticker's fade
    for (int i = 0; i < 30; ++i) stage.act(1.f / 60.f);
    stage.draw();

    const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_ui";
    std::filesystem::create_directories(out);
    std::string error;
    EXPECT_TRUE(saveScreenshot(out / "widgets.png", &error)) << error;

    // Column: tiles 100 wide; the first (white) lifted, the second (focused: black) lowered.
    const float w = MenuColumn::step();
    const float left = (480 - (w + 100)) / 2;
    const float h = MenuColumn::tileHeight(), y = 120 + (200 - h) / 2;
    const Rgb white = pixel(static_cast<int>(left + 50), static_cast<int>(y + MenuColumn::lift() + 10));
    EXPECT_GT(white.r, 240);
    const Rgb black = pixel(static_cast<int>(left + w + 50), static_cast<int>(y - MenuColumn::lift() + 10));
    EXPECT_LT(black.r, 20);
    // The rectangle's corner outside the hexagon keeps the clear colour.
    const Rgb corner = pixel(static_cast<int>(left + 2), static_cast<int>(y + MenuColumn::lift() + 2));
    EXPECT_NEAR(corner.r, 128, 3);

    // The footer's red hexagon at a quarter strength over grey: red up, green and blue down.
    const ui::Vec2f c = footer.hexagonCentre();
    const Rgb hex = pixel(static_cast<int>(c.x - 6), static_cast<int>(c.y));  // left of the text
    EXPECT_GT(hex.r, 140);
    EXPECT_LT(hex.g, 110);

    // The ticker's text stays inside its 60 pixels.
    EXPECT_GT(pixel(305, 30).r, 240);
    EXPECT_NEAR(pixel(365, 30).r, 128, 3);
    window.swap();
}

// Every widget that lays its text out like a label centres it on whole pixels, rounded
// down. A glyph of the test font is a solid block 12 high standing 4 above the bottom of
// its 20-high text box; in a widget 41.4 high the box's bottom would be 10.7 up, so the
// glyph's lowest row is 14 above the widget's bottom (15 unrounded).
TEST(WidgetDraw, LabelLikeWidgetsDrawTheirTextOnWholePixelRows) {
    test::GlWindow window(480, 320);
    if (!window.ok()) GTEST_SKIP() << window.error();
    auto skin = ui::Skin::fromFile(test::writeFixtureSkin(), ui::SkinGraphics::upload);
    ui::Stage stage(480.f, 320.f);

    ui::Label label("A", *skin);
    FocusLabel focusLabel("A", *skin, "default");
    ui::TextButton button("A", *skin);
    AnimatedLabel ticker("A", *skin, "default", 40.f);
    MenuItem item("A", *skin);
    OptionEntryOf<int> entry("x", {0}, [](const int&) { return std::string("A"); });
    OptionsBox box(&entry, *skin);
    struct Case {
        const char* name;
        ui::Actor& widget;
        bool (*ink)(const test::Rgb&);
    };
    const auto white = [](const test::Rgb& c) { return c.brightness() > 220; };
    const auto darkGrey = [](const test::Rgb& c) { return c.difference({64, 64, 64}) < 30; };
    const auto black = [](const test::Rgb& c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    const Case cases[] = {
        {"Label", label, white},       {"FocusLabel", focusLabel, white}, {"TextButton", button, darkGrey},
        {"AnimatedLabel", ticker, white}, {"MenuItem", item, black},       {"OptionsBox", box, black},
    };
    constexpr float kBottom = 100.f, kHeight = 41.4f, kWidth = 60.f;
    float x = 10.f;
    for (const Case& c : cases) {
        c.widget.setBounds(x, kBottom, kWidth, kHeight);
        stage.addActor(c.widget);
        x += kWidth + 10.f;
    }
    glClearColor(0.5f, 0.5f, 0.5f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    stage.getRoot().validate();
    for (int i = 0; i < 60; ++i) stage.act(1.f / 60.f);  // the ticker's fade-in is over
    stage.draw();
    const test::FramePixels frame(480, 320);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int lowest = -1;
        const int left = static_cast<int>(c.widget.getX());
        for (int y = static_cast<int>(kBottom); y < static_cast<int>(kBottom + kHeight) && lowest < 0; ++y) {
            for (int px = left; px < left + static_cast<int>(kWidth); ++px) {
                if (c.ink(frame.at(px, y))) {
                    lowest = y;
                    break;
                }
            }
        }
        EXPECT_EQ(lowest, static_cast<int>(kBottom) + 14);
    }
    window.swap();
}

}  // namespace
}  // namespace tv
