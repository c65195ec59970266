// The menu widgets drawn on the generated skin at 1280 x 720 and 1920 x 1080, checked at
// known places: the focused menu item against an idle one, the footer's pad glyphs, the
// info line standing and then ticking, the scrolled list, the focused selector against an
// idle one, and the kit icon between its stars. Screenshots go to build/test-output/.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "MenuGallery.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "support/OffscreenTarget.h"

namespace tv::test {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Window pixels, y from the bottom like the stage's coordinates.
Rgb pixel(float x, float y) {
    Pixmap one = readFramebuffer(static_cast<int>(x), static_cast<int>(y), 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

// Whether any pixel of the rectangle passes the test.
bool anyPixel(float x, float y, float w, float h, const std::function<bool(const Rgb&)>& test) {
    Pixmap area = readFramebuffer(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
    for (std::size_t i = 0; i + 3 < area.rgba.size(); i += 4) {
        if (test({area.rgba[i], area.rgba[i + 1], area.rgba[i + 2]})) return true;
    }
    return false;
}


ui::Vec2f stageCorner(const ui::Actor& actor) { return actor.localToStageCoordinates({0.f, 0.f}); }

void frame(MenuGallery& gallery, float delta) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    gallery.act(delta);
    gallery.draw();
    glFinish();
}

void screenshot(const std::string& name) {
    const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_menus";
    std::filesystem::create_directories(out);
    std::string error;
    EXPECT_TRUE(saveScreenshot(out / name, &error)) << error;
}

class MenuGalleryWindow : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuGalleryWindow, DrawsEveryWidgetWhereItBelongs) {
    const auto [width, height] = GetParam();
    GlWindow window(320, 180);
    if (!window.ok()) GTEST_SKIP() << window.error();
    OffscreenTarget target(width, height);
    ASSERT_TRUE(target.complete());
    MenuGallery gallery(width, height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);

    frame(gallery, 1.f / 60.f);
    frame(gallery, 1.f);
    frame(gallery, 1.f / 60.f);  // the info line's text takes its faded-in alpha a frame late
    screenshot("gallery_" + size + ".png");

    // Menu row: zig-zag, the focused item's hexagon black, the others white, both away from
    // the text (a sixth of the height above the bottom edge, in the middle).
    MenuItem& focused = *gallery.items[1];
    MenuItem& idle = *gallery.items[2];
    const ui::Vec2f f = stageCorner(focused), i = stageCorner(idle);
    EXPECT_GT(stageCorner(*gallery.items[0]).y, f.y) << "even items sit higher";
    EXPECT_GT(i.y, f.y);
    const Rgb hexFocused = pixel(f.x + focused.getWidth() / 2.f, f.y + focused.getHeight() / 6.f);
    const Rgb hexIdle = pixel(i.x + idle.getWidth() / 2.f, i.y + idle.getHeight() / 6.f);
    EXPECT_LT(hexFocused.r + hexFocused.g + hexFocused.b, 60);
    EXPECT_GT(hexIdle.r + hexIdle.g + hexIdle.b, 600);
    // The tile's corner lies outside the hexagon: the menu background shows there, dark.
    const Rgb corner = pixel(i.x + 3.f, i.y + 3.f);
    EXPECT_LT(corner.r + corner.g + corner.b, 150);

    // Footer: each button starts with its pad glyph in its colour (times the light grey of
    // the footer's text).
    struct Glyph {
        PadButton button;
        std::function<bool(const Rgb&)> colour;
    };
    const Glyph glyphs[] = {
        {PadButton::A, [](const Rgb& c) { return c.g > 100 && c.g > 2 * std::max(c.r, c.b); }},
        {PadButton::B, [](const Rgb& c) { return c.r > 120 && c.r > 2 * std::max(c.g, c.b); }},
        {PadButton::X, [](const Rgb& c) { return c.b > 120 && c.b > 2 * c.r && c.b > c.g + 40; }},
        {PadButton::Y, [](const Rgb& c) { return c.r > 120 && c.g > 90 && std::min(c.r, c.g) > 2 * c.b; }},
    };
    for (const Glyph& g : glyphs) {
        const FooterButton& button = *gallery.footerButtons[static_cast<std::size_t>(g.button)];
        const ui::Vec2f b = stageCorner(button);
        const float glyphWidth = button.getHeight();  // a disc is about as wide as the line is high
        EXPECT_TRUE(anyPixel(b.x, b.y, glyphWidth, button.getHeight(), g.colour))
            << "no glyph for pad button " << static_cast<int>(g.button);
        EXPECT_GT(b.x, stageCorner(*gallery.info).x) << "the buttons follow the info line";
    }

    // Scrolled list: the highlighted row is in view, in its blue.
    const ui::Label& row = *gallery.rows[MenuGallery::kHighlightRow];
    const ui::Vec2f r = stageCorner(row);
    const ui::Vec2f p = stageCorner(*gallery.pane);
    ASSERT_GE(r.y, p.y);
    ASSERT_LE(r.y + row.getHeight(), p.y + gallery.pane->getHeight() + 0.5f);
    EXPECT_GT(gallery.pane->getScrollY(), 0.f);
    const Rgb blue = pixel(r.x + row.getWidth() - 30.f, r.y + row.getHeight() / 2.f);
    EXPECT_GT(blue.b, blue.r + 60);
    EXPECT_GE(stageCorner(*gallery.rows[0]).y, p.y + gallery.pane->getHeight()) << "the header row scrolled out";

    // Options panel: the focused selector's name on black, the others' on white; read at the
    // label's left edge, inside the padding where no letter is.
    auto nameBackground = [&](int index) {
        const SelectorValueLabel& label = gallery.selectors[static_cast<std::size_t>(index)]->getValueLabel();
        const ui::Vec2f l = stageCorner(label);
        return pixel(l.x + 3.f, l.y + label.getHeight() / 2.f);
    };
    const Rgb focusedName = nameBackground(1), idleName = nameBackground(0);
    EXPECT_LT(focusedName.r + focusedName.g + focusedName.b, 30);
    EXPECT_GT(idleName.r + idleName.g + idleName.b, 720);

    // Kit icon: the shirt's body in the kit's first colour at the middle of the icon.
    const ui::Vec2f k = stageCorner(*gallery.homeKit);
    const ui::Label& body = gallery.homeKit->layer(2);
    const Rgb shirt = pixel(k.x + body.getWidth() / 2.f, k.y + body.getHeight() / 2.f);
    EXPECT_GT(shirt.r, 150);
    EXPECT_LT(shirt.g, 60);
    // Stars: 57 shows five and a bit; the first star's middle is orange, the last one's not.
    const ui::Label& outline = gallery.stars->getOutlineLabel();
    const ui::Vec2f s = stageCorner(outline);
    const float starWidth = outline.getWidth() / 10.f;
    const Rgb first = pixel(s.x + starWidth / 2.f, s.y + outline.getHeight() / 2.f);
    const Rgb last = pixel(s.x + 9.5f * starWidth, s.y + outline.getHeight() / 2.f);
    EXPECT_GT(first.r, 200);
    EXPECT_GT(first.g, 140);
    EXPECT_LT(first.b, 80);
    EXPECT_FALSE(last.r > 200 && last.g > 140 && last.b < 80) << "the tenth star is empty";

    // The info line stands still for 3 s, then ticks left at 2 cm a second.
    AnimatedLabel& info = *gallery.info;
    EXPECT_FALSE(info.fits());
    EXPECT_FLOAT_EQ(info.getScroll(), 0.f);
    const ui::Vec2f infoCorner = stageCorner(info);
    auto infoStrip = [&] {
        return readFramebuffer(static_cast<int>(infoCorner.x), static_cast<int>(infoCorner.y),
                               static_cast<int>(info.getWidth() / 2.f), static_cast<int>(info.getHeight()))
            .rgba;
    };
    const std::vector<std::uint8_t> standing = infoStrip();
    frame(gallery, 1.5f);  // 2.5 s
    EXPECT_EQ(infoStrip(), standing) << "still before 3 s";
    frame(gallery, 1.5f);  // 4 s and a frame
    const float ticking = 2.f / 60.f + 1.f + 1.5f + 1.5f - 3.f;
    EXPECT_NEAR(info.getScroll(), ticking * 2.f * MenuGallery::kPixelsPerCentimetre, 0.01f);
    EXPECT_NE(infoStrip(), standing) << "ticking after 3 s";
    screenshot("gallery_" + size + "_ticking.png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuGalleryWindow,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace tv::test
