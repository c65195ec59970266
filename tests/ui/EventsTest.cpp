#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/layout/Widget.h"
#include "ui/scene/ClickListener.h"
#include "ui/scene/Event.h"
#include "ui/scene/GestureListener.h"
#include "ui/scene/InputListener.h"
#include "ui/scene/Stage.h"

namespace tv::ui {
namespace {

using Log = std::vector<std::string>;

Log only(const Log& log, const std::string& kind) {
    Log out;
    for (const std::string& entry : log) {
        if (entry.find(kind) != std::string::npos) out.push_back(entry);
    }
    return out;
}

// Records every input event it sees as "<name>:<kind>"; handles what it is told to.
struct Recorder : InputListener {
    Recorder(Log& log, std::string name, bool handleTouch = false, bool stop = false)
        : log(log), name(std::move(name)), handleTouch(handleTouch), stopIt(stop) {}
    bool touchDown(InputEvent& e, float x, float y, int, int) override {
        log.push_back(name + ":down@" + std::to_string(int(x)) + "," + std::to_string(int(y)));
        if (stopIt) e.stop();
        return handleTouch;
    }
    void touchUp(InputEvent& e, float, float, int, int) override {
        log.push_back(name + (e.isTouchFocusCancel() ? ":cancel" : ":up"));
    }
    void touchDragged(InputEvent&, float, float, int) override { log.push_back(name + ":drag"); }
    void enter(InputEvent&, float, float, int, Actor*) override { log.push_back(name + ":enter"); }
    void exit(InputEvent&, float, float, int, Actor*) override { log.push_back(name + ":exit"); }
    bool keyDown(InputEvent&, int keycode) override {
        log.push_back(name + ":key" + std::to_string(keycode));
        return handleTouch;
    }
    bool scrolled(InputEvent&, float, float, float, float amountY) override {
        log.push_back(name + ":scroll" + std::to_string(int(amountY)));
        return true;
    }
    Log& log;
    std::string name;
    bool handleTouch;
    bool stopIt;
};

// Stage 400 x 300: outer group at (100, 100) 200 x 100, inner actor at (10, 20) 50 x 30 in
// it, so inner covers stage x 110..160, y 120..150 (window rows 150..180).
struct Scene {
    Scene() {
        outer.setBounds(100, 100, 200, 100);
        inner.setBounds(10, 20, 50, 30);
        outer.addActor(inner);
        stage.addActor(outer);
    }
    Stage stage{400.f, 300.f};
    Group outer;
    Widget inner;
    Log log;
};

TEST(Events, CaptureRunsRootToTargetThenTheEventBubblesBack) {
    Scene s;
    s.stage.getRoot().addCaptureListener(std::make_unique<Recorder>(s.log, "root-capture"));
    s.outer.addCaptureListener(std::make_unique<Recorder>(s.log, "outer-capture"));
    s.inner.addListener(std::make_unique<Recorder>(s.log, "inner"));
    s.outer.addListener(std::make_unique<Recorder>(s.log, "outer"));
    s.stage.getRoot().addListener(std::make_unique<Recorder>(s.log, "root"));

    EXPECT_FALSE(s.stage.touchDown(120, 170, 0, Buttons::LEFT));  // nobody handles it
    // Positions are in each listener's own actor: (120, 130) on the stage.
    EXPECT_EQ(only(s.log, ":down"), (Log{"root-capture:down@120,130", "outer-capture:down@20,30", "inner:down@10,10",
                          "outer:down@20,30", "root:down@120,130"}));

    // Stopping at outer keeps it from the root.
    s.log.clear();
    s.outer.clearListeners();
    s.outer.addListener(std::make_unique<Recorder>(s.log, "outer", true, true));
    EXPECT_TRUE(s.stage.touchDown(120, 170, 1, Buttons::LEFT));
    // clearListeners took outer's capture listener as well.
    EXPECT_EQ(only(s.log, ":down"), (Log{"root-capture:down@120,130", "inner:down@10,10", "outer:down@20,30"}));
}

TEST(Events, TheTouchFocusKeepsThePointerUntilItsRelease) {
    Scene s;
    s.inner.addListener(std::make_unique<Recorder>(s.log, "inner", true));
    Widget other;
    other.setBounds(300, 0, 50, 50);
    s.stage.addActor(other);
    other.addListener(std::make_unique<Recorder>(s.log, "other", true));

    s.stage.touchDown(120, 170, 0, Buttons::LEFT);
    EXPECT_TRUE(s.stage.hasTouchFocus(s.inner));
    s.stage.touchDragged(320, 280, 0);  // now over `other`
    s.stage.touchUp(320, 280, 0, Buttons::LEFT);
    EXPECT_FALSE(s.stage.hasTouchFocus(s.inner));
    EXPECT_EQ(s.log, (Log{"inner:enter", "inner:down@10,10", "inner:exit", "other:enter", "inner:drag", "inner:up"}));

    // Two fingers, each with its own focus; a cancel reaches only those still held.
    s.log.clear();
    s.stage.touchDown(120, 170, 1, Buttons::LEFT);
    s.stage.touchDown(320, 280, 2, Buttons::LEFT);
    s.stage.touchUp(320, 280, 2, Buttons::LEFT);
    s.stage.cancelTouchFocus();
    s.stage.touchUp(120, 170, 1, Buttons::LEFT);  // after the cancel: nobody gets it
    EXPECT_EQ(s.log, (Log{"inner:enter", "inner:down@10,10", "other:enter", "other:down@20,20", "other:up",
                          "other:exit",
                          "inner:cancel", "inner:exit"}));
}

TEST(Events, RemovingOrDestroyingAnActorClearsEveryStageReference) {
    Scene s;
    auto doomed = std::make_unique<Widget>();
    doomed->setBounds(0, 0, 50, 50);
    s.outer.addActor(*doomed);  // stage 100..150 both ways: window rows 150..200
    doomed->addListener(std::make_unique<Recorder>(s.log, "doomed", true));
    s.stage.mouseMoved(105, 195);
    s.stage.touchDown(105, 195, 0, Buttons::LEFT);
    s.stage.setKeyboardFocus(doomed.get());
    ASSERT_EQ(s.stage.getMouseOverActor(0), doomed.get());

    s.outer.removeActor(*doomed);
    EXPECT_EQ(s.stage.getKeyboardFocus(), nullptr);
    EXPECT_FALSE(s.stage.hasTouchFocus(*doomed));
    EXPECT_EQ(s.stage.getMouseOverActor(0), nullptr);

    // Back in, then destroyed while holding everything (a group with it inside, too).
    auto group = std::make_unique<Group>();
    group->setBounds(0, 0, 400, 300);
    group->addActor(*doomed);
    s.stage.addActor(*group);
    s.stage.mouseMoved(10, 295);
    s.stage.touchDown(10, 295, 0, Buttons::LEFT);
    s.stage.setKeyboardFocus(doomed.get());
    doomed.reset();
    EXPECT_EQ(s.stage.getKeyboardFocus(), nullptr);
    EXPECT_EQ(s.stage.getMouseOverActor(0), nullptr);
    s.stage.act(0.f);
    EXPECT_EQ(s.stage.getMouseOverActor(0), group.get());  // what lies there now
    s.stage.touchDragged(12, 290, 0);  // nothing left to deliver to (the sanitizers watch)
    s.stage.touchUp(12, 290, 0, Buttons::LEFT);
    s.stage.act(0.1f);
    group.reset();
    EXPECT_EQ(s.stage.getMouseOverActor(0), nullptr);
    s.stage.keyDown(Keys::ENTER);
}

TEST(Events, KeysGoToTheFocusAlsoOutsideTheTreeThenToTheStageListener) {
    Scene s;
    Actor loose;  // in no group, as a value selector is
    s.inner.addListener(std::make_unique<Recorder>(s.log, "inner"));
    s.outer.addListener(std::make_unique<Recorder>(s.log, "outer"));
    loose.addListener(std::make_unique<KeyDownListener>([&](InputEvent&, int key) {
        s.log.push_back("loose:key" + std::to_string(key));
        return key == Keys::LEFT;
    }));
    std::vector<int> unhandled;
    s.stage.setKeyListener([&](int key) {
        unhandled.push_back(key);
        return key == Keys::ESCAPE;
    });
    std::vector<Actor*> focusChanges;
    s.stage.setFocusChangedListener([&](Actor* a) { focusChanges.push_back(a); });

    s.stage.setKeyboardFocus(&loose);
    EXPECT_TRUE(s.stage.keyDown(Keys::LEFT));
    EXPECT_FALSE(s.stage.keyDown(Keys::DOWN));
    EXPECT_EQ(s.log, (Log{"loose:key21", "loose:key20"}));
    EXPECT_EQ(unhandled, (std::vector<int>{Keys::DOWN}));

    // In the tree the key bubbles from the focus to its ancestors.
    s.log.clear();
    s.stage.setKeyboardFocus(&s.inner);
    EXPECT_TRUE(s.stage.keyDown(Keys::ESCAPE));  // the stage listener handles it
    EXPECT_EQ(s.log, (Log{"inner:key131", "outer:key131"}));
    s.stage.setKeyboardFocus(&s.inner);  // no change, no report
    EXPECT_EQ(focusChanges, (std::vector<Actor*>{&loose, &s.inner}));

    // A focused actor outside the tree that goes away leaves no focus behind.
    {
        Actor brief;
        s.stage.setKeyboardFocus(&brief);
    }
    EXPECT_EQ(s.stage.getKeyboardFocus(), nullptr);
}

TEST(Events, ScrollGoesToTheActorUnderTheMouse) {
    Scene s;
    s.inner.addListener(std::make_unique<Recorder>(s.log, "inner"));
    s.stage.mouseMoved(120, 170);
    EXPECT_TRUE(s.stage.scrolled(0.f, 2.f));
    EXPECT_EQ(s.log, (Log{"inner:enter", "inner:scroll2"}));
}

TEST(Events, HoverFollowsActorsThatMoveUnderAStillMouse) {
    Scene s;
    s.inner.addListener(std::make_unique<Recorder>(s.log, "inner"));
    s.stage.mouseMoved(200, 250);  // stage (200, 50): over nothing but the root
    s.stage.act(0.f);
    s.inner.setPosition(100, -60);  // now under the mouse
    s.stage.act(0.f);
    s.inner.setPosition(0, 0);
    s.stage.act(0.f);
    EXPECT_EQ(s.log, (Log{"inner:enter", "inner:exit"}));
}

// Pan and fling on the stage's clock: the same script gives the same speeds.
struct Gestures : GestureListener {
    void pan(InputEvent&, float, float, float dx, float dy) override {
        panX += dx;
        panY += dy;
        ++pans;
    }
    void fling(InputEvent&, float vx, float vy, int) override {
        flingX = vx;
        flingY = vy;
        ++flings;
    }
    float panX = 0, panY = 0, flingX = 0, flingY = 0;
    int pans = 0, flings = 0;
};

TEST(Events, PanStartsBeyondTheTapSquareAndTheReleaseFlings) {
    Scene s;
    auto* g = s.inner.addListener(std::make_unique<Gestures>());
    s.stage.touchDown(120, 170, 0, Buttons::LEFT);
    s.stage.touchDragged(120, 160, 0);  // 10 px: still a tap
    EXPECT_EQ(g->pans, 0);
    // Upwards on the window (y down) is +y on the stage; 30 px per 1/60 s.
    for (int i = 1; i <= 6; ++i) {
        s.stage.act(1.f / 60.f);
        s.stage.touchDragged(120, 160 - 30 * i, 0);
    }
    EXPECT_EQ(g->pans, 6);
    EXPECT_FLOAT_EQ(g->panY, 30 * 6 + 10);  // the first pan includes the movement within the tap square
    EXPECT_FLOAT_EQ(g->panX, 0);
    s.stage.touchUp(120, -20, 0, Buttons::LEFT);
    ASSERT_EQ(g->flings, 1);
    EXPECT_NEAR(g->flingY, 30 * 60, 1.f);
    EXPECT_NEAR(g->flingX, 0, 1e-3f);

    // A tap without movement is no pan and no fling.
    s.stage.touchDown(120, 170, 0, Buttons::LEFT);
    s.stage.touchUp(120, 170, 0, Buttons::LEFT);
    EXPECT_EQ(g->flings, 1);
}

}  // namespace
}  // namespace tv::ui
