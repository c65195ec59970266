#include <gtest/gtest.h>

#include <cmath>

#include "core/match/MatchCamera.h"
#include "view/render/GameCamera.h"

namespace tv {
namespace {

constexpr float kWidth = 1280.f;
constexpr float kHeight = 720.f;

// Half the visible ground height at the screen centre for a camera 60 m up with 30 degrees.
const float kHalfHeight = 60.f * std::tan(15.f * 3.14159265f / 180.f);

struct Placed {
    MatchCamera match;
    GameCamera camera{match, kWidth, kHeight};

    Placed(float tilt, float viewAngle, float x = 34.f, float y = 52.5f) {
        match.setAspect(kWidth / kHeight);
        match.configure(60.f, tilt, viewAngle);
        match.getPosition().set(x, y, 60.f);
        camera.place();
    }
    glm::vec3 screen(float x, float y) const { return camera.project({x, y, 0.f}); }
};

TEST(GameCamera, VerticalViewPutsGoalLineZeroAtTheTop) {
    Placed p(0.f, 0.f);
    glm::vec3 centre = p.screen(34.f, 52.5f);
    EXPECT_NEAR(centre.x, 640.f, 0.01f);
    EXPECT_NEAR(centre.y, 360.f, 0.01f);
    // 10 m towards y = 0 is up the screen (screen y counts from the bottom), 10 m towards
    // x = 68 to the right.
    glm::vec3 up = p.screen(34.f, 42.5f);
    EXPECT_NEAR(up.x, 640.f, 0.01f);
    EXPECT_NEAR(up.y, 360.f + 360.f * 10.f / kHalfHeight, 0.05f);
    glm::vec3 right = p.screen(44.f, 52.5f);
    EXPECT_NEAR(right.x, 640.f + 640.f * 10.f / (kHalfHeight * kWidth / kHeight), 0.05f);
    EXPECT_NEAR(right.y, 360.f, 0.01f);
    // With tilt 0 the eye is straight above and looks straight down.
    EXPECT_FLOAT_EQ(p.camera.position.x, 34.f);
    EXPECT_FLOAT_EQ(p.camera.position.y, 52.5f);
    EXPECT_FLOAT_EQ(p.camera.position.z, 60.f);
    EXPECT_NEAR(p.camera.direction.z, -1.f, 1e-6f);
}

TEST(GameCamera, HorizontalViewRunsTheLongAxisAcross) {
    Placed p(0.f, 90.f);
    glm::vec3 centre = p.screen(34.f, 52.5f);
    EXPECT_NEAR(centre.x, 640.f, 0.01f);
    EXPECT_NEAR(centre.y, 360.f, 0.01f);
    glm::vec3 alongPitch = p.screen(34.f, 62.5f);
    EXPECT_NEAR(alongPitch.x, 640.f + 640.f * 10.f / (kHalfHeight * kWidth / kHeight), 0.05f);
    EXPECT_NEAR(alongPitch.y, 360.f, 0.05f);
    glm::vec3 acrossPitch = p.screen(44.f, 52.5f);
    EXPECT_NEAR(acrossPitch.x, 640.f, 0.05f);
    EXPECT_NEAR(acrossPitch.y, 360.f + 360.f * 10.f / kHalfHeight, 0.05f);
}

TEST(GameCamera, TiltMovesTheEyeAndKeepsThePointCentred) {
    Placed p(15.f, 0.f, 30.f, 40.f);
    EXPECT_FLOAT_EQ(p.camera.position.x, 30.f);
    EXPECT_FLOAT_EQ(p.camera.position.y, 55.f);  // 15 m further along +y
    EXPECT_FLOAT_EQ(p.camera.position.z, 60.f);
    glm::vec3 centre = p.screen(30.f, 40.f);
    EXPECT_NEAR(centre.x, 640.f, 0.01f);
    EXPECT_NEAR(centre.y, 360.f, 0.01f);
    // The eye looks back towards y = 0: the far side of the point is compressed.
    float above = p.screen(30.f, 30.f).y - 360.f;
    float below = 360.f - p.screen(30.f, 50.f).y;
    EXPECT_GT(above, 0.f);
    EXPECT_GT(below, 0.f);
    EXPECT_LT(above, below);

    Placed h(15.f, 90.f, 30.f, 40.f);
    EXPECT_NEAR(h.camera.position.x, 15.f, 1e-4f);  // the offset turns with the view
    EXPECT_NEAR(h.camera.position.y, 40.f, 1e-4f);
    glm::vec3 hc = h.screen(30.f, 40.f);
    EXPECT_NEAR(hc.x, 640.f, 0.01f);
    EXPECT_NEAR(hc.y, 360.f, 0.01f);
}

TEST(GameCamera, ProjectionFollowsViewportAndMatchCamera) {
    Placed p(0.f, 0.f);
    EXPECT_FLOAT_EQ(p.camera.near, 1.f);
    EXPECT_FLOAT_EQ(p.camera.far, 100.f);
    EXPECT_NEAR(p.camera.projection[1][1] / p.camera.projection[0][0], 16.f / 9.f, 1e-5f);
    EXPECT_NEAR(p.camera.projection[1][1], 1.f / std::tan(15.f * 3.14159265f / 180.f), 1e-4f);
    // combined is projection x view
    glm::mat4 product = p.camera.projection * p.camera.view;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(p.camera.combined[c][r], product[c][r]);
    }
    // A changed view angle shows at the next update.
    glm::vec3 before = p.screen(34.f, 62.5f);
    p.match.setViewAngle(90.f);
    p.camera.update();
    glm::vec3 after = p.screen(34.f, 62.5f);
    EXPECT_NEAR(before.x, 640.f, 0.05f);
    EXPECT_GT(after.x, 700.f);
    // A resize changes the aspect.
    p.camera.viewportWidth = 720.f;
    p.camera.update();
    EXPECT_NEAR(p.camera.projection[1][1] / p.camera.projection[0][0], 1.f, 1e-5f);
}

TEST(GameCamera, PointBehindTheEyeDoesNotLandOnScreen) {
    Placed p(0.f, 0.f);
    // Above the camera: w is negative, and the projected point must not look valid.
    glm::vec4 clip = p.camera.combined * glm::vec4(34.f, 52.5f, 70.f, 1.f);
    EXPECT_LT(clip.w, 0.f);
}

}  // namespace
}  // namespace tv
