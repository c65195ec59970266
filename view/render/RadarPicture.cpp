/*
 * Places a small pitch on the screen and keeps its quads in one fixed array, in pitch metres. The
 * constructor writes the index list and the pitch quad once; after that update moves the dots
 * through setPlayer and setBall, which write into the same array. Both read the stored layout for
 * the dot size, so a new layout or new side colours show only once the dots have been written
 * again. Until a layout with a positive scale is set, every dot stays empty. Pixels enter only
 * through the layout's matrix, which the drawing code applies.
 */
#include "view/render/RadarPicture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "core/match/GameCore.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "platform/gfx/SpriteBatch.h"

namespace tv {

namespace {

// The vertices carry packColor's bytes, not ARGB, so the value goes through Color and gets full
// alpha on the way.
std::uint32_t opaque(std::uint32_t argb) {
    Color c = ColorUtil::toColor(argb);
    c.a = 1.f;
    return packColor(c);
}

}  // namespace

// --- RadarLayout ---------------------------------------------------------------------------

float RadarLayout::baseInset(int screenWidth, int screenHeight) {
    return static_cast<float>(std::min(screenWidth, screenHeight)) / 100.f;
}

// With 1920 x 1080, no overscan and size 0.5, the inset is 10.8, the quarter 480 and the smallest
// width 19, so the radar is 19 + 461 * 0.5 = 249.5 pixels wide, about 3.67 pixels to the metre.
RadarLayout RadarLayout::compute(int screenWidth, int screenHeight, float overscan, float size, bool rotated) {
    RadarLayout l;
    l.screenWidth = screenWidth;
    l.screenHeight = screenHeight;
    const float b = baseInset(screenWidth, screenHeight);
    l.left = 0.1f * static_cast<float>(screenWidth) * overscan + b;
    l.top = 0.1f * static_cast<float>(screenHeight) * overscan + b;
    // Both divisions drop the remainder. On a screen less than 100 pixels wide the smallest width
    // is 0, so size 0 gives scale 0 there and the dots come out empty.
    const int quarter = screenWidth / kWidthDivisor;
    const int smallest = quarter / kSmallestDivisor;
    const float share = std::clamp(size, 0.f, 1.f);
    l.width = static_cast<float>(smallest) + static_cast<float>(quarter - smallest) * share;
    l.scale = l.width / kPitchWidth;
    l.dotSize = l.width / kDotDivisor;
    l.rotated = rotated;

    const float s = l.scale;
    const float topEdge = static_cast<float>(screenHeight) - l.top;
    if (!rotated) {
        // (x, y) -> (left + x s, topEdge - y s)
        l.transform = glm::translate(glm::mat4(1.f), glm::vec3(l.left, topEdge, 0.f)) *
                      glm::scale(glm::mat4(1.f), glm::vec3(s, -s, 1.f));
    } else {
        // Turned a quarter as the horizontal view turns the pitch: (x, y) -> (left + y s,
        // topEdge - 68 s + x s), so the goal lines stand upright and the pitch still hangs
        // from the corner.
        glm::mat4 turn(0.f);
        // glm indexes the column first, so turn[0][1] feeds x into the screen's y. With the shift
        // below, (68, 0) lands on the corner (left, topEdge) and (0, 105) on (left + 105 s,
        // topEdge - 68 s).
        turn[0][1] = s;  // x goes up
        turn[1][0] = s;  // y goes right
        turn[2][2] = 1.f;
        turn[3][3] = 1.f;
        l.transform = glm::translate(glm::mat4(1.f), glm::vec3(l.left, topEdge - kPitchWidth * s, 0.f)) * turn;
    }
    return l;
}

glm::vec2 RadarLayout::toScreen(float x, float y) const {
    const glm::vec4 p = transform * glm::vec4(x, y, 0.f, 1.f);
    return {p.x, p.y};
}

// --- RadarPicture --------------------------------------------------------------------------

RadarPicture::RadarPicture() {
    // Two triangles a quad that share the diagonal from corner 0 to corner 2: quad 1 gets 4, 5, 6
    // and 6, 7, 4. setQuad must keep writing its corners in order round the square.
    for (int q = 0; q < kQuads; ++q) {
        const auto v = static_cast<std::uint16_t>(4 * q);
        const auto i = static_cast<std::size_t>(6 * q);
        indices_[i + 0] = v;
        indices_[i + 1] = static_cast<std::uint16_t>(v + 1);
        indices_[i + 2] = static_cast<std::uint16_t>(v + 2);
        indices_[i + 3] = static_cast<std::uint16_t>(v + 2);
        indices_[i + 4] = static_cast<std::uint16_t>(v + 3);
        indices_[i + 5] = v;
    }
    const std::uint32_t pitch = packColor(kPitchColour);
    vertices_[0] = {0.f, 0.f, pitch};
    vertices_[1] = {RadarLayout::kPitchWidth, 0.f, pitch};
    vertices_[2] = {RadarLayout::kPitchWidth, RadarLayout::kPitchLength, pitch};
    vertices_[3] = {0.f, RadarLayout::kPitchLength, pitch};
    for (int q = 1; q < kQuads; ++q) setEmpty(q);
}

void RadarPicture::setColours(std::uint32_t homeArgb, std::uint32_t awayArgb) {
    sideColours_ = {opaque(homeArgb), opaque(awayArgb)};
}

void RadarPicture::setQuad(int quad, float x, float y, float halfSide, std::uint32_t colour) {
    const auto v = static_cast<std::size_t>(4 * quad);
    vertices_[v + 0] = {x - halfSide, y - halfSide, colour};
    vertices_[v + 1] = {x + halfSide, y - halfSide, colour};
    vertices_[v + 2] = {x + halfSide, y + halfSide, colour};
    vertices_[v + 3] = {x - halfSide, y + halfSide, colour};
}

// Four equal corners: no area, so nothing is drawn, and no value far outside the range
// the GPU handles well.
void RadarPicture::setEmpty(int quad) { setQuad(quad, 0.f, 0.f, 0.f, 0u); }

// Quad 0 is the pitch, so player 11, the first of the away side, goes into quad 12.
void RadarPicture::setPlayer(int index, const Vec3& position, bool human, bool onPitch) {
    if (index < 0 || index >= kPlayers) {
        throw std::out_of_range("radar: no player dot " + std::to_string(index));
    }
    const int quad = 1 + index;
    // Written as a negation so that a NaN scale is caught as well as 0; the scale is a divisor
    // below.
    if (!onPitch || !(layout_.scale > 0.f)) {
        setEmpty(quad);
        return;
    }
    // Pixels back to metres. Since dotSize is width / 30 and scale is width / 68, the half side
    // does not depend on the radar's size: about 1.51 m for a human player's dot and 1.13 m for
    // the others.
    const float half = layout_.dotSize * (human ? kHumanDot : kPlayerDot) / layout_.scale;
    setQuad(quad, position.x, position.y, half, sideColours_[index < kPlayers / 2 ? 0 : 1]);
}

// The limits come to 74.8 m and 115.5 m; the ball's height plays no part.
bool RadarPicture::ballShown(const Vec3& p) { return !(p.x > kBallMaxX) && !(p.y > kBallMaxY); }

void RadarPicture::setBall(const Vec3& position) {
    if (!ballShown(position) || !(layout_.scale > 0.f)) {
        setEmpty(kBallQuad);
        return;
    }
    setQuad(kBallQuad, position.x, position.y, layout_.dotSize * kBallDot / layout_.scale, packColor(kBallColour));
}

void RadarPicture::update(GameCore& core) {
    constexpr int perSide = kPlayers / 2;
    for (int side = 0; side < 2; ++side) {
        MatchTeam& team = core.teams().team(side);
        for (int i = 0; i < perSide; ++i) {
            const Player& p = team.player(i);
            setPlayer(side * perSide + i, p.getPosition(), p.isHumanControlled(), !p.isSentOff());
        }
    }
    setBall(core.ballPosition());
}

// Takes the extremes over all four corners, so the result does not depend on the order setQuad
// writes them in.
std::array<float, 4> RadarPicture::quadBounds(int quad) const {
    if (quad < 0 || quad >= kQuads) throw std::out_of_range("radar: no quad " + std::to_string(quad));
    const auto v = static_cast<std::size_t>(4 * quad);
    std::array<float, 4> b{vertices_[v].x, vertices_[v].y, vertices_[v].x, vertices_[v].y};
    for (std::size_t k = 1; k < 4; ++k) {
        b[0] = std::min(b[0], vertices_[v + k].x);
        b[1] = std::min(b[1], vertices_[v + k].y);
        b[2] = std::max(b[2], vertices_[v + k].x);
        b[3] = std::max(b[3], vertices_[v + k].y);
    }
    return b;
}

}  // namespace tv
