/*
 * Checks how a PlayerMotion becomes a frame number and a facing angle. The table tests fill a
 * motion by hand and give it to the static PlayerAnimator::pose together with one player's track,
 * which keeps the last pose. The last test steps a real match instead and lets
 * PlayerAnimator::update fill the frames, angles and markers of a FrameSnapshot. Angles are in
 * radians: 0 looks along -y, pi/2 along +x, pi along +y and -pi/2 along -x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "HudTestSupport.h"
#include "core/replay/FrameSnapshot.h"
#include "core/players/HumanBrain.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "view/match/MatchView.h"

namespace tv::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using Action = PlayerMotion::Action;

// The velocity points along -y, so by default the player faces angle 0. Phase picks the frame
// within the run cycle, and speed decides whether the cycle is used at all.
PlayerMotion running(float phase, float speed = 5.f) {
    PlayerMotion m;
    m.action = Action::LOCOMOTION;
    m.velocity = Vec3(0.f, -speed, 0.f);
    m.phase = phase;
    return m;
}

struct FrameCase {
    const char* what;
    PlayerMotion motion;
    int frame;
};

// Run frames come from a table of 14 entries at index floor(phase * 14): phase 0.1 gives 1.4, so
// index 1 and frame 3. A mirrored frame has 64 added, so phase 0.6 (8.4, index 8) expects 67 = 64
// + 3. Phase 1 would give index 14, one past the end, and must still land on a table entry.
TEST(PlayerAnimation, FramesByAction) {
    PlayerMotion slow = running(0.5f, 1.f);  // speed^2 1 < 2: standing frame whatever the phase
    // Phase 0.2 gives index 2 and run frame 2. Celebrating adds 13 for an outfield player, while
    // the goalkeeper copy keeps the plain 2.
    PlayerMotion celebrating = running(0.2f);
    celebrating.celebrating = true;
    PlayerMotion keeperCelebrating = celebrating;
    keeperCelebrating.goalkeeper = true;
    PlayerMotion tackle;
    tackle.action = Action::SLIDING_TACKLE;
    tackle.velocity = Vec3(3.f, 0.f, 0.f);
    PlayerMotion hold;
    hold.action = Action::HOLD_POSITION;
    PlayerMotion jump;
    jump.action = Action::JUMP;
    jump.phase = 0.5f;
    PlayerMotion lying;
    lying.action = Action::RECOVER;
    // Copied from lying, so the rising flag alone accounts for the change from frame 17 to 18.
    PlayerMotion rising = lying;
    rising.rising = true;
    PlayerMotion other;
    other.action = Action::OTHER;
    other.velocity = Vec3(0.f, 4.f, 0.f);
    PlayerMotion sentOff = running(0.3f);
    sentOff.sentOff = true;

    const FrameCase cases[] = {
        {"standing", slow, 0},
        {"run phase 0", running(0.f), 0},
        {"run phase 0.1 -> index 1", running(0.1f), 3},
        {"run phase 0.5 -> index 7", running(0.5f), 0},
        {"run phase 0.6 -> index 8, mirrored", running(0.6f), 67},
        {"run phase 0.75 -> index 10", running(0.75f), 65},
        {"run phase exactly 1 stays in the table", running(1.f), 67},
        {"run phase NaN", running(std::numeric_limits<float>::quiet_NaN()), 0},
        {"celebrating outfield player", celebrating, 2 + 13},
        {"celebrating goalkeeper does not", keeperCelebrating, 2},
        {"sliding tackle", tackle, 76},
        {"hold position", hold, 0},
        {"jump half way", jump, 7},
        {"lying after a foul", lying, 17},
        {"getting up", rising, 18},
        {"passive state", other, 0},
        {"sent off", sentOff, FrameSnapshot::NOT_DRAWN},
    };
    // One track serves all rows, so a frame must follow from the row's own motion and not from
    // what the row before left behind.
    PlayerAnimator animator;
    for (const FrameCase& c : cases) {
        EXPECT_EQ(PlayerAnimator::pose(c.motion, animator.track(0, 1)).frame, c.frame) << c.what;
    }
}

// A hop is timed by timeInState and not by phase. A time exactly on a key already shows that key's
// frame, as 1/6 s gives 9, and a time far beyond the hop, such as 5 s, holds frame 11.
TEST(PlayerAnimation, HopFollowsTheKeys) {
    PlayerAnimator animator;
    PlayerMotion hop;
    hop.action = Action::HOP;
    const std::pair<float, int> keys[] = {{0.f, 8}, {0.1f, 8}, {1.f / 6.f, 9}, {0.4f, 10}, {5.f, 11}};
    for (auto [t, frame] : keys) {
        hop.timeInState = t;
        EXPECT_EQ(PlayerAnimator::pose(hop, animator.track(1, 4)).frame, frame) << "t = " << t;
    }
    // pose stores its result in the track it is given, so the last key's frame can be read back
    // here. Another player's track still has its starting frame 0.
    EXPECT_EQ(animator.track(1, 4).current().frame, 11);
    EXPECT_EQ(animator.track(0, 0).current().frame, 0) << "each player has a track of its own";
    // Valid tracks are sides 0 and 1 with players 0 to 10; the first value past either range
    // throws instead of reaching another player's track.
    EXPECT_THROW(animator.track(2, 0), std::out_of_range);
    EXPECT_THROW(animator.track(0, 11), std::out_of_range);
}

// The frame is mirrored when vx and the goal end's direction have opposite signs: at UP_FIELD, 4 *
// -1 is negative, so frame 4 becomes 68. Progress 0.2 shows the first dive frame and 0.7 the
// second. The angle depends on the goal end alone, 0 or pi, although the keeper moves sideways.
TEST(PlayerAnimation, GoalkeeperDiveMirrorsAgainstTheAttackingDirection) {
    struct Case {
        GoalEnd end;
        float vx;
        float progress;
        bool diving;
        int frame;
        float angle;
    };
    // UP_FIELD has direction -1: a dive to +x is the mirrored one.
    const Case cases[] = {
        {GoalEnd::UP_FIELD, 4.f, 0.2f, true, 4 + 64, 0.f},
        {GoalEnd::UP_FIELD, -4.f, 0.7f, true, 5, 0.f},
        {GoalEnd::DOWN_FIELD, 4.f, 0.7f, true, 5, kPi},
        {GoalEnd::DOWN_FIELD, -4.f, 0.2f, true, 4 + 64, kPi},
        {GoalEnd::DOWN_FIELD, -4.f, 1.f, true, 5 + 64, kPi},  // full progress stays in the table
        {GoalEnd::UP_FIELD, 4.f, 1.f, false, 0, 0.f},          // standing up
    };
    PlayerAnimator animator;
    for (const Case& c : cases) {
        PlayerMotion m;
        m.action = Action::GOALKEEPER_DIVE;
        m.goalkeeper = true;
        m.goalEnd = c.end;
        m.velocity = Vec3(c.vx, 0.f, 0.f);
        m.phase = c.progress;
        m.diving = c.diving;
        const PlayerPose p = PlayerAnimator::pose(m, animator.track(0, 0));
        EXPECT_EQ(p.frame, c.frame) << "vx " << c.vx << " progress " << c.progress;
        EXPECT_FLOAT_EQ(p.angle, c.angle);
    }
}

// The angle is taken from the velocity first, then from the facing, then from the goal end. A
// goalkeeper uses the velocity only when fast enough: at 2 m/s he keeps the facing (0, 1), which
// is pi, and at 3.5 m/s he turns to -pi/2.
TEST(PlayerAnimation, FacingAngle) {
    struct Case {
        const char* what;
        bool goalkeeper;
        Vec3 velocity;
        Vec3 facing;
        GoalEnd end;
        float angle;
    };
    const Case cases[] = {
        {"outfield moving slowly turns to its velocity", false, {0.2f, 0.f, 0.f}, {0.f, -1.f, 0.f}, GoalEnd::UP_FIELD,
         kPi / 2.f},
        {"goalkeeper below 3 m/s keeps its facing", true, {2.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, GoalEnd::UP_FIELD, kPi},
        {"goalkeeper above 3 m/s turns", true, {-3.5f, 0.f, 0.f}, {0.f, 1.f, 0.f}, GoalEnd::UP_FIELD, -kPi / 2.f},
        {"no motion, no facing, up the field", false, {}, {}, GoalEnd::UP_FIELD, 0.f},
        {"no motion, no facing, down the field", false, {}, {}, GoalEnd::DOWN_FIELD, kPi},
    };
    PlayerAnimator animator;
    for (const Case& c : cases) {
        // Used only for its LOCOMOTION action; the velocity it sets is overwritten two lines down.
        PlayerMotion m = running(0.f, 0.f);
        m.goalkeeper = c.goalkeeper;
        m.velocity = c.velocity;
        m.facing = c.facing;
        m.goalEnd = c.end;
        EXPECT_NEAR(PlayerAnimator::pose(m, animator.track(0, 2)).angle, c.angle, 1e-6f) << c.what;
    }

    PlayerMotion tackle;
    tackle.action = Action::SLIDING_TACKLE;
    tackle.velocity = Vec3(0.f, 0.05f, 0.f);  // slow, but a tackle always faces its slide
    tackle.facing = Vec3(1.f, 0.f, 0.f);
    EXPECT_NEAR(PlayerAnimator::pose(tackle, animator.track(0, 2)).angle, kPi, 1e-6f);
    // Holding position is the opposite case: the facing counts even at 5 m/s, so the result is
    // -pi/2 and not the pi of the velocity.
    PlayerMotion hold;
    hold.action = Action::HOLD_POSITION;
    hold.velocity = Vec3(0.f, 5.f, 0.f);
    hold.facing = Vec3(-1.f, 0.f, 0.f);
    EXPECT_NEAR(PlayerAnimator::pose(hold, animator.track(0, 2)).angle, -kPi / 2.f, 1e-6f);
    // A jump takes the angle stored in the motion and ignores the velocity, which would have given
    // pi.
    PlayerMotion jump;
    jump.action = Action::JUMP;
    jump.storedAngle = 1.25f;
    jump.velocity = Vec3(0.f, 5.f, 0.f);
    EXPECT_FLOAT_EQ(PlayerAnimator::pose(jump, animator.track(0, 2)).angle, 1.25f);
}

// The whole pass over a live match: every player gets a frame, a sent-off player is not
// drawn and keeps no marker, the held player of a pad gets one.
TEST(PlayerAnimation, LiveMatchFramesAndMarkers) {
    HudMatch match;
    // The index 2 differs from the pad's place in the list, 0, so the marker's z shows which of
    // the two it carries.
    ScriptedDevice pad(2);
    match.start({{&pad, TeamSide::HOME}});
    match.run(120);

    FrameSnapshot snapshot;
    PlayerAnimator animator;
    snapshot.playerFrames[1][5] = 99;
    animator.update(*match.core, snapshot);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 11; ++i) {
            EXPECT_GE(snapshot.playerFrames[side][i], 0) << side << "/" << i;
            EXPECT_TRUE(std::isfinite(snapshot.playerFacing[side][i]));
        }
    }
    // One pad holds one player, so one marker is expected; players run by the computer get none.
    ASSERT_EQ(snapshot.markerCount(), 1);
    const Vec3& marker = snapshot.markers()[0];
    EXPECT_EQ(marker.z, 2.f) << "the pad's index";
    int heldIndex = -1;
    // The player a pad holds is recognised by his HumanBrain, so the test need not know which of
    // the eleven the match picked.
    for (int i = 0; i < 11; ++i) {
        if (dynamic_cast<const HumanBrain*>(match.core->teams().team(0).player(i).brain)) heldIndex = i;
    }
    ASSERT_GE(heldIndex, 0);
    Player& held = match.core->teams().team(0).player(heldIndex);
    // Exact comparison works because the core has not been stepped since the update that copied
    // the position.
    EXPECT_EQ(marker.x, held.getPosition().x);
    EXPECT_EQ(marker.y, held.getPosition().y);

    held.sendOff();
    // The old marker is removed first, so whatever is found below was written by the second
    // update. The core is not stepped in between: sendOff alone must be enough to hide the player.
    snapshot.clearMarkers();
    animator.update(*match.core, snapshot);
    EXPECT_EQ(snapshot.playerFrames[0][heldIndex], FrameSnapshot::NOT_DRAWN);
    for (const Vec3& m : snapshot.markers()) {
        EXPECT_FALSE(m.x == held.getPosition().x && m.y == held.getPosition().y) << "no marker on a sent-off player";
    }
}

}  // namespace
}  // namespace tv::test
