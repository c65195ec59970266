#pragma once
// A table with a background by state (up, over, down, disabled from its style) and the
// shared ButtonBehavior. Listen for clicks with a ChangeListener (or a ClickListener);
// click() does what a click does.

#include "ui/layout/Table.h"
#include "ui/skin/Styles.h"
#include "ui/widgets/ButtonBehavior.h"

namespace tv::ui {

class Button : public Table {
public:
    explicit Button(const ButtonStyle& style);
    ~Button() override;

    void setStyle(const ButtonStyle& style);
    const ButtonStyle& getButtonStyle() const { return style_; }
    ButtonStyle& buttonStyle() { return style_; }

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

private:
    ButtonStyle style_;
    ButtonBehavior* behavior_ = nullptr;
};

}  // namespace tv::ui
