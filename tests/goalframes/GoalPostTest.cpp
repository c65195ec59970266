// Posts and crossbar: where a ball touches them, how it comes off, what the crowd and the
// controllers hear, and that no contact, however degenerate, yields a NaN.

#include <gtest/gtest.h>

#include <cmath>

#include "GoalFrameFixture.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchStates.h"

namespace tv::test {

namespace {

// The post at x = 30.29 of the goal at y = 105; paths run along +y past it.
constexpr float kPostX = 30.29f;
constexpr float kLine = 105.f;

}  // namespace

TEST(GoalPost, ContactDistanceAndHeight) {
    struct Case {
        float offset;  // x-y distance of the path from the post's axis
        float z;
        bool contact;
    };
    const Case cases[] = {
        {0.22f, 1.f, false}, {0.20f, 1.f, true}, {-0.20f, 1.f, true}, {-0.22f, 1.f, false},
        {0.f, 2.6f, true},   {0.f, 2.7f, false},  // a ball higher than 2.6 m passes over the post
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " z " << c.z);
        GoalFrameFixture f;
        Vec3 contact;
        Vec3 v(0.f, 10.f, 0.f);
        const Vec3 from(kPostX + c.offset, 104.f, c.z);
        const Vec3 to(kPostX + c.offset, 105.5f, c.z);
        const bool hit = f.far().post(0).collide(from, to, contact, v);
        EXPECT_EQ(hit, c.contact);
        EXPECT_EQ(f.audio.count(SoundId::HIT_POST), c.contact ? 1 : 0);
        if (!c.contact) {
            EXPECT_EQ(v, Vec3(0.f, 10.f, 0.f));
        }
    }
}

TEST(GoalPost, HeadOnGrazingAndLeaving) {
    GoalFrameFixture f;
    GoalPost& post = f.far().post(0);

    // Head-on at 10 m/s: straight back at 0.9 x 0.7 of the speed, leaving from the contact
    // circle (0.21 m from the axis) moved on by 0.02 s of the new velocity.
    Vec3 contact;
    Vec3 v(0.f, 10.f, 0.f);
    ASSERT_TRUE(post.collide(Vec3(kPostX, 104.f, 1.f), Vec3(kPostX, 105.f, 1.f), contact, v));
    EXPECT_NEAR(v.x, 0.f, 1e-5f);
    EXPECT_NEAR(v.y, -6.3f, 1e-4f);
    EXPECT_NEAR(contact.x, kPostX, 1e-5f);
    EXPECT_NEAR(contact.y, kLine - 0.21f - 6.3f * 0.02f, 1e-4f);
    EXPECT_EQ(contact.z, 1.f);

    // Grazing: the ball keeps going, pushed off sideways, and keeps about 82 % of its speed
    // (between the head-on 70 % and the tangential 85 %).
    Vec3 g(0.f, 10.f, 0.f);
    ASSERT_TRUE(post.collide(Vec3(kPostX + 0.2f, 104.f, 1.f), Vec3(kPostX + 0.2f, 105.5f, 1.f), contact, g));
    EXPECT_GT(g.y, 0.f);
    EXPECT_GT(g.x, 0.f);
    EXPECT_GT(g.len(), 8.f);
    EXPECT_LE(g.len(), 8.5f);

    // Leaving: a ball overlapping the post but moving out of it is not turned back into it.
    struct Leaving {
        Vec3 from;
        Vec3 to;
        Vec3 velocity;
    };
    const Leaving leaving[] = {
        {Vec3(kPostX, kLine + 0.1f, 1.f), Vec3(kPostX, kLine + 0.4f, 1.f), Vec3(0.f, 18.f, 0.f)},
        {Vec3(kPostX + 0.15f, kLine, 1.f), Vec3(kPostX + 0.35f, kLine + 0.05f, 1.f), Vec3(12.f, 3.f, 0.f)},
    };
    f.audio.clear();
    for (const Leaving& l : leaving) {
        Vec3 out;
        Vec3 w = l.velocity;
        EXPECT_FALSE(post.collide(l.from, l.to, out, w)) << l.from;
        EXPECT_EQ(w, l.velocity);
    }
    EXPECT_EQ(f.audio.count(SoundId::HIT_POST), 0);
}

TEST(GoalPost, SoundsAndRumble) {
    struct Case {
        float speed;
        bool playOn;
        float volume;
        int rumble;  // 0: none
    };
    const Case cases[] = {
        {10.f, true, 0.4f, 120},  // trunc(0.4 x 300)
        {5.f, true, 0.2f, 0},     // 60 ms is too short to be felt
        {40.f, false, 1.f, 300},  // the volume and the rumble are capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        GoalFrameFixture f;
        if (!c.playOn) f.core->whistleThen(f.core->states().kickOff(), false);
        f.audio.clear();
        Vec3 contact;
        Vec3 v(0.f, c.speed, 0.f);
        ASSERT_TRUE(f.far().post(1).collide(Vec3(37.71f, 104.f, 1.f), Vec3(37.71f, 105.f, 1.f), contact, v));
        EXPECT_NEAR(f.audio.lastVolume(SoundId::HIT_POST), c.volume, 1e-5f);
        if (c.rumble == 0) {
            EXPECT_TRUE(f.audio.rumbles.empty());
        } else {
            ASSERT_EQ(f.audio.rumbles.size(), 1u);
            EXPECT_EQ(f.audio.rumbles[0], c.rumble);
        }
        // The crowd reacts only in open play.
        EXPECT_EQ(f.audio.count(SoundId::AUDIENCE_NEAR_MISS), c.playOn ? 1 : 0);
    }
}

TEST(Crossbar, ContactInTheVerticalPlaneAndAlongTheBar) {
    struct Case {
        float x;
        float z;
        bool contact;
        float vySign;  // the direction the ball leaves in
        float vzSign;
    };
    // Paths along +y at 15 m/s: a bar grazed from below or above sends the ball on, down or
    // up; one met at its own height sends it back.
    const Case cases[] = {
        {34.f, 2.49f - 0.22f, false, 1.f, 0.f}, {34.f, 2.49f - 0.20f, true, 1.f, -1.f},
        {34.f, 2.49f + 0.20f, true, 1.f, 1.f},  {34.f, 2.49f + 0.22f, false, 1.f, 0.f},
        {34.f, 2.49f, true, -1.f, 0.f},         {30.2f, 2.49f, true, -1.f, 0.f},
        {30.1f, 2.49f, false, 1.f, 0.f},        {37.8f, 2.49f, true, -1.f, 0.f},
        {37.9f, 2.49f, false, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " z " << c.z);
        GoalFrameFixture f;
        Vec3 contact;
        Vec3 v(0.f, 15.f, 0.f);
        const bool hit = f.far().crossbar().collide(Vec3(c.x, 104.f, c.z), Vec3(c.x, 105.5f, c.z), contact, v);
        EXPECT_EQ(hit, c.contact);
        EXPECT_GT(v.y * c.vySign, 0.f);
        if (c.vzSign != 0.f) {
            EXPECT_GT(v.z * c.vzSign, 0.f);
        }
        if (hit) {  // along the bar nothing changes
            EXPECT_EQ(contact.x, c.x);
        }
    }
}

// A ball dropping straight onto the bar would come to sit on it: it gets a small speed
// across the bar, its sign kept (+0.05 or -0.15 m/s), random when it had none.
TEST(Crossbar, BallDroppingOnTheBarIsSentOffIt) {
    struct Case {
        float vy;
        float low;
        float high;
    };
    const Case cases[] = {{1e-6f, 0.05f, 0.05f}, {-1e-6f, -0.15f, -0.15f}, {0.f, -0.05f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        GoalFrameFixture f;
        Vec3 contact;
        Vec3 v(0.f, c.vy, -5.f);
        ASSERT_TRUE(f.far().crossbar().collide(Vec3(34.f, kLine, 2.8f), Vec3(34.f, kLine, 2.68f), contact, v));
        EXPECT_GT(v.z, 0.f);
        EXPECT_GE(v.y, c.low - 1e-6f);
        EXPECT_LE(v.y, c.high + 1e-6f);
        EXPECT_NEAR(contact.z, 2.49f + 0.21f, 0.2f);
    }
}

// Degenerate paths: a ball at rest, a velocity that disagrees with the path, a path through
// the post's axis, motion along the bar, exactly head-on hits at many speeds. None may give
// a NaN, and the frame's check never hands one to the ball's flight.
TEST(GoalPost, DegenerateContactsGiveNoNaN) {
    GoalFrameFixture f;
    GoalPost& post = f.far().post(0);
    struct Case {
        Vec3 from;
        Vec3 to;
        Vec3 velocity;
    };
    const Case cases[] = {
        {Vec3(kPostX + 0.1f, kLine, 1.f), Vec3(kPostX + 0.1f, kLine, 1.f), Vec3()},             // at rest, overlapping
        {Vec3(kPostX, kLine - 0.3f, 1.f), Vec3(kPostX, kLine - 0.1f, 1.f), Vec3()},             // moving, no velocity
        {Vec3(kPostX, kLine, 1.f), Vec3(kPostX, kLine + 0.3f, 1.f), Vec3(0.f, 18.f, 0.f)},      // from the axis
        {Vec3(kPostX, kLine, 0.5f), Vec3(kPostX, kLine, 2.f), Vec3(0.f, 0.f, 9.f)},             // straight up the post
        {Vec3(kPostX, kLine - 1.f, 1.f), Vec3(kPostX, kLine, 1.f), Vec3(0.f, 1e30f, 0.f)},      // absurd speed
    };
    for (const Case& c : cases) {
        Vec3 contact;
        Vec3 v = c.velocity;
        post.collide(c.from, c.to, contact, v);
        EXPECT_TRUE(isFinite(v)) << c.from << " -> " << c.to;
    }
    for (float speed : {0.3f, 1.f, 7.77f, 10.f, 33.3f, 60.f}) {
        for (float offset : {0.f, 1e-7f, 0.1f, 0.2099f}) {
            Vec3 contact;
            Vec3 v(0.f, speed, 0.f);
            if (post.collide(Vec3(kPostX + offset, 104.f, 1.f), Vec3(kPostX + offset, 105.f, 1.f), contact, v)) {
                EXPECT_TRUE(isFinite(v) && isFinite(contact)) << speed << " " << offset;
                EXPECT_LE(v.len(), speed * 0.85f + 1e-4f);
            }
        }
    }
    // Head-on from every direction: rounding can take the cosine of the angle between the
    // velocity and the normal just past -1.
    for (int i = 0; i < 720; ++i) {
        const float a = static_cast<float>(i) * 0.0087266f;
        const Vec3 dir(std::cos(a), std::sin(a), 0.f);
        const Vec3 axis(kPostX, kLine, 1.f);
        Vec3 contact;
        Vec3 v = Vec3(dir).scale(-10.f);
        ASSERT_TRUE(post.collide(Vec3(axis).addScaled(dir, 1.f), axis, contact, v)) << i;
        ASSERT_TRUE(isFinite(v)) << i;
        EXPECT_NEAR(v.len(), 6.3f, 1e-3f) << i;
    }
    Vec3 contact;
    Vec3 along(20.f, 0.f, 0.f);
    EXPECT_FALSE(f.far().crossbar().collide(Vec3(31.f, kLine, 2.49f), Vec3(33.f, kLine, 2.49f), contact, along));

    // Through the whole check: resting against the post, a NaN ball.
    f.core->launchBall(Vec3(kPostX, kLine - 0.2f, 0.16f), Vec3());
    EXPECT_NO_THROW(f.far().check(f.core->ballPosition(), f.core->ballPosition()));
    EXPECT_TRUE(isFinite(f.core->ballPosition()));
    f.core->ballPosition() = Vec3(std::nanf(""), kLine, 1.f);
    EXPECT_NO_THROW(EXPECT_FALSE(f.far().check(Vec3(34.f, 104.9f, 1.f), f.core->ballPosition())));
    EXPECT_TRUE(f.core->isPlayOn());
}

}  // namespace tv::test
