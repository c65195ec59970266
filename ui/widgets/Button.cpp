/*
 * Draws a table's children over a background picked by press and hover state. The listener made in
 * the constructor holds that state, while the style is read through the virtual getButtonStyle at
 * each use, so drawing and measuring follow the concrete button's current style.
 */
#include "ui/widgets/Button.h"

#include <algorithm>

#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"

namespace tv::ui {

Button::Button() {
    // The listener is handed over to addListener; behavior_ only points at it, and every state
    // query goes through that pointer.
    behavior_ = addListener(std::make_unique<ButtonBehavior>(*this));
    setTouchable(Touchable::enabled);
}

Button::~Button() = default;

// Relies on the pure virtual getButtonStyle, so the concrete button calls it once its style
// exists; Button's own constructor cannot.
void Button::styleChanged() {
    setBackground(getButtonStyle().up);
    invalidateHierarchy();
}

void Button::click() {
    if (isDisabled()) return;
    clickActor(*this);
}

Drawable* Button::currentBackground() const {
    const ButtonStyle& style = getButtonStyle();
    switch (state()) {
        case ButtonState::disabled:
            if (style.disabled) return style.disabled;
            break;
        case ButtonState::down:
            if (style.down) return style.down;
            // A pressed button without a down drawable keeps its hover look before falling back to
            // up.
            if (style.over) return style.over;
            break;
        case ButtonState::over:
            if (style.over) return style.over;
            break;
        case ButtonState::up:
            break;
    }
    return style.up;
}

// Takes the widest of all four states, so a state change does not alter the size: content 40, up
// 30 and down 52 give 52.
float Button::getPrefWidth() {
    float width = Table::getPrefWidth();
    const ButtonStyle& style = getButtonStyle();
    for (Drawable* d : {style.up, style.down, style.over, style.disabled}) {
        if (d) width = std::max(width, d->getMinWidth());
    }
    return width;
}

float Button::getPrefHeight() {
    float height = Table::getPrefHeight();
    const ButtonStyle& style = getButtonStyle();
    for (Drawable* d : {style.up, style.down, style.over, style.disabled}) {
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
