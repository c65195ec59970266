/*
 * Feeds window input through a Stage to one TextButton and checks its state, its label colour and
 * how often it reported a change. Most tests are a table of frames handed to play, which sends
 * each input, advances the stage by one frame and compares the results. State carries over from
 * frame to frame, so the order of the rows matters. Window y runs down and stage y up: row 180 is
 * stage y 120, inside the button.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/scene/ChangeListener.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/TextButton.h"

namespace tv::ui {
namespace {

// The stage is 400 x 300; the button lies at x 100..200 and y 100..140 (stage, y up), that
// is window rows 160..200.
class ButtonFrames : public ::testing::Test {
protected:
    void SetUp() override {
        skin = test::fixtureSkin();
        stage = std::make_unique<Stage>(400.f, 300.f);
        button = std::make_unique<TextButton>("OK", *skin);
        button->setBounds(100, 100, 100, 40);
        stage->addActor(*button);
        button->addListener(std::make_unique<ChangeListener>([this](ChangeEvent&, Actor&) { ++changes; }));
    }

public:
    // Members are destroyed in reverse order: the button goes first, while the stage it is on and
    // the skin its style points into still exist. The stage is given only a reference, so the
    // button is owned here.
    std::unique_ptr<Skin> skin;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<TextButton> button;
    int changes = 0;
};

// For cancel, disable and enable the coordinates of the frame are ignored.
enum class Input { move, press, drag, release, cancel, disable, enable };

struct Frame {
    Input input;
    int x, y;  // window pixels, y down
    ButtonState state;
    int changes;  // total so far
    const char* font;  // colour the label takes: "up", "over", "down", "disabled"
};

// A free function, which is why the fixture's members are public. The expected count is the total
// since the start of the test, not the change in one frame.
void play(ButtonFrames& f, Stage& stage, TextButton& button, std::initializer_list<Frame> frames) {
    const TextButtonStyle& style = button.getStyle();
    int row = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(row++));
        switch (frame.input) {
            case Input::move: stage.mouseMoved(frame.x, frame.y); break;
            case Input::press: stage.touchDown(frame.x, frame.y, 0, Buttons::LEFT); break;
            case Input::drag: stage.touchDragged(frame.x, frame.y, 0); break;
            case Input::release: stage.touchUp(frame.x, frame.y, 0, Buttons::LEFT); break;
            case Input::cancel: stage.cancelTouchFocus(); break;
            case Input::disable: button.setDisabled(true); break;
            case Input::enable: button.setDisabled(false); break;
        }
        // The checks come after a frame has passed, as act also works out afresh which actor lies
        // under the mouse.
        stage.act(1.f / 60.f);
        EXPECT_EQ(button.state(), frame.state);
        EXPECT_EQ(f.changes, frame.changes);
        const std::string font = frame.font;
        // "up" has no branch of its own: it falls through to fontColor, as would a misspelt name.
        const std::optional<Color>& expected = font == "over"       ? style.overFontColor
                                               : font == "down"     ? style.downFontColor
                                               : font == "disabled" ? style.disabledFontColor
                                                                    : style.fontColor;
        ASSERT_TRUE(button.currentFontColor().has_value());
        EXPECT_FLOAT_EQ(button.currentFontColor()->r, expected->r);
        EXPECT_FLOAT_EQ(button.currentFontColor()->b, expected->b);
    }
}

TEST_F(ButtonFrames, PressAndReleaseOnTheButtonClicksOnce) {
    play(*this, *stage, *button,
         {
             {Input::move, 50, 50, ButtonState::up, 0, "up"},
             {Input::move, 150, 180, ButtonState::over, 0, "over"},
             {Input::press, 150, 180, ButtonState::down, 0, "down"},
             {Input::drag, 160, 185, ButtonState::down, 0, "down"},
             {Input::release, 160, 185, ButtonState::over, 1, "over"},
             {Input::move, 300, 180, ButtonState::up, 1, "up"},
         });
}

// The slip ends 10 px from the press, so it still counts as on the button although x = 205 is past
// its edge at 200. Hovering goes by the real bounds, hence up after the release.
TEST_F(ButtonFrames, TheTapSquareForgivesASmallSlipOffTheEdge) {
    play(*this, *stage, *button,
         {
             {Input::press, 195, 180, ButtonState::down, 0, "down"},
             {Input::drag, 205, 180, ButtonState::down, 0, "down"},    // 5 px off, within 14 of the press
             {Input::release, 205, 180, ButtonState::up, 1, "up"},     // clicked; the mouse is off it now
         });
}

// Leaving the button does not end the press: coming back shows it down again. In the last three
// rows the press began elsewhere, so the button is merely hovered and the release is not its
// click.
TEST_F(ButtonFrames, DraggingOffAndReleasingGivesNoClick) {
    play(*this, *stage, *button,
         {
             {Input::press, 150, 180, ButtonState::down, 0, "down"},
             {Input::drag, 300, 180, ButtonState::up, 0, "up"},  // still pressed, but shown up
             {Input::drag, 150, 180, ButtonState::down, 0, "down"},
             {Input::drag, 300, 250, ButtonState::up, 0, "up"},
             {Input::release, 300, 250, ButtonState::up, 0, "up"},
             // A release elsewhere after a press elsewhere: nothing.
             {Input::press, 300, 250, ButtonState::up, 0, "up"},
             {Input::drag, 150, 180, ButtonState::over, 0, "over"},
             {Input::release, 150, 180, ButtonState::over, 0, "over"},
         });
}

// After the cancel the release finds no press to finish. Disabled outranks both hover and press,
// and enabling shows over at once because the mouse has not moved away.
TEST_F(ButtonFrames, ACancelledTouchFocusOrADisabledButtonGivesNoClick) {
    play(*this, *stage, *button,
         {
             {Input::press, 150, 180, ButtonState::down, 0, "down"},
             {Input::cancel, 0, 0, ButtonState::over, 0, "over"},
             {Input::release, 150, 180, ButtonState::over, 0, "over"},
             {Input::disable, 0, 0, ButtonState::disabled, 0, "disabled"},
             {Input::press, 150, 180, ButtonState::disabled, 0, "disabled"},
             {Input::release, 150, 180, ButtonState::disabled, 0, "disabled"},
             {Input::enable, 0, 0, ButtonState::over, 0, "over"},
             {Input::press, 150, 180, ButtonState::down, 0, "down"},
             {Input::release, 150, 180, ButtonState::over, 1, "over"},
         });
}

TEST_F(ButtonFrames, AButtonTakenOffTheStageMidPressEndsThePressAndWorksWhenBack) {
    stage->touchDown(150, 180, 0, Buttons::LEFT);
    ASSERT_TRUE(button->isPressed());
    // Removal gives up the touch focus, so the release that follows reaches nothing. The one
    // change counted at the end is from the second press.
    button->remove();
    EXPECT_FALSE(button->isPressed());
    EXPECT_FALSE(stage->hasTouchFocus(*button));
    stage->touchUp(150, 180, 0, Buttons::LEFT);
    stage->addActor(*button);
    stage->touchDown(150, 180, 0, Buttons::LEFT);
    stage->touchUp(150, 180, 0, Buttons::LEFT);
    EXPECT_EQ(changes, 1);
}

TEST_F(ButtonFrames, AProgrammaticClickActsLikeAClickUnlessDisabled) {
    int clicks = 0;
    button->addListener(std::make_unique<ClickHandler>([&] { ++clicks; }));
    button->click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    // clickActor reports whether the actor could be clicked: true for the button, false for the
    // plain Actor below.
    EXPECT_TRUE(clickActor(*button));
    EXPECT_EQ(changes, 2);
    button->setDisabled(true);
    button->click();
    EXPECT_EQ(changes, 2);
    Actor plain;
    EXPECT_FALSE(clickActor(plain));
}

TEST_F(ButtonFrames, EachButtonKeepsItsOwnStyle) {
    TextButton other("NO", *skin);
    // style() gives access to this button's own copy. Had it been shared, the green of 1 would
    // show up in the other button or in the skin, where 0.25 is expected; the label's style is
    // separate in the same way.
    button->style().fontColor = Color{0, 1, 0, 1};
    button->getLabel().style().background = &skin->getDrawable("white");
    EXPECT_FLOAT_EQ(other.getStyle().fontColor->g, 0.25f);
    EXPECT_EQ(other.getLabel().getStyle().background, nullptr);
    EXPECT_FLOAT_EQ(skin->get<TextButtonStyle>("default").fontColor->g, 0.25f);
}

}  // namespace
}  // namespace tv::ui
