// The ball reaches the goalkeeper: caught or parried by its speed, tipped over from the
// fingertips, out of reach above them; and the dive that gets the keeper there.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/match/MatchStats.h"
#include "goalkeeper/KeeperFixture.h"

namespace tv::test {

namespace {

constexpr Vec3 kKeeperAt{34.f, 100.f, 0.f};  // team 0's keeper, goal at y = 105

}  // namespace

// Standing keepers catch what is slower than 15 m/s, or a ball that arrives close to them
// in x, below their hands and well after the kick; diving keepers anything below 20 m/s.
// A ball going away from the goal is knocked away by a keeper on its feet, and so is a
// team-mate's hard pass meant for the keeper (a back pass; a soft one may be picked up). Any
// other ball of a team-mate (a deflection, a miskick) is caught like an opponent's.
TEST(GoalkeeperContact, CatchOrParry) {
    enum class From { OPPONENT, MATE, BACK_PASS, SOFT_BACK_PASS };
    struct Case {
        const char* name;
        float speed;       // towards the goal; negative: away from it
        float dx;          // ball beside the keeper
        float sinceKick;   // seconds
        bool diving;
        From from;
        bool caught;
    };
    const Case cases[] = {
        {"standing, 14 m/s", 14.f, 0.7f, 1.f, false, From::OPPONENT, true},
        {"standing, 16 m/s wide of the body", 16.f, 0.7f, 1.f, false, From::OPPONENT, false},
        {"standing, 16 m/s at the body late after the kick", 16.f, 0.3f, 1.f, false, From::OPPONENT, true},
        {"standing, 16 m/s at the body right after the kick", 16.f, 0.3f, 0.3f, false, From::OPPONENT, false},
        {"diving, 19 m/s", 19.f, 0.7f, 1.f, true, From::OPPONENT, true},
        {"diving, 21 m/s", 21.f, 0.7f, 1.f, true, From::OPPONENT, false},
        {"standing, slow ball going away", -3.f, 0.3f, 1.f, false, From::OPPONENT, false},
        {"diving, slow ball going away", -3.f, 0.3f, 1.f, true, From::OPPONENT, true},
        {"slow ball a team-mate played elsewhere", 5.f, 0.3f, 1.f, false, From::MATE, true},
        {"slow hard back pass", 5.f, 0.3f, 1.f, false, From::BACK_PASS, false},
        {"slow soft back pass", 5.f, 0.3f, 1.f, false, From::SOFT_BACK_PASS, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        Player& keeper = f.keeper(0);
        f.placeKeeper(keeper, kKeeperAt);
        if (k.diving) keeper.setState(keeper.states().goalkeeperDive.start(Vec3(3.f, 0.f, 0.f)));
        Player& opponent = f.outfield(1, 9);
        Player& mate = f.outfield(0, 4);
        f.kick(Vec3(kKeeperAt.x + k.dx, kKeeperAt.y - 0.3f, 1.f), Vec3(0.f, k.speed, 0.f),
               k.from == From::OPPONENT ? &opponent : &mate);
        f.c().ai().setKeeperMayHandle(k.from == From::SOFT_BACK_PASS);
        if (k.from == From::BACK_PASS || k.from == From::SOFT_BACK_PASS) f.c().ai().setPassTarget(&keeper);
        f.wait(k.sinceKick);
        const int shotsBefore = f.c().stats().get(1).get(StatKind::SHOTS_ON_GOAL);

        f.brain(keeper).handleBallContact();

        const Vec3& v = f.c().ball().getVelocity();
        if (k.caught) {
            EXPECT_EQ(f.c().goalkeeperBrain().holder(), &keeper);
            EXPECT_EQ(f.c().ai().owner(), &keeper);
            EXPECT_EQ(f.audio.count(SoundId::GOALIE_CATCH), 1);
            EXPECT_EQ(f.audio.count(SoundId::GOALIE_PARRY), 0);
            EXPECT_NEAR(f.c().ballPosition().dist2XY(keeper.getPosition()), 0.25f, 1e-4f);  // in the hands
            continue;
        }
        EXPECT_EQ(f.c().goalkeeperBrain().holder(), nullptr);
        EXPECT_EQ(f.audio.count(SoundId::GOALIE_CATCH), 0);
        EXPECT_EQ(f.audio.count(SoundId::GOALIE_PARRY), 1);
        EXPECT_TRUE(keeper.isFullyLocked());
        EXPECT_EQ(f.c().ai().lastOwner(), &keeper);
        EXPECT_LT(v.y, 0.f);  // never on towards the goal
        EXPECT_EQ(f.c().stats().get(1).get(StatKind::SHOTS_ON_GOAL) - shotsBefore, k.from == From::OPPONENT ? 1 : 0);
    }
}

// Above the hands (2.225 m for a keeper on its feet): within 0.32 m the ball is tipped, the
// lower the more of its pace goes upwards; beyond that the keeper cannot reach it.
TEST(GoalkeeperContact, FingertipsAndOutOfReach) {
    struct Case {
        const char* name;
        float aboveHands;
        bool touched;
        float keptShare;  // f^2: share of the horizontal speed kept
    };
    const Case cases[] = {
        {"0.4 m above: out of reach", 0.4f, false, 1.f},
        {"0.32 m above: tipped with f = 1", 0.32f, true, 1.f},
        {"0.16 m above: f = 0.55", 0.16f, true, 0.55f * 0.55f},
        {"at hand height: f = 0.1", 0.f, true, 0.01f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        Player& keeper = f.keeper(0);
        f.placeKeeper(keeper, kKeeperAt);
        ASSERT_NEAR(f.brain(keeper).handHeight(), 2.225f, 1e-5f);
        const Vec3 before(0.f, 20.f, 0.f);
        f.kick(Vec3(kKeeperAt.x + 0.7f, kKeeperAt.y - 0.3f, 2.225f + k.aboveHands), before, &f.outfield(1, 9));
        f.wait(1.f);

        f.brain(keeper).handleBallContact();

        const Vec3& v = f.c().ball().getVelocity();
        EXPECT_EQ(f.audio.count(SoundId::GOALIE_PARRY), k.touched ? 1 : 0);
        EXPECT_EQ(keeper.isLocked(), k.touched);
        EXPECT_NEAR(v.lenXY(), k.keptShare * 20.f, 1e-3f);
        EXPECT_NEAR(v.z, k.touched ? 0.5f * 20.f * (1.f - k.keptShare) : 0.f, 1e-3f);
    }
}

// A shot inside the far post that the keeper cannot reach on foot: it dives across (never
// faster than 10.56 m/s) and catches or parries it; no goal.
TEST(GoalkeeperDive, DivesAcrossAndStopsTheShot) {
    KeeperFixture f;
    Player& keeper = f.keeper(0);
    f.placeKeeper(keeper, Vec3(34.f, 104.5f, 0.f));
    const Vec3 from(35.f, 92.f, 0.4f);
    Vec3 v(37.f - from.x, 105.f - from.y, 0.f);
    v.setLength(24.f);
    f.kick(from, v, &f.outfield(1, 9));
    float diveVx = 0.f;
    const int steps = f.stepUntil(
        [&] {
            if (keeper.isInState(keeper.states().goalkeeperDive)) diveVx = keeper.states().goalkeeperDive.diveVelocity().x;
            return f.audio.count(SoundId::GOALIE_CATCH) + f.audio.count(SoundId::GOALIE_PARRY) > 0 || !f.c().isPlayOn();
        },
        120);
    ASSERT_GT(steps, 0);
    EXPECT_GT(diveVx, 0.f);
    EXPECT_LE(diveVx, 10.56f);
    EXPECT_EQ(f.audio.count(SoundId::GOALIE_CATCH) + f.audio.count(SoundId::GOALIE_PARRY), 1);
    f.run(60);
    EXPECT_EQ(f.c().stats().get(1).get(StatKind::GOALS), 0);
}

// Jumps: for a lofted ball coming down on the keeper within half a jump's time, and for a
// shot that crosses the line above its reach but below 4.1 m. Otherwise it runs or waits.
TEST(GoalkeeperJump, ForBallsJustAboveReach) {
    struct Case {
        const char* name;
        bool highBall;  // reactToHighBall, else reactToShot
        Vec3 from;
        Vec3 velocity;
        bool jumps;
    };
    const Case cases[] = {
        {"dropping on the keeper in 0.35 s", true, {34.f, 99.f, 3.2f}, {0.f, 0.5f, 0.f}, true},
        {"dropping on the keeper in 0.53 s", true, {34.f, 99.f, 4.f}, {0.f, 0.5f, 0.f}, false},
        {"shot crossing the line at 3 m", false, {34.f, 97.5f, 2.f}, {0.f, 20.f, 4.73f}, true},
        {"shot crossing the line at 4.5 m", false, {34.f, 97.5f, 2.f}, {0.f, 20.f, 9.1f}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeeperFixture f;
        Player& keeper = f.keeper(0);
        f.placeKeeper(keeper, Vec3(34.f, k.highBall ? 99.19f : 104.5f, 0.f));
        f.kick(k.from, k.velocity, &f.outfield(1, 9));
        GoalkeeperBrain& brain = f.brain(keeper);
        EXPECT_TRUE(k.highBall ? brain.reactToHighBall() : brain.reactToShot());
        EXPECT_EQ(keeper.isInState(keeper.states().jump), k.jumps);
    }
}

// However far and however little time there is, a dive's speed is capped.
TEST(GoalkeeperDive, SpeedIsCapped) {
    KeeperFixture f;
    Player& keeper = f.keeper(0);
    f.placeKeeper(keeper, Vec3(30.5f, 104.f, 0.f));
    const Vec3 from(38.5f, 100.f, 0.4f);  // 4 m out, heading for the right post
    f.kick(from, Vec3(0.f, 25.f, 0.f), &f.outfield(1, 9));
    f.wait(1.f);
    EXPECT_TRUE(f.brain(keeper).reactToShot());
    ASSERT_TRUE(keeper.isInState(keeper.states().goalkeeperDive));
    EXPECT_EQ(keeper.states().goalkeeperDive.diveVelocity().x, 10.56f);
}

}  // namespace tv::test
