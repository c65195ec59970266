#pragma once
// The score at the top centre: the home goals, " : " and the away goals, each number in its
// side's first kit colour. Laid out again only when a score (or the screen) changes.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFontCache.h"

namespace tv {

class BitmapFont;
class GameCore;
class SpriteBatch;
struct HudLayout;

class ScoreDisplay {
public:
    static constexpr std::string_view kSeparator = " : ";
    static constexpr Color kSeparatorColour{0.3f, 0.3f, 0.3f, 1.f};
    static constexpr float kNumberAlpha = 0.7f;

    // Font and layout are lent and must outlive the display.
    ScoreDisplay(BitmapFont& font, GameCore& core, const HudLayout& layout);

    void update();
    void draw(SpriteBatch& batch) const;
    // A new match: both sides' colours taken anew, both scores 0.
    void reset();

    int homeGoals() const { return goals_[0]; }
    int awayGoals() const { return goals_[1]; }
    // The whole score as shown, "0 : 0" at first.
    std::string_view text() const { return {text_.data(), textLength_}; }
    const Color& numberColour(int side) const { return colours_[static_cast<std::size_t>(side)]; }

    // A side's number colour: its first kit colour with alpha 0.7.
    static Color numberColourOf(std::uint32_t kitArgb);

private:
    struct Number {
        std::array<char, 12> chars{'0'};
        std::size_t length = 1;
        std::string_view view() const { return {chars.data(), length}; }
    };
    void setGoals(int side, int goals);
    void relayout();

    BitmapFont& font_;
    GameCore& core_;
    const HudLayout& layout_;
    std::array<int, 2> goals_{0, 0};
    std::array<Number, 2> numbers_;
    std::array<Color, 2> colours_{Color{1.f, 1.f, 1.f, kNumberAlpha}, Color{1.f, 1.f, 1.f, kNumberAlpha}};
    std::array<char, 32> text_{};
    std::size_t textLength_ = 0;
    BitmapFontCache home_;
    BitmapFontCache separator_;
    BitmapFontCache away_;
    bool dirty_ = true;
    float laidOutWidth_ = -1.f;
    float laidOutHeight_ = -1.f;
};

}  // namespace tv
