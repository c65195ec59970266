#include <filesystem>

#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Label.h"

namespace tv::ui {
namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb pixel(int x, int y) {  // GL window pixel, y from the bottom
    Pixmap one = readFramebuffer(x, y, 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

// Fills its bounds with a drawable, clipped to its lower-left quarter.
struct ClippedFill : Widget {
    explicit ClippedFill(Drawable& d) : fill(d) {}
    void draw(SpriteBatch& batch, float parentAlpha) override {
        if (!clipBegin(getX(), getY(), getWidth() / 2, getHeight() / 2)) return;
        batch.setColor(0.f, 1.f, 0.f, parentAlpha);
        fill.draw(batch, getX(), getY(), getWidth(), getHeight());
        batch.setColor(1.f, 1.f, 1.f, 1.f);
        clipEnd();
        ++draws;
    }
    Drawable& fill;
    int draws = 0;
};

TEST(UiDraw, BackgroundsTextClipsAndCulling) {
    test::GlWindow window(320, 200);
    if (!window.ok()) GTEST_SKIP() << window.error();
    auto skin = Skin::fromFile(test::writeFixtureSkin(), SkinGraphics::upload);
    ASSERT_NE(skin->getAtlasTexture(), nullptr);

    Stage stage(320.f, 200.f);
    Table panel;
    panel.setBackground(&skin->getDrawable("patch"));
    panel.setColor(1.f, 0.f, 0.f, 1.f);
    panel.setBounds(10, 10, 60, 40);
    stage.addActor(panel);

    Label label("M", *skin);  // one 10 x 12 glyph, white
    label.setPosition(100, 100);
    stage.addActor(label);

    // A group whose content lies partly outside: the clip keeps the lower-left quarter.
    Group clipped;
    clipped.setPosition(200, 20);
    ClippedFill fill(skin->getDrawable("white"));
    fill.setBounds(0, 0, 80, 80);
    clipped.addActor(fill);
    stage.addActor(clipped);

    // A child far outside an active clip is culled (not drawn at all).
    struct ClipAll : Group {
        void draw(SpriteBatch& batch, float parentAlpha) override {
            if (!clipBegin(getX(), getY(), 10, 10)) return;
            drawChildren(batch, parentAlpha);
            clipEnd();
        }
    } clipAll;
    clipAll.setBounds(0, 150, 10, 10);
    ClippedFill outside(skin->getDrawable("white"));
    outside.setBounds(100, 0, 10, 10);
    clipAll.addActor(outside);
    stage.addActor(clipAll);

    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    stage.act(0.f);
    stage.draw();

    const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_ui";
    std::filesystem::create_directories(out);
    std::string error;
    EXPECT_TRUE(saveScreenshot(out / "ui_draw.png", &error)) << error;

    const Rgb red = pixel(40, 30);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 50);
    EXPECT_LT(pixel(5, 5).r, 50);  // outside the panel

    // The glyph: the label is 20 high (12 + 2 x 4 descent), the glyph's cap top 4 below it.
    const Rgb glyph = pixel(105, 100 + 20 - 4 - 6);
    EXPECT_GT(glyph.r, 200);
    EXPECT_GT(glyph.g, 200);
    EXPECT_LT(pixel(115, 110).r, 50);  // right of the glyph's 10 pixels

    EXPECT_GT(pixel(220, 40).g, 200);  // inside the clip
    EXPECT_LT(pixel(260, 40).g, 50);   // in the fill, outside the clip
    EXPECT_LT(pixel(220, 80).g, 50);
    EXPECT_EQ(fill.draws, 1);
    EXPECT_EQ(outside.draws, 0);
    window.swap();
}

}  // namespace
}  // namespace tv::ui
