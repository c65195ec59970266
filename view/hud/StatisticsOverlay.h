#pragma once
// The break summary: a title ("HALF-TIME" or "END OF MATCH") and a table of both sides'
// statistics, each value in its side's first kit colour, faded in and out with the level
// the period-end state gives. Sized from the screen height at every draw; drawing formats
// into fixed buffers and allocates nothing.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/match/MatchStats.h"

namespace tv {

class BitmapFont;
class GameCore;
class SpriteBatch;
struct HudLayout;

class StatisticsOverlay {
public:
    static constexpr float kTableHeight = 0.8f;  // of the screen height
    static constexpr float kRows = 10.5f;        // the table height divided into rows
    static constexpr float kLineFactor = 1.3f;   // row height over the font's line height
    static constexpr float kTitleTop = 0.9f;     // of the screen height

    struct Row {
        std::string_view label;
        StatKind kind;
    };
    static constexpr std::array<Row, 7> kRowList{{
        {"GOALS", StatKind::GOALS},
        {"SHOTS ON GOAL", StatKind::SHOTS_ON_GOAL},
        {"POSSESSION (%)", StatKind::POSSESSION},
        {"CORNER KICKS", StatKind::CORNER_KICKS},
        {"FOULS", StatKind::FOULS},
        {"YELLOW CARDS", StatKind::YELLOW_CARDS},
        {"RED CARDS", StatKind::RED_CARDS},
    }};

    // Font and layout are lent and must outlive the overlay.
    StatisticsOverlay(BitmapFont& font, GameCore& core, const HudLayout& layout);

    // level 0..1 is the opacity of the whole summary.
    void draw(SpriteBatch& batch, float level, std::string_view title);

    // The value a side shows in a row: the count, or for possession the whole percentage.
    static int value(const MatchStats& stats, int side, StatKind kind);
    // Font scale that makes one row (0.8 x height / 10.5) 1.3 lines of the font.
    static float fontScale(float screenHeight, float unscaledLineHeight);

private:
    BitmapFont& font_;
    GameCore& core_;
    const HudLayout& layout_;
    float valueWidth_ = 0.f;  // unscaled width of "000"
};

}  // namespace tv
