// The league screens drawn with the built-in skin and pictures at 1280 x 720, over the menu
// manager of the league menu tests: the league-over message against its backing on every
// place, the trophy turned once it has come in, the fixtures' separator with a space on each
// side, and the table's columns at one x on plain, shaded and highlighted rows. Screenshots
// go to build/test-output/window_menus/.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "league_menus/LeagueMenusFixture.h"
#include "menus/framework/MenuResources.h"
#include "menus/league/FixturesScreen.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/league/LeagueTableScreen.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/window/Screenshot.h"
#include "support/FramePixels.h"
#include "support/GlWindow.h"
#include "support/OffscreenTarget.h"
#include "support/TextContrast.h"

namespace tv {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using test::Rgb;
using Frame = test::FramePixels;

// An actor's rectangle in whole stage pixels.
struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};
Box boxOf(const ui::Actor& actor) {
    const ui::Vec2f a = actor.localToStageCoordinates({0.f, 0.f});
    const ui::Vec2f b = actor.localToStageCoordinates({actor.getWidth(), actor.getHeight()});
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
}

// The leftmost and rightmost x of the pixels in the box that pass the test; INT_MAX, INT_MIN
// when none does.
std::pair<int, int> extentX(const Frame& frame, const Box& box, const std::function<bool(const Rgb&)>& test) {
    int left = INT_MAX;
    int right = INT_MIN;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (!test(frame.at(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

class LeagueScreensWindowTest : public test::LeagueMenusFixture {
protected:
    void SetUp() override {
        window_ = std::make_unique<test::GlWindow>(320, 180);
        if (!window_->ok()) GTEST_SKIP() << window_->error();
        target_ = std::make_unique<test::OffscreenTarget>(kWidth, kHeight);
        ASSERT_TRUE(target_->complete());
        glViewport(0, 0, kWidth, kHeight);
        T::setLanguage(T::Lng::EN);
        app_ = std::make_unique<test::FakeMenuApp>(test::scratchDir("window_league_screens"));
        app_->window.windowWidth = kWidth;
        app_->window.windowHeight = kHeight;
        manager_ = std::make_unique<MenuManager>(*app_, MenuResources::load());
    }
    void TearDown() override {
        LeagueMenusFixture::TearDown();
        target_.reset();
        window_.reset();
    }

    // Acts for the given seconds, then draws one frame and reads it back.
    Frame frameAfter(float seconds) {
        steps(static_cast<int>(seconds * 60.f));
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        menus().draw();
        glFinish();
        return Frame(kWidth, kHeight);
    }
    void screenshot(const std::string& name) {
        const std::filesystem::path out = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_menus";
        std::filesystem::create_directories(out);
        std::string error;
        EXPECT_TRUE(saveScreenshot(out / (name + ".png"), &error)) << error;
    }

    std::unique_ptr<test::GlWindow> window_;
    std::unique_ptr<test::OffscreenTarget> target_;
};

TEST_F(LeagueScreensWindowTest, TheLeagueOverMessageReadsOnItsBackingOnEveryPlace) {
    saveLeague(0, 8, 0, 14);
    openSlot(0);
    LeagueOverScreen& over = league().over();
    for (int position : {1, 2, 3, 7}) {
        SCOPED_TRACE(position);
        over.setPosition(position);
        menus().show(&over);
        settle();
        ASSERT_EQ(current(), &over);
        frameAfter(3.f);
        screenshot("league_over_" + std::to_string(position));
        const test::TextContrast contrast = test::darkTextContrast(over.message());
        EXPECT_GE(contrast.backing - contrast.text, 100) << "backing " << contrast.backing << ", text " << contrast.text;
        EXPECT_GT(contrast.letters, 200) << "the text stands out from its backing";
        stage().padButtonPressed(PadButton::B);
        settle();
    }
}

TEST_F(LeagueScreensWindowTest, TheTrophyHasTurnedOnceItHasComeIn) {
    saveLeague(0, 8, 0, 14);
    openSlot(0);
    LeagueOverScreen& over = league().over();
    // Gold and bronze against the dark green-grey background: red well above blue.
    const auto trophyPixel = [](const Rgb& c) { return c.r > 60 && c.r > c.b + 25; };
    for (int position : {1, 3}) {
        SCOPED_TRACE(position);
        over.setPosition(position);
        menus().show(&over);
        settle();
        const Frame frame = frameAfter(2.2f);
        screenshot("league_over_trophy_" + std::to_string(position));
        // The picture is symmetric: drawn upright its two halves mirror each other about
        // the image's middle; turned by 20 degrees they do not. (The message in front stands
        // in the middle too.)
        const Box image = boxOf(over.trophy());
        const int middle = (image.x0 + image.x1) / 2;
        int trophy = 0;
        int unmatched = 0;
        for (int y = image.y0; y < image.y1; ++y) {
            for (int dx = 1; dx < (image.x1 - image.x0) / 2 + 60; ++dx) {
                const bool left = trophyPixel(frame.at(middle - dx, y));
                const bool right = trophyPixel(frame.at(middle + dx, y));
                trophy += left || right;
                unmatched += left != right;
            }
        }
        ASSERT_GT(trophy, 5000) << "the trophy is drawn";
        EXPECT_GT(static_cast<float>(unmatched) / static_cast<float>(trophy), 0.3f)
            << unmatched << " of " << trophy << " trophy pixels without their mirror image";
        stage().padButtonPressed(PadButton::B);
        settle();
    }
}

TEST_F(LeagueScreensWindowTest, TheFixturesSeparatorHasASpaceOnEachSide) {
    saveLeague(0, 6, 2, 1);
    Championship& l = openSlot(0);
    menus().show(&league().fixtures());
    settle();
    const Frame frame = frameAfter(0.1f);
    screenshot("fixtures");
    const FixturesScreen& fixtures = league().fixtures();
    const auto yellow = [](const Rgb& c) { return c.r > 150 && c.g > 150 && c.b < 100; };
    const auto white = [](const Rgb& c) { return c.r > 150 && c.g > 150 && c.b > 150; };
    // A played fixture ("n : m") and one still to play ("- : -").
    for (const Fixture* fixture : {l.previousMatchDay()->fixtures.front(), l.currentMatchDay().fixtures.front()}) {
        SCOPED_TRACE(fixture->number());
        const Box home = boxOf(fixtures.homeScore(fixture->number()));
        const Box away = boxOf(fixtures.awayScore(fixture->number()));
        ASSERT_GT(home.y0, 0);
        ASSERT_LT(home.y1, kHeight);
        const int homeRight = extentX(frame, home, yellow).second;
        const int awayLeft = extentX(frame, away, yellow).first;
        const auto colon = extentX(frame, {home.x1, home.y0, away.x0, home.y1}, white);
        ASSERT_LT(homeRight, colon.first);
        ASSERT_LT(colon.second, awayLeft);
        const int before = colon.first - homeRight;
        const int after = awayLeft - colon.second;
        // Digits differ a little in their side bearings; a missing space is wider than that.
        EXPECT_LE(std::abs(before - after), fixture->hasResult() ? 3 : 1) << before << " before, " << after << " after";
    }
}

TEST_F(LeagueScreensWindowTest, TheTablesColumnsLineUpOnEveryKindOfRow) {
    // Every team has played one match and every name starts with "Team ": the PL digits and
    // the names' first letters are the same glyphs on every row.
    saveLeague(0, 6, 2, 1);
    Championship& l = openSlot(0);
    menus().show(&league().table());
    settle();
    const Frame frame = frameAfter(0.1f);
    screenshot("table");
    const auto& children = league().table().table().getChildren();
    const std::size_t columns = LeagueTableScreen::headerTexts().size();
    const std::size_t teams = l.table().teams().size();
    ASSERT_EQ(children.size(), columns * (teams + 1));
    const auto text = [](const Rgb& c) { return c.r > 170 && c.g > 170 && c.b > 170; };
    std::vector<std::string> styles;
    for (const LeagueTableScreen::Row& row : LeagueTableScreen::rowsOf(l)) styles.push_back(row.style);
    ASSERT_NE(std::find(styles.begin(), styles.end(), "default"), styles.end());
    ASSERT_NE(std::find(styles.begin(), styles.end(), "alternate"), styles.end());
    ASSERT_NE(std::find(styles.begin(), styles.end(), "highlight"), styles.end());
    for (std::size_t column : {std::size_t{2}, std::size_t{3}}) {  // TEAM, PL
        SCOPED_TRACE(column);
        std::vector<int> lefts;
        for (std::size_t r = 0; r < teams; ++r) {
            const Box cell = boxOf(*children[columns * (r + 1) + column]);
            lefts.push_back(extentX(frame, cell, text).first);
            ASSERT_NE(lefts.back(), INT_MAX) << "row " << r + 1 << " has its text";
        }
        for (std::size_t r = 1; r < teams; ++r) {
            EXPECT_EQ(lefts[r], lefts[0]) << "row " << r + 1 << " (" << styles[r] << ") against row 1 (" << styles[0]
                                          << ")";
        }
    }
}

// The header's shades come from the skin's page, the shaded rows' are filled in their one
// colour, the texts and kits come from the font's page: the table draws all shades before
// any text, so its draw calls do not grow with its rows.
TEST_F(LeagueScreensWindowTest, TheTableDrawsItsShadesThenItsTextsInThreeDrawCalls) {
    saveLeague(0, 6, 2, 1);
    openSlot(0);
    menus().show(&league().table());
    settle();
    frameAfter(0.1f);
    auto& table = const_cast<ui::Table&>(league().table().table());
    ASSERT_EQ(table.getRows(), 7);  // the header and six teams, three of them shaded
    SpriteBatch batch;
    batch.begin();
    table.draw(batch, 1.f);
    batch.end();
    EXPECT_EQ(batch.renderCalls(), 3);
}

}  // namespace
}  // namespace tv
