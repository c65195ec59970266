#pragma once
// A text widget: the text in the style's font and colour (times the actor colour) over the
// style's optional background.

#include "ui/layout/Widget.h"
#include "ui/widgets/LabelText.h"

namespace tv::ui {

class Skin;

class Label : public Widget {
public:
    Label(std::string_view text, const LabelStyle& style);
    // The skin's LabelStyle of that name (throws when missing).
    Label(std::string_view text, const Skin& skin, std::string_view styleName = "default");

    void setStyle(const LabelStyle& style);
    const LabelStyle& getStyle() const { return text_.getStyle(); }
    LabelStyle& style() { return text_.style(); }  // this label's own copy; invalidate after a change
    void setText(std::string_view text);
    const std::string& getText() const { return text_.getText(); }
    bool textEquals(std::string_view text) const { return text_.textEquals(text); }
    void setAlignment(int align) { setAlignment(align, align); }
    void setAlignment(int labelAlign, int lineAlign);
    void setWrap(bool wrap);
    void setFontScale(float scale) { setFontScale(scale, scale); }
    void setFontScale(float x, float y);
    Vec2f getTextBounds() { return text_.getTextBounds(); }
    LabelText& text() { return text_; }

    float getPrefWidth() override;
    float getPrefHeight() override;
    void layout() override;
    void invalidate() override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

private:
    LabelText text_;
};

}  // namespace tv::ui
