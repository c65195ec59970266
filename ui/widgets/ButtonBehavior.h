#pragma once
// The one press/hover/release behaviour of every button-like widget; drawing reads its
// state. A click on an enabled owner fires a ChangeEvent on it; a disabled owner gets no
// click and no change. Frame by frame (mouse, LEFT):
//   pointer moves onto owner     -> over
//   press                        -> down
//   drag off beyond tap square   -> up (still pressed: back on shows down again)
//   release on owner             -> over, one ChangeEvent
//   release off owner            -> up, nothing
//   disabled                     -> disabled whatever the pointer does, nothing fired

#include "ui/scene/ClickListener.h"

namespace tv::ui {

enum class ButtonState { up, over, down, disabled };

class ButtonBehavior : public ClickListener {
public:
    explicit ButtonBehavior(Actor& owner) : owner_(owner) {}

    void clicked(InputEvent& event, float x, float y) override;
    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override;

    void setDisabled(bool disabled);
    bool isDisabled() const { return disabled_; }
    // Pressed and still over the owner.
    bool isVisuallyPressed() const { return isPressed() && isOver(); }
    ButtonState state() const;

private:
    Actor& owner_;
    bool disabled_ = false;
};

}  // namespace tv::ui
