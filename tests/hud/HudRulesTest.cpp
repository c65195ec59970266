/*
 * Checks the rules behind the on-screen match display by comparing colours, texts, rectangles and
 * opacities, without drawing anything. The geometry and fading tests pass plain numbers to static
 * functions, while the possession and statistics tests start a match to get real players, teams
 * and counters. Those two then change a tracker or the counters step by step, so their checks
 * depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "HudTestSupport.h"
#include "core/match/MatchStats.h"
#include "core/players/Player.h"
#include "view/hud/HudText.h"
#include "view/match/MatchView.h"
#include "view/hud/ScoreDisplay.h"
#include "view/hud/StatisticsOverlay.h"

namespace tv::test {
namespace {

// The expectations are non-fatal, so one call can report several wrong channels. A failure names a
// line in this helper, not the calling test.
void expectColour(const Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

TEST(ScoreRules, NumbersInTheKitColourSeparatorGrey) {
    // Each colour byte is divided by 255, so 0x33, 0x66 and 0x99 give 0.2, 0.4 and 0.6, while the
    // opacity is fixed at 0.7.
    expectColour(ScoreDisplay::numberColourOf(0xff336699u), 0.2f, 0.4f, 0.6f, 0.7f);
    expectColour(ScoreDisplay::numberColourOf(0x00ffffffu), 1.f, 1.f, 1.f, 0.7f);  // the kit's alpha is not used
    expectColour(ScoreDisplay::kSeparatorColour, 0.3f, 0.3f, 0.3f, 1.f);
}

TEST(PossessionRules, FollowsTheLastPlayerToGainTheBallWhilePlayIsOn) {
    HudMatch match;
    match.start();
    const Player& a = match.core->teams().team(0).player(3);
    const Player& b = match.core->teams().team(1).player(7);

    PossessionTracker tracker;
    struct Step {
        bool playOn;
        const Player* lastGained;
        bool changes;
        const Player* named;
    };
    // All steps run on the same tracker, so each row starts from what the rows above left. While
    // play is off, b gaining the ball leaves a named; the change is reported once play is on
    // again.
    const Step steps[] = {
        {true, nullptr, false, nullptr},  // nobody has had the ball: the text stays empty
        {false, &a, false, nullptr},      // play is not on: no change
        {true, &a, true, &a},
        {true, &a, false, &a},
        {false, &b, false, &a},
        {true, &b, true, &b},
        {true, nullptr, true, nullptr},   // back to nobody: emptied
    };
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(tracker.update(s.playOn, s.lastGained), s.changes) << "step " << n;
        EXPECT_EQ(tracker.lastPossessor(), s.named) << "step " << n;
        ++n;
    }

    // A new match forgets the last possessor: the same player gaining the ball first in
    // the next match is named again.
    ASSERT_TRUE(tracker.update(true, &a));
    tracker.reset();
    EXPECT_TRUE(tracker.update(true, &a));

    // The number shown is one above the slot: slot 3 of team 0 reads as 4.
    EXPECT_EQ(std::string(PossessionTracker::textOf(&a)), "Home 4");
    EXPECT_EQ(std::string(PossessionTracker::textOf(nullptr)), "");
    expectColour(PossessionTracker::colourOf(a), 0xdd / 255.f, 0x11 / 255.f, 0x11 / 255.f, 0.7f);
    expectColour(PossessionTracker::colourOf(b), 0xee / 255.f, 0xee / 255.f, 0xee / 255.f, 0.7f);
}

TEST(ReplayBarGeometry, SquareRunsFromTheLeftToTheRightEdgeOfTheBar) {
    // An overscan of 0.5 gives margins of 64 and 36 pixels, which puts the outline's left edge at
    // 75 and its right edge at 1207.
    for (float overscan : {0.f, 0.5f}) {
        const float mx = 0.1f * 1280.f * overscan;
        const float my = 0.1f * 720.f * overscan;
        const ReplayBar start = ReplayBar::layout(1280.f, 720.f, overscan, 10.f, 10.f, 40.f);
        EXPECT_FLOAT_EQ(start.outline.x, mx + 11.f);
        EXPECT_FLOAT_EQ(start.outline.y, my + 9.f);
        EXPECT_FLOAT_EQ(start.outline.height, 15.f);
        EXPECT_FLOAT_EQ(start.outline.x + start.outline.width, 1280.f - mx - 9.f);
        EXPECT_FLOAT_EQ(start.square.x, start.outline.x) << "p = 0 touches the left edge";
        EXPECT_FLOAT_EQ(start.square.width, 15.f);
        EXPECT_FLOAT_EQ(start.markRight, 1280.f - mx - 10.f);
        EXPECT_FLOAT_EQ(start.markTop, 720.f - my - 10.f);

        // The square's own width has to stay inside the bar, so at overscan 0.5 it stops with its
        // left edge at 1207 - 15 = 1192.
        const ReplayBar end = ReplayBar::layout(1280.f, 720.f, overscan, 40.f, 10.f, 40.f);
        EXPECT_FLOAT_EQ(end.square.x + end.square.width, 1280.f - mx - 9.f) << "p = 1 touches the right edge";
        // Position 25 is midway between 10 and 40, so the square's left edge is midway between its
        // two extremes: (75 + 1192) / 2 = 633.5 at overscan 0.5.
        const ReplayBar half = ReplayBar::layout(1280.f, 720.f, overscan, 25.f, 10.f, 40.f);
        EXPECT_FLOAT_EQ(half.square.x, (start.square.x + end.square.x) / 2.f);
    }
}

TEST(ReplayBarGeometry, ProgressStaysInsideTheBar) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float position, start, end, p;
    };
    // An empty span would mean dividing zero by zero, and a NaN passes through many clamps
    // unnoticed. Both must come out as 0 so that the square still gets a usable position.
    const Case cases[] = {
        {5.f, 0.f, 10.f, 0.5f},
        {-1.f, 0.f, 10.f, 0.f},   // before the span
        {12.f, 0.f, 10.f, 1.f},   // after it
        {3.f, 3.f, 3.f, 0.f},     // nothing recorded: no span
        {nan, 0.f, 10.f, 0.f},
        {4.f, 0.f, nan, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ReplayBar::progress(c.position, c.start, c.end), c.p) << c.position << " in " << c.start
                                                                              << ".." << c.end;
    }
}

TEST(HudPlacement, AnchorsKeepTheOverscanMargin) {
    HudLayout layout;
    layout.width = 1000.f;
    layout.height = 500.f;
    layout.overscan = 0.2f;  // margins 20 x 10 pixels
    const float gap = layout.gap();
    const float textWidth = 100.f;
    const float cap = 8.f;

    // The last argument is the left edge of the clock's box; the expected values use it just for
    // the anchor beside the clock. Heights grow upwards, so capTop - cap is the bottom of the
    // capitals.
    const HudText::Placement bottomLeft = HudText::place(HudAnchor::BOTTOM_LEFT, layout, textWidth, cap, 900.f);
    EXPECT_FLOAT_EQ(bottomLeft.x, 20.f + gap);
    EXPECT_FLOAT_EQ(bottomLeft.capTop - cap, 10.f + gap);
    const HudText::Placement top = HudText::place(HudAnchor::TOP_CENTER, layout, textWidth, cap, 900.f);
    EXPECT_FLOAT_EQ(top.x, 450.f);
    EXPECT_FLOAT_EQ(top.capTop, 500.f - 10.f - gap);
    const HudText::Placement beside = HudText::place(HudAnchor::BESIDES_TIME, layout, textWidth, cap, 900.f);
    EXPECT_FLOAT_EQ(beside.x + textWidth, 900.f - gap) << "ends just before the clock's box";
    EXPECT_FLOAT_EQ(beside.capTop, top.capTop);
    const HudText::Placement bottomRight = HudText::place(HudAnchor::BOTTOM_RIGHT, layout, textWidth, cap, 900.f);
    EXPECT_FLOAT_EQ(bottomRight.x + textWidth, 1000.f - 20.f - gap);
    EXPECT_FLOAT_EQ(layout.fontScale(), 500.f / 720.f) << "in proportion to the screen height, 1 at the font's own";
    // Changed after the placement checks, whose expected margins belong to a 1000 x 500 screen.
    layout.fontLines = 1080.f;
    layout.height = 1080.f;
    EXPECT_FLOAT_EQ(layout.fontScale(), 1.f);
}

TEST(StatisticsRules, ValuesAndSize) {
    HudMatch match;
    match.start();
    MatchStats& stats = match.core->stats();
    EXPECT_EQ(StatisticsOverlay::value(stats, 0, StatKind::POSSESSION), 50);
    EXPECT_EQ(StatisticsOverlay::value(stats, 1, StatKind::POSSESSION), 50);
    // Both possession counts start at 1, which gives 50 each without dividing by zero. With 2 and
    // 1, team 0 gets 66.67 cut to 66, and team 1 gets the remainder, 34 rather than 33, so the two
    // add up to 100.
    stats.get(0).add(StatKind::POSSESSION);  // counts 2 and 1
    stats.get(1).add(StatKind::FOULS, 3);
    stats.addGoal(match.core->teams().team(1));
    EXPECT_EQ(StatisticsOverlay::value(stats, 0, StatKind::POSSESSION), 66);
    EXPECT_EQ(StatisticsOverlay::value(stats, 1, StatKind::POSSESSION), 34);
    EXPECT_EQ(StatisticsOverlay::value(stats, 1, StatKind::FOULS), 3);
    EXPECT_EQ(StatisticsOverlay::value(stats, 1, StatKind::GOALS), 1);
    // Nothing here adds a shot directly: addGoal counts the goal as a shot on goal too.
    EXPECT_EQ(StatisticsOverlay::value(stats, 1, StatKind::SHOTS_ON_GOAL), 1);
    EXPECT_EQ(StatisticsOverlay::value(stats, 0, StatKind::GOALS), 0);

    // 720 pixels: rows of 0.8 x 720 / 10.5 = 54.857 pixels, 1.3 font lines each.
    EXPECT_NEAR(StatisticsOverlay::fontScale(720.f, 20.f) * 20.f * 1.3f, 0.8f * 720.f / 10.5f, 1e-3f);
    // Fatal on purpose, because the lines below index rows 2 and 6.
    ASSERT_EQ(StatisticsOverlay::kRowList.size(), 7u);
    EXPECT_EQ(StatisticsOverlay::kRowList[2].label, "POSSESSION (%)");
    EXPECT_EQ(StatisticsOverlay::kRowList[6].kind, StatKind::RED_CARDS);
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

TEST(StateMessageRules, FadesInOverTwoSecondsAndGivesWayToTheFade) {
    struct Case {
        float t, fade, alpha;
    };
    // Opacity grows as (t / 2) squared up to 0.9, so 1 s gives 0.25. The fade sets a second
    // ceiling of 1 - fade, and the lower value wins: at 5 s with fade 0.5 the result is 0.5, not
    // the product 0.45.
    const Case cases[] = {
        {0.f, 0.f, 0.f},                        // invisible at the first instant
        {1.f, 0.f, 0.25f},
        {2.f * std::sqrt(0.9f), 0.f, 0.9f},      // full strength after about 1.897 s
        {5.f, 0.f, 0.9f},
        {5.f, 0.5f, 0.5f},
        {5.f, 1.f, 0.f},                        // gone when the picture is black
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MatchView::messageAlpha(c.t, c.fade), c.alpha, 1e-6f) << "t " << c.t << " fade " << c.fade;
    }
}

}  // namespace
}  // namespace tv::test
