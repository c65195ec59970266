#pragma once
// The menu's info line: a one-line label that fades its text in over half a second, and
// moves a text too wide for the line to the left like a ticker: still for 3 s, then 2 cm of
// screen per second, and back to the start (fading in again) once it has moved its own
// width plus 100 pixels. Every change of text and every layout starts this over; setting
// the same text again does not.

#include <string_view>

#include "ui/layout/Widget.h"
#include "ui/widgets/LabelText.h"

namespace tv {

namespace ui {
class Skin;
}

class AnimatedLabel : public ui::Widget {
public:
    static constexpr float kStillSeconds = 3.f;
    static constexpr float kCentimetresPerSecond = 2.f;
    static constexpr float kRestartGap = 100.f;     // pixels beyond the text width
    static constexpr float kFadeInSeconds = 0.5f;

    // ppcX: the display's pixels per centimetre, horizontally.
    AnimatedLabel(std::string_view text, const ui::LabelStyle& style, float ppcX);
    AnimatedLabel(std::string_view text, const ui::Skin& skin, std::string_view styleName, float ppcX);

    ui::Vec2f getTextBounds() { return text_.getTextBounds(); }
    void setStyle(const ui::LabelStyle& style);
    // An empty text shows a single space.
    void setText(std::string_view text);
    const std::string& getText() const { return text_.getText(); }
    bool textEquals(std::string_view text) const { return text_.textEquals(text); }
    void setPixelsPerCentimetre(float ppcX) { ppcX_ = ppcX; }

    float getElapsed() const { return elapsed_; }
    float getScroll() const { return scroll_; }  // pixels the text is moved left
    bool fits() const { return fits_; }
    // The actor alpha that the next draw sets: the fade-in.
    float fadeAlpha() const;

    void act(float delta) override;
    void draw(SpriteBatch& batch, float parentAlpha) override;
    float getPrefWidth() override { return text_.getPrefWidth(); }
    float getPrefHeight() override { return text_.getPrefHeight(getWidth()); }
    void invalidate() override;
    void layout() override;

private:
    ui::LabelText text_;
    float ppcX_ = 0.f;
    float elapsed_ = 0.f;
    float scroll_ = 0.f;
    bool fits_ = true;
};

}  // namespace tv
