/*
 * Keeps three things in step: the button's own style, the label's separate style and the
 * state-dependent font colour. Style changes go to the Button part through styleChanged() and to
 * the label through a fresh label style. The state colour is instead worked out at each draw, so a
 * state change needs no call here.
 */
#include "ui/widgets/TextButton.h"

#include "ui/skin/Skin.h"

namespace tv::ui {

LabelStyle TextButton::labelStyleOf(const TextButtonStyle& style) {
    LabelStyle label;
    label.font = style.font;
    label.fontColor = style.fontColor;
    return label;
}

TextButton::TextButton(std::string_view text, const TextButtonStyle& style)
    : style_(style), label_(text, labelStyleOf(style)) {
    // Called in the body, where style_ is already built and getButtonStyle() resolves to this
    // class.
    styleChanged();
    label_.setAlignment(Align::center);
    add(label_).expand().fill();
    // The label must already be in its cell, so that the preferred size can count it.
    setSize(getPrefWidth(), getPrefHeight());
}

TextButton::TextButton(std::string_view text, const Skin& skin, std::string_view styleName)
    : TextButton(text, skin.get<TextButtonStyle>(styleName)) {}

void TextButton::setStyle(const TextButtonStyle& style) {
    style_ = style;
    styleChanged();
    // Starts from the label's current style, so fields other than font and colour survive the
    // change.
    LabelStyle label = label_.getStyle();
    label.font = style.font;
    label.fontColor = style.fontColor;
    label_.setStyle(label);
}

std::optional<Color> TextButton::currentFontColor() const {
    switch (state()) {
        case ButtonState::disabled:
            if (style_.disabledFontColor) return style_.disabledFontColor;
            break;
        case ButtonState::down:
            if (style_.downFontColor) return style_.downFontColor;
            // Without a down colour a pressed button falls back to the over colour, then to the
            // normal one.
            if (style_.overFontColor) return style_.overFontColor;
            break;
        case ButtonState::over:
            if (style_.overFontColor) return style_.overFontColor;
            break;
        case ButtonState::up:
            break;
    }
    return style_.fontColor;
}

void TextButton::draw(SpriteBatch& batch, float parentAlpha) {
    // The label's own style copy takes this frame's font colour; drawing it needs no layout.
    label_.style().fontColor = currentFontColor();
    Button::draw(batch, parentAlpha);
}

}  // namespace tv::ui
