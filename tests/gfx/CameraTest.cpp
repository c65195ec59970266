/*
 * Checks that cameras map world points to window pixels and back, using points whose pixel
 * position can be worked out by hand. Window coordinates start at the bottom left, and the z that
 * project() returns is the depth unproject() needs for the way back. After changing a camera's
 * fields, the tests call update() before they project.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Camera.h"

namespace tv {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(OrthographicCamera, PixelsWithOriginBottomLeft) {
    OrthographicCamera camera;
    camera.setToOrtho(false, 800.f, 600.f);
    expectNear(camera.project({0.f, 0.f, 0.f}), {0.f, 0.f, camera.project({0.f, 0.f, 0.f}).z}, 1e-3f);
    glm::vec3 corner = camera.project({800.f, 600.f, 0.f});
    EXPECT_NEAR(corner.x, 800.f, 1e-3f);
    EXPECT_NEAR(corner.y, 600.f, 1e-3f);
    glm::vec3 back = camera.unproject(camera.project({123.f, 456.f, 0.f}));
    expectNear(back, {123.f, 456.f, 0.f}, 1e-3f);
}

TEST(OrthographicCamera, YDownAndZoom) {
    OrthographicCamera camera;
    camera.setToOrtho(true, 800.f, 600.f);
    glm::vec3 topLeft = camera.project({0.f, 0.f, 0.f});
    EXPECT_NEAR(topLeft.x, 0.f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 600.f, 1e-3f);  // window y counts from the bottom
    camera.zoom = 2.f;
    camera.update();
    glm::vec3 centre = camera.project(camera.position);
    EXPECT_NEAR(centre.x, 400.f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.f, 1e-3f);
    // 200 units at zoom 2 cover 100 pixels, so x is 400 + 100 = 500.
    glm::vec3 right = camera.project(camera.position + glm::vec3(200.f, 0.f, 0.f));
    EXPECT_NEAR(right.x, 500.f, 1e-3f);  // twice the zoom: half the size
}

TEST(PerspectiveCamera, LookAtAndRoundTrip) {
    PerspectiveCamera camera(60.f, 640.f, 480.f);
    camera.position = {0.f, 0.f, 10.f};
    camera.lookAt(0.f, 0.f, 0.f);
    camera.update();
    glm::vec3 centre = camera.project({0.f, 0.f, 0.f});
    EXPECT_NEAR(centre.x, 320.f, 1e-3f);
    EXPECT_NEAR(centre.y, 240.f, 1e-3f);
    // The camera looks straight along z, so the whole plane z = 0 shares one window depth and
    // centre.z also holds at pixel (100, 50).
    glm::vec3 world = camera.unproject({100.f, 50.f, centre.z});
    EXPECT_NEAR(world.z, 0.f, 1e-3f);
    glm::vec3 again = camera.project(world);
    EXPECT_NEAR(again.x, 100.f, 1e-2f);
    EXPECT_NEAR(again.y, 50.f, 1e-2f);
    // Looking at the eye itself changes nothing.
    glm::vec3 direction = camera.direction;
    camera.lookAt(camera.position);
    // Tolerance 0, since the direction must stay exactly as it was.
    expectNear(camera.direction, direction, 0.f);
}

}  // namespace
}  // namespace tv
