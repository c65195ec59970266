/*
 * Draws one line of text that fades in and, when it is too wide, scrolls. elapsed_ drives both:
 * act advances it and derives scroll_, draw derives the fade from it, and a new text, a layout or
 * the end of a scroll sets it back to 0. layout alone decides fits_.
 */
#include "menus/widgets/AnimatedLabel.h"

#include <algorithm>

#include "platform/gfx/BitmapFontCache.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {
// Because of this, setText with an empty text on a label that shows a single space counts as the
// same text.
std::string_view orSpace(std::string_view text) { return text.empty() ? std::string_view(" ") : text; }
}  // namespace

AnimatedLabel::AnimatedLabel(std::string_view text, const ui::LabelStyle& style, float ppcX)
    : text_(orSpace(text), style), ppcX_(ppcX) {
    setSize(getPrefWidth(), getPrefHeight());
}

AnimatedLabel::AnimatedLabel(std::string_view text, const ui::Skin& skin, std::string_view styleName, float ppcX)
    : AnimatedLabel(text, skin.get<ui::LabelStyle>(styleName), ppcX) {}

void AnimatedLabel::setStyle(const ui::LabelStyle& style) {
    text_.setStyle(style);
    invalidateHierarchy();
}

void AnimatedLabel::setText(std::string_view text) {
    if (!text_.setText(orSpace(text))) return;  // the same text: the animation goes on
    invalidateHierarchy();
    elapsed_ = 0.f;
}

float AnimatedLabel::fadeAlpha() const { return std::min(elapsed_ / kFadeInSeconds, 1.f); }

void AnimatedLabel::invalidate() {
    text_.invalidate();
    ui::Widget::invalidate();
}

void AnimatedLabel::layout() {
    text_.layout(getWidth(), getHeight());
    const ui::Drawable* bg = text_.getStyle().background;
    const float room = getWidth() - (bg ? bg->getLeftWidth() + bg->getRightWidth() : 0.f);
    // A text exactly as wide as the room does not count as fitting and scrolls.
    fits_ = text_.getTextBounds().x < room;
    elapsed_ = 0.f;
}

void AnimatedLabel::act(float delta) {
    ui::Widget::act(delta);
    elapsed_ += delta;
    if (elapsed_ < kStillSeconds) {
        scroll_ = 0.f;
    } else if (!fits_) {
        // With ppcX_ 40 and a text 500 pixels wide, elapsed_ 4 gives 80 pixels; past 600, at about
        // 10.5 s, it starts over. scroll_ keeps its last value until the next act, but the fade is
        // at 0 by then.
        scroll_ = (elapsed_ - kStillSeconds) * ppcX_ * kCentimetresPerSecond;
        if (scroll_ > text_.getTextBounds().x + kRestartGap) elapsed_ = 0.f;
    }
}

void AnimatedLabel::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    Color c = getColor();
    if (text_.getStyle().background) {
        text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), Color{c.r, c.g, c.b, c.a * parentAlpha});
    }
    Color font = c;
    if (const auto& f = text_.getStyle().fontColor) font = Color{c.r * f->r, c.g * f->g, c.b * f->b, c.a * f->a};
    // The actor's own alpha carries the fade: the text now, the background from the next frame.
    c.a = fadeAlpha();
    setAlpha(c.a);
    BitmapFontCache& cache = text_.getCache();
    if (!(cache.color().r == font.r && cache.color().g == font.g && cache.color().b == font.b &&
          cache.color().a == font.a)) {
        cache.setColor(font);
    }
    cache.setPosition(getX() - scroll_ + text_.getTextX(), getY() + text_.getTextY());
    // What was queued earlier is flushed before the clip so that it is not cut, and the text
    // before clipEnd so that it is. When clipBegin answers false, no text is drawn and clipEnd is
    // left out.
    batch.flush();
    if (clipBegin(getX(), getY(), getWidth(), getHeight())) {
        cache.draw(batch, c.a * parentAlpha);
        batch.flush();
        clipEnd();
    }
}

}  // namespace tv
