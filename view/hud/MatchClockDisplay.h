#pragma once
// The match clock in the top right corner: the shown minute and any added minutes, as in
// 0', 45+2' and 90+12'. The text is rebuilt, and laid out again, only when the clock's whole
// minute changes (or the screen does), never in between.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/match/MatchPeriod.h"
#include "platform/gfx/BitmapFontCache.h"

namespace tv {

class BitmapFont;
class GameCore;
class SpriteBatch;
struct HudLayout;

// The clock's characters in a fixed buffer, rewritten in place.
class MatchClockText {
public:
    static constexpr int kMaxMinutes = 999;
    static constexpr int kMaxStoppage = 99;
    static constexpr std::size_t kCapacity = 8;  // "999+99'"

    // Minutes and added minutes are clamped to their ranges (0..999 and 0..99).
    void set(int minutes, int stoppage);
    std::string_view view() const { return {chars_.data(), length_}; }
    std::size_t length() const { return length_; }

private:
    std::array<char, kCapacity> chars_{'0', '\''};
    std::size_t length_ = 2;
};

class MatchClockDisplay {
public:
    // Font and layout are lent and must outlive the display.
    MatchClockDisplay(BitmapFont& font, GameCore& core, const HudLayout& layout);

    void update();
    void draw(SpriteBatch& batch) const;
    // A new match: the next update shows the clock afresh even if its minute is unchanged.
    void reset();

    int minutes() const { return minutes_; }
    int stoppage() const { return stoppage_; }
    const MatchClockText& text() const { return text_; }
    // Left edge of the clock's fixed-width box ("000'", or the whole text when added
    // minutes make it wider) at the right screen edge; what stands beside the clock keeps
    // clear of it.
    float fixedLeft() const { return fixedLeft_; }
    int rebuilds() const { return rebuilds_; }  // layouts since construction

    // Shown minute and added minutes for a clock minute within a period.
    static void shownTime(MatchPeriod period, int minuteInPeriod, int& minutes, int& stoppage);

private:
    void relayout();

    BitmapFont& font_;
    GameCore& core_;
    const HudLayout& layout_;
    MatchClockText text_;
    BitmapFontCache cache_;
    int lastMinute_ = -1;  // whole clock minute last shown; -1: none yet
    MatchPeriod lastPeriod_ = MatchPeriod::FIRST_HALF;
    int minutes_ = 0;
    int stoppage_ = 0;
    // Unscaled width of "000'", measured at construction: the clock's box keeps this width
    // so that what stands beside it does not move when digits are added.
    float width000_ = 0.f;
    float fixedLeft_ = 0.f;
    float laidOutWidth_ = -1.f;
    float laidOutHeight_ = -1.f;
    int rebuilds_ = 0;
};

}  // namespace tv
