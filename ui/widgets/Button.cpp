#include "ui/widgets/Button.h"

#include <algorithm>

#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"

namespace tv::ui {

Button::Button(const ButtonStyle& style) : style_(style) {
    behavior_ = addListener(std::make_unique<ButtonBehavior>(*this));
    setTouchable(Touchable::enabled);
    setBackground(style_.up);
    setSize(getPrefWidth(), getPrefHeight());
}

Button::~Button() = default;

void Button::setStyle(const ButtonStyle& style) {
    style_ = style;
    setBackground(style_.up);
    invalidateHierarchy();
}

void Button::click() {
    if (isDisabled()) return;
    clickActor(*this);
}

Drawable* Button::currentBackground() const {
    switch (state()) {
        case ButtonState::disabled:
            if (style_.disabled) return style_.disabled;
            break;
        case ButtonState::down:
            if (style_.down) return style_.down;
            if (style_.over) return style_.over;
            break;
        case ButtonState::over:
            if (style_.over) return style_.over;
            break;
        case ButtonState::up:
            break;
    }
    return style_.up;
}

float Button::getPrefWidth() {
    float width = Table::getPrefWidth();
    for (Drawable* d : {style_.up, style_.down, style_.over, style_.disabled}) {
        if (d) width = std::max(width, d->getMinWidth());
    }
    return width;
}

float Button::getPrefHeight() {
    float height = Table::getPrefHeight();
    for (Drawable* d : {style_.up, style_.down, style_.over, style_.disabled}) {
        if (d) height = std::max(height, d->getMinHeight());
    }
    return height;
}

void Button::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    Drawable* background = currentBackground();
    if (background) {
        const Color c = getColor();
        const Color kept = batch.color();
        batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
        background->draw(batch, getX(), getY(), getWidth(), getHeight());
        batch.setColor(kept);
    }
    drawChildren(batch, parentAlpha);
}

}  // namespace tv::ui
