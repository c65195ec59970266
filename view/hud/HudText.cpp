/*
 * Holds one text with its colour and turns it into a positioned glyph cache. setText() only stores
 * and marks the text as changed; the next draw() lays it out if the text or the screen size
 * differs from the cached layout. The place() calculation depends on its arguments alone, so it
 * can be used without an instance.
 */
#include "view/hud/HudText.h"

#include <cmath>

#include "platform/gfx/BitmapFont.h"
#include "view/hud/MatchClockDisplay.h"

namespace tv {

HudText::HudText(GameCore& core, BitmapFont& font, const HudLayout& layout, const MatchClockDisplay* neighbour)
    : core_(core),
      font_(font),
      layout_(layout),
      neighbour_(neighbour),
      anchor_(neighbour ? HudAnchor::BESIDES_TIME : HudAnchor::BOTTOM_LEFT),
      cache_(font) {
    // Texts up to this length can then be assigned without the string growing.
    text_.reserve(kReservedChars);
}

void HudText::setText(std::string_view text) { setText(text, Color{1.f, 1.f, 1.f, 1.f}); }

void HudText::setText(std::string_view text, const Color& colour) {
    text_.assign(text);
    colour_ = colour;
    dirty_ = true;
}

// On a 1280 x 720 screen without overscan the gap is 14.4. A text 200 wide at TOP_CENTER starts at
// x = 540 with its cap top at 705.6; BOTTOM_LEFT with capitals 20 high gives x = 14.4 and cap top
// 34.4.
HudText::Placement HudText::place(HudAnchor anchor, const HudLayout& layout, float textWidth, float capHeight,
                                  float clockLeft) {
    const float left = layout.marginX() + layout.gap();
    const float right = layout.width - layout.marginX() - layout.gap();
    const float top = layout.topLine();
    const float bottom = layout.marginY() + layout.gap() + capHeight;
    switch (anchor) {
        case HudAnchor::BOTTOM_LEFT: return {left, bottom};
        case HudAnchor::TOP_CENTER: return {(layout.width - textWidth) / 2.f, top};
        case HudAnchor::TOP_LEFT: return {left, top};
        case HudAnchor::BESIDES_TIME: return {clockLeft - layout.gap() - textWidth, top};
        case HudAnchor::BOTTOM_RIGHT: return {right - textWidth, bottom};
    }
    return {left, bottom};
}

void HudText::relayout() {
    // Leaves dirty_ set, so draw() shows nothing and tries again on the next call.
    if (layout_.height <= 0.f) return;  // no screen yet
    const float scale = font_.data().scaleX();
    // The font is lent, so its scale is changed only for measuring and put back below. The cap
    // height must be read before that, while the HUD scale applies.
    font_.setScale(layout_.fontScale());
    cache_.setColor(colour_);
    const GlyphLayout& laid = cache_.setText(text_, 0.f, 0.f);
    const float clockLeft = neighbour_ ? neighbour_->fixedLeft() : layout_.width;
    const Placement at = place(anchor_, layout_, laid.width, font_.capHeight(), clockLeft);
    cache_.setPosition(std::round(at.x), std::round(at.capTop));  // whole pixels: crisp
    font_.setScale(scale);
    laidOutWidth_ = layout_.width;
    laidOutHeight_ = layout_.height;
    dirty_ = false;
}

void HudText::draw(SpriteBatch& batch) {
    if (dirty_ || laidOutWidth_ != layout_.width || laidOutHeight_ != layout_.height) relayout();
    if (!text_.empty() && !dirty_) cache_.draw(batch);
}

}  // namespace tv
