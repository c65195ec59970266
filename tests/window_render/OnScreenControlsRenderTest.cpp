// The on-screen controls drawn in a real GL window: the stick's knob stands where the pad
// points, above the ring's centre when pushed up and below it when pushed down.

#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/settings/SettingsEnums.h"
#include "input/devices/VirtualPadDevice.h"
#include "input/onscreen/OnScreenControls.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/window/Screenshot.h"
#include "support/FakeApplication.h"
#include "support/GlWindow.h"
#include "view/render/OnScreenControlsRenderer.h"

namespace tv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Red + green + blue of a window pixel, y from the top as the touches are.
int brightness(float x, float y) {
    const Pixmap p = readFramebuffer(static_cast<int>(x), kHeight - 1 - static_cast<int>(y), 1, 1);
    return p.rgba[0] + p.rgba[1] + p.rgba[2];
}

TEST(OnScreenControlsRender, TheKnobStandsWhereThePadPoints) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (DISPLAY is not set)";
    test::GlWindow window(kWidth, kHeight, "Torvanta on-screen controls test");
    if (!window.ok()) GTEST_SKIP() << window.error();
    test::FakeApplication app(kWidth, kHeight, 40.f);
    VirtualPadDevice pad(0);
    OnScreenControls controls(app, &pad);
    controls.configure(value(OnScreenControlsSize::NORMAL), true);
    OnScreenControlsRenderer renderer;
    SpriteBatch batch(50);
    batch.setProjectionMatrix(glm::ortho(0.f, float(kWidth), 0.f, float(kHeight)));
    const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_render";
    std::filesystem::create_directories(out);

    struct Pushed {
        const char* name;
        float y;  // the pad's direction, y down
        int above, below;  // the brightness one stick radius above and below the centre
    };
    Pushed pushes[] = {{"up", -1.f, 0, 0}, {"down", 1.f, 0, 0}};
    for (Pushed& p : pushes) {
        // The finger one radius off the fixed stick's centre.
        controls.updateLayout();
        const Vec3 c = controls.stickCentre();
        const float r = controls.stickRadius();
        ASSERT_TRUE(controls.touchDown(static_cast<int>(c.x), static_cast<int>(c.y + p.y * r), 1, 0));
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        batch.begin();
        renderer.draw(batch, controls);
        batch.end();
        std::string error;
        EXPECT_TRUE(saveScreenshot(out / (std::string("on_screen_stick_") + p.name + ".png"), &error)) << error;
        p.above = brightness(c.x, c.y - r);
        p.below = brightness(c.x, c.y + r);
        controls.touchUp(0, 0, 1, 0);
        window.swap();
    }
    const Pushed& up = pushes[0];
    const Pushed& down = pushes[1];
    EXPECT_GT(up.above, down.above + 100) << "pushed up, the knob is above the centre";
    EXPECT_GT(down.below, up.below + 100) << "pushed down, the knob is below the centre";
    EXPECT_GT(up.above, up.below + 100);
}

}  // namespace
}  // namespace tv
