// Where the goalkeeper stands, how it judges the ball's path, and when it reacts at all.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/ball/BallCollisions.h"
#include "core/ball/BallFlight.h"
#include "core/ball/BallTrajectory.h"
#include "core/ball/GoalEnd.h"
#include "core/tactics/Tactics.h"
#include "goalkeeper/KeeperFixture.h"

namespace tv::test {

namespace {

// 6.32 / 17.32: how far the keeper moves across for each metre the ball is off centre.
constexpr float kAcross = 6.32f / 17.32f;

}  // namespace

// On a parabola from 0.5 m off its line (ball at the line) to 17 m out (ball at the far end),
// never more than 3.16 m off the goal's centre line; the same for both ends.
TEST(GoalkeeperSpot, BetweenBallAndGoal) {
    struct Case {
        const char* name;
        int team;  // 0 defends y = 105, 1 defends y = 0
        Vec3 ball;
        Vec3 spot;
    };
    const Case cases[] = {
        {"ball on the line in front of goal", 0, {34.f, 105.f, 0.f}, {34.f, 104.5f, 0.f}},
        {"ball on the line 4 m across", 0, {38.f, 105.f, 0.f}, {34.f + 4.f * kAcross, 104.5f, 0.f}},
        {"ball near the corner flag: x capped", 0, {60.f, 104.f, 0.f}, {37.16f, 105.f - 0.5f - 16.5f / (105.f * 105.f), 0.f}},
        {"ball at the halfway line", 0, {34.f, 52.5f, 0.f}, {34.f, 105.f - 0.5f - 16.5f * 0.25f, 0.f}},
        {"ball at the far end", 0, {20.f, 0.f, 0.f}, {30.84f, 88.f, 0.f}},
        {"other end, ball on the line", 1, {30.f, 0.f, 0.f}, {34.f - 4.f * kAcross, 0.5f, 0.f}},
        {"other end, ball at the far end", 1, {34.f, 105.f, 0.f}, {34.f, 17.f, 0.f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        f.kick(k.ball, Vec3(), nullptr);
        Vec3 spot;
        GoalkeeperBrain::goalkeeperSpot(f.c(), f.keeper(k.team), spot);
        EXPECT_NEAR(spot.x, k.spot.x, 1e-4f);
        EXPECT_NEAR(spot.y, k.spot.y, 1e-4f);
        EXPECT_EQ(spot.z, 0.f);
        // The tactics place the keeper at the very same spot.
        EXPECT_TRUE(Tactics::goalkeeperSpot(f.c(), f.keeper(k.team)) == spot);
    }
}

// A lofted ball: the keeper lines up with where it will come down, not with where it is.
TEST(GoalkeeperSpot, FollowsTheLandingPointOfAHighBall) {
    KeeperFixture f;
    f.kick(Vec3(20.f, 60.f, 0.f), Vec3(8.f, 14.f, 12.f), nullptr);
    const Vec3& landing = f.c().trajectory().flight().getLandingPosition();
    ASSERT_GT(landing.x, 30.f);
    Vec3 spot;
    GoalkeeperBrain::goalkeeperSpot(f.c(), f.keeper(0), spot);
    EXPECT_NEAR(spot.x, 34.f + kAcross * std::fmin(landing.x - 34.f, 8.66f), 1e-4f);
    const float along = (105.f - landing.y) / 105.f;
    EXPECT_NEAR(spot.y, 105.f - 0.5f - 16.5f * along * along, 1e-4f);
}

// The keeper of the goal at y = 105 stands on its line; the ball comes from 19.5 m out.
TEST(GoalkeeperDanger, ByWhereThePathCrossesTheGoalLine) {
    struct Case {
        const char* name;
        float crossX;       // where the path meets y = 105
        float speed;        // m/s along the path
        float fromY;        // where the ball starts
        bool away;          // moving up the pitch instead
        int team;
        GoalkeeperDanger expected;
    };
    // Inner faces of the posts at 30.34 and 37.66.
    const Case cases[] = {
        {"straight at the middle", 34.f, 20.f, 85.f, false, 0, GoalkeeperDanger::HIGH},
        {"0.5 m outside the right post", 38.16f, 20.f, 85.f, false, 0, GoalkeeperDanger::HIGH},
        {"0.5 m outside the left post", 29.84f, 20.f, 85.f, false, 0, GoalkeeperDanger::HIGH},
        {"2 m outside a post", 39.66f, 20.f, 85.f, false, 0, GoalkeeperDanger::LOW},
        {"3 m outside a post", 27.34f, 20.f, 85.f, false, 0, GoalkeeperDanger::NONE},
        {"moving away from the goal", 34.f, 20.f, 85.f, true, 0, GoalkeeperDanger::NONE},
        {"35 m or more from the keeper", 34.f, 30.f, 69.f, false, 0, GoalkeeperDanger::NONE},
        {"3 s or more to arrive", 34.f, 6.f, 85.f, false, 0, GoalkeeperDanger::NONE},
        {"the other keeper is not concerned", 34.f, 20.f, 85.f, false, 1, GoalkeeperDanger::NONE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        f.placeKeeper(f.keeper(0), Vec3(34.f, 104.5f, 0.f));
        const Vec3 from(34.f, k.fromY, 0.2f);
        Vec3 v(k.crossX - from.x, 105.f - from.y, 0.f);
        v.setLength(k.speed);
        if (k.away) v.scale(-1.f);
        f.kick(from, v, nullptr);
        EXPECT_EQ(f.brain(f.keeper(k.team)).dangerOfBall(), k.expected);
    }
}

// The mirror image at the goal at y = 0.
TEST(GoalkeeperDanger, SameAtTheOtherEnd) {
    KeeperFixture f;
    f.placeKeeper(f.keeper(1), Vec3(34.f, 0.5f, 0.f));
    Vec3 v(39.66f - 34.f, -20.f, 0.f);  // 2 m outside the post
    v.setLength(20.f);
    f.kick(Vec3(34.f, 20.f, 0.2f), v, nullptr);
    EXPECT_EQ(f.brain(f.keeper(1)).dangerOfBall(), GoalkeeperDanger::LOW);
}

// A lofted ball only matters when it comes down through the keeper's reach inside its own
// area; then a keeper close by runs to where it drops.
TEST(GoalkeeperHighBall, OnlyForBallsDroppingIntoTheOwnArea) {
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 velocity;
        bool acts;
    };
    const Case cases[] = {
        {"apex below reach", {34.f, 80.f, 0.2f}, {0.f, 12.f, 6.f}, false},
        {"comes down outside the area", {34.f, 50.f, 0.2f}, {0.f, 14.f, 12.f}, false},
        {"comes down in the area", {34.f, 70.f, 0.2f}, {0.f, 18.f, 10.f}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        f.placeKeeper(f.keeper(0), Vec3(34.f, 99.f, 0.f));
        f.kick(k.from, k.velocity, nullptr);
        EXPECT_EQ(f.brain(f.keeper(0)).reactToHighBall(), k.acts);
    }
}

// Right under the drop point (within 0.3 m) the keeper goes for the ball even when it has
// already come down through its reach: it jumps once the ball is due within half a jump,
// and only then; farther away such a ball is left to the other reactions.
TEST(GoalkeeperHighBall, UnderTheDropPointEvenOnceTheBallIsBelowReach) {
    struct Case {
        const char* name;
        float sinceDrop;  // flight seconds past the 2.6 m crossing (negative: before it)
        float offset;     // keeper's distance from the drop point, metres
        bool acts;
        bool jumps;
    };
    const Case cases[] = {
        {"well before the drop", -1.f, 0.2f, true, false},
        {"just below reach", 0.05f, 0.2f, true, true},
        {"below reach, farther away", 0.05f, 0.5f, false, false},
    };
    const Vec3 from(34.f, 85.f, 0.2f);
    const Vec3 velocity(0.f, 6.f, 9.f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        Player& keeper = f.keeper(0);
        f.kick(from, velocity, nullptr);
        std::array<float, 2> times{};
        f.c().trajectory().flight().timesAtHeight(Player::kKeeperReach, times);
        Vec3 drop;
        f.c().trajectory().flight().positionAt(times[1], drop);
        ASSERT_TRUE(BallCollisions::isInPenaltyArea(drop, GoalEnd::DOWN_FIELD));
        f.c().launchBallAt(from, velocity, times[1] + k.sinceDrop);
        f.placeKeeper(keeper, Vec3(drop.x + k.offset, drop.y, 0.f));
        EXPECT_EQ(f.brain(keeper).reactToHighBall(), k.acts);
        EXPECT_EQ(keeper.isInState(keeper.states().jump), k.jumps);
    }
}

// The goalkeeper level's reaction time: for that long after each kick the keeper only takes
// up its position, so a slow keeper does not dive for a shot a quick one dives for.
TEST(GoalkeeperReaction, OnlyPositionsUntilTheReactionTimeHasPassed) {
    struct Case {
        float reaction;
        bool dives;
    };
    const Case cases[] = {{0.5f, false}, {0.03f, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reaction);
        KeeperFixture f;
        GameConfig::get().goalieReaction = k.reaction;
        Player& keeper = f.keeper(0);
        f.placeKeeper(keeper, Vec3(34.f, 104.5f, 0.f));
        const Vec3 from(36.5f, 96.f, 0.5f);
        Vec3 v(37.2f - from.x, 105.f - from.y, 0.f);
        v.setLength(25.f);
        f.kick(from, v, &f.outfield(1, 9));
        bool dived = false;
        for (int i = 0; i < 27 && f.c().isPlayOn(); ++i) {  // 0.45 s
            f.c().update(kStep);
            dived = dived || keeper.isInState(keeper.states().goalkeeperDive);
        }
        EXPECT_EQ(dived, k.dives);
    }
}

}  // namespace tv::test
