// Touches turned into the virtual pad: the layout for every size on common screens, the
// fixed and the floating stick, buttons under several fingers, and touches that must do
// nothing.

#include <gtest/gtest.h>

#include <cmath>

#include "data/settings/SettingsEnums.h"
#include "input/devices/VirtualPadDevice.h"
#include "input/onscreen/OnScreenControls.h"
#include "support/FakeApplication.h"

namespace tv::test {
namespace {

constexpr float kPpc = 40.f;  // pixels per centimetre of the test screen
constexpr std::size_t PASS = 0, SHOOT = 1, CHIP = 2, START = 3;  // button slots

Vec3 direction(const VirtualPadDevice& pad) {
    Vec3 d;
    pad.getDirection(d);
    return d;
}

// The pad's states after the next poll, as the match would see them.
bool heldAfterPoll(VirtualPadDevice& pad, PadAction action) {
    pad.update(1.f / 60.f);
    return held(pad.state(action));
}

int at(float v) { return static_cast<int>(std::lround(v)); }

class Controls : public ::testing::Test {
protected:
    FakeApplication app_{1280, 720, kPpc};
    VirtualPadDevice pad_{0};
    OnScreenControls controls_{app_, &pad_};

    void down(const Vec3& p, int pointer) { EXPECT_TRUE(controls_.touchDown(at(p.x), at(p.y), pointer, 0)); }
    void drag(const Vec3& p, int pointer) { EXPECT_TRUE(controls_.touchDragged(at(p.x), at(p.y), pointer)); }
    void up(const Vec3& p, int pointer) { EXPECT_TRUE(controls_.touchUp(at(p.x), at(p.y), pointer, 0)); }
    Vec3 stickPoint(float dx, float dy) const {
        const Vec3& c = controls_.stickCentre();
        const float r = controls_.stickRadius();
        return Vec3(c.x + dx * r, c.y + dy * r, 0.f);
    }
};

TEST(OnScreenLayout, EverySizeFitsCommonScreensWithoutOverlap) {
    const int screens[][2] = {{1280, 720}, {1920, 1080}, {800, 480}};
    for (const auto& screen : screens) {
        for (OnScreenControlsSize size : {OnScreenControlsSize::TINY, OnScreenControlsSize::NORMAL,
                                          OnScreenControlsSize::VERY_LARGE}) {
            SCOPED_TRACE(testing::Message() << screen[0] << " x " << screen[1] << ", size " << value(size));
            FakeApplication app(screen[0], screen[1], kPpc);
            VirtualPadDevice pad(0);
            OnScreenControls controls(app, &pad);
            controls.configure(value(size), true);
            const float w = static_cast<float>(screen[0]);
            const float h = static_cast<float>(screen[1]);

            const float r = kPpc * value(size) * 0.7f;
            const float button = 1.3f * r;
            EXPECT_NEAR(controls.stickRadius(), r, 1e-3f);
            EXPECT_NEAR(controls.buttonSize(), button, 1e-3f);
            EXPECT_NEAR(controls.stickCentre().x, 1.5f * r, 1e-3f);
            EXPECT_NEAR(controls.stickCentre().y, h - 1.5f * r, 1e-3f);
            const float start = 1.1f * button / 4.f + button / 2.f;
            EXPECT_NEAR(controls.buttonCentre(START).x, start, 1e-3f);
            EXPECT_NEAR(controls.buttonCentre(START).y, start, 1e-3f);

            for (std::size_t i = 0; i < 4; ++i) {
                const Vec3& c = controls.buttonCentre(i);
                EXPECT_GE(c.x - button / 2.f, 0.f) << "button " << i << " on the screen";
                EXPECT_LE(c.x + button / 2.f, w) << "button " << i;
                EXPECT_GE(c.y - button / 2.f, 0.f) << "button " << i;
                EXPECT_LE(c.y + button / 2.f, h) << "button " << i;
                for (std::size_t j = i + 1; j < 4; ++j) {
                    EXPECT_GE(std::sqrt(c.dist2XY(controls.buttonCentre(j))), button)
                        << "buttons " << i << " and " << j << " do not overlap";
                }
            }
            for (std::size_t i : {PASS, SHOOT, CHIP}) {
                const Vec3& c = controls.buttonCentre(i);
                EXPECT_GT(c.x, w / 2.f) << "button " << i << " under the right thumb";
                EXPECT_GT(c.y, h / 2.f) << "button " << i;
            }
        }
    }
}

TEST_F(Controls, FixedStickSteersWithinItsAreaAndIsLimitedToLengthOne) {
    struct Case {
        float dx, dy;  // from the stick centre, in stick radii (y down)
        bool taken;
        float x, y;  // the pad's direction
    };
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {0.3f, 0.f, true, 0.3f, 0.f},                // a small push is kept as it is
        {0.f, -0.5f, true, 0.f, -0.5f},              // up the screen is negative y
        {2.f, 0.f, true, 1.f, 0.f},                  // beyond the ring: length 1
        {1.5f, 1.5f, true, diagonal, diagonal},      // 2.12 radii out: length 1, same way
        {2.6f, 0.f, false, 0.f, 0.f},                // outside the stick area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch at " << c.dx << ", " << c.dy << " radii");
        const Vec3 p = stickPoint(c.dx, c.dy);
        down(p, 1);
        EXPECT_EQ(controls_.stickPointer(), c.taken ? 1 : -1);
        const Vec3 d = direction(pad_);
        EXPECT_NEAR(d.x, c.x, 0.02f);  // touches land on whole pixels
        EXPECT_NEAR(d.y, c.y, 0.02f);
        EXPECT_LE(d.len2XY(), 1.f + 1e-5f);
        up(p, 1);
    }

    // Dragged far away, the direction stays of length 1; lifted, the stick is centred.
    down(stickPoint(0.2f, 0.f), 3);
    drag(stickPoint(-10.f, 0.f), 3);
    EXPECT_NEAR(direction(pad_).x, -1.f, 1e-5f);
    EXPECT_NEAR(direction(pad_).len2XY(), 1.f, 1e-5f);
    drag(stickPoint(0.f, 0.4f), 2);  // another pointer's drag does not steer
    EXPECT_NEAR(direction(pad_).x, -1.f, 1e-5f);
    up(stickPoint(-10.f, 0.f), 3);
    EXPECT_TRUE(pad_.isCentred());
    EXPECT_EQ(controls_.stickPointer(), -1);
}

TEST_F(Controls, TwoFingersStickAndButtonWorkApart) {
    const Vec3 shoot = controls_.buttonCentre(SHOOT);
    down(stickPoint(0.f, -0.6f), 1);
    down(shoot, 2);
    EXPECT_TRUE(heldAfterPoll(pad_, PadAction::SHOOT));
    EXPECT_EQ(controls_.buttonPointer(SHOOT), 2);
    EXPECT_NEAR(direction(pad_).y, -0.6f, 0.02f);

    drag(stickPoint(0.5f, 0.f), 1);  // steering on while the button is held
    EXPECT_NEAR(direction(pad_).x, 0.5f, 0.02f);
    EXPECT_TRUE(heldAfterPoll(pad_, PadAction::SHOOT));

    up(shoot, 2);  // the button lets go, the stick keeps its direction
    EXPECT_FALSE(heldAfterPoll(pad_, PadAction::SHOOT));
    EXPECT_NEAR(direction(pad_).x, 0.5f, 0.02f);

    down(controls_.buttonCentre(PASS), 3);
    up(stickPoint(0.5f, 0.f), 1);  // the stick lets go, the button stays held
    EXPECT_TRUE(pad_.isCentred());
    EXPECT_TRUE(heldAfterPoll(pad_, PadAction::PASS));
}

TEST_F(Controls, EachButtonHoldsItsActionAtItsEdge) {
    const PadAction actions[] = {PadAction::PASS, PadAction::SHOOT, PadAction::CHIP_OR_SLIDING_TACKLE,
                                 PadAction::START};
    const float reach = controls_.buttonTouchRadius();
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "button " << i);
        const Vec3 c = controls_.buttonCentre(i);
        down(Vec3(c.x + reach - 1.f, c.y, 0.f), 5);
        EXPECT_TRUE(heldAfterPoll(pad_, actions[i]));
        for (std::size_t j = 0; j < 4; ++j) {
            if (j != i) {
                EXPECT_FALSE(held(pad_.state(actions[j]))) << "button " << j;
            }
        }
        up(c, 5);
        EXPECT_FALSE(heldAfterPoll(pad_, actions[i]));
        down(Vec3(c.x + reach + 2.f, c.y, 0.f), 6);  // just off its edge
        EXPECT_FALSE(heldAfterPoll(pad_, actions[i]));
        up(c, 6);
    }
}

TEST_F(Controls, TouchesThatHitNothingChangeNothing) {
    // The right half outside every button, and the left half outside the fixed stick's area.
    const Vec3 misses[] = {{900.f, 300.f, 0.f}, {1270.f, 10.f, 0.f}, {400.f, 200.f, 0.f}};
    int pointer = 1;
    for (const Vec3& p : misses) {
        SCOPED_TRACE(testing::Message() << "touch at " << p.x << ", " << p.y);
        down(p, pointer);
        drag(Vec3(p.x + 40.f, p.y + 40.f, 0.f), pointer);
        pad_.update(1.f / 60.f);
        EXPECT_TRUE(pad_.isCentred());
        for (PadAction a : kPadActions) EXPECT_FALSE(held(pad_.state(a))) << name(a);
        EXPECT_EQ(controls_.stickPointer(), -1);
        up(p, pointer++);
    }

    // Without a virtual pad every touch is taken and nothing happens.
    OnScreenControls without(app_, nullptr);
    EXPECT_TRUE(without.touchDown(at(without.buttonCentre(SHOOT).x), at(without.buttonCentre(SHOOT).y), 1, 0));
    EXPECT_TRUE(without.touchDown(60, 660, 2, 0));
    EXPECT_TRUE(without.touchDragged(80, 660, 2));
    EXPECT_TRUE(without.touchUp(80, 660, 2, 0));
    EXPECT_EQ(without.stickPointer(), -1);
    EXPECT_EQ(without.buttonPointer(SHOOT), -1);

    // Keys, mouse moves and the wheel are not the controls' business.
    EXPECT_FALSE(controls_.keyDown(Keys::ENTER));
    EXPECT_FALSE(controls_.keyUp(Keys::ENTER));
    EXPECT_FALSE(controls_.mouseMoved(10, 10));
    EXPECT_FALSE(controls_.scrolled(0.f, 1.f));
}

TEST_F(Controls, FloatingStickStartsUnderTheFinger) {
    controls_.configure(value(OnScreenControlsSize::NORMAL), false);
    const float r = controls_.stickRadius();
    // With no stick held, a touch on the right half outside the buttons makes no stick.
    controls_.updateLayout();
    const Vec3 stickBefore = controls_.stickCentre();
    down(Vec3(900.f, 300.f, 0.f), 9);
    drag(Vec3(940.f, 340.f, 0.f), 9);
    EXPECT_EQ(controls_.stickPointer(), -1);
    EXPECT_TRUE(pad_.isCentred());
    EXPECT_EQ(controls_.stickCentre().x, stickBefore.x);
    EXPECT_EQ(controls_.stickCentre().y, stickBefore.y);
    up(Vec3(940.f, 340.f, 0.f), 9);

    const Vec3 first(300.f, 400.f, 0.f);
    down(first, 1);
    EXPECT_EQ(controls_.stickPointer(), 1);
    EXPECT_NEAR(controls_.stickCentre().x, 300.f, 1e-4f);
    EXPECT_NEAR(controls_.stickCentre().y, 400.f, 1e-4f);
    EXPECT_TRUE(pad_.isCentred()) << "a new stick starts centred";

    drag(Vec3(300.f + 0.5f * r, 400.f, 0.f), 1);
    EXPECT_NEAR(direction(pad_).x, 0.5f, 0.02f);

    // A second finger far from the stick neither moves nor takes it; one inside its area
    // takes it over.
    down(Vec3(100.f, 150.f, 0.f), 2);
    EXPECT_EQ(controls_.stickPointer(), 1);
    EXPECT_NEAR(controls_.stickCentre().x, 300.f, 1e-4f);
    down(Vec3(300.f, 400.f - 0.4f * r, 0.f), 3);
    EXPECT_EQ(controls_.stickPointer(), 3);
    EXPECT_NEAR(direction(pad_).y, -0.4f, 0.02f);

    up(Vec3(), 3);
    EXPECT_TRUE(pad_.isCentred());
    down(Vec3(150.f, 500.f, 0.f), 4);  // the next touch makes a new stick
    EXPECT_NEAR(controls_.stickCentre().x, 150.f, 1e-4f);
    EXPECT_NEAR(controls_.stickCentre().y, 500.f, 1e-4f);
    down(Vec3(900.f, 500.f, 0.f), 5);  // never on the right half
    EXPECT_EQ(controls_.stickPointer(), 4);
}

TEST_F(Controls, ReleaseAllLetsGoOfTouchesThatEndedElsewhere) {
    // START opens the pause menu, whose screen then takes the finger's touch-up: the
    // controls never hear of it. Handed the screen back, they must not keep START held, or
    // the next tap on it would not be a new press.
    down(controls_.buttonCentre(START), 1);
    down(stickPoint(0.8f, 0.f), 2);
    EXPECT_TRUE(heldAfterPoll(pad_, PadAction::START));
    controls_.releaseAll();
    EXPECT_FALSE(heldAfterPoll(pad_, PadAction::START));
    EXPECT_TRUE(pad_.isCentred());
    EXPECT_EQ(controls_.buttonPointer(START), -1);
    EXPECT_EQ(controls_.stickPointer(), -1);
    drag(stickPoint(0.5f, 0.f), 2);  // the old finger no longer steers
    EXPECT_TRUE(pad_.isCentred());

    down(controls_.buttonCentre(START), 3);
    pad_.update(1.f / 60.f);
    EXPECT_EQ(pad_.state(PadAction::START), ButtonState::PRESSED) << "the next tap is a new press";
}

TEST_F(Controls, LayoutFollowsTheScreenAndTheSizeSetting) {
    const Vec3 oldShoot = controls_.buttonCentre(SHOOT);
    app_.setSize(1920, 1080);
    const Vec3 newShoot(oldShoot.x + 640.f, oldShoot.y + 360.f, 0.f);
    down(newShoot, 1);  // the first touch after the change lays the controls out anew
    EXPECT_EQ(controls_.buttonPointer(SHOOT), 1);
    EXPECT_TRUE(heldAfterPoll(pad_, PadAction::SHOOT));
    up(newShoot, 1);
    EXPECT_NEAR(controls_.stickCentre().y, 1080.f - 1.5f * controls_.stickRadius(), 1e-3f);

    controls_.configure(value(OnScreenControlsSize::VERY_LARGE), true);
    EXPECT_NEAR(controls_.stickRadius(), kPpc * 1.7f * 0.7f, 1e-3f);
    controls_.configure(std::nanf(""), true);  // a broken value falls back to NORMAL
    EXPECT_NEAR(controls_.stickRadius(), kPpc * 1.3f * 0.7f, 1e-3f);

    app_.setPpc(0.f);  // an unknown density: a desktop display's
    controls_.configure(value(OnScreenControlsSize::NORMAL), true);
    EXPECT_NEAR(controls_.stickRadius(), 96.f / 2.54f * 1.3f * 0.7f, 1e-3f);
}

TEST_F(Controls, LastTouchIsForgottenWhenItsFingerLifts) {
    down(Vec3(900.f, 300.f, 0.f), 4);
    ASSERT_EQ(controls_.lastTouch().pointer, 4);
    ASSERT_TRUE(controls_.lastTouch().position.has_value());
    up(Vec3(900.f, 300.f, 0.f), 7);  // another finger
    EXPECT_EQ(controls_.lastTouch().pointer, 4);
    up(Vec3(900.f, 300.f, 0.f), 4);
    EXPECT_EQ(controls_.lastTouch().pointer, -1);
    EXPECT_FALSE(controls_.lastTouch().position.has_value());
}

}  // namespace
}  // namespace tv::test
