/*
 * Redirects the base box's questions about focus and skipped values to the selector, so this class
 * keeps no copy of that state and follows changes at once.
 */
#include "menus/widgets/SelectorOptionsBox.h"

#include "menus/widgets/ValueSelector.h"

namespace tv {

SelectorOptionsBox::SelectorOptionsBox(ValueSelector& selector, OptionEntry* entry, const ui::OptionsBoxStyle* style)
    : OptionsBox(entry, style), selector_(selector) {}

SelectorOptionsBox::SelectorOptionsBox(ValueSelector& selector, OptionEntry* entry, const ui::Skin& skin)
    : OptionsBox(entry, skin), selector_(selector) {}

bool SelectorOptionsBox::hasFocus() const { return selector_.hasKeyboardFocus(); }

bool SelectorOptionsBox::isSkipped(const std::any& value) const { return selector_.isSkipped(value); }

void SelectorOptionsBox::draw(SpriteBatch& batch, float parentAlpha) {
    // A parent alpha of 0.5 becomes 0.15 while the selector is disabled.
    drawWithAlpha(batch, selector_.isDisabled() ? parentAlpha * ValueSelector::kDisabledAlpha : parentAlpha);
}

}  // namespace tv
