#pragma once
// One line of heads-up text (the name of the player who last gained the ball) at an anchor
// of the screen, and the screen layout every heads-up piece reads. The text is laid out
// once per change, so drawing it every frame allocates nothing.

#include <string>
#include <string_view>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFontCache.h"

namespace tv {

class BitmapFont;
class GameCore;
class MatchClockDisplay;
class SpriteBatch;

enum class HudAnchor : int { BOTTOM_LEFT = 0, TOP_CENTER, TOP_LEFT, BESIDES_TIME, BOTTOM_RIGHT };

// The screen the heads-up display is laid out on: pixels, origin bottom left. The owner
// refreshes it every frame, so a window resize needs no extra call.
struct HudLayout {
    static constexpr float kEdgeGap = 0.02f;     // of the screen height, inside the margin

    float width = 0.f;     // pixels
    float height = 0.f;    // pixels
    float overscan = 0.f;  // 0..1
    // The screen height the HUD font is drawn pixel for pixel at; the font scales with the
    // screen height from there.
    float fontLines = 720.f;

    // The overscan margins every piece keeps from the screen edges.
    float marginX() const { return 0.1f * width * overscan; }
    float marginY() const { return 0.1f * height * overscan; }
    float gap() const { return kEdgeGap * height; }
    float fontScale() const { return fontLines > 0.f ? height / fontLines : 1.f; }
    // Cap top of the text lines along the top edge.
    float topLine() const { return height - marginY() - gap(); }
};

class HudText {
public:
    static constexpr std::size_t kReservedChars = 96;

    // With a neighbour the text sits beside the clock (BESIDES_TIME), else at the bottom
    // left. Font, layout and neighbour are lent and must outlive the text.
    HudText(GameCore& core, BitmapFont& font, const HudLayout& layout, const MatchClockDisplay* neighbour = nullptr);

    void setText(std::string_view text);  // in white
    void setText(std::string_view text, const Color& colour);
    void draw(SpriteBatch& batch);

    HudAnchor anchor() const { return anchor_; }
    const std::string& text() const { return text_; }
    const Color& colour() const { return colour_; }
    struct Placement {
        float x = 0.f;       // left end of the text
        float capTop = 0.f;  // top of the capitals
    };
    // Where a text of the given size goes for the anchor; clockLeft is the left edge of the
    // clock's fixed-width box (used by BESIDES_TIME).
    static Placement place(HudAnchor anchor, const HudLayout& layout, float textWidth, float capHeight,
                           float clockLeft);

private:
    void relayout();

    GameCore& core_;
    BitmapFont& font_;
    const HudLayout& layout_;
    const MatchClockDisplay* neighbour_;
    HudAnchor anchor_;
    std::string text_;
    Color colour_{1.f, 1.f, 1.f, 1.f};
    BitmapFontCache cache_;
    bool dirty_ = true;
    float laidOutHeight_ = -1.f;  // screen height of the current layout
    float laidOutWidth_ = -1.f;
};

}  // namespace tv
