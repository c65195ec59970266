#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "../ui/UiFixture.h"
#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "ui/layout/Table.h"
#include "ui/skin/Drawables.h"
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

// The stage acted and drawn on black, saved as build/test-output/window_ui/<name>.
void drawOnBlackAndSave(Stage& stage, const char* name) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    stage.act(0.f);
    stage.draw();
    const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_ui";
    std::filesystem::create_directories(out);
    std::string error;
    EXPECT_TRUE(saveScreenshot(out / name, &error)) << error;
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

    drawOnBlackAndSave(stage, "ui_draw.png");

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

// A label takes its group's alpha into its text: gone at 0, dimmed at 0.3 (over black, about
// 0.3 of the full white), full at 1.
TEST(UiDraw, ALabelsTextFollowsItsGroupsAlpha) {
    test::GlWindow window(320, 200);
    if (!window.ok()) GTEST_SKIP() << window.error();
    auto skin = Skin::fromFile(test::writeFixtureSkin(), SkinGraphics::upload);
    ASSERT_NE(skin->getAtlasTexture(), nullptr);

    struct Case {
        float alpha;
        int low, high;  // the glyph pixel's red, 0..255
    };
    const Case cases[] = {{1.f, 200, 255}, {0.3f, 50, 110}, {0.f, 0, 10}};
    Stage stage(320.f, 200.f);
    std::vector<std::unique_ptr<Group>> groups;
    std::vector<std::unique_ptr<Label>> labels;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        groups.push_back(std::make_unique<Group>());
        groups.back()->setPosition(40.f + 100.f * static_cast<float>(i), 100.f);
        groups.back()->setColor(1.f, 1.f, 1.f, cases[i].alpha);
        labels.push_back(std::make_unique<Label>("M", *skin));
        groups.back()->addActor(*labels.back());
        stage.addActor(*groups.back());
    }

    drawOnBlackAndSave(stage, "ui_label_alpha.png");

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "group alpha " << cases[i].alpha);
        // The glyph's pixel, as in the test above: 5 in, 14 up from the label's foot.
        const Rgb glyph = pixel(40 + 100 * static_cast<int>(i) + 5, 100 + 20 - 4 - 6);
        EXPECT_GE(glyph.r, cases[i].low);
        EXPECT_LE(glyph.r, cases[i].high);
        EXPECT_EQ(glyph.r, glyph.g) << "white text stays grey as it fades";
    }
    window.swap();
}

// A nine-patch whose rows are each one colour, drawn a band at a time, puts every pixel where
// its nine parts would, at sizes above and below its borders and in a tint. No edge lies on a
// pixel centre: there a software renderer's path for rectangles may break the tie otherwise
// than its path for triangles.
TEST(UiDraw, ANinePatchOfOneColourRowsDrawsAsItsNineParts) {
    test::GlWindow window(320, 200);
    if (!window.ok()) GTEST_SKIP() << window.error();
    auto skin = Skin::fromAsset("data/uiskin.json", SkinGraphics::upload);
    auto* patch = dynamic_cast<NinePatchDrawable*>(&skin->getDrawable("header-bg"));
    ASSERT_NE(patch, nullptr);
    ASSERT_TRUE(patch->hasRowsOfOneColour());

    struct Size {
        float width, height;
    };
    const Size sizes[] = {{120.f, 40.f}, {3.f, 3.f}, {57.3f, 9.4f}};
    const auto drawAll = [&] {
        glClearColor(0.5f, 0.2f, 0.1f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        SpriteBatch batch(64);
        batch.setProjectionMatrix(glm::ortho(0.f, 320.f, 0.f, 200.f, -1.f, 1.f));
        batch.begin();
        float y = 10.f;
        for (const Size& s : sizes) {
            batch.setColor(1.f, 1.f, 1.f, 1.f);
            patch->draw(batch, 10.f, y, s.width, s.height);
            batch.setColor(0.3f, 0.9f, 0.6f, 0.8f);
            patch->draw(batch, 15.f + s.width, y + 0.3f, s.width, s.height);
            y += s.height + 20.f;
        }
        batch.end();
        return readFramebuffer(0, 0, 320, 200);
    };
    const Pixmap bands = drawAll();
    patch->setRowsOfOneColour(false);
    const Pixmap parts = drawAll();
    patch->setRowsOfOneColour(true);
    int differing = 0;
    for (std::size_t i = 0; i < bands.rgba.size(); ++i) differing += bands.rgba[i] != parts.rgba[i];
    EXPECT_EQ(differing, 0);
    window.swap();
}

}  // namespace
}  // namespace tv::ui
