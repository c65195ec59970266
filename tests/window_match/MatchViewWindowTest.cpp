// A computer-against-computer match played through GameCore and drawn by MatchView in a
// 1280 x 720 window: open play, a goal message, the statistics of the break, the fade and a
// replay frame, each saved as a screenshot and checked by pixels at known places.

#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec3.hpp>

#include "core/ball/Ball.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/replay/Replay.h"
#include "core/match/StepModes.h"
#include "hud/HudTestSupport.h"
#include "platform/gfx/BitmapFont.h"
#include "platform/gfx/GlCheck.h"
#include "platform/window/Screenshot.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "view/render/GameCamera.h"
#include "view/hud/HudText.h"
#include "view/hud/MatchClockDisplay.h"
#include "view/match/MatchView.h"
#include "view/hud/ScoreDisplay.h"
#include "support/MatchViewWindow.h"

namespace tv::test {
namespace {

// What the HUD font draws brighter than its dark ring, cut to the box round it.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> on;  // rows from the top
};

bool lit(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) > 60; }

// The ink between columns x0 and x1 of a read rectangle.
Ink inkBetween(const Pixmap& pixels, int x0, int x1) {
    int top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (lit(&pixels.rgba[static_cast<std::size_t>((y * pixels.width + x) * 4)])) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Ink ink;
    if (bottom < top) return ink;
    ink.width = x1 - x0;
    ink.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = x0; x < x1; ++x) {
            ink.on.push_back(lit(&pixels.rgba[static_cast<std::size_t>((y * pixels.width + x) * 4)]) ? 1 : 0);
        }
    }
    return ink;
}

// Runs of columns with ink, left to right: one per glyph or group of touching glyphs.
std::vector<std::pair<int, int>> inkRuns(const Pixmap& pixels) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= pixels.width; ++x) {
        bool any = false;
        for (int y = 0; x < pixels.width && y < pixels.height && !any; ++y) {
            any = lit(&pixels.rgba[static_cast<std::size_t>((y * pixels.width + x) * 4)]);
        }
        if (any && start < 0) start = x;
        if (!any && start >= 0) {
            runs.emplace_back(start, x);
            start = -1;
        }
    }
    return runs;
}

// The same picture, pixel for pixel (a glyph's soft edge may differ by a pixel or two).
bool sameInk(const Ink& a, const Ink& b) {
    if (a.width != b.width || a.height != b.height || a.on.empty()) return false;
    int differ = 0;
    for (std::size_t i = 0; i < a.on.size(); ++i) differ += a.on[i] != b.on[i] ? 1 : 0;
    return differ <= static_cast<int>(a.on.size()) / 100;
}

bool isRed(const Rgb& c) { return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 60; }
bool isGrass(const Rgb& c) { return c.g > c.r + 10 && c.g > c.b + 10; }
bool isWhite(const Rgb& c) { return c.brightness() > 200; }
bool isBlack(const Rgb& c) { return c.r < 8 && c.g < 8 && c.b < 8; }

class MatchWindow : public MatchViewWindow {
protected:
    MatchWindow() : MatchViewWindow("window_match") {}

    void prepare(HudMatch&) override {
        GameConfig::get().halfLengthSeconds = halfLength_;
        GameConfig::get().showHumanMarker = true;
    }
    std::vector<ControllerAssignment::Entry> entries() override { return entries_; }

    glm::vec3 project(const Vec3& p) const { return camera_->project(glm::vec3(p.x, p.y, p.z)); }
    static bool onScreen(const glm::vec3& s, float inset) {
        return s.x > inset && s.x < kWidth - inset && s.y > inset && s.y < kHeight - inset;
    }
    // Distance in x-y from the ball to the nearest player.
    float nearestPlayerToBall() {
        float best = 1e9f;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 11; ++i) {
                best = std::min(best, core().teams().team(side).player(i).getPosition().dist2XY(core().ballPosition()));
            }
        }
        return std::sqrt(best);
    }

    int halfLength_ = 300;  // seconds of open play per half
    std::vector<ControllerAssignment::Entry> entries_;  // a computer-only match without any
};

TEST_F(MatchWindow, OpenPlayGoalFadeAndReplay) {
    // Open play: a few seconds after the kick-off, at a frame where the ball is clear of
    // every player (players are drawn over a ball on the ground).
    frames(240);
    int waited = 0;
    while ((!core().isPlayOn() || nearestPlayerToBall() < 2.5f) && waited < 900) {
        frame();
        ++waited;
    }
    ASSERT_TRUE(core().isPlayOn()) << "the match never got into open play";
    ASSERT_GE(nearestPlayerToBall(), 2.5f) << "no frame with a loose ball";
    EXPECT_TRUE(glCheck("live frames"));
    save("open_play.png");

    {
        const glm::vec3 ball = project(core().ballPosition());
        ASSERT_TRUE(onScreen(ball, 10.f)) << "the camera follows the ball";
        const FramePixels near = patch(static_cast<int>(ball.x), static_cast<int>(ball.y), 3);
        EXPECT_GT(near.count([](const Rgb& c) { return !isGrass(c); }), 8) << "the ball at its projected place";
        const FramePixels beside = patch(static_cast<int>(ball.x) + 30, static_cast<int>(ball.y) + 30, 1);
        EXPECT_GT(beside.count(isGrass) + beside.count(isWhite), 0) << "the pitch around it";
    }
    {
        // A home outfield player on screen shows its red kit around its projected position.
        int checked = 0;
        for (int i = 1; i < 11 && checked == 0; ++i) {
            const Player& p = core().teams().team(0).player(i);
            const glm::vec3 at = project(p.getPosition());
            if (!onScreen(at, 40.f) || at.y > kHeight - 100.f) continue;  // clear of the score
            const FramePixels near = patch(static_cast<int>(at.x), static_cast<int>(at.y), 14);
            EXPECT_GT(near.count(isRed), 10) << "home player " << i << " at " << at.x << ", " << at.y;
            ++checked;
        }
        EXPECT_EQ(checked, 1) << "no home player on screen";
    }
    {
        // A pitch line: the first point of the halfway, touch or goal lines that is in view,
        // clear of the heads-up texts and of every player.
        std::vector<Vec3> candidates;
        for (float x = 2.f; x < 68.f; x += 4.f) {
            candidates.emplace_back(x, 52.5f, 0.f);
            candidates.emplace_back(x, 0.f, 0.f);
            candidates.emplace_back(x, 105.f, 0.f);
        }
        for (float d = -12.f; d <= 12.f; d += 3.f) {
            candidates.emplace_back(0.f, core().ballPosition().y + d, 0.f);
            candidates.emplace_back(68.f, core().ballPosition().y + d, 0.f);
        }
        int checked = 0;
        for (const Vec3& c : candidates) {
            const glm::vec3 at = project(c);
            if (at.x < 15.f || at.x > kWidth - 15.f || at.y < 110.f || at.y > kHeight - 110.f) continue;
            bool clear = c.dist2XY(core().ballPosition()) > 4.f;
            for (int side = 0; side < 2 && clear; ++side) {
                for (int i = 0; i < 11 && clear; ++i) {
                    clear = core().teams().team(side).player(i).getPosition().dist2XY(c) > 6.25f;
                }
            }
            if (!clear) continue;
            const FramePixels near = patch(static_cast<int>(at.x), static_cast<int>(at.y), 2);
            EXPECT_GT(near.count([](const Rgb& px) { return px.brightness() > 150; }), 1)
                << "line at " << c.x << ", " << c.y << " (window " << at.x << ", " << at.y << ")";
            ++checked;
            break;
        }
        EXPECT_EQ(checked, 1) << "no pitch line in view";
    }

    // The heads-up display with the world faded out: the fade hides the pitch, the score
    // (red home number, grey separator, white away number), clock and possession text stay.
    view_->setFade(1.f);
    core().render();
    save("faded.png");
    {
        const FramePixels world = patch(kWidth / 2, kHeight / 2, 20);
        EXPECT_EQ(world.count(isBlack), 41 * 41) << "the world is hidden";
        EXPECT_EQ(std::string(view_->scoreDisplay().text()), "0 : 0");
        // The HUD's capitals hang from the top line, about 22 pixels tall in their ring at
        // 720 lines: the patches below reach over them.
        const float top = view_->hudLayout().topLine();
        const FramePixels homeNumber = patch(kWidth / 2 - 40, static_cast<int>(top) - 25, 20);
        EXPECT_GT(homeNumber.count(isRed), 40) << "home number in the home colour";
        const FramePixels awayNumber = patch(kWidth / 2 + 40, static_cast<int>(top) - 25, 20);
        // Near-white at alpha 0.7 over black.
        EXPECT_GT(awayNumber.count([](const Rgb& c) { return c.brightness() > 140 && c.r - c.b < 10; }), 40)
            << "away number in the away colour";
        const FramePixels separator = patch(kWidth / 2, static_cast<int>(top) - 25, 20);
        EXPECT_GT(separator.count([](const Rgb& c) { return c.r > 60 && c.r < 100 && c.g > 60 && c.g < 100; }), 5);
        const FramePixels clock = patch(kWidth - 45, static_cast<int>(top) - 25, 30);
        EXPECT_GT(clock.count(isWhite), 40) << "the clock at the top right";
        const FramePixels possession = patch(140, 40, 125);
        EXPECT_GT(possession.count([](const Rgb& c) { return !isBlack(c); }), 40) << "the possession text";
        EXPECT_FALSE(view_->possessionText().text().empty());
    }
    // Paused: neither score, clock nor possession text, and the frame is not recorded.
    {
        const int recorded = core().replay().recordedFrames();
        core().setMode(core().stepModes().pauseMode());
        core().render();
        EXPECT_EQ(core().replay().recordedFrames(), recorded);
        const FramePixels hud = patch(kWidth / 2, kHeight - 60, 50);
        EXPECT_EQ(hud.count(isBlack), 101 * 101) << "no score while paused";
        const FramePixels clock = patch(kWidth - 45, static_cast<int>(view_->hudLayout().topLine()) - 25, 30);
        EXPECT_EQ(clock.count(isBlack), 61 * 61) << "no clock while paused";
        save("paused_faded.png");
        core().setMode(core().stepModes().matchMode());
        core().render();
        EXPECT_EQ(core().replay().recordedFrames(), recorded + 1) << "a live frame is recorded";
    }
    view_->setFade(0.f);

    // The clock is laid out again only when its minute changes.
    const int rebuilds = view_->clockDisplay().rebuilds();
    frames(3);
    EXPECT_EQ(view_->clockDisplay().rebuilds(), rebuilds);

    // A goal for the home side: its message fades in over 2 s and the score shows it.
    Player& scorer = core().teams().team(0).player(9);
    core().goalScored(&scorer, core().teams().team(0), core().ballPosition(), 17.46f);
    frames(125);
    ASSERT_TRUE(core().isState(MatchStateId::GOAL));
    save("goal.png");
    {
        EXPECT_EQ(std::string(view_->scoreDisplay().text()), "1 : 0");
        // The message's first line hangs from 0.3 x height, centred.
        const FramePixels message = patch(kWidth / 2, static_cast<int>(0.3f * kHeight) - 25, 60);
        EXPECT_GT(message.count([](const Rgb& c) { return c.brightness() > 215; }), 60) << "G O A L !";
    }

    // A replay frame with its progress bar.
    frames(60);
    core().setMode(core().stepModes().replayMode());
    frames(45);
    ASSERT_TRUE(core().replay().showsRecordedFrame());
    EXPECT_TRUE(glCheck("replay frames"));
    save("replay.png");
    {
        const Replay& replay = core().replay();
        const ReplayBar bar = ReplayBar::layout(kWidth, kHeight, 0.f, replay.playbackTime(), replay.startTime(),
                                                replay.endTime());
        const FramePixels square = patch(static_cast<int>(bar.square.x + 7.f), static_cast<int>(bar.square.y + 7.f), 3);
        EXPECT_EQ(square.count([](const Rgb& c) { return c.brightness() < 70 && c.g < 80; }), 49)
            << "the position square";
        // The outline's bottom edge, away from the square.
        const int edgeX = bar.square.x > kWidth / 2 ? kWidth / 4 : 3 * kWidth / 4;
        const FramePixels edge = patch(edgeX, static_cast<int>(bar.outline.y), 1);
        EXPECT_GT(edge.count([](const Rgb& c) { return c.g < 80; }), 0) << "the bar outline";
        const FramePixels world = patch(kWidth / 2, kHeight / 2, 30);
        EXPECT_GT(world.count(isGrass), 100) << "the world is drawn under the bar";
    }
    {
        // The "R" blinks with a period of about 2.1 s: within 2.3 s it is seen near full
        // strength (brighter than any pitch line) at least once.
        const ReplayBar bar = ReplayBar::layout(kWidth, kHeight, 0.f, 0.f, 0.f, 0.f);
        const int markX = static_cast<int>(bar.markRight) - 20;
        const int markY = static_cast<int>(bar.markTop) - 25;
        const Uint64 start = SDL_GetTicks64();
        int brightest = 0;
        int samples = 0;
        while (SDL_GetTicks64() - start < 2300 && brightest <= 30) {
            frame();
            ++samples;
            brightest = std::max(
                brightest, patch(markX, markY, 22).count([](const Rgb& c) { return c.brightness() > 215; }));
        }
        EXPECT_GT(brightest, 30) << "the blinking R at the top right (" << samples << " frames)";
    }
}

// Short halves: the first one ends after a few seconds of open play and the break summary
// fades in over the darkened picture.
class BreakWindow : public MatchWindow {
protected:
    BreakWindow() { halfLength_ = 4; }
};

TEST_F(BreakWindow, HalfTimeSummary) {
    int n = 0;
    while (!core().isState(MatchStateId::PERIOD_END) && n < 60 * 60) {
        frame();
        ++n;
    }
    ASSERT_TRUE(core().isState(MatchStateId::PERIOD_END)) << "no half-time within a minute";
    frames(150);  // the summary is at full strength after 2 s
    ASSERT_TRUE(core().isState(MatchStateId::PERIOD_END));
    save("half_time.png");

    const FramePixels title = patch(kWidth / 2, static_cast<int>(0.9f * kHeight) - 15, 40);
    EXPECT_GT(title.count([](const Rgb& c) { return c.brightness() > 220; }), 60) << "HALF-TIME";
    // The home values, in red, left of the labels.
    const FramePixels homeValues = patch(kWidth / 2 - 260, kHeight / 2, 120);
    EXPECT_GT(homeValues.count(isRed), 60) << "home values";
}

// What the heads-up display draws, not only the text it holds: after a 2 : 1 the home place
// shows a 2 and the away place a 1, each in its side's colour, and the clock shows the
// clock's minute. Each is compared with the same text drawn alone by the HUD font.
TEST_F(BreakWindow, ScoreAndClockDrawTheirDigitsAtTheirPlaces) {
    // Halves of 4 s: a two-digit minute comes in well under a second.
    int n = 0;
    while (core().clock().minute() < 12 && n < 600) {
        frame();
        ++n;
    }
    ASSERT_FALSE(core().isState(MatchStateId::PERIOD_END));
    ASSERT_GE(core().clock().minute(), 12);
    MatchStats& stats = core().stats();
    stats.addGoal(core().teams().team(0));
    stats.addGoal(core().teams().team(0));
    stats.addGoal(core().teams().team(1));
    view_->setFade(1.f);
    core().render();
    glFinish();
    save("score_2_1.png");
    int minutes = 0, stoppage = 0;
    MatchClockDisplay::shownTime(core().clock().period(), core().clock().minute(), minutes, stoppage);
    ASSERT_EQ(stoppage, 0);
    const std::string clockText = std::to_string(minutes) + "'";

    const HudLayout& layout = view_->hudLayout();
    const int top = static_cast<int>(std::round(layout.topLine()));
    const int band = static_cast<int>(view_->hudFont().capHeight()) + 12;
    const Pixmap score = readFramebuffer(kWidth / 2 - 200, top - band + 6, 400, band);
    const Pixmap clock = readFramebuffer(kWidth - 300, top - band + 6, 300, band);
    const std::vector<std::pair<int, int>> scoreRuns = inkRuns(score);
    ASSERT_EQ(scoreRuns.size(), 3u) << "home number, separator, away number";
    const Ink home = inkBetween(score, scoreRuns[0].first, scoreRuns[0].second);
    const Ink away = inkBetween(score, scoreRuns[2].first, scoreRuns[2].second);
    const std::vector<std::pair<int, int>> clockRuns = inkRuns(clock);
    ASSERT_FALSE(clockRuns.empty());
    const Ink shownClock = inkBetween(clock, clockRuns.front().first, clockRuns.back().second);

    // The references, drawn one by one on black by a font of their own.
    std::unique_ptr<BitmapFont> font = BitmapFont::fromAsset(MatchView::kHudFont);
    font->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    SpriteBatch batch(100);
    batch.setProjectionMatrix(glm::ortho(0.f, static_cast<float>(kWidth), 0.f, static_cast<float>(kHeight), 0.f, 1.f));
    const auto reference = [&](const std::string& text, const Color& colour) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        batch.begin();
        font->setColor(colour);
        font->draw(batch, text, 100.f, 400.f);
        batch.end();
        glFinish();
        const Pixmap drawn = readFramebuffer(90, 400 - band + 6, 300, band);
        const std::vector<std::pair<int, int>> runs = inkRuns(drawn);
        return runs.empty() ? Ink{} : inkBetween(drawn, runs.front().first, runs.back().second);
    };
    const Color homeColour = ScoreDisplay::numberColourOf(core().teams().team(0).mainColour());
    const Color awayColour = ScoreDisplay::numberColourOf(core().teams().team(1).mainColour());
    const Color white{1.f, 1.f, 1.f, 1.f};
    EXPECT_TRUE(sameInk(home, reference("2", homeColour))) << "a 2 at the home place";
    EXPECT_FALSE(sameInk(home, reference("1", homeColour)));
    EXPECT_TRUE(sameInk(away, reference("1", awayColour))) << "a 1 at the away place";
    EXPECT_FALSE(sameInk(away, reference("2", awayColour)));
    EXPECT_FALSE(sameInk(away, reference("1", homeColour))) << "the away number in the away colour";
    EXPECT_TRUE(sameInk(shownClock, reference(clockText, white))) << "the clock shows " << clockText;
    EXPECT_FALSE(sameInk(shownClock, reference(std::to_string(minutes + 1) + "'", white)));
}

// A pad on the home side: the player it holds gets the pulsing marker over it.
// The view's fonts, sheets and programs wait for the first match: the menus before it need
// none of them. Loaded then, it draws the frame a view loaded long before draws.
TEST_F(MatchWindow, TheViewLoadsWithItsFirstMatch) {
    frames(120);
    MatchView::Context context;
    context.core = &core();
    context.camera = camera_.get();
    context.flatShader = flat_.get();
    // Texture names come in rising order: any the view made would follow this one.
    GLuint probe = 0;
    glGenTextures(1, &probe);
    glDeleteTextures(1, &probe);
    const auto texturesMade = [probe] {
        int made = 0;
        for (GLuint name = probe + 1; name <= probe + 32; ++name) made += glIsTexture(name) ? 1 : 0;
        return made;
    };
    MatchView fresh(context);
    EXPECT_EQ(texturesMade(), 0) << "no texture is made with the view";
    EXPECT_FALSE(fresh.loaded());
    EXPECT_THROW(fresh.hudFont(), std::logic_error);
    EXPECT_THROW(fresh.radar(), std::logic_error);
    EXPECT_NO_THROW(fresh.settingChanged(SettingKey::RADAR_SIZE));

    fresh.attach();
    fresh.resetForMatch();
    ASSERT_TRUE(fresh.loaded());
    EXPECT_GT(texturesMade(), 0);
    view_->render();
    const Pixmap early = readFramebuffer(0, 0, kWidth, kHeight);
    fresh.render();
    save("loaded_with_the_match.png");
    const Pixmap late = readFramebuffer(0, 0, kWidth, kHeight);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < early.rgba.size(); i += 4) {
        differ += !std::equal(&early.rgba[i], &early.rgba[i] + 3, &late.rgba[i]) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u) << "pixels that differ between the two views";
}

class HumanWindow : public MatchWindow {
protected:
    HumanWindow() { entries_ = {{&pad_, TeamSide::HOME}}; }
    ScriptedDevice pad_{1};
};

TEST_F(HumanWindow, MarkerOverTheHumanControlledPlayer) {
    frames(200);
    const Player* held = nullptr;
    for (int i = 1; i < 11; ++i) {
        const Player& p = core().teams().team(0).player(i);
        if (p.isHumanControlled()) held = &p;
    }
    ASSERT_NE(held, nullptr);
    GameConfig::get().showHumanMarker = false;
    core().render();
    const glm::vec3 at = project(held->getPosition());
    ASSERT_TRUE(onScreen(at, 30.f));
    const Pixmap without = readFramebuffer(static_cast<int>(at.x) - 15, static_cast<int>(at.y) - 15, 31, 31);
    GameConfig::get().showHumanMarker = true;
    core().render();
    save("human_marker.png");
    const Pixmap with = readFramebuffer(static_cast<int>(at.x) - 15, static_cast<int>(at.y) - 15, 31, 31);
    int changed = 0;
    for (std::size_t i = 0; i < with.rgba.size(); i += 4) {
        int difference = 0;
        for (std::size_t c = 0; c < 3; ++c) difference += std::abs(int(with.rgba[i + c]) - int(without.rgba[i + c]));
        changed += difference > 40 ? 1 : 0;
    }
    EXPECT_GT(changed, 30) << "the marker is drawn around the held player";
}

}  // namespace
}  // namespace tv::test
