#pragma once
// A button with a label. It keeps its own copy of the style (the one its Button part reads
// too) and its label its own label style, so one button can change its colours or
// background without touching others. The label's colour follows the state: disabled,
// down, over, else the normal font colour.

#include <string_view>

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace tv::ui {

class Skin;

class TextButton : public Button {
public:
    TextButton(std::string_view text, const TextButtonStyle& style);
    // The skin's TextButtonStyle of that name (throws when missing).
    TextButton(std::string_view text, const Skin& skin, std::string_view styleName = "default");

    void setStyle(const TextButtonStyle& style);
    const TextButtonStyle& getStyle() const { return style_; }
    TextButtonStyle& style() { return style_; }  // this button's own copy
    const ButtonStyle& getButtonStyle() const override { return style_; }
    Label& getLabel() { return label_; }
    Cell& getLabelCell() { return *getCell(label_); }
    void setText(std::string_view text) { label_.setText(text); }
    const std::string& getText() const { return label_.getText(); }

    // The font colour of the current state (none: the label keeps its colour).
    std::optional<Color> currentFontColor() const;
    void draw(SpriteBatch& batch, float parentAlpha) override;

private:
    static LabelStyle labelStyleOf(const TextButtonStyle& style);

    TextButtonStyle style_;
    Label label_;
};

}  // namespace tv::ui
