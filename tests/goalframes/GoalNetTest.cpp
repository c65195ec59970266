// The nets: which side a ball meets a panel from, where it is put and how much speed it
// keeps; that no shot passes through a net; the slow-contact relaunch and the ball lying on
// the roof.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GoalFrameFixture.h"
#include "core/match/MatchStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// Panels of the goal at y = 105. A panel reverses the speed into it and keeps 30 % of it,
// then cuts the ground speed to 40 %: 24 m/s into a side net leaves at -2.88 m/s.
TEST(GoalNet, PanelContacts) {
    using Net = GoalFrame::Net;
    struct Case {
        const char* what;
        Net net;
        Vec3 from;
        Vec3 to;
        Vec3 velocity;
        bool contact;
        Vec3 contactAt;  // NaN components: not checked
        Vec3 after;
    };
    const Case cases[] = {
        {"side net from outside", Net::LEFT_SIDE, Vec3(30.f, 106.f, 1.f), Vec3(30.4f, 106.2f, 1.f),
         Vec3(24.f, 12.f, 0.f), true, Vec3(30.13f, kNaN, 1.f), Vec3(-2.88f, 4.8f, 0.f)},
        {"side net from inside", Net::LEFT_SIDE, Vec3(30.6f, 106.f, 1.f), Vec3(30.2f, 106.f, 1.f),
         Vec3(-24.f, 0.f, 0.f), true, Vec3(30.45f, 106.f, 1.f), Vec3(2.88f, 0.f, 0.f)},
        {"right side net from inside", Net::RIGHT_SIDE, Vec3(37.4f, 106.f, 0.5f), Vec3(37.8f, 106.f, 0.5f),
         Vec3(10.f, 5.f, 1.f), true, Vec3(37.55f, 106.f, 0.5f), Vec3(-1.2f, 2.f, 1.f)},
        {"side net plane in front of the line", Net::LEFT_SIDE, Vec3(30.f, 104.f, 1.f), Vec3(30.4f, 104.f, 1.f),
         Vec3(24.f, 0.f, 0.f), false, {}, Vec3(24.f, 0.f, 0.f)},
        {"side net plane above the goal", Net::LEFT_SIDE, Vec3(30.f, 106.f, 2.6f), Vec3(30.4f, 106.f, 2.6f),
         Vec3(24.f, 0.f, 0.f), false, {}, Vec3(24.f, 0.f, 0.f)},
        {"back net", Net::BACK, Vec3(34.f, 106.5f, 1.f), Vec3(34.f, 107.1f, 1.f), Vec3(0.f, 30.f, 0.f), true,
         Vec3(34.f, 106.84f, 1.f), Vec3(0.f, -3.6f, 0.f)},
        {"back net plane beside the goal", Net::BACK, Vec3(39.f, 106.5f, 1.f), Vec3(39.f, 107.1f, 1.f),
         Vec3(0.f, 30.f, 0.f), false, {}, Vec3(0.f, 30.f, 0.f)},
        // The roof keeps the vertical speed it sends back unscaled: only x and y are cut.
        {"roof from above", Net::ROOF, Vec3(34.f, 106.f, 2.8f), Vec3(34.f, 106.f, 2.6f), Vec3(0.f, 0.f, -8.f), true,
         Vec3(34.f, 106.f, 2.65f), Vec3(0.f, 0.f, 2.4f)},
        {"roof plane beside the goal", Net::ROOF, Vec3(29.9f, 106.f, 2.8f), Vec3(29.9f, 106.f, 2.6f),
         Vec3(0.f, 0.f, -8.f), false, {}, Vec3(0.f, 0.f, -8.f)},
        // Degenerate: moving in the panel's own plane, and at rest overlapping it. There is no
        // crossing: the ball is put straight off the net where it got to.
        {"moving in the side net's plane", Net::LEFT_SIDE, Vec3(30.29f, 105.5f, 1.f), Vec3(30.29f, 106.f, 1.f),
         Vec3(0.f, 30.f, 0.f), true, Vec3(30.45f, 106.f, 1.f), Vec3(0.f, 12.f, 0.f)},
        // Already touching the side net and rolling along it: it rolls on (slowed), it is not
        // sent back to where the step began.
        {"rolling along the inside of the side net", Net::LEFT_SIDE, Vec3(30.45f, 105.5f, 0.16f),
         Vec3(30.44f, 105.7f, 0.16f), Vec3(-0.6f, 12.f, 0.f), true, Vec3(30.45f, 105.7f, 0.16f),
         Vec3(0.072f, 4.8f, 0.f)},
        {"at rest overlapping the back net", Net::BACK, Vec3(34.f, 106.9f, 1.f), Vec3(34.f, 106.9f, 1.f), Vec3(),
         true, Vec3(34.f, 106.84f, 1.f), Vec3()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalFrameFixture f;
        Vec3 contact;
        Vec3 v = c.velocity;
        EXPECT_EQ(f.far().net(c.net).collide(c.from, c.to, contact, v), c.contact);
        EXPECT_NEAR(v.x, c.after.x, 1e-4f);
        EXPECT_NEAR(v.y, c.after.y, 1e-4f);
        EXPECT_NEAR(v.z, c.after.z, 1e-4f);
        if (!c.contact) continue;
        ASSERT_TRUE(isFinite(contact));
        if (!std::isnan(c.contactAt.x)) {
            EXPECT_NEAR(contact.x, c.contactAt.x, 1e-4f);
        }
        if (!std::isnan(c.contactAt.y)) {
            EXPECT_NEAR(contact.y, c.contactAt.y, 1e-4f);
        }
        if (!std::isnan(c.contactAt.z)) {
            EXPECT_NEAR(contact.z, c.contactAt.z, 1e-4f);
        }
    }
}

// Shots into the goal at different angles, and one into the side net from outside: over
// three seconds no ball ever passes through a panel, and the one inside is brought to a
// crawl.
TEST(GoalNet, NoShotPassesThroughTheNet) {
    struct Shot {
        const char* what;
        Vec3 from;
        Vec3 velocity;
        bool outside;  // the ball stays outside the goal
    };
    const Shot shots[] = {
        {"into the back", Vec3(34.f, 100.f, 0.16f), Vec3(0.f, 30.f, 0.f), false},
        {"across into the left side", Vec3(34.f, 101.f, 0.5f), Vec3(-12.f, 24.f, 2.f), false},
        {"across into the right side", Vec3(36.f, 103.f, 0.16f), Vec3(9.f, 20.f, 0.f), false},
        {"rising into the roof", Vec3(34.f, 103.f, 1.f), Vec3(0.f, 20.f, 8.f), false},
        {"into the side net from outside", Vec3(26.f, 106.f, 0.8f), Vec3(20.f, 0.f, 1.f), true},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.what);
        GoalFrameFixture f;
        f.touchedBy(1);
        f.core->launchBall(s.from, s.velocity);
        bool entered = false;
        for (int i = 0; i < 180; ++i) {
            f.ballStep();
            const Vec3& b = f.core->ballPosition();
            ASSERT_TRUE(isFinite(b));
            const bool inGoal = b.y > 105.f && b.x > 30.29f && b.x < 37.71f && b.z < 2.49f;
            entered = entered || inGoal;
            if (s.outside) {
                ASSERT_LT(b.x, 30.29f - 0.15f) << "step " << i;
            } else if (entered && b.y > 105.f) {  // it may leave again through the mouth
                ASSERT_LE(b.y, 107.f - 0.15f) << "step " << i;
                ASSERT_GE(b.x, 30.29f + 0.15f) << "step " << i;
                ASSERT_LE(b.x, 37.71f - 0.15f) << "step " << i;
                ASSERT_LE(b.z, 2.49f - 0.15f) << "step " << i;
            }
        }
        EXPECT_NE(entered, s.outside);
        EXPECT_GE(f.audio.count(SoundId::HIT_NET), 1);
        if (!s.outside) {
            EXPECT_TRUE(f.core->isState(MatchStateId::GOAL));
        }
    }
}

// Through the frame's check: a slow ball (1 m/s or less) restarts exactly at the contact
// point and is not heard; a fast one is, and has already travelled on from it.
TEST(GoalNet, SlowContactRestartsAtTheContactPoint) {
    struct Case {
        float speed;
        bool heard;
    };
    for (const Case c : {Case{0.8f, false}, Case{30.f, true}}) {
        SCOPED_TRACE(c.speed);
        GoalFrameFixture f;
        EXPECT_TRUE(f.checkPath(f.far(), Vec3(34.f, 106.5f, 1.f), Vec3(34.f, 107.1f, 1.f), Vec3(0.f, c.speed, 0.f)));
        const Vec3& b = f.core->ballPosition();
        EXPECT_EQ(f.audio.count(SoundId::HIT_NET), c.heard ? 1 : 0);
        if (c.heard) {
            EXPECT_LT(b.y, 106.84f - 0.001f);
        } else {
            EXPECT_NEAR(b.y, 106.84f, 1e-4f);
        }
        EXPECT_LT(f.core->ball().getVelocity().y, 0.f);
    }
}

// A ball lying still on the front edge of the roof (over the line, short of the goal-line
// plane, out of every player's reach) is pushed off towards the back until it is out of
// play, so the match goes on; it never falls through the roof into the goal.
TEST(GoalNet, BallLyingOnTheRoofEdgeIsPushedOffBehind) {
    GoalFrameFixture f;
    f.touchedBy(1);
    f.core->launchBall(Vec3(34.f, 105.2f, 2.65f), Vec3());
    for (int i = 0; i < 60 && f.core->isPlayOn(); ++i) {
        f.ballStep();
        ASSERT_GE(f.core->ballPosition().z, 2.49f + 0.15f) << "step " << i;
    }
    const Vec3& b = f.core->ballPosition();
    ASSERT_TRUE(isFinite(b));
    EXPECT_GT(b.y, 105.21f);
    ASSERT_TRUE(f.core->isState(MatchStateId::STOPPAGE));
    EXPECT_EQ(f.core->states().stoppage().next()->id(), MatchStateId::GOAL_KICK);
}

}  // namespace tv::test
