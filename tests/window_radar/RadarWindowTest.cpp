// The radar and the on-screen controls drawn by MatchView over a real match in a 1280 x 720
// window. Each picture is compared with the same frame drawn without them (the radar
// switched off, or the pause mode, which hides both), so the checks see only what they add.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/match/StepModes.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/support/GameConfig.h"
#include "data/settings/SettingsEnums.h"
#include "hud/HudTestSupport.h"
#include "input/devices/VirtualPadDevice.h"
#include "input/onscreen/OnScreenControls.h"
#include "platform/gfx/GlCheck.h"
#include "support/FakeApplication.h"
#include "support/MatchViewWindow.h"
#include "view/match/MatchView.h"
#include "view/render/GameCamera.h"
#include "view/render/RadarRenderer.h"

namespace tv::test {
namespace {

bool isHomeRed(const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 90; }

class RadarWindow : public MatchViewWindow {
protected:
    RadarWindow() : MatchViewWindow("window_radar") {}

    void prepare(HudMatch& match) override {
        paintKits(*match.away, 0xff1133ddu, 0xff111111u);  // blue: apart from the white ball dot
        GameConfig::get().halfLengthSeconds = 300;
        GameConfig::get().radarSize = value(RadarSize::_20);
    }
    std::vector<ControllerAssignment::Entry> entries() override { return {{&pad_, TeamSide::HOME}}; }

    void waitForPlayOn() {
        frames(240);
        for (int i = 0; i < 900 && !core().isPlayOn(); ++i) frames(1);
        ASSERT_TRUE(core().isPlayOn()) << "the match never got into open play";
    }
    const RadarLayout& radarLayout() const { return view_->radar().picture().layout(); }
    glm::vec2 onRadar(const Vec3& p) const { return radarLayout().toScreen(p.x, p.y); }

    // The bounding box of the pixels that differ between two frames, within a region.
    struct Box {
        int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1, changed = 0;
    };
    static Box difference(const FramePixels& a, const FramePixels& b, int x0, int y0, int x1, int y1) {
        Box box;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (a.at(x, y).difference(b.at(x, y)) <= 6) continue;
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
                ++box.changed;
            }
        }
        return box;
    }

    // The radar's own pixels in the current state: the frame with it and the same frame
    // without it (OFF).
    struct RadarFrames {
        FramePixels with;
        FramePixels without;
    };
    RadarFrames radarFrames() {
        const float size = GameConfig::get().radarSize;
        core().render();
        FramePixels with = whole();
        GameConfig::get().radarSize = value(RadarSize::OFF);
        core().render();
        FramePixels without = whole();
        GameConfig::get().radarSize = size;
        return {std::move(with), std::move(without)};
    }

    ScriptedDevice pad_{1};
};

TEST_F(RadarWindow, TwentyPercentRadarInTheCornerWithTheHumanDotLargerAndTheBallMoving) {
    waitForPlayOn();
    ASSERT_TRUE(glCheck("live frames"));
    const RadarFrames f = radarFrames();
    core().render();
    save("radar_20.png");

    // At 20 % of 1280 x 720 the mini pitch is 12 + 308 x 0.2 = 73.6 px across and 113.6 px
    // along, 7.2 px in from the top-left corner; OFF draws none of it.
    const Box box = difference(f.with, f.without, 0, 500, 200, kHeight - 1);
    EXPECT_NEAR(box.minX, 7, 1);
    EXPECT_NEAR(box.maxX, 80, 1);
    EXPECT_NEAR(box.maxY, kHeight - 8, 1);
    EXPECT_NEAR(box.minY, static_cast<int>(kHeight - 7.2f - 113.6f), 1);
    EXPECT_GT(box.changed, static_cast<int>(0.9f * 73.f * 113.f)) << "the whole mini pitch is drawn";

    // Dots: the human-controlled player's is larger than the other home players'. Only dots
    // clear of every other dot are counted, so play on until the human player's is one.
    RadarFrames dotFrames = f;
    std::vector<Vec3> dots;
    auto collectDots = [&] {
        dots.clear();
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 11; ++i) dots.push_back(core().teams().team(side).player(i).getPosition());
        }
        dots.push_back(core().ballPosition());
    };
    auto isolated = [&](std::size_t k) {
        for (std::size_t j = 0; j < dots.size(); ++j) {
            if (j != k && dots[j].dist2XY(dots[k]) < 8.f * 8.f) return false;  // metres
        }
        return true;
    };
    auto redAround = [&](const Vec3& p) {
        const glm::vec2 s = onRadar(p);
        int n = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) n += isHomeRed(dotFrames.with.at(s.x + dx, s.y + dy)) ? 1 : 0;
        }
        return n;
    };
    auto humanIndex = [&] {
        for (int i = 1; i < 11; ++i) {
            if (core().teams().team(0).player(i).isHumanControlled()) return i;
        }
        return -1;
    };
    collectDots();
    for (int waited = 0; waited < 1200; ++waited) {
        const int h = humanIndex();
        if (h >= 0 && isolated(static_cast<std::size_t>(h))) break;
        frames(1);
        collectDots();
    }
    dotFrames = radarFrames();
    int human = -1;
    int others = 0;
    int otherDots = 0;
    for (int i = 1; i < 11; ++i) {
        const Player& p = core().teams().team(0).player(i);
        if (p.isHumanControlled()) {
            human = redAround(p.getPosition());
        } else if (isolated(static_cast<std::size_t>(i))) {
            others += redAround(p.getPosition());
            ++otherDots;
        }
    }
    ASSERT_GE(human, 0) << "the pad holds a home player";
    ASSERT_GE(otherDots, 2) << "too few dots clear of the others";
    EXPECT_GE(human, 9) << "a 3.3 px dot covers at least 3 x 3 pixels";
    EXPECT_GT(static_cast<float>(human), static_cast<float>(others) / static_cast<float>(otherDots))
        << "the human player's dot is larger";
    EXPECT_GT(others, 0);

    // The ball's dot, white and on top, follows the ball.
    const Vec3 before = core().ballPosition();
    const glm::vec2 was = onRadar(before);
    EXPECT_GT(dotFrames.with.at(was.x, was.y).brightness(), 220) << "the ball's dot at " << was.x << ", " << was.y;
    int waited = 0;
    while (core().ballPosition().dist2XY(before) < 10.f * 10.f && waited < 1200) {
        frames(1);
        ++waited;
    }
    ASSERT_GE(core().ballPosition().dist2XY(before), 100.f) << "the ball never moved 10 m";
    const RadarFrames g = radarFrames();
    const glm::vec2 now = onRadar(core().ballPosition());
    EXPECT_GT(g.with.at(now.x, now.y).brightness(), 220) << "the ball's dot moved to " << now.x << ", " << now.y;
    EXPECT_LT(g.with.at(was.x, was.y).brightness(), 200) << "and left its old place";
    EXPECT_TRUE(glCheck("radar frames"));
}

TEST_F(RadarWindow, SettingChangedResizesAndTurnsTheRadarAndPauseHidesIt) {
    waitForPlayOn();
    GameConfig::get().radarSize = value(RadarSize::_60);
    core().camera().setViewAngle(90.f);
    camera_->update();
    view_->settingChanged(SettingKey::RADAR_SIZE);
    const RadarFrames f = radarFrames();
    core().render();
    save("radar_60_turned.png");

    // 12 + 308 x 0.6 = 196.8 px across the pitch's 68 m, now upright; 105 m along the top.
    const float s = (12.f + 308.f * 0.6f) / 68.f;
    const Box box = difference(f.with, f.without, 0, 300, 500, kHeight - 1);
    EXPECT_NEAR(box.minX, 7, 1);
    EXPECT_NEAR(box.maxX, static_cast<int>(7.2f + 105.f * s), 1);
    EXPECT_NEAR(box.maxY, kHeight - 8, 1);
    EXPECT_NEAR(box.minY, static_cast<int>(kHeight - 7.2f - 68.f * s), 1);

    // The pause mode draws the match but not the radar.
    core().setMode(core().stepModes().pauseMode());
    core().render();
    const FramePixels paused = whole();
    core().setMode(core().stepModes().matchMode());
    EXPECT_EQ(difference(paused, f.without, 0, 300, 500, kHeight - 1).changed, 0);
}

// The virtual pad as the only device: MatchView draws the on-screen controls.
class ControlsWindow : public RadarWindow {
protected:
    void configure(MatchView::Context& context) override {
        GameConfig::get().radarSize = value(RadarSize::OFF);
        controls_.configure(value(OnScreenControlsSize::NORMAL), true);
        context.virtualPadOnly = true;
        context.onScreenControls = &controls_;
    }
    std::vector<ControllerAssignment::Entry> entries() override { return {{&virtualPad_, TeamSide::HOME}}; }

    // This frame with the controls, and the same frame in the pause mode, which hides them.
    RadarFrames controlFrames() {
        core().render();
        FramePixels with = whole();
        core().setMode(core().stepModes().pauseMode());
        core().render();
        FramePixels without = whole();
        core().setMode(core().stepModes().matchMode());
        return {std::move(with), std::move(without)};
    }
    // A touch point in GL pixels.
    static glm::vec2 gl(const Vec3& touch) { return {touch.x, static_cast<float>(kHeight) - touch.y}; }
    // A point on a button's plain disc, clear of its symbol.
    glm::vec2 onDisc(std::size_t button) const {
        const Vec3& c = controls_.buttonCentre(button);
        return gl(Vec3(c.x, c.y + 0.3f * controls_.buttonSize(), 0.f));
    }

    FakeApplication app_{kWidth, kHeight, 60.f};
    VirtualPadDevice virtualPad_{0};
    OnScreenControls controls_{app_, &virtualPad_};
};

TEST_F(ControlsWindow, StickKnobAndHeldButtonsShowOverTheMatch) {
    ASSERT_TRUE(view_->drawsOnScreenControls());
    waitForPlayOn();
    constexpr std::size_t SHOOT = 1, CHIP = 2;
    const Vec3 centre = controls_.stickCentre();
    const float r = controls_.stickRadius();
    ASSERT_GT(r, 40.f) << "60 pixels per centimetre";

    // Stick pushed fully right with one finger, SHOOT held with another.
    controls_.touchDown(static_cast<int>(centre.x + r), static_cast<int>(centre.y), 1, 0);
    const Vec3& shoot = controls_.buttonCentre(SHOOT);
    controls_.touchDown(static_cast<int>(shoot.x), static_cast<int>(shoot.y), 2, 0);
    frames(1);  // the pad is polled
    const RadarFrames f = controlFrames();
    core().render();
    save("on_screen_controls.png");
    ASSERT_TRUE(glCheck("controls frames"));

    // The ring, half transparent white, brightens what lies under it.
    const glm::vec2 ring = gl(Vec3(centre.x, centre.y - 0.92f * r, 0.f));
    EXPECT_GT(f.with.at(ring.x, ring.y).brightness() - f.without.at(ring.x, ring.y).brightness(), 50) << "ring";
    // The knob sits a stick radius right of the centre: beyond the ring on that side, and
    // nothing beyond it on the other side.
    const glm::vec2 knob = gl(Vec3(centre.x + 1.3f * r, centre.y, 0.f));
    const glm::vec2 none = gl(Vec3(centre.x - 1.3f * r, centre.y, 0.f));
    EXPECT_GT(f.with.at(knob.x, knob.y).brightness() - f.without.at(knob.x, knob.y).brightness(), 30) << "knob";
    EXPECT_LE(f.with.at(none.x, none.y).difference(f.without.at(none.x, none.y)), 6) << "no knob on the left";

    // SHOOT held: its red disc at full strength. CHIP idle: its blue at half strength.
    const glm::vec2 s = onDisc(SHOOT);
    const Rgb heldShoot = f.with.at(s.x, s.y);
    EXPECT_GT(heldShoot.r, 180);
    EXPECT_LT(heldShoot.g, 90);
    const glm::vec2 c = onDisc(CHIP);
    const Rgb idleChip = f.with.at(c.x, c.y);
    const Rgb underChip = f.without.at(c.x, c.y);
    EXPECT_GT(idleChip.b - underChip.b, 40) << "CHIP is drawn";
    EXPECT_LT(idleChip.b, 185) << "but only half opaque";

    // Now the other way round.
    controls_.touchUp(static_cast<int>(shoot.x), static_cast<int>(shoot.y), 2, 0);
    const Vec3& chip = controls_.buttonCentre(CHIP);
    controls_.touchDown(static_cast<int>(chip.x), static_cast<int>(chip.y), 3, 0);
    frames(1);
    const RadarFrames g = controlFrames();
    const Rgb heldChip = g.with.at(c.x, c.y);
    EXPECT_GT(heldChip.b, 190);
    EXPECT_LT(heldChip.r, 90);
    const Rgb idleShoot = g.with.at(s.x, s.y);
    EXPECT_LT(idleShoot.r, 170) << "SHOOT back at half strength";
    EXPECT_GT(idleShoot.r - g.without.at(s.x, s.y).r, 40);
}

// On the desktop the controls exist but MatchView does not draw them.
class DesktopWindow : public ControlsWindow {
protected:
    void configure(MatchView::Context& context) override {
        ControlsWindow::configure(context);
        context.virtualPadOnly = false;
    }
};

TEST_F(DesktopWindow, ControlsStayHiddenWithOtherDevices) {
    EXPECT_FALSE(view_->drawsOnScreenControls());
    frames(60);
    const RadarFrames f = controlFrames();
    const glm::vec2 ring = gl(Vec3(controls_.stickCentre().x, controls_.stickCentre().y - 0.92f * controls_.stickRadius(), 0.f));
    EXPECT_LE(f.with.at(ring.x, ring.y).difference(f.without.at(ring.x, ring.y)), 6);
    const glm::vec2 s = onDisc(1);
    EXPECT_LE(f.with.at(s.x, s.y).difference(f.without.at(s.x, s.y)), 6);
}

}  // namespace
}  // namespace tv::test
