/*
 * Connects a LabelText, which measures, places and draws the text, to the widget layout cycle.
 * Setters pass the value on and then invalidate, up the hierarchy where the preferred size may
 * change.
 */
#include "ui/widgets/Label.h"

#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Skin.h"

namespace tv::ui {

Label::Label(std::string_view text, const LabelStyle& style) : text_(text, style) {
    setSize(getPrefWidth(), getPrefHeight());
}

Label::Label(std::string_view text, const Skin& skin, std::string_view styleName)
    : Label(text, skin.get<LabelStyle>(styleName)) {}

void Label::setStyle(const LabelStyle& style) {
    text_.setStyle(style);
    invalidateHierarchy();
}

void Label::setText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (text_.setText(text)) invalidateHierarchy();
}

void Label::setAlignment(int labelAlign, int lineAlign) {
    text_.setAlignment(labelAlign, lineAlign);
    invalidate();
}

void Label::setWrap(bool wrap) {
    text_.setWrap(wrap);
    invalidateHierarchy();
}

void Label::setFontScale(float x, float y) {
    text_.setFontScale(x, y);
    invalidateHierarchy();
}

float Label::getPrefWidth() { return text_.getPrefWidth(); }

// The current width matters only when wrapping, where it decides the number of lines.
float Label::getPrefHeight() { return text_.getPrefHeight(getWidth()); }

void Label::layout() { text_.layout(getWidth(), getHeight()); }

// The text keeps its own stale flags, so both must be marked or layout would reuse old bounds.
void Label::invalidate() {
    text_.invalidate();
    Widget::invalidate();
}

void Label::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    const Color c = getColor();
    const float alpha = c.a * parentAlpha;
    text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), Color{c.r, c.g, c.b, alpha});
    // The background takes the actor colour alone; the text also multiplies in the font colour.
    // Alphas 0.5 (actor), 0.8 (font) and 0.5 (parent) give the text 0.2.
    Color font = c;
    if (text_.getStyle().fontColor) {
        const Color& f = *text_.getStyle().fontColor;
        font = Color{c.r * f.r, c.g * f.g, c.b * f.b, c.a * f.a};
    }
    font.a *= parentAlpha;
    text_.drawText(batch, getX(), getY(), font);
}

}  // namespace tv::ui
