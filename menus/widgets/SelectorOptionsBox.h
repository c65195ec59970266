#pragma once
// The options box inside a value selector: focus, skipped values and the disabled state
// come from the selector.

#include "menus/widgets/OptionsBox.h"

namespace tv {

class ValueSelector;

class SelectorOptionsBox : public OptionsBox {
public:
    SelectorOptionsBox(ValueSelector& selector, OptionEntry* entry, const ui::OptionsBoxStyle* style);
    SelectorOptionsBox(ValueSelector& selector, OptionEntry* entry, const ui::Skin& skin);

    bool hasFocus() const override;
    bool isSkipped(const std::any& value) const override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

private:
    ValueSelector& selector_;
};

}  // namespace tv
