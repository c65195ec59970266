// Match camera easing, bounds and stick mapping.

#include <gtest/gtest.h>

#include <cmath>

#include "core/match/MatchCamera.h"
#include "core/ball/MatchEntity.h"

namespace tv::test {

TEST(MatchCamera, ClosesSevenAndAHalfPercentPerStep) {
    MatchCamera camera;
    camera.setHeight(10.f);  // bounds wide enough not to interfere
    camera.setAspect(1.f);
    camera.jumpTo(Vec3(30.f, 50.f, 0.f));
    const Vec3 target(30.f, 60.f, 0.f);
    camera.moveTo(target, 1.f);
    camera.update(1.f / 60.f);
    EXPECT_NEAR(camera.getPosition().dist2XY(target), 9.25f * 9.25f, 1e-3f);
    camera.update(0.5f);  // independent of dt
    EXPECT_NEAR(std::sqrt(camera.getPosition().dist2XY(target)), 9.25f * 0.925f, 1e-4f);
    // Half speed closes half as much.
    camera.jumpTo(Vec3(30.f, 50.f, 0.f));
    camera.moveTo(target, 0.5f);
    camera.update(1.f / 60.f);
    EXPECT_NEAR(std::sqrt(camera.getPosition().dist2XY(target)), 10.f * (1.f - 0.0375f), 1e-4f);
    EXPECT_EQ(camera.getPosition().z, 10.f);
}

TEST(MatchCamera, FollowsTheLivePositionOfAnEntity) {
    MatchCamera camera;
    camera.setHeight(10.f);
    camera.setAspect(1.f);
    MatchEntity ball;
    ball.getPosition().set(20.f, 40.f, 0.f);
    camera.follow(ball);
    ball.getPosition().set(25.f, 45.f, 0.f);  // moved after follow: the camera sees it
    EXPECT_EQ(camera.target(), ball.getPosition());
    EXPECT_EQ(&camera.target(), &ball.getPosition());
    EXPECT_EQ(camera.speed(), 1.f);
}

TEST(MatchCamera, BoundsKeepTheViewOnThePitch) {
    struct Case {
        float height, aspect, viewAngle;
        float minX, minY, maxX, maxY;
    };
    const float T = std::tan(15.f * 3.14159265f / 180.f);
    // Vertical view, 16:9 at 20 m: halfX = A T H, halfY = T H.
    const float hx = 16.f / 9.f * T * 20.f;
    const float hy = T * 20.f;
    const Case cases[] = {
        {20.f, 16.f / 9.f, 0.f, hx - 2.f, hy - 4.f, 68.f - hx + 2.f, 105.f - hy + 4.f},
        // Far too high: the camera stays on the centre lines.
        {400.f, 16.f / 9.f, 0.f, 34.f, 52.5f, 34.f, 52.5f},
        // Wide in x only.
        {80.f, 3.f, 0.f, 34.f, T * 80.f - 4.f, 34.f, 105.f - T * 80.f + 4.f},
    };
    for (const Case& c : cases) {
        MatchCamera camera;
        camera.configure(c.height, 1.f, c.viewAngle);
        camera.setAspect(c.aspect);
        const CameraBounds& b = camera.bounds();
        EXPECT_NEAR(b.minX, c.minX, 1e-3f) << c.height;
        EXPECT_NEAR(b.minY, c.minY, 1e-3f) << c.height;
        EXPECT_NEAR(b.maxX, c.maxX, 1e-3f) << c.height;
        EXPECT_NEAR(b.maxY, c.maxY, 1e-3f) << c.height;
        camera.jumpTo(Vec3(-50.f, 500.f, 0.f));
        EXPECT_EQ(camera.getPosition().x, b.minX);
        EXPECT_EQ(camera.getPosition().y, b.maxY);
    }
    CameraBounds b{1.5f, 2.f, 3.f, 4.25f};
    EXPECT_EQ(b.toString(), "1.5, 2.0 / 3.0, 4.25");
}

TEST(MatchCamera, MarginWidensTheBounds) {
    MatchCamera camera;
    camera.configure(20.f, 1.f, 0.f);
    camera.setAspect(1.f);
    const CameraBounds before = camera.bounds();
    camera.setMargin(4.f);
    EXPECT_NEAR(camera.bounds().minX, before.minX - 2.f, 1e-4f);
    EXPECT_NEAR(camera.bounds().maxY, before.maxY + 4.f, 1e-4f);
}

TEST(MatchCamera, StickDirectionsFollowTheView) {
    MatchCamera camera;
    Vec3 v(0.f, -1.f, 0.f);
    camera.takeDirection(v);
    EXPECT_EQ(v, Vec3(0.f, -1.f, 0.f));  // vertical view: unchanged
    camera.setViewAngle(90.f);
    camera.takeDirection(v);
    EXPECT_NEAR(v.x, 1.f, 1e-6f);  // up on the stick runs across the pitch
    EXPECT_NEAR(v.y, 0.f, 1e-6f);
    camera.setTilt(2.f);
    EXPECT_NEAR(camera.direction().x, -2.f, 1e-6f);
    EXPECT_NEAR(camera.direction().y, 0.f, 1e-6f);
}

}  // namespace tv::test
