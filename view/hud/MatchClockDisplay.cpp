/*
 * Turns the match clock into a short text and keeps it laid out against the right screen edge.
 * update() compares the clock's minute and period with those last shown, rewrites the text on a
 * change and refreshes the cache; draw() only draws that cache, so update() has to run first. The
 * left edge worked out here is what a neighbouring HudText reads for its own position.
 */
#include "view/hud/MatchClockDisplay.h"

#include <algorithm>
#include <cmath>

#include "core/match/GameCore.h"
#include "core/match/MatchClock.h"
#include "platform/gfx/BitmapFont.h"
#include "view/hud/HudText.h"

namespace tv {

// Writes digits without leading zeros: 90 and 12 become 90+12', and zero added minutes leave out
// the plus part. The clamps bound the text to 3 + 1 + 2 + 1 = 7 characters, which fits kCapacity.
void MatchClockText::set(int minutes, int stoppage) {
    minutes = std::clamp(minutes, 0, kMaxMinutes);
    stoppage = std::clamp(stoppage, 0, kMaxStoppage);
    std::size_t n = 0;
    if (minutes > 99) chars_[n++] = static_cast<char>('0' + minutes / 100);
    if (minutes > 9) chars_[n++] = static_cast<char>('0' + minutes / 10 % 10);
    chars_[n++] = static_cast<char>('0' + minutes % 10);
    if (stoppage > 0) {
        chars_[n++] = '+';
        if (stoppage > 9) chars_[n++] = static_cast<char>('0' + stoppage / 10);
        chars_[n++] = static_cast<char>('0' + stoppage % 10);
    }
    chars_[n++] = '\'';
    length_ = n;
}

namespace {

// Measures at scale 1 and restores both scales, because the font is shared with other users.
float unscaledWidth(BitmapFont& font, std::string_view text) {
    const float sx = font.data().scaleX();
    const float sy = font.data().scaleY();
    font.setScale(1.f);
    const float w = font.textWidth(text);
    font.setScale(sx, sy);
    return w;
}

}  // namespace

MatchClockDisplay::MatchClockDisplay(BitmapFont& font, GameCore& core, const HudLayout& layout)
    : font_(font),
      core_(core),
      layout_(layout),
      cache_(font),
      width000_(unscaledWidth(font, "000'")) {}

// In a period that starts at minute 45 and lasts 45, clock minute 57 gives 12 added minutes and 45
// + 57 - 12 = 90 shown. Up to the period's length the added part is 0.
void MatchClockDisplay::shownTime(MatchPeriod period, int minuteInPeriod, int& minutes, int& stoppage) {
    stoppage = std::max(minuteInPeriod - lengthMinutes(period), 0);
    minutes = startMinute(period) + minuteInPeriod - stoppage;
}

void MatchClockDisplay::reset() { lastMinute_ = -1; }

void MatchClockDisplay::update() {
    const MatchClock& clock = core_.clock();
    // The period is compared too, since the same minute number can occur in two periods.
    const bool newMinute = clock.minute() != lastMinute_ || clock.period() != lastPeriod_;
    if (newMinute) {
        shownTime(clock.period(), clock.minute(), minutes_, stoppage_);
        text_.set(minutes_, stoppage_);
        lastMinute_ = clock.minute();
        lastPeriod_ = clock.period();
    }
    if (newMinute || laidOutWidth_ != layout_.width || laidOutHeight_ != layout_.height) relayout();
}

void MatchClockDisplay::relayout() {
    // The laid-out size keeps its old value here, so a later update() with a real screen size lays
    // the text out.
    if (layout_.height <= 0.f) return;  // no screen yet
    const float sx = font_.data().scaleX();
    const float sy = font_.data().scaleY();
    const float scale = layout_.fontScale();
    font_.setScale(scale);
    cache_.setColor(Color{1.f, 1.f, 1.f, 1.f});
    const GlyphLayout& laid = cache_.setText(text_.view(), 0.f, 0.f);
    font_.setScale(sx, sy);
    // Right-aligned: the closing mark stays put while the digits change. Added minutes
    // make the text wider than "000'"; the box then grows to the left, never past the edge.
    const float right = layout_.width - layout_.marginX() - layout_.gap();
    // With the right edge at 1265.6, a box 60 wide and a text 40 wide, the box starts at 1205.6
    // while the text is placed at 1226 after rounding.
    fixedLeft_ = right - std::max(width000_ * scale, laid.width);
    cache_.setPosition(std::round(right - laid.width), std::round(layout_.topLine()));  // whole pixels: crisp
    laidOutWidth_ = layout_.width;
    laidOutHeight_ = layout_.height;
    ++rebuilds_;
}

void MatchClockDisplay::draw(SpriteBatch& batch) const { cache_.draw(batch); }

}  // namespace tv
