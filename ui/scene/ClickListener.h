#pragma once
// Press, hover and release of one pointer button over an actor. A click is a release over
// the actor (or within the tap square around the press) after a press on it; a touch-focus
// cancel ends the press without a click. Frame by frame (mouse, LEFT button):
//   move onto actor         -> over
//   press on actor          -> over, pressed
//   drag off (beyond tap)   -> pressed, not over
//   drag back on            -> over, pressed
//   release on actor        -> over, not pressed, clicked() once
//   release off actor       -> not pressed, no click
//   touch focus cancelled   -> not pressed, no click

#include <functional>

#include "ui/scene/InputListener.h"

namespace tv::ui {

class ClickListener : public InputListener {
public:
    // Pixels around the press point within which a release still counts as on the actor.
    static constexpr float kDefaultTapSquareSize = 14.f;

    // button: the mouse button that clicks (Buttons::LEFT), or -1 for any.
    explicit ClickListener(int button = 0) : button_(button) {}

    // Called for a click; also by clickActor for a programmatic click (event may then be a
    // synthetic one with no pointer).
    virtual void clicked(InputEvent& event, float x, float y);

    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override;
    void touchUp(InputEvent& event, float x, float y, int pointer, int button) override;
    void touchDragged(InputEvent& event, float x, float y, int pointer) override;
    void enter(InputEvent& event, float x, float y, int pointer, Actor* fromActor) override;
    void exit(InputEvent& event, float x, float y, int pointer, Actor* toActor) override;

    // Ends a press without a click.
    void cancel();
    bool isPressed() const { return pressed_; }
    // The pointer is over the actor (while pressed: on it or within the tap square).
    bool isOver() const { return over_; }
    // (x, y) in the listener actor's coordinates counts as over it.
    bool isOver(Actor& actor, float x, float y) const;
    bool inTapSquare(float x, float y) const;
    float getTapSquareSize() const { return tapSquareSize_; }
    void setTapSquareSize(float size) { tapSquareSize_ = size; }
    int getButton() const { return button_; }
    void setButton(int button) { button_ = button; }
    int getPressedPointer() const { return pressedPointer_; }

private:
    float tapSquareSize_ = kDefaultTapSquareSize;
    float touchDownX_ = 0.f;
    float touchDownY_ = 0.f;
    int pressedPointer_ = -1;
    int pressedButton_ = -1;
    int button_ = 0;
    bool pressed_ = false;
    bool over_ = false;
};

// A click listener calling a function.
class ClickHandler : public ClickListener {
public:
    explicit ClickHandler(std::function<void()> onClick) : onClick_(std::move(onClick)) {}
    void clicked(InputEvent& event, float x, float y) override;

private:
    std::function<void()> onClick_;
};

// Calls clicked() on every ClickListener of the actor, as a click would (the SELECT
// action, pad buttons). Returns whether the actor had any.
bool clickActor(Actor& actor);

}  // namespace tv::ui
