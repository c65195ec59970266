#pragma once
// The name cell of a value selector: dark grey on white, light grey on black while its
// selector has the focus, at 30 % while the selector is disabled.

#include "menus/widgets/FocusLabel.h"

namespace tv {

class ValueSelector;

class SelectorValueLabel : public FocusLabel {
public:
    SelectorValueLabel(ValueSelector& selector, std::string_view text, const ui::Skin& skin,
                       std::string_view styleName);

    bool isFocused() const override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

    // The background tint and text colour of the current state.
    Color backgroundColor() const;
    Color textColor() const;

private:
    ValueSelector& selector_;
};

}  // namespace tv
