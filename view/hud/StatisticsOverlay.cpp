/*
 * Draws the break summary as a centred title over rows, each with a label in the middle and one
 * number on either side. draw() derives text scale and row height from the current screen height,
 * measures the labels to place the two number columns, then works down the rows. The font is
 * shared with other HUD parts, so its scale and colour are put back at the end.
 */
#include "view/hud/StatisticsOverlay.h"

#include <algorithm>
#include <charconv>

#include "core/maths/ColorUtil.h"
#include "core/match/GameCore.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "platform/gfx/BitmapFont.h"
#include "view/hud/HudText.h"

namespace tv {

StatisticsOverlay::StatisticsOverlay(BitmapFont& font, GameCore& core, const HudLayout& layout)
    : font_(font), core_(core), layout_(layout) {
    // Measured at scale 1 so that draw() can multiply the width by whatever scale it picks; the
    // lent font then gets its old scale back.
    const float sx = font.data().scaleX();
    const float sy = font.data().scaleY();
    font.setScale(1.f);
    valueWidth_ = font.textWidth("000");
    font.setScale(sx, sy);
}

int StatisticsOverlay::value(const MatchStats& stats, int side, StatKind kind) {
    if (kind == StatKind::POSSESSION) return stats.possessionPercent(side);
    return stats.get(side).get(kind);
}

float StatisticsOverlay::fontScale(float screenHeight, float unscaledLineHeight) {
    // At height 720 a row is 0.8 x 720 / 10.5 = 54.9 pixels; a 40 pixel line then gives 54.9 / 52
    // = 1.05.
    const float row = kTableHeight * screenHeight / kRows;
    return unscaledLineHeight > 0.f ? row / (kLineFactor * unscaledLineHeight) : 1.f;
}

void StatisticsOverlay::draw(SpriteBatch& batch, float level, std::string_view title) {
    if (layout_.height <= 0.f) return;
    level = std::clamp(level, 0.f, 1.f);
    // Negated so that a NaN level, which passes through the clamp, draws nothing either.
    if (!(level > 0.f)) return;

    const float sx = font_.data().scaleX();
    const float sy = font_.data().scaleY();
    const Color colour = font_.color();
    const float scale = fontScale(layout_.height, font_.data().unscaledLineHeight());
    font_.setScale(scale);
    const float width = layout_.width;
    const float row = kTableHeight * layout_.height / kRows;
    const float centre = width / 2.f;

    font_.setColor(1.f, 1.f, 1.f, level);
    font_.draw(batch, title, 0.f, kTitleTop * layout_.height, width, HAlign::Center);

    // Labels centred between two value columns as wide as "000", which sit just outside
    // the widest label.
    float labelWidth = 0.f;
    for (const Row& r : kRowList) labelWidth = std::max(labelWidth, font_.textWidth(r.label));
    const float valueWidth = valueWidth_ * scale;
    const float pad = 0.5f * valueWidth;
    const float homeLeft = centre - labelWidth / 2.f - pad - valueWidth;
    const float awayLeft = centre + labelWidth / 2.f + pad;

    std::array<Color, 2> tint;
    for (int side = 0; side < 2; ++side) {
        tint[static_cast<std::size_t>(side)] = ColorUtil::toColor(core_.teams().team(side).mainColour());
        tint[static_cast<std::size_t>(side)].a = level;
    }

    const MatchStats& stats = core_.stats();
    // Twelve characters hold any 32-bit int, sign included; to_chars adds no terminator, so the
    // text's length comes from result.ptr.
    std::array<char, 12> digits{};
    // At height 720 the title is at 648 and the first row at 648 - 82.3 = 565.7.
    float top = kTitleTop * layout_.height - 1.5f * row;
    for (const Row& r : kRowList) {
        font_.setColor(1.f, 1.f, 1.f, level);
        font_.draw(batch, r.label, 0.f, top, width, HAlign::Center);
        for (int side = 0; side < 2; ++side) {
            const auto result =
                std::to_chars(digits.data(), digits.data() + digits.size(), value(stats, side, r.kind));
            const std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
            font_.setColor(tint[static_cast<std::size_t>(side)]);
            font_.draw(batch, text, side == 0 ? homeLeft : awayLeft, top, valueWidth, HAlign::Center);
        }
        top -= row;
    }
    font_.setScale(sx, sy);
    font_.setColor(colour);
}

}  // namespace tv
