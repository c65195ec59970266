// The menu stage of the real menus drawn in a window: the background leaves no hole where
// the header, the footer or the HOW TO PLAY picture cover it, also with the frame inset by
// overscan; the black overlay before a match covers the window after a resize; and a picture
// two screens show is one texture. Screenshots go to build/test-output/window_menus.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/text/T.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "support/ScratchFiles.h"
#include "ui/skin/Drawables.h"

namespace tv::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kStep = 1.f / 60.f;
const std::filesystem::path kOutput = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_menus";

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool magenta() const { return r == 255 && g == 0 && b == 255; }
    bool black() const { return r == 0 && g == 0 && b == 0; }
};

Rgb pixel(int x, int y) {
    const Pixmap one = readFramebuffer(x, y, 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

class MenuStageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window_.ok()) << window_.error();
        T::setLanguage(T::Lng::EN);
        app_ = std::make_unique<FakeMenuApp>(scratchDir("window_menu_stage"));
        app_->window.windowWidth = kWidth;
        app_->window.windowHeight = kHeight;
        manager_ = std::make_unique<MenuManager>(*app_, MenuResources::load());
    }
    void TearDown() override {
        if (manager_) manager_->dispose();
    }

    void showAndSettle(MenuScreen& screen) {
        manager_->show(&screen);
        for (int i = 0; i < 200 && (manager_->transition() != 0.f || manager_->currentScreen() != &screen); ++i) {
            manager_->act(kStep);
        }
        ASSERT_EQ(manager_->currentScreen(), &screen);
    }
    // On magenta, so that any spot the frame leaves undrawn shows.
    void drawOnMagenta() {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(1.f, 0.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        stage().draw();
    }
    // Every eighth pixel of the window: none left magenta.
    void expectNoHole(const std::string& what) {
        const Pixmap all = readFramebuffer(0, 0, kWidth, kHeight);
        int holes = 0;
        for (int y = 0; y < kHeight; y += 8) {
            for (int x = 0; x < kWidth; x += 8) {
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                holes += all.rgba[i] == 255 && all.rgba[i + 1] == 0 && all.rgba[i + 2] == 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0) << what;
        std::filesystem::create_directories(kOutput);
        writePng(kOutput / ("stage_" + what + ".png"), all);
    }
    MenuStage& stage() { return manager_->getStage(); }

    GlWindow window_{kWidth, kHeight};
    std::unique_ptr<FakeMenuApp> app_;
    std::unique_ptr<MenuManager> manager_;
};

TEST_F(MenuStageWindow, TheBackgroundFillsAllTheHeaderFooterAndPictureLeaveItAlsoInsetByOverscan) {
    MenuScreens& screens = manager_->screens();
    showAndSettle(screens.mainMenu());
    for (const float overscan : {0.f, 0.5f}) {
        stage().setOverscan(overscan);
        stage().resize(kWidth, kHeight, true);
        drawOnMagenta();
        expectNoHole("main_menu_overscan_" + std::to_string(static_cast<int>(overscan * 10.f)));
        // The header's bar is black; with overscan the background shows left of it.
        const ui::Table& header = stage().getHeader();
        const ui::Vec2f corner = header.localToStageCoordinates({0.f, 0.f});
        EXPECT_TRUE(pixel(static_cast<int>(corner.x) + 2, static_cast<int>(corner.y + header.getHeight() / 2.f)).black());
        if (corner.x >= 2.f) EXPECT_FALSE(pixel(static_cast<int>(corner.x) - 2, static_cast<int>(corner.y)).black());
    }
    stage().setOverscan(0.f);
    stage().resize(kWidth, kHeight, true);

    showAndSettle(screens.howToPlay());
    drawOnMagenta();
    expectNoHole("how_to_play");
}

// The rows the bars leave to what is drawn under the stage: between the header and the
// footer, a pixel into each; the whole window where a bar does not reach across it
// (overscan) or is not drawn opaque (faded).
TEST_F(MenuStageWindow, TheRowsBetweenTheBarsAreTheOnesNoBarHides) {
    showAndSettle(manager_->screens().mainMenu());
    const auto [first, end] = stage().rowsBetweenBars();
    const ui::Table& header = stage().getHeader();
    const ui::Table& footer = stage().getFooter();
    const float headerBottom = header.localToStageCoordinates({0.f, 0.f}).y;
    const float footerTop = footer.localToStageCoordinates({0.f, footer.getHeight()}).y;
    ASSERT_GT(headerBottom, footerTop);
    EXPECT_NEAR(end, headerBottom + 1.f, 1.f);
    EXPECT_NEAR(first, footerTop - 1.f, 1.f);
    // What the rows leave out is the bars' black.
    drawOnMagenta();
    EXPECT_TRUE(pixel(kWidth / 2, end).black());
    EXPECT_TRUE(pixel(kWidth / 2, first - 1).black());

    stage().setOverscan(0.5f);
    stage().resize(kWidth, kHeight, true);
    EXPECT_EQ(stage().rowsBetweenBars(), std::make_pair(0, kHeight));
    stage().setOverscan(0.f);
    stage().resize(kWidth, kHeight, true);
    EXPECT_EQ(stage().rowsBetweenBars(), std::make_pair(first, end));

    ui::Group& root = stage().getRoot();
    const Color kept = root.getColor();
    root.setColor(Color{kept.r, kept.g, kept.b, 0.5f});
    EXPECT_EQ(stage().rowsBetweenBars(), std::make_pair(0, kHeight));
    root.setColor(kept);
}

TEST_F(MenuStageWindow, TheOverlayCoversTheWholeWindowAfterAResize) {
    showAndSettle(manager_->screens().mainMenu());
    drawOnMagenta();
    stage().drawOverlay(1.f);  // its renderer made for the whole window
    // Smaller, as after a resize: the stage's viewport is its size.
    constexpr int kSmallWidth = kWidth / 2;
    constexpr int kSmallHeight = kHeight / 2;
    stage().resize(kSmallWidth, kSmallHeight, true);
    drawOnMagenta();
    stage().drawOverlay(1.f);
    for (const auto& [x, y] : {std::pair{kSmallWidth - 3, kSmallHeight / 2}, std::pair{kSmallWidth / 2, kSmallHeight / 2},
                               std::pair{2, 2}}) {
        EXPECT_TRUE(pixel(x, y).black()) << x << ", " << y;
    }
    stage().drawOverlay(0.f);  // see-through: the menu as it was
    stage().resize(kWidth, kHeight, true);
}

TEST_F(MenuStageWindow, TwoHoldersOfAPictureShareOneTextureUntilTheLastLetsGo) {
    MenuResources& resources = manager_->getResources();
    std::string error;
    std::shared_ptr<ui::TextureDrawable> first = resources.picture(HowToPlayScreen::kPicture, &error);
    ASSERT_NE(first, nullptr) << error;
    std::shared_ptr<ui::TextureDrawable> second = resources.picture(HowToPlayScreen::kPicture, &error);
    EXPECT_EQ(first, second);
    // Rounded corners: the rows between them are opaque, the picture as a whole is not.
    EXPECT_FALSE(first->isOpaque());
    const ui::Rect band = first->opaqueArea(0.f, 0.f, 1280.f, 720.f);
    EXPECT_GT(band.height, 600.f);
    EXPECT_LT(band.height, 720.f);
    EXPECT_EQ(band.width, 1280.f);
    const std::weak_ptr<ui::TextureDrawable> gone = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(gone.expired()) << "the texture goes with its last holder";

    EXPECT_EQ(resources.picture("gfx/no_such_picture.png", &error), nullptr);
    EXPECT_NE(error.find("gfx/no_such_picture.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace tv::test
