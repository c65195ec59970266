#pragma once
// A table with a background by state (up, over, down, disabled from its style) and the
// shared ButtonBehavior. Listen for clicks with a ChangeListener (or a ClickListener);
// click() does what a click does. The concrete button keeps the one copy of the style (a
// TextButton's carries its font colours too); Button reads it through getButtonStyle.

#include "ui/layout/Table.h"
#include "ui/skin/Styles.h"
#include "ui/widgets/ButtonBehavior.h"

namespace tv::ui {

class Button : public Table {
public:
    ~Button() override;

    virtual const ButtonStyle& getButtonStyle() const = 0;

    void setDisabled(bool disabled) { behavior_->setDisabled(disabled); }
    bool isDisabled() const { return behavior_->isDisabled(); }
    bool isPressed() const { return behavior_->isVisuallyPressed(); }
    bool isOver() const { return behavior_->isOver(); }
    ButtonState state() const { return behavior_->state(); }
    ButtonBehavior& behavior() { return *behavior_; }
    // A programmatic click: the click listeners run (the change event with them) unless
    // the button is disabled.
    void click();

    // The background of the current state (falls back to up).
    Drawable* currentBackground() const;
    float getPrefWidth() override;
    float getPrefHeight() override;
    float getMinWidth() override { return getPrefWidth(); }
    float getMinHeight() override { return getPrefHeight(); }
    void draw(SpriteBatch& batch, float parentAlpha) override;

protected:
    Button();
    // After the style changed: the up background pads the content.
    void styleChanged();

private:
    ButtonBehavior* behavior_ = nullptr;
};

}  // namespace tv::ui
