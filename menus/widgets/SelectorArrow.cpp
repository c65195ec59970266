/*
 * Derives the arrow's look from the selector's state at the moment of drawing: act() advances the
 * pulse, and draw() writes fontColor() into the button's style before the base class paints.
 */
#include "menus/widgets/SelectorArrow.h"

#include <cmath>

#include "menus/widgets/SelectorOptionsBox.h"
#include "menus/widgets/ValueSelector.h"

namespace tv {

SelectorArrow::SelectorArrow(ValueSelector& selector, std::string_view text, bool isLeft,
                             const ui::TextButtonStyle& style)
    : ui::TextButton(text, style), selector_(selector), isLeft_(isLeft) {}

void SelectorArrow::act(float delta) {
    if (selector_.hasKeyboardFocus()) {
        pulseTime_ += delta;
        // The absolute sine lies between 0 and 1, so v runs from 0.5 to 1 and repeats every pi /
        // 3, about 1.05 seconds.
        const float v = 0.5f + 0.5f * std::abs(std::sin(kPulseRate * pulseTime_));
        pulseColor_ = Color{v, v, v, 1.f};
    }
    ui::TextButton::act(delta);
}

Color SelectorArrow::getColor() const {
    if (selector_.hasKeyboardFocus()) return Color{0.f, 0.f, 0.f, 1.f};
    if (isOver() || isPressed()) return Color{0.75f, 0.75f, 0.75f, 1.f};
    return Color{1.f, 1.f, 1.f, 1.f};
}

bool SelectorArrow::isDimmed() const {
    const OptionsBox& box = selector_.getOptionsBox();
    const OptionEntry& entry = *box.getEntry();
    const int index = box.getSelectedIndex();
    const int last = entry.size() - 1;
    // Index 1 is also the end on the left when entry 0 is skipped, as stepping there would land on
    // a hidden value.
    if (isLeft_) return index == 0 || (index == 1 && selector_.isSkipped(entry.get(0)));
    return index == last || (index == last - 1 && selector_.isSkipped(entry.get(last)));
}

Color SelectorArrow::fontColor() const {
    Color c = selector_.hasKeyboardFocus() ? pulseColor_ : Color{0.f, 0.f, 0.f, 1.f};
    if (isDimmed()) c.a = kDimmedAlpha;
    return c;
}

void SelectorArrow::draw(SpriteBatch& batch, float parentAlpha) {
    style().fontColor = fontColor();
    ui::TextButton::draw(batch, isDisabled() ? parentAlpha * ValueSelector::kDisabledAlpha : parentAlpha);
}

}  // namespace tv
