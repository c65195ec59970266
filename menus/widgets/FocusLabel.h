#pragma once
// A label that knows whether it has the keyboard focus (it or an ancestor holds it); laid
// out and drawn by the rules of a plain label.

#include <string_view>

#include "ui/layout/Widget.h"
#include "ui/widgets/LabelText.h"

namespace tv::ui {
class Skin;
}

namespace tv {

class FocusLabel : public ui::Widget {
public:
    FocusLabel(std::string_view text, const ui::LabelStyle& style);
    FocusLabel(std::string_view text, const ui::Skin& skin, std::string_view styleName);

    virtual bool isFocused() const;

    void setStyle(const ui::LabelStyle& style);
    const ui::LabelStyle& getStyle() const { return text_.getStyle(); }
    void setText(std::string_view text);
    const std::string& getText() const { return text_.getText(); }
    void setAlignment(int align) { setAlignment(align, align); }
    void setAlignment(int labelAlign, int lineAlign);
    void setWrap(bool wrap);
    void setFontScale(float x, float y);

    float getPrefWidth() override;
    float getPrefHeight() override;
    void invalidate() override;
    void layout() override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

protected:
    ui::LabelText& text() { return text_; }

private:
    ui::LabelText text_;
};

}  // namespace tv
