/*
 * Shows the score as three separately coloured glyph caches, laid out as one centred group.
 * update() compares the match statistics with the goals last shown, and setGoals() rewrites the
 * characters and marks the layout as stale. Colours are read from the teams in reset() only, so
 * the numbers stay white until its first call. draw() uses the caches as they are and relies on an
 * earlier update().
 */
#include "view/hud/ScoreDisplay.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/match/GameCore.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "platform/gfx/BitmapFont.h"
#include "view/hud/HudText.h"

namespace tv {

ScoreDisplay::ScoreDisplay(BitmapFont& font, GameCore& core, const HudLayout& layout)
    : font_(font), core_(core), layout_(layout), home_(font), separator_(font), away_(font) {
    // Fills text_, so that text() gives a full score before the first update().
    setGoals(0, 0);
    setGoals(1, 0);
}

Color ScoreDisplay::numberColourOf(std::uint32_t kitArgb) {
    Color c = ColorUtil::toColor(kitArgb);
    c.a = kNumberAlpha;
    return c;
}

void ScoreDisplay::reset() {
    for (int side = 0; side < 2; ++side) {
        // Needs both teams to be in place in the core. The setGoals() call that follows also marks
        // the layout as stale, so new colours show even when the score was 0 already.
        colours_[static_cast<std::size_t>(side)] = numberColourOf(core_.teams().team(side).mainColour());
        setGoals(side, 0);
    }
}

// Rewrites one side's digits and then joins the whole text again from both sides. The buffers
// suffice for a 32-bit int: at most 11 characters go into the 12 of a number, and two numbers with
// the separator take at most 25 of the 32. No terminator is written, so the stored lengths mark
// the ends.
void ScoreDisplay::setGoals(int side, int goals) {
    const auto s = static_cast<std::size_t>(side);
    goals_[s] = goals;
    Number& n = numbers_[s];
    const auto result = std::to_chars(n.chars.data(), n.chars.data() + n.chars.size(), goals);
    n.length = static_cast<std::size_t>(result.ptr - n.chars.data());
    // The whole text, for whoever reads the score back.
    std::size_t at = 0;
    const auto append = [&](std::string_view part) {
        std::memcpy(text_.data() + at, part.data(), part.size());
        at += part.size();
    };
    append(numbers_[0].view());
    append(kSeparator);
    append(numbers_[1].view());
    textLength_ = at;
    dirty_ = true;
}

void ScoreDisplay::update() {
    const MatchStats& stats = core_.stats();
    for (int side = 0; side < 2; ++side) {
        const int goals = stats.get(side).get(StatKind::GOALS);
        if (goals != goals_[static_cast<std::size_t>(side)]) setGoals(side, goals);
    }
    if (dirty_ || laidOutWidth_ != layout_.width || laidOutHeight_ != layout_.height) relayout();
}

void ScoreDisplay::relayout() {
    if (layout_.height <= 0.f) return;  // no screen yet
    const float sx = font_.data().scaleX();
    const float sy = font_.data().scaleY();
    // The three widths below must be measured at the HUD scale, before the lent font gets its own
    // scale back.
    font_.setScale(layout_.fontScale());
    home_.setColor(colours_[0]);
    separator_.setColor(kSeparatorColour);
    away_.setColor(colours_[1]);
    const float homeWidth = home_.setText(numbers_[0].view(), 0.f, 0.f).width;
    const float separatorWidth = separator_.setText(kSeparator, 0.f, 0.f).width;
    const float awayWidth = away_.setText(numbers_[1].view(), 0.f, 0.f).width;
    font_.setScale(sx, sy);
    // Whole pixels: the font is drawn at or near its own size, and a half-pixel offset
    // would blur it.
    const float left = std::round((layout_.width - (homeWidth + separatorWidth + awayWidth)) / 2.f);
    const float top = std::round(layout_.topLine());
    home_.setPosition(left, top);
    separator_.setPosition(std::round(left + homeWidth), top);
    // Rounds the sum of the unrounded widths, so the separator's rounding does not carry over to
    // the away number.
    away_.setPosition(std::round(left + homeWidth + separatorWidth), top);
    laidOutWidth_ = layout_.width;
    laidOutHeight_ = layout_.height;
    dirty_ = false;
}

void ScoreDisplay::draw(SpriteBatch& batch) const {
    home_.draw(batch);
    separator_.draw(batch);
    away_.draw(batch);
}

}  // namespace tv
