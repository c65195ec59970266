/*
 * Draws the name cell in two passes, background then text, with colours picked on each draw from
 * the selector's focus and an alpha scaled by its disabled state.
 */
#include "menus/widgets/SelectorValueLabel.h"

#include "menus/widgets/ValueSelector.h"

namespace tv {

SelectorValueLabel::SelectorValueLabel(ValueSelector& selector, std::string_view text, const ui::Skin& skin,
                                       std::string_view styleName)
    : FocusLabel(text, skin, styleName), selector_(selector) {}

bool SelectorValueLabel::isFocused() const { return selector_.hasKeyboardFocus(); }

Color SelectorValueLabel::backgroundColor() const {
    return isFocused() ? Color{0.f, 0.f, 0.f, 1.f} : Color{1.f, 1.f, 1.f, 1.f};
}

Color SelectorValueLabel::textColor() const {
    return isFocused() ? Color{0.75f, 0.75f, 0.75f, 1.f} : Color{0.25f, 0.25f, 0.25f, 1.f};
}

void SelectorValueLabel::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    const float alpha = selector_.isDisabled() ? parentAlpha * ValueSelector::kDisabledAlpha : parentAlpha;
    Color bg = backgroundColor();
    // bg is a local copy, so scaling its alpha does not build up from frame to frame; at parent
    // alpha 1 a disabled cell gets 0.3.
    bg.a *= alpha;
    text().drawBackground(batch, getX(), getY(), getWidth(), getHeight(), bg);
    Color ink = textColor();
    ink.a *= alpha;
    text().drawText(batch, getX(), getY(), ink);
}

}  // namespace tv
