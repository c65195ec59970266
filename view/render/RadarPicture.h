#pragma once
// What the radar shows, without GL: where the mini pitch hangs and how large it is
// (RadarLayout), and its 24 quads in pitch metres (RadarPicture): the pitch first, then the
// 22 players in the teams' order, then the ball. The quads are rewritten in place every
// frame; RadarRenderer uploads and draws them through the layout's transform.

#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "core/maths/ColorUtil.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;

struct RadarLayout {
    static constexpr float kPitchWidth = 68.f;    // metres
    static constexpr float kPitchLength = 105.f;  // metres
    static constexpr int kWidthDivisor = 4;       // the largest radar is a quarter of the screen
    static constexpr int kSmallestDivisor = 25;   // of that quarter: the radar at size 0
    static constexpr float kDotDivisor = 30.f;    // dotSize = radar width / 30

    int screenWidth = 0;   // pixels
    int screenHeight = 0;  // pixels
    float left = 0.f;      // inset from the left edge, pixels
    float top = 0.f;       // inset from the top edge, pixels
    float width = 0.f;     // pixels across the pitch's 68 m
    float scale = 0.f;     // pixels per metre
    float dotSize = 0.f;   // pixels
    bool rotated = false;  // the long axis across the screen, as in the horizontal view
    // Pitch metres to screen pixels, origin bottom left: x right and y down, or (rotated) y
    // right and x up, hanging from the top-left corner at the insets.
    glm::mat4 transform{1.f};

    // Inset every radar keeps from the corner besides the overscan margin: a hundredth of
    // the screen's smaller side.
    static float baseInset(int screenWidth, int screenHeight);
    // size: GameConfig's radarSize, 0..1 (a negative one is laid out as 0; it is not drawn).
    static RadarLayout compute(int screenWidth, int screenHeight, float overscan, float size, bool rotated);

    glm::vec2 toScreen(float x, float y) const;
};

struct RadarVertex {
    float x = 0.f;  // pitch metres
    float y = 0.f;
    std::uint32_t colour = 0;  // packColor bytes
};

class RadarPicture {
public:
    static constexpr int kQuads = 24;
    static constexpr int kVertices = 4 * kQuads;
    static constexpr int kIndices = 6 * kQuads;
    static constexpr int kPlayers = 22;
    static constexpr int kBallQuad = kQuads - 1;
    // Half the side of a dot, as a share of dotSize (pixels).
    static constexpr float kHumanDot = 1.f / 1.5f;
    static constexpr float kPlayerDot = 1.f / 2.f;
    static constexpr float kBallDot = 1.f / 4.f;
    // A ball farther out than a tenth of the pitch beyond the far touch or goal line is not
    // shown; beyond the near lines it still is.
    static constexpr float kBallMaxX = 1.1f * RadarLayout::kPitchWidth;
    static constexpr float kBallMaxY = 1.1f * RadarLayout::kPitchLength;
    static constexpr Color kPitchColour{0.05f, 0.3f, 0.08f, 0.6f};
    static constexpr Color kBallColour{1.f, 1.f, 1.f, 1.f};

    RadarPicture();

    // The sides' dot colours (packed ARGB, alpha ignored: a dot is always opaque).
    void setColours(std::uint32_t homeArgb, std::uint32_t awayArgb);
    void setLayout(const RadarLayout& layout) { layout_ = layout; }
    const RadarLayout& layout() const { return layout_; }

    // One player's dot, index 0..21 (home 0..10, away 11..21). A player who is not on the
    // pitch (sent off) gets an empty dot.
    void setPlayer(int index, const Vec3& position, bool human, bool onPitch);
    void setBall(const Vec3& position);
    // Every dot from the match.
    void update(GameCore& core);

    static bool ballShown(const Vec3& position);

    const std::array<RadarVertex, kVertices>& vertices() const { return vertices_; }
    const std::array<std::uint16_t, kIndices>& indices() const { return indices_; }
    // Corners of a quad in pitch metres: min x, min y, max x, max y. Equal corners mean the
    // quad draws nothing.
    std::array<float, 4> quadBounds(int quad) const;

private:
    void setQuad(int quad, float x, float y, float halfSide, std::uint32_t colour);
    void setEmpty(int quad);

    RadarLayout layout_;
    std::array<RadarVertex, kVertices> vertices_{};
    std::array<std::uint16_t, kIndices> indices_{};
    std::array<std::uint32_t, 2> sideColours_{};
};

}  // namespace tv
