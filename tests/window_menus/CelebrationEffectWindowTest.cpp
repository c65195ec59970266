// The fireworks drawn: sparks in flight show, under a parent alpha of 0 (the screen faded
// out) nothing does, and the batch keeps the colour it had.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <filesystem>

#include "core/maths/GameMath.h"
#include "menus/widgets/CelebrationEffect.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "support/OffscreenTarget.h"
#include "ui/skin/Skin.h"

namespace tv {
namespace {

// The window, the offscreen target, the viewport and the readback share this size, so litPixels
// counts over the whole target.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Pixels that are not the black of the clear.
int litPixels() {
    const Pixmap frame = readFramebuffer(0, 0, kWidth, kHeight);
    int lit = 0;
    // Steps one RGBA pixel at a time and leaves alpha out, since the clear sets it to 1. A channel
    // must exceed 20 to count.
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
        if (frame.rgba[i] > 20 || frame.rgba[i + 1] > 20 || frame.rgba[i + 2] > 20) ++lit;
    }
    return lit;
}

TEST(CelebrationEffectDraw, SparksShowUnlessTheParentIsTransparentAndTheBatchKeepsItsColour) {
    test::GlWindow window(kWidth, kHeight);
    if (!window.ok()) GTEST_SKIP() << window.error();
    test::OffscreenTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.complete());
    glViewport(0, 0, kWidth, kHeight);
    auto skin = ui::Skin::fromFile(std::filesystem::path(TORVANTA_ASSETS_DIR) / "data/uiskin.json");
    // Seeded before the effect is built and started, so its draws from this generator repeat from
    // run to run.
    GameMath::seed(11, 42);
    CelebrationEffect effect(skin->getDrawable("white"));
    effect.setBounds(60.f, 40.f, 200.f, 120.f);
    effect.start();
    // 190 steps of 1/60 s, about 3.17 s of effect time. Both passes below draw this same state, as
    // act is not called again.
    for (int i = 0; i < 3 * 60 + 10; ++i) effect.act(1.f / 60.f);  // every firework has burst

    SpriteBatch batch;
    // Four different values, none of them 1: a reset to white or an alpha left multiplied by
    // parentAlpha would show.
    const Color kept{0.2f, 0.4f, 0.6f, 0.8f};
    // The opaque pass proves there are sparks to draw, so a count of 0 in the second is due to the
    // alpha.
    for (const float parentAlpha : {1.f, 0.f}) {
        SCOPED_TRACE(parentAlpha);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        // Without a clear in each pass, the first pass's sparks would be counted in the second.
        glClear(GL_COLOR_BUFFER_BIT);
        batch.begin();
        batch.setColor(kept);
        effect.draw(batch, parentAlpha);
        const Color after = batch.color();
        batch.end();
        glFinish();
        if (parentAlpha == 1.f) {
            const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_menus";
            std::filesystem::create_directories(out);
            EXPECT_TRUE(saveScreenshot(out / "celebration.png"));
            EXPECT_GT(litPixels(), 50) << "sparks in flight";
        } else {
            EXPECT_EQ(litPixels(), 0) << "nothing shows through a transparent parent";
        }
        EXPECT_EQ(after.r, kept.r);
        EXPECT_EQ(after.g, kept.g);
        EXPECT_EQ(after.b, kept.b);
        EXPECT_EQ(after.a, kept.a);
    }
}

}  // namespace
}  // namespace tv
