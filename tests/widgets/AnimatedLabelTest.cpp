#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "menus/widgets/AnimatedLabel.h"

namespace tv {
namespace {

constexpr float kPpc = 40.f;  // 2 cm/s is then 80 px/s
constexpr float kStep = 1.f / 60.f;

struct Ticker : ::testing::Test {
    void SetUp() override { skin = test::fixtureSkin(); }
    // Runs until the label's elapsed time passes `seconds` (from now), one frame at a time.
    void runFor(AnimatedLabel& label, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) label.act(kStep);
    }
    std::unique_ptr<ui::Skin> skin;
};

TEST_F(Ticker, AWideTextStandsThreeSecondsThenMovesTwoCentimetresASecondAndStartsOver) {
    AnimatedLabel label("ABCDEFGHIJ", *skin, "default", kPpc);
    const float textWidth = label.getTextBounds().x;
    label.setSize(50, 20);
    label.validate();
    ASSERT_FALSE(label.fits());
    struct Sample {
        float at;      // seconds since the start
        float scroll;  // pixels
        float fade;
    };
    const float restart = 3.f + (textWidth + 100.f) / (2.f * kPpc);
    const Sample timeline[] = {
        {0.25f, 0.f, 0.5f}, {0.5f, 0.f, 1.f}, {2.9f, 0.f, 1.f}, {3.5f, 40.f, 1.f}, {4.f, 80.f, 1.f},
    };
    float now = 0.f;
    for (const Sample& s : timeline) {
        runFor(label, s.at - now);
        now = s.at;
        EXPECT_NEAR(label.getScroll(), s.scroll, 0.01f) << s.at;
        EXPECT_NEAR(label.fadeAlpha(), s.fade, 0.01f) << s.at;
    }
    // Past text width + 100 the cycle starts over: still, and fading in again.
    runFor(label, restart - now + 2 * kStep);
    EXPECT_LT(label.getElapsed(), 0.1f);
    EXPECT_FLOAT_EQ(label.getScroll(), 0.f);
    EXPECT_LT(label.fadeAlpha(), 0.2f);
}

TEST_F(Ticker, AFittingTextNeverMovesAndTheSameTextDoesNotRestart) {
    AnimatedLabel label("AB", *skin, "default", kPpc);
    label.setSize(500, 20);
    label.validate();
    EXPECT_TRUE(label.fits());
    runFor(label, 10.f);
    EXPECT_FLOAT_EQ(label.getScroll(), 0.f);
    EXPECT_FLOAT_EQ(label.fadeAlpha(), 1.f);

    label.setText("AB");
    label.validate();
    EXPECT_GT(label.getElapsed(), 9.f);  // the same text: nothing started over

    label.setText("ABC");
    EXPECT_FLOAT_EQ(label.getElapsed(), 0.f);
    runFor(label, 1.f);
    label.setSize(400, 20);  // a layout starts the animation over, too
    label.validate();
    EXPECT_FLOAT_EQ(label.getElapsed(), 0.f);

    label.setText("");
    EXPECT_EQ(label.getText(), " ");
    EXPECT_FLOAT_EQ(label.getPrefHeight(), 12 + 2 * 4);  // a normal line height
}

}  // namespace
}  // namespace tv
