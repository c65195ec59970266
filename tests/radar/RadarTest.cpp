// The radar's geometry without GL: its place and size on the screen for every radar size,
// its turn for the horizontal view, the dots' sizes and the ball's bounds, and the dots of
// a real match.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/vec3.hpp>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "hud/HudTestSupport.h"
#include "platform/gfx/SpriteBatch.h"
#include "view/render/GameCamera.h"
#include "view/render/RadarPicture.h"

namespace tv::test {
namespace {

// Tolerance for float rounding, used for pixels and for metres alike.
constexpr float kEps = 1e-3f;

struct SizeCase {
    int width;
    int height;
    float size;
    // Worked out by hand from the formula below. For 1280 at size 0.2: 1280 / 4 = 320, 320 / 25 =
    // 12 after the cut, and 12 + 308 x 0.2 = 73.6.
    float radarWidth;  // pixels across 68 m
};

// S = w4 / 25 + (w4 - w4 / 25) x size, with w4 = width / 4, both divisions on integers.
const SizeCase kSizes[] = {
    {1280, 720, 0.2f, 12.f + 308.f * 0.2f},  {1280, 720, 0.4f, 12.f + 308.f * 0.4f},
    {1280, 720, 0.6f, 12.f + 308.f * 0.6f},  {1280, 720, 0.8f, 12.f + 308.f * 0.8f},
    {1280, 720, 1.0f, 320.f},                {1920, 1080, 0.2f, 19.f + 461.f * 0.2f},
    {1920, 1080, 0.4f, 19.f + 461.f * 0.4f}, {1920, 1080, 0.6f, 19.f + 461.f * 0.6f},
    {1920, 1080, 0.8f, 19.f + 461.f * 0.8f}, {1920, 1080, 1.0f, 480.f},
    {1366, 768, 0.2f, 13.f + 328.f * 0.2f},  // 1366 / 4 = 341 and 341 / 25 = 13, both cut
};

TEST(RadarLayout, SizeAndPlaceForEveryRadarSize) {
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.size);
        const RadarLayout l = RadarLayout::compute(c.width, c.height, 0.f, c.size, false);
        // The margin is a hundredth of the height, the shorter side in each of these cases: 7.2 px
        // at 720.
        const float b = static_cast<float>(c.height) / 100.f;  // the smaller side
        EXPECT_NEAR(l.width, c.radarWidth, kEps);
        EXPECT_NEAR(l.scale, c.radarWidth / 68.f, kEps);
        // The dot size follows the radar's width and not the screen's, so dots keep their
        // proportion to the pitch at every size setting.
        EXPECT_NEAR(l.dotSize, c.radarWidth / 30.f, kEps);
        EXPECT_NEAR(l.left, b, kEps);
        EXPECT_NEAR(l.top, b, kEps);

        // The pitch hangs from the top-left corner: its x to the right, its y downward.
        const glm::vec2 nearCorner = l.toScreen(0.f, 0.f);
        // Screen y grows upward here, so hanging from the top edge means that y = 0 of the pitch
        // lies at the height minus the margin, and larger pitch y gives smaller screen y.
        const glm::vec2 farCorner = l.toScreen(68.f, 105.f);
        EXPECT_NEAR(nearCorner.x, b, kEps);
        EXPECT_NEAR(nearCorner.y, static_cast<float>(c.height) - b, kEps);
        EXPECT_NEAR(farCorner.x, b + c.radarWidth, kEps);
        // The tolerance is wider because the factor 105 / 68 enlarges the rounding error of the
        // width.
        EXPECT_NEAR(farCorner.y, static_cast<float>(c.height) - b - 105.f * c.radarWidth / 68.f, 2e-3f);
    }
}

TEST(RadarLayout, OverscanMovesTheRadarInFromTheCorner) {
    const RadarLayout l = RadarLayout::compute(1280, 720, 0.5f, 0.2f, false);
    // An overscan of 0.5 moves each edge in by a twentieth of that screen side, before the margin
    // is added: 64 + 7.2 = 71.2 from the left and 36 + 7.2 = 43.2 from the top.
    EXPECT_NEAR(l.left, 0.1f * 1280.f * 0.5f + 7.2f, kEps);
    EXPECT_NEAR(l.top, 0.1f * 720.f * 0.5f + 7.2f, kEps);
    EXPECT_NEAR(l.width, 12.f + 308.f * 0.2f, kEps) << "the size does not depend on the overscan";
    const glm::vec2 corner = l.toScreen(0.f, 0.f);
    EXPECT_NEAR(corner.x, 71.2f, kEps);
    EXPECT_NEAR(corner.y, 720.f - 43.2f, kEps);
}

TEST(RadarLayout, TurnedRadarLiesAlongTheTopAsTheHorizontalViewDoes) {
    const RadarLayout l = RadarLayout::compute(1280, 720, 0.f, 0.6f, true);
    const float s = l.scale;
    const float top = 720.f - 7.2f;
    // Still hanging from the corner, now 105 m wide and 68 m high.
    const glm::vec2 a = l.toScreen(0.f, 0.f);
    const glm::vec2 b = l.toScreen(68.f, 105.f);
    // Taking the minimum and maximum leaves open which pitch corner lands where. Only the covered
    // rectangle is fixed here; the orientation is checked against the camera below.
    EXPECT_NEAR(std::min(a.x, b.x), 7.2f, kEps);
    EXPECT_NEAR(std::max(a.x, b.x), 7.2f + 105.f * s, 2e-3f);
    EXPECT_NEAR(std::max(a.y, b.y), top, kEps);
    EXPECT_NEAR(std::min(a.y, b.y), top - 68.f * s, 2e-3f);

    // The same way round as the match camera's horizontal view: along the pitch is to the
    // right and across it is up, in both pictures.
    MatchCamera matchCamera;
    // The match camera is fully set up before the render camera is built on it, and place() comes
    // before the first projection.
    matchCamera.setAspect(1280.f / 720.f);
    matchCamera.configure(60.f, 0.f, 90.f);
    matchCamera.jumpTo(Vec3(34.f, 52.5f, 0.f));
    GameCamera camera(matchCamera, 1280.f, 720.f);
    camera.place();
    const glm::vec3 centre = camera.project(glm::vec3(34.f, 52.5f, 0.f));
    // Two probes 10 m from the centre, one along the pitch and one across it. Only the signs are
    // compared, because the camera view and the radar have different scales.
    const glm::vec3 along = camera.project(glm::vec3(34.f, 62.5f, 0.f));
    const glm::vec3 across = camera.project(glm::vec3(44.f, 52.5f, 0.f));
    const glm::vec2 radarCentre = l.toScreen(34.f, 52.5f);
    const glm::vec2 radarAlong = l.toScreen(34.f, 62.5f);
    const glm::vec2 radarAcross = l.toScreen(44.f, 52.5f);
    EXPECT_GT(along.x - centre.x, 0.f);
    EXPECT_GT(radarAlong.x - radarCentre.x, 0.f);
    EXPECT_GT(across.y - centre.y, 0.f);
    EXPECT_GT(radarAcross.y - radarCentre.y, 0.f);
    // The radar is flat, so a move along one pitch axis must not shift the dot on the other screen
    // axis. This rules out a skewed or partly turned mapping.
    EXPECT_NEAR(radarAlong.y, radarCentre.y, kEps);
    EXPECT_NEAR(radarAcross.x, radarCentre.x, kEps);
}

// Side of a quad in screen pixels.
float screenSide(const RadarPicture& picture, int quad) {
    // The bounds are two opposite corners in pitch metres, x and y of the first and then of the
    // second. Passing them through the layout gives the size that is really drawn.
    const auto b = picture.quadBounds(quad);
    const glm::vec2 p = picture.layout().toScreen(b[0], b[1]);
    const glm::vec2 q = picture.layout().toScreen(b[2], b[3]);
    return std::fabs(q.x - p.x);
}

TEST(RadarPicture, DotSizesHumanPlayerBallAndTheEmptyDots) {
    RadarPicture picture;
    picture.setLayout(RadarLayout::compute(1920, 1080, 0.f, 1.f, false));  // dotSize 16 px
    // The second colour has alpha 0 on purpose: the check on the vertex colour further down
    // expects it opaque all the same.
    picture.setColours(0xffdd1111u, 0x001111ddu);
    picture.setPlayer(0, Vec3(10.f, 20.f, 0.f), true, true);
    picture.setPlayer(11, Vec3(30.f, 40.f, 0.f), false, true);
    // Same place as the player before, but not on the pitch, so only the last argument can make
    // its dot vanish.
    picture.setPlayer(12, Vec3(30.f, 40.f, 0.f), false, false);  // sent off
    picture.setBall(Vec3(34.f, 52.5f, 0.3f));

    // Player n uses quad n + 1. With a dot size of 16 px the human's dot is 21.33 px wide, the
    // computer player's 16 px and the ball's 8 px.
    EXPECT_NEAR(screenSide(picture, 1), 2.f * 16.f / 1.5f, kEps);
    EXPECT_NEAR(screenSide(picture, 12), 2.f * 16.f / 2.f, kEps);
    EXPECT_NEAR(screenSide(picture, 1) / screenSide(picture, 12), 4.f / 3.f, 1e-4f) << "a third larger";
    EXPECT_NEAR(screenSide(picture, RadarPicture::kBallQuad), 2.f * 16.f / 4.f, kEps);

    // Each dot is centred on its point and coloured by side, always opaque.
    const auto home = picture.quadBounds(1);
    EXPECT_NEAR((home[0] + home[2]) / 2.f, 10.f, kEps);
    EXPECT_NEAR((home[1] + home[3]) / 2.f, 20.f, kEps);
    // A quad has four vertices, so quad 1 starts at vertex 4 and quad 12, the first of the other
    // side, at vertex 48.
    EXPECT_EQ(picture.vertices()[4].colour, packColor(0xdd / 255.f, 0x11 / 255.f, 0x11 / 255.f, 1.f));
    EXPECT_EQ(picture.vertices()[4 * 12].colour, packColor(0x11 / 255.f, 0x11 / 255.f, 0xdd / 255.f, 1.f));

    // A sent-off player's dot and the dots of no match draw nothing.
    const auto off = picture.quadBounds(13);
    // Equal corners give a quad without area. It keeps its place in the vertex array, so the
    // numbering of the other quads does not shift.
    EXPECT_EQ(off[0], off[2]);
    EXPECT_EQ(off[1], off[3]);
    // A picture that was never given a player already holds empty quads, so it can be drawn before
    // any match exists.
    const auto unused = RadarPicture().quadBounds(5);
    EXPECT_EQ(unused[0], unused[2]);
}

TEST(RadarPicture, BallShownUpToATenthBeyondTheFarLinesAndAnywhereBeyondTheNearOnes) {
    struct Case {
        Vec3 ball;
        bool shown;
    };
    // The limits are 68 x 1.1 = 74.8 and 105 x 1.1 = 115.5, both still shown. There is no lower
    // limit, so -20 and -30 are shown as well.
    const Case cases[] = {
        {{34.f, 52.5f, 0.f}, true},  {{74.8f, 50.f, 0.f}, true},   {{74.81f, 50.f, 0.f}, false},
        {{30.f, 115.5f, 0.f}, true}, {{30.f, 115.6f, 0.f}, false}, {{200.f, 200.f, 0.f}, false},
        {{-20.f, 50.f, 0.f}, true},  {{30.f, -30.f, 2.f}, true},
    };
    RadarPicture picture;
    picture.setLayout(RadarLayout::compute(1280, 720, 0.f, 0.2f, false));
    // One picture serves all cases, so the ball also goes from shown to hidden and back, and a
    // hidden ball must not leave its old quad behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball at " << c.ball.x << ", " << c.ball.y);
        // The predicate and the quad are checked side by side, because both have to give the same
        // answer for a position.
        EXPECT_EQ(RadarPicture::ballShown(c.ball), c.shown);
        picture.setBall(c.ball);
        const auto b = picture.quadBounds(RadarPicture::kBallQuad);
        if (c.shown) {
            EXPECT_NEAR((b[0] + b[2]) / 2.f, c.ball.x, kEps);
            EXPECT_GT(b[2] - b[0], 0.f);
        } else {
            // A hidden dot has no area, and no coordinate a vertex shader could choke on.
            EXPECT_EQ(b[0], b[2]);
            EXPECT_EQ(b[1], b[3]);
            for (float v : b) EXPECT_LT(std::fabs(v), 1000.f);
        }
    }
}

TEST(RadarPicture, DotsFollowTheMatch) {
    // Declared before the match, so it outlives the match that is given a pointer to it.
    ScriptedDevice pad(1);
    HudMatch match;
    match.start({{&pad, TeamSide::HOME}});
    match.run(240);
    GameCore& core = *match.core;

    RadarPicture picture;
    picture.setLayout(RadarLayout::compute(1280, 720, 0.f, 0.2f, false));
    picture.setColours(core.teams().team(0).mainColour(), core.teams().team(1).mainColour());
    picture.update(core);

    int humans = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 11; ++i) {
            const Player& p = core.teams().team(side).player(i);
            // Quads 1 to 11 belong to side 0 and 12 to 22 to side 1, for example side 1, player 3
            // is quad 15.
            const int quad = 1 + 11 * side + i;
            const auto b = picture.quadBounds(quad);
            EXPECT_NEAR((b[0] + b[2]) / 2.f, p.getPosition().x, kEps) << "side " << side << " player " << i;
            EXPECT_NEAR((b[1] + b[3]) / 2.f, p.getPosition().y, kEps) << "side " << side << " player " << i;
            // The factor 2 turns half a side into a whole one: a human's dot measures dotSize /
            // 1.5 each way from its centre, the others dotSize / 2.
            const float expected = 2.f * picture.layout().dotSize * (p.isHumanControlled() ? 1.f / 1.5f : 0.5f);
            EXPECT_NEAR(screenSide(picture, quad), expected, kEps);
            humans += p.isHumanControlled() ? 1 : 0;
        }
    }
    EXPECT_EQ(humans, 1) << "the pad holds one home player";

    // A copy and not a reference, since the last check compares it with where the ball is 60 steps
    // later.
    const Vec3 before = core.ballPosition();
    match.run(60);
    // The same picture is updated again, so the ball's quad has to follow the new position rather
    // than keep the one from the first update.
    picture.update(core);
    const auto ball = picture.quadBounds(RadarPicture::kBallQuad);
    EXPECT_NEAR((ball[0] + ball[2]) / 2.f, core.ballPosition().x, kEps);
    EXPECT_NEAR((ball[1] + ball[3]) / 2.f, core.ballPosition().y, kEps);
    EXPECT_GT(before.dist2XY(core.ballPosition()), 0.f) << "the ball moved in that second";
}

}  // namespace
}  // namespace tv::test
