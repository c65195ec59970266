// The menu background, scaled once a size and then copied, against the picture stretched
// over the same rectangle every frame: the same pixels at every size, in a tint and in parts;
// the picture read again for a new size and dropped once scaled; and a picture that cannot be
// read again leaves the last size's drawn stretched, said once.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/support/Log.h"
#include "menus/framework/MenuBackground.h"
#include "platform/files/Files.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "platform/window/Screenshot.h"
#include "support/GlWindow.h"
#include "support/ScratchFiles.h"
#include "ui/skin/Drawables.h"

namespace tv::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr const char* kAsset = "gfx/test_background.png";

struct Warnings : LogSink {
    void write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Warning) seen.emplace_back(message);
    }
    std::vector<std::string> seen;
};

// Stripes and a gradient, so that a row or column out of place shows.
Pixmap picture() {
    Pixmap p;
    p.width = 256;
    p.height = 160;
    p.rgba.resize(static_cast<std::size_t>(p.width * p.height) * 4);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            std::uint8_t* px = &p.rgba[static_cast<std::size_t>(y * p.width + x) * 4];
            px[0] = static_cast<std::uint8_t>(x * 255 / (p.width - 1));
            px[1] = static_cast<std::uint8_t>(y * 255 / (p.height - 1));
            px[2] = (x / 5 + y / 3) % 2 ? 230 : 20;
            px[3] = 255;
        }
    }
    return p;
}

class MenuBackgroundWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window_.ok()) << window_.error();
        previousRoot_ = files::assetsRoot();
        root_ = scratchDir("menu_background");
        std::filesystem::create_directories(root_ / "gfx");
        ASSERT_TRUE(writePng(root_ / kAsset, picture_));
        files::setAssetsRoot(root_);
        Log::get().setSink(warnings_);
    }
    void TearDown() override {
        Log::get().setSink(nullptr);
        files::setAssetsRoot(previousRoot_);
    }

    // The window's pixels of the rectangle after drawing into it on magenta.
    template <typename Draw>
    Pixmap drawn(int x, int y, int width, int height, Draw draw) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(1.f, 0.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        SpriteBatch batch(64);
        batch.setProjectionMatrix(glm::ortho(0.f, float(kWidth), 0.f, float(kHeight), -1.f, 1.f));
        batch.begin();
        draw(batch);
        batch.end();
        return readFramebuffer(x, y, width, height);
    }
    // The largest difference of any channel of two pictures of one size.
    static int largestDifference(const Pixmap& a, const Pixmap& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
        return largest;
    }

    GlWindow window_{kWidth, kHeight};
    Pixmap picture_ = ::tv::test::picture();
    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
    std::shared_ptr<Warnings> warnings_ = std::make_shared<Warnings>();
};

TEST_F(MenuBackgroundWindow, DrawsThePictureAsStretchedAtEverySizeAndHoldsOneCopy) {
    Texture direct(picture_);
    direct.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    ui::TextureDrawable stretched(direct);
    MenuBackground background(kAsset, picture_);
    EXPECT_TRUE(background.holdsPicture());
    EXPECT_TRUE(background.isOpaque());

    struct Case {
        int x, y, width, height;
        Color colour;
    };
    // Sizes about the picture's, as a window's are about the menu background's.
    const Case cases[] = {
        {0, 0, kWidth, kHeight, {1.f, 1.f, 1.f, 1.f}},      // larger than the picture
        {10, 20, 230, 150, {1.f, 1.f, 1.f, 1.f}},           // smaller: read again
        {10, 20, 230, 150, {0.25f, 0.25f, 0.25f, 1.f}},     // the same size, tinted
        {5, 7, 300, 144, {0.9f, 0.5f, 0.7f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.x << ", " << c.y);
        const float x = float(c.x), y = float(c.y), w = float(c.width), h = float(c.height);
        const Pixmap expected = drawn(c.x, c.y, c.width, c.height, [&](SpriteBatch& batch) {
            batch.setColor(c.colour);
            stretched.draw(batch, x, y, w, h);
        });
        const Pixmap actual = drawn(c.x, c.y, c.width, c.height, [&](SpriteBatch& batch) {
            batch.setColor(c.colour);
            background.draw(batch, x, y, w, h);
        });
        EXPECT_LE(largestDifference(expected, actual), 2);
        ASSERT_NE(background.scaled(), nullptr);
        EXPECT_EQ(background.scaled()->width(), c.width);
        EXPECT_EQ(background.scaled()->height(), c.height);
        EXPECT_FALSE(background.holdsPicture());

        // A part: what the whole shows there, and nothing around it.
        const Pixmap part = drawn(c.x, c.y, c.width, c.height, [&](SpriteBatch& batch) {
            batch.setColor(c.colour);
            EXPECT_TRUE(background.drawPart(batch, x, y, w, h, x + w / 4.f, y + h / 4.f, w / 2.f, h / 2.f));
        });
        const auto at = [&](const Pixmap& p, int px, int py) {
            return p.pixel(px, p.height - 1 - py);  // y from the bottom, as drawn
        };
        EXPECT_EQ(at(part, c.width / 2, c.height / 2), at(actual, c.width / 2, c.height / 2));
        EXPECT_EQ(at(part, c.width / 4 + 1, c.height / 4 + 1), at(actual, c.width / 4 + 1, c.height / 4 + 1));
        EXPECT_EQ(at(part, 1, 1), 0xff00ffffu) << "outside the part stays magenta";
    }
    EXPECT_TRUE(warnings_->seen.empty());
}

TEST_F(MenuBackgroundWindow, APictureThatCannotBeReadAgainLeavesTheLastSizeStretched) {
    MenuBackground background(kAsset, picture_);
    const auto drawAtFirstSize = [&](SpriteBatch& batch) { background.draw(batch, 0.f, 0.f, 100.f, 60.f); };
    const Pixmap first = drawn(0, 0, 100, 60, drawAtFirstSize);
    std::filesystem::remove(root_ / kAsset);
    for (const int width : {200, 150}) {
        const Pixmap later = drawn(0, 0, width, 120, [&](SpriteBatch& batch) {
            background.draw(batch, 0.f, 0.f, float(width), 120.f);
        });
        ASSERT_NE(background.scaled(), nullptr);
        EXPECT_EQ(background.scaled()->width(), 100);
        // Stretched, not left out: the corners are the picture's.
        EXPECT_NE(later.pixel(1, 1), 0xff00ffffu);
        EXPECT_NE(later.pixel(width - 2, 118), 0xff00ffffu);
        EXPECT_NEAR(int(later.pixel(width - 2, 60) >> 24), int(first.pixel(98, 30) >> 24), 8);
    }
    ASSERT_EQ(warnings_->seen.size(), 1u);
    EXPECT_NE(warnings_->seen[0].find(kAsset), std::string::npos);
    // Back at the size it has: copied as before.
    const Pixmap again = drawn(0, 0, 100, 60, drawAtFirstSize);
    EXPECT_EQ(largestDifference(first, again), 0);
}

}  // namespace
}  // namespace tv::test
