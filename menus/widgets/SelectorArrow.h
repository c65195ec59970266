#pragma once
// The " « " and " » " buttons of a value selector. Each has its own copy of the skin's
// TextButtonStyle "default" over the "optionsButton" drawable. While the selector has the
// focus the background turns black and the arrow pulses grey to white; an arrow that cannot
// move further is dimmed to 10 %; a disabled selector draws its arrows at 30 %.

#include "ui/widgets/TextButton.h"

namespace tv {

class ValueSelector;

class SelectorArrow : public ui::TextButton {
public:
    static constexpr float kPulseRate = 3.f;     // radians a second
    static constexpr float kDimmedAlpha = 0.1f;  // of the text, when it can go no further

    SelectorArrow(ValueSelector& selector, std::string_view text, bool isLeft, const ui::TextButtonStyle& style);

    void act(float delta) override;
    Color getColor() const override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

    bool isLeft() const { return isLeft_; }
    // No further value lies in this arrow's direction.
    bool isDimmed() const;
    // The text colour draw() uses now: the pulse while focused, else black; dimmed alpha.
    Color fontColor() const;
    const Color& getPulseColor() const { return pulseColor_; }
    float getPulseTime() const { return pulseTime_; }

private:
    ValueSelector& selector_;
    bool isLeft_ = false;
    Color pulseColor_{0.f, 0.f, 0.f, 0.f};
    float pulseTime_ = 0.f;
};

}  // namespace tv
