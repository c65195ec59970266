#pragma once
// The honeycomb row of menu items: tiles of one shared size, side by side with a small gap,
// even ones lifted and odd ones lowered so that they interlock. Every column shares the tile
// size; the program sets the column width from the menu font on every resize, and a column
// too narrow for five tiles shrinks them to fit.

#include "ui/layout/Widget.h"

namespace tv {

class MenuColumn : public ui::WidgetGroup {
public:
    static constexpr float kHexHeightRatio = 0.866025404f;  // sqrt(3) / 2
    static constexpr float kGapDivisor = 33.f;
    static constexpr float kNarrowDivisor = 4.33f;  // five tiles span about 95 % of the column

    // Pixels; the width of "WWWWWWWWWWWW" in "default-font".
    static void setColumnWidth(float width) { columnWidth_ = width; }
    static float columnWidth() { return columnWidth_; }
    // Sets S and with it u, W, H and V.
    static void setTileWidth(float s);
    static float tileWidth() { return tileWidth_; }  // S, vertex to vertex
    static float gap() { return gap_; }               // u = S / 33
    static float step() { return step_; }             // W = 3S/4 + u
    static float tileHeight() { return tileHeight_; } // H = S sqrt(3)/2
    static float lift() { return lift_; }             // V = H/4 + u

    void add(ui::Actor& actor) { addActor(actor); }
    void layout() override;

private:
    static inline float columnWidth_ = 0.f;
    static inline float tileWidth_ = 0.f;
    static inline float gap_ = 0.f;
    static inline float step_ = 0.f;
    static inline float tileHeight_ = 0.f;
    static inline float lift_ = 0.f;
};

}  // namespace tv
