#include <gtest/gtest.h>

#include "menus/widgets/PatchedScrollPane.h"
#include "ui/scene/ClickListener.h"
#include "ui/scene/Stage.h"

namespace tv {
namespace {

constexpr float kStep = 1.f / 60.f;

struct Content : ui::Widget {
    explicit Content(float h) : h(h) {}
    float getPrefWidth() override { return 400.f; }
    float getPrefHeight() override { return h; }
    float h;
};

// A pane filling a 400 x 300 stage over content 400 wide and `height` high, with a click
// handler on the content.
struct PaneScene {
    explicit PaneScene(float height) : content(height), pane(&content, ui::ScrollPaneStyle{}) {
        pane.setBounds(0, 0, 400, 300);
        stage.addActor(pane);
        content.addListener(std::make_unique<ui::ClickHandler>([this] { ++clicks; }));
        pane.validate();
    }
    // A drag from window (200, fromY) to (200, toY) in frames of `perFrame` pixels.
    void drag(int fromY, int toY, int perFrame, bool release = true) {
        stage.touchDown(200, fromY, 0, Buttons::LEFT);
        const int dir = toY > fromY ? 1 : -1;
        int y = fromY;
        while (y != toY) {
            y += dir * std::min(perFrame, std::abs(toY - y));
            stage.act(kStep);
            stage.touchDragged(200, y, 0);
        }
        if (release) stage.touchUp(200, y, 0, Buttons::LEFT);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) stage.act(kStep);
    }
    ui::Stage stage{400.f, 300.f};
    Content content;
    PatchedScrollPane pane;
    int clicks = 0;
};

TEST(ScrollPane, ContentThatFitsDoesNotMoveUnderDragFlingOrWheel) {
    PaneScene s(200.f);
    EXPECT_FALSE(s.pane.isScrollX());
    EXPECT_FALSE(s.pane.isScrollY());
    EXPECT_FLOAT_EQ(s.content.getHeight(), 300.f);  // stretched to the area
    EXPECT_FLOAT_EQ(s.content.getY(), 0.f);

    s.drag(250, 50, 30);  // a quick flick upwards
    EXPECT_FALSE(s.pane.isFlinging());
    s.run(0.5f);
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 0.f);
    EXPECT_FLOAT_EQ(s.content.getY(), 0.f);
    // Nothing took the content's press: the release on it still clicks.
    EXPECT_EQ(s.clicks, 1);

    s.stage.mouseMoved(200, 250);
    EXPECT_FALSE(s.stage.scrolled(0.f, 3.f));
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 0.f);
}

TEST(ScrollPane, DraggingTallContentScrollsAndTakesThePressFromTheContent) {
    PaneScene s(1000.f);
    ASSERT_TRUE(s.pane.isScrollY());
    EXPECT_FALSE(s.pane.isScrollX());
    EXPECT_FLOAT_EQ(s.pane.getMaxY(), 700.f);

    s.drag(250, 150, 5, false);  // slowly, 300 px/s... upwards by 100
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 100.f);
    for (int i = 0; i < 12; ++i) s.stage.act(kStep);  // rest before letting go: no fling
    EXPECT_FLOAT_EQ(s.content.getY(), 300.f - 1000.f + 100.f);
    s.stage.touchUp(200, 150, 0, Buttons::LEFT);
    EXPECT_FALSE(s.pane.isFlinging());
    EXPECT_EQ(s.clicks, 0);  // the pan cancelled the content's press

    // Sideways movement never scrolls an axis without a bar.
    s.stage.touchDown(100, 150, 0, Buttons::LEFT);
    for (int x = 110; x <= 300; x += 10) {
        s.stage.act(kStep);
        s.stage.touchDragged(x, 150, 0);
    }
    s.stage.touchUp(300, 150, 0, Buttons::LEFT);
    EXPECT_FLOAT_EQ(s.pane.getScrollX(), 0.f);

    // The wheel: a quarter of 90 % of the area per notch.
    s.stage.mouseMoved(200, 150);
    EXPECT_TRUE(s.stage.scrolled(0.f, 1.f));
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 100.f + 300.f * 0.9f / 4.f);
}

TEST(ScrollPane, AFastFlickKeepsScrollingForOneSecondWithDecayingSpeed) {
    PaneScene s(3000.f);
    s.drag(250, 130, 20);  // 1200 px/s upwards
    ASSERT_TRUE(s.pane.isFlinging());
    const float start = s.pane.getScrollY();
    EXPECT_NEAR(s.pane.getVelocityY(), -1200.f, 1.f);
    s.run(0.25f);
    const float quarter = s.pane.getScrollY() - start;
    s.run(0.25f);
    const float half = s.pane.getScrollY() - start;
    EXPECT_GT(quarter, 0.f);
    EXPECT_LT(half - quarter, quarter);  // slowing down
    s.run(0.55f);
    EXPECT_FALSE(s.pane.isFlinging());
    const float end = s.pane.getScrollY();
    // Speed falls linearly to 0 over the second: about half of 1200 px.
    EXPECT_NEAR(end - start, 600.f, 30.f);
    s.run(0.5f);
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), end);

    // A slow release is no fling.
    PaneScene slow(3000.f);
    slow.drag(250, 200, 2);  // 120 px/s
    EXPECT_FALSE(slow.pane.isFlinging());
}

TEST(ScrollPane, OverscrollStopsAtFiftyPixelsAndBouncesBack) {
    PaneScene s(1000.f);
    s.drag(100, 200, 5, false);  // pulling the top of the content down by 100
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), -50.f);
    for (int i = 0; i < 12; ++i) s.stage.act(kStep);
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), -50.f);  // held while the finger is down
    s.stage.touchUp(200, 200, 0, Buttons::LEFT);
    s.stage.act(kStep);
    // At the full 50 px out it returns at 200 px/s; the speed falls towards 30 px/s.
    EXPECT_NEAR(s.pane.getScrollY(), -50.f + 200.f * kStep, 1e-3f);
    float last = s.pane.getScrollY();
    float lastSpeed = 200.f;
    for (int i = 0; i < 120 && s.pane.getScrollY() < 0.f; ++i) {
        s.stage.act(kStep);
        const float speed = (s.pane.getScrollY() - last) / kStep;
        if (s.pane.getScrollY() < 0.f) {
            EXPECT_LE(speed, lastSpeed + 1e-2f);
            EXPECT_GE(speed, 30.f - 1e-2f);
        }
        lastSpeed = speed;
        last = s.pane.getScrollY();
    }
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 0.f);
}

TEST(ScrollPane, BarsFadeAfterASecondOfRestOverASecond) {
    PaneScene s(1000.f);
    EXPECT_FLOAT_EQ(s.pane.getScrollBarAlpha(), 1.f);
    s.run(0.9f);
    EXPECT_FLOAT_EQ(s.pane.getScrollBarAlpha(), 1.f);
    s.run(0.6f);
    EXPECT_GT(s.pane.getScrollBarAlpha(), 0.f);
    EXPECT_LT(s.pane.getScrollBarAlpha(), 1.f);
    s.run(0.6f);
    EXPECT_FLOAT_EQ(s.pane.getScrollBarAlpha(), 0.f);
    s.stage.mouseMoved(200, 150);
    s.stage.scrolled(0.f, 1.f);  // scrolling shows them again
    EXPECT_FLOAT_EQ(s.pane.getScrollBarAlpha(), 1.f);

    s.pane.setFadeScrollBars(false);
    s.run(3.f);
    EXPECT_FLOAT_EQ(s.pane.getScrollBarAlpha(), 1.f);
}

TEST(ScrollPane, ScrollToBringsARectangleIntoView) {
    PaneScene s(1000.f);
    s.pane.scrollTo(0, 100, 400, 50);  // near the bottom of the content (y up)
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 1000.f - 100.f - 300.f);
    s.pane.scrollTo(0, 900, 400, 50);  // near the top
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 50.f);
    s.pane.scrollTo(0, 700, 400, 50);  // already in view: no move
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 50.f);
    s.pane.scrollTo(0, 500, 400, 50);  // just below the view: its bottom comes to the area's
    EXPECT_FLOAT_EQ(s.pane.getScrollY(), 1000.f - 500.f - 300.f);
}

}  // namespace
}  // namespace tv
