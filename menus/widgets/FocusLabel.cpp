#include "menus/widgets/FocusLabel.h"

#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv {

FocusLabel::FocusLabel(std::string_view text, const ui::LabelStyle& style) : text_(text, style) {
    setSize(getPrefWidth(), getPrefHeight());
}

FocusLabel::FocusLabel(std::string_view text, const ui::Skin& skin, std::string_view styleName)
    : FocusLabel(text, skin.get<ui::LabelStyle>(styleName)) {}

bool FocusLabel::isFocused() const {
    ui::Stage* stage = getStage();
    ui::Actor* focus = stage ? stage->getKeyboardFocus() : nullptr;
    return focus && isDescendantOf(*focus);
}

void FocusLabel::setStyle(const ui::LabelStyle& style) {
    text_.setStyle(style);
    invalidateHierarchy();
}

void FocusLabel::setText(std::string_view text) {
    if (text_.setText(text)) invalidateHierarchy();
}

void FocusLabel::setAlignment(int labelAlign, int lineAlign) {
    text_.setAlignment(labelAlign, lineAlign);
    invalidate();
}

void FocusLabel::setWrap(bool wrap) {
    text_.setWrap(wrap);
    invalidateHierarchy();
}

void FocusLabel::setFontScale(float x, float y) {
    text_.setFontScale(x, y);
    invalidateHierarchy();
}

float FocusLabel::getPrefWidth() { return text_.getPrefWidth(); }

float FocusLabel::getPrefHeight() { return text_.getPrefHeight(getWidth()); }

void FocusLabel::invalidate() {
    ui::Widget::invalidate();
    text_.invalidate();
}

void FocusLabel::layout() { text_.layout(getWidth(), getHeight()); }

void FocusLabel::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    Color c = getColor();
    c.a *= parentAlpha;
    text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), c);
    Color ink = c;
    if (const auto& font = text_.getStyle().fontColor) ink = Color{c.r * font->r, c.g * font->g, c.b * font->b, c.a * font->a};
    text_.drawText(batch, getX(), getY(), ink);
}

}  // namespace tv
