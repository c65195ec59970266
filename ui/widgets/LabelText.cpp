/*
 * Measures a text, places it in a box and keeps its glyphs in a font cache for drawing. Setters
 * mark the results stale, computeBounds measures, and layout uses those bounds to find the block's
 * position and fill the cache at the origin. drawText then only moves the cache to the widget's
 * position, so layout has to run before it. The font scale is put on the font's data just for the
 * time of measuring or filling.
 */
#include "ui/widgets/LabelText.h"

#include <cmath>
#include <stdexcept>

#include "platform/gfx/BitmapFont.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"

namespace tv::ui {

namespace {

// Left wins over right if both are set; with neither, lines are centred. Vertical flags play no
// part.
HAlign lineAlignOf(int align) {
    if (align & Align::left) return HAlign::Left;
    if (align & Align::right) return HAlign::Right;
    return HAlign::Center;
}

bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

LabelText::LabelText(std::string_view text, const LabelStyle& style) : text_(text) { setStyle(style); }

void LabelText::setStyle(const LabelStyle& style) {
    if (!style.font) throw std::invalid_argument("Missing LabelStyle font.");
    // The cache is built on one font, so it is replaced only when the font differs. The
    // constructor comes through here too, with no cache yet, so cache_ is set from then on.
    if (!cache_ || style.font != style_.font) cache_ = std::make_unique<BitmapFontCache>(*style.font);
    style_ = style;
    invalidate();
}

bool LabelText::setText(std::string_view text) {
    if (text_ == text) return false;
    text_.assign(text);
    invalidate();
    return true;
}

void LabelText::setAlignment(int labelAlign, int lineAlign) {
    labelAlign_ = labelAlign;
    lineAlign_ = lineAlign;
    // Alignment does not affect the measured size, so the bounds stay valid.
    layoutInvalid_ = true;
}

void LabelText::setWrap(bool wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    invalidate();
}

void LabelText::setFontScale(float x, float y) {
    if (x == fontScaleX_ && y == fontScaleY_) return;
    fontScaleX_ = x;
    fontScaleY_ = y;
    invalidate();
}

// The font's data is shared with whatever else uses the font, so each call must be paired with
// restoreScale. The label's scale multiplies the font's own: 0.5 with a label scale of 2 gives 1,
// and restoreScale puts 0.5 back. Pairs must not nest, as there is one set of saved values.
void LabelText::applyScale() const {
    BitmapFontData& data = style_.font->data();
    savedScaleX_ = data.scaleX();
    savedScaleY_ = data.scaleY();
    if (fontScaleX_ != 1.f || fontScaleY_ != 1.f) data.setScale(savedScaleX_ * fontScaleX_, savedScaleY_ * fontScaleY_);
}

void LabelText::restoreScale() const {
    if (fontScaleX_ != 1.f || fontScaleY_ != 1.f) style_.font->data().setScale(savedScaleX_, savedScaleY_);
}

float LabelText::getDescent() const {
    // Applies the label's scale itself, so call it outside an applyScale/restoreScale pair.
    return style_.font->data().descent() * fontScaleY_;
}

void LabelText::computeBounds() {
    applyScale();
    float targetWidth = 0.f;
    if (wrap_) {
        const Drawable* bg = style_.background;
        // The wrap width excludes the background's insets: 200 with insets of 10 and 10 leaves
        // 180. Before any width is known lastWidth_ is -1, which clamps to 0 and measures the text
        // unwrapped.
        targetWidth = std::max(0.f, lastWidth_ - (bg ? bg->getLeftWidth() + bg->getRightWidth() : 0.f));
    }
    measure_.setText(style_.font->data(), text_, targetWidth, HAlign::Left, wrap_ && targetWidth > 0.f);
    bounds_ = Vec2f{measure_.width, measure_.height};
    restoreScale();
    boundsInvalid_ = false;
}

Vec2f LabelText::getTextBounds() {
    if (boundsInvalid_) computeBounds();
    return bounds_;
}

float LabelText::getPrefWidth() {
    if (wrap_) return 0.f;
    const Drawable* bg = style_.background;
    return getTextBounds().x + (bg ? bg->getLeftWidth() + bg->getRightWidth() : 0.f);
}

float LabelText::getPrefHeight(float width) {
    // Remembers the width so that computeBounds wraps at it, and a later layout at the same width
    // can reuse the bounds.
    if (wrap_ && width != lastWidth_) {
        lastWidth_ = width;
        boundsInvalid_ = true;
    }
    const Drawable* bg = style_.background;
    // The descent is zero or negative, so subtracting it adds room: text 20, descent -4 and insets
    // 3 and 3 give 20 + 8 + 6 = 34.
    return getTextBounds().y - 2.f * getDescent() + (bg ? bg->getTopHeight() + bg->getBottomHeight() : 0.f);
}

void LabelText::layout(float width, float height) {
    if (width != lastWidth_ || height != lastHeight_) {
        // Only wrapped text changes its bounds with the size. The new width must be stored before
        // computeBounds below reads it.
        if (wrap_) boundsInvalid_ = true;
        lastWidth_ = width;
        lastHeight_ = height;
        layoutInvalid_ = true;
    }
    if (boundsInvalid_) computeBounds();
    const Drawable* bg = style_.background;
    const float left = bg ? bg->getLeftWidth() : 0.f;
    const float right = bg ? bg->getRightWidth() : 0.f;
    const float top = bg ? bg->getTopHeight() : 0.f;
    const float bottom = bg ? bg->getBottomHeight() : 0.f;
    const float textWidth = width - left - right;
    const float textHeight = height - top - bottom;

    // A wrapped block fills the whole inner width, so labelAlign_ cannot shift it sideways;
    // lineAlign_ then places the lines inside it.
    const float blockWidth = wrap_ ? textWidth : bounds_.x;
    float x = left;
    if (labelAlign_ & Align::right) {
        x = left + textWidth - blockWidth;
    } else if (!(labelAlign_ & Align::left)) {
        x = left + (textWidth - blockWidth) / 2.f;
    }
    // The box is the text plus one descent above and below. With height 51, no background, text 20
    // and descent -4, the box is 28, its bottom floor(11.5) = 11, its top 39 and textY_ 35.
    const float d = -getDescent();
    const float box = bounds_.y + 2.f * d;
    // Centred on whole pixels, so that the glyphs are not drawn between two rows.
    float boxTop = std::floor(bottom + (textHeight - box) / 2.f) + box;
    if (labelAlign_ & Align::top) boxTop = height - top;
    if (labelAlign_ & Align::bottom) boxTop = bottom + box;
    textX_ = x;
    textY_ = boxTop - d;

    applyScale();
    cache_->setText(text_, 0.f, 0.f, blockWidth, lineAlignOf(lineAlign_), wrap_ && blockWidth > 0.f);
    restoreScale();
    cache_->setPosition(0.f, 0.f);
    layoutInvalid_ = false;
}

void LabelText::drawBackground(SpriteBatch& batch, float x, float y, float width, float height,
                               const Color& colour) const {
    if (!style_.background) return;
    const Color kept = batch.color();
    batch.setColor(colour);
    style_.background->draw(batch, x, y, width, height);
    batch.setColor(kept);
}

void LabelText::drawText(SpriteBatch& batch, float x, float y, const Color& colour) {
    // The comparison is exact, so even a small step of a fade reaches the cache, while an
    // unchanged colour is not set again.
    if (!sameColour(cache_->color(), colour)) cache_->setColor(colour);
    cache_->setPosition(x + textX_, y + textY_);
    cache_->draw(batch);
}

}  // namespace tv::ui
