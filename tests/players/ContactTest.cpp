// Ball-player contact: the distance orders, nearest players and chasers, the fast ball that
// would pass through a player, and the first touch.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlayersTestSupport.h"
#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/tactics/MatchAI.h"
#include "core/players/PlayerBrain.h"

namespace tv::players_test {
namespace {

// Open play with every player on an idle brain, so only the contact pass moves anything.
struct ContactFixture : ::testing::Test {
    // The idle brain is built from the core, so it can only be created once start() has run. The
    // swap comes last and replaces the brain of each player the contact pass knows, goalkeepers
    // included.
    void SetUp() override {
        f.start();
        f.openPlay();
        idle = std::make_unique<IdleBrain>(*f.core);
        for (int i = 0; i < f.core->contact().playerCount(); ++i) f.core->contact().playerAt(i).brain = idle.get();
    }
    // Players hold a raw pointer to the idle brain, and idle is declared after f, so it is
    // destroyed first. Handing the real brains back here keeps the players from pointing at a dead
    // object while the match is torn down.
    void TearDown() override {
        for (int i = 0; i < f.core->contact().playerCount(); ++i) {
            Player& p = f.core->contact().playerAt(i);
            // The cast gives both branches of the conditional one pointer type.
            p.brain = p.isGoalkeeper() ? static_cast<PlayerBrain*>(&f.core->goalkeeperBrain()) : &f.core->computerBrain();
        }
    }
    // Runs the clock and the contact pass alone, without the core's full update, so a test sees
    // the result of exactly one pass over the positions it has set.
    void step() {
        f.core->advanceTimes(kStep);
        f.core->contact().stepPlayers(kStep);
    }
    Fixture f;
    std::unique_ptr<IdleBrain> idle;
};

// The sort must be stable: distances 4, 1, 4, 1 for a, b, c, d give b, d, a, c, so each tied pair
// stays in list order.
TEST(ContactSort, EqualDistancesKeepTheirOrder) {
    Fixture f;
    Player& a = f.player(0, 1);
    Player& b = f.player(0, 2);
    Player& c = f.player(0, 3);
    Player& d = f.player(0, 4);
    a.toBallDist2 = 4.f;
    b.toBallDist2 = 1.f;
    c.toBallDist2 = 4.f;
    d.toBallDist2 = 1.f;
    std::vector<Player*> list{&a, &b, &c, &d};
    BallPlayerContact::sortByBallDistance(list);
    EXPECT_EQ(list, (std::vector<Player*>{&b, &d, &a, &c}));

    // Only the given range is sorted, by distance to the point.
    a.getPosition().set(10.f, 0.f, 0.f);
    b.getPosition().set(3.f, 0.f, 0.f);
    c.getPosition().set(1.f, 0.f, 0.f);
    d.getPosition().set(2.f, 0.f, 0.f);
    std::vector<Player*> ranged{&a, &b, &c, &d};
    // Both bounds are indices and the last one is included. Entries 1 and 2 (b at 3 m, c at 1 m)
    // swap, while d at 2 m stays last although it is nearer than b.
    BallPlayerContact::sortByDistanceTo(ranged, Vec3(), 1, 2);
    EXPECT_EQ(ranged, (std::vector<Player*>{&a, &c, &b, &d}));
    // Index 3 exists in this list of four; what is rejected is a first index beyond the last.
    EXPECT_THROW(BallPlayerContact::sortByDistanceTo(ranged, Vec3(), 3, 2), std::out_of_range);
}

TEST_F(ContactFixture, HighBallDistancesReferToItsLandingPoint) {
    Player& p = f.player(0, 6);
    p.getPosition().set(30.f, 60.f, 0.f);
    f.placeBall(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 10.f, 6.5f));  // apex about 2.3 m
    step();
    const Vec3& landing = f.core->trajectory().flight().getLandingPosition();
    // Guards the scene: the distances refer to the landing point only for a high ball, and 0.16 +
    // 6.5^2 / 19.62 gives 2.31 m, well above 1.85 m.
    ASSERT_GT(f.core->trajectory().flight().getApexHeight(), 1.85f);
    EXPECT_NEAR(p.toTarget.x, landing.x - 30.f, 1e-4f);
    EXPECT_NEAR(p.toTarget.y, landing.y - 60.f, 1e-4f);
    EXPECT_NE(p.toTargetDist2, p.toBallDist2);
    const auto& order = f.core->teams().team(0).byDistance();
    // The team order has to follow the target distance, not the ball distance; equal neighbours
    // are allowed.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1]->toTargetDist2, order[i]->toTargetDist2);

    // A flat ball: the target distances are the ball distances.
    f.placeBall(Vec3(34.f, 52.5f, 0.16f), Vec3(0.f, 10.f, 5.f));  // apex about 1.43 m
    step();
    EXPECT_EQ(p.toTarget, p.toBall);
    EXPECT_EQ(p.toTargetDist2, p.toBallDist2);
}

TEST_F(ContactFixture, TheGoalkeeperIsNeverNearestOutfieldOrChaser) {
    Player& keeper = f.player(0, 0);
    keeper.getPosition().set(34.f, 100.f, 0.f);
    f.placeBall(Vec3(34.f, 100.5f, 0.16f));
    step();
    MatchTeam& team = f.core->teams().team(0);
    EXPECT_EQ(team.nearestToBall(), &keeper);
    EXPECT_NE(team.nearestOutfield, &keeper);
    EXPECT_NE(team.chaser, &keeper);
    // The goalkeeper stays in the distance order and takes index 0 here, so the nearest outfield
    // player is the entry after him.
    EXPECT_EQ(team.nearestOutfield, team.byDistance()[1]);
}

TEST_F(ContactFixture, ChaserSkipsLockedPlayersAndFallsBackToAnOutfieldPlayer) {
    MatchTeam& team = f.core->teams().team(1);
    f.placeBall(Vec3(66.f, 30.f, 0.16f));
    step();
    Player* nearest = team.nearestOutfield;
    // The first step finds out who is nearest; the lock then outlasts the next step, which has to
    // choose somebody else.
    nearest->lock(5.f, PlayerLock::FULL);
    step();
    EXPECT_NE(team.chaser, nearest);
    EXPECT_FALSE(team.chaser->isLocked());
    // Everybody locked: the goalkeeper and sent-off players are still never the chaser.
    for (Player* p : team.outfield()) p->lock(5.f, PlayerLock::FULL);
    team.goalkeeper().getPosition().set(66.f, 30.5f, 0.f);
    nearest->sendOff();
    step();
    // With the whole outfield locked there is still a chaser: a locked outfield player is taken
    // rather than none, even with the goalkeeper half a metre from the ball.
    ASSERT_NE(team.chaser, nullptr);
    EXPECT_FALSE(team.chaser->isGoalkeeper());
    EXPECT_FALSE(team.chaser->isSentOff());
}

struct FastBallCase {
    const char* name;
    float height;
    bool keeper;
    bool stopped;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class FastBall : public ContactFixture, public ::testing::WithParamInterface<FastBallCase> {};

TEST_P(FastBall, StopsInFrontOfAPlayerWhoCanReachIt) {
    const FastBallCase& c = GetParam();
    Player& p = c.keeper ? f.player(0, 0) : f.player(0, 5);
    p.getPosition().set(34.f, 50.f, 0.f);
    // 40 m/s: 0.67 m in one step, from in front of the player to behind him.
    const Vec3 previous(34.f, 50.4f, c.height);
    const Vec3 current(34.f, 49.73f, c.height);
    f.placeBall(current, Vec3(0.f, -40.f, 0.f));
    f.core->setPreviousBallPosition(previous);
    // Called directly instead of through step(), so the pass works on exactly the previous and
    // current positions set above.
    f.core->contact().catchFastBall();
    const Vec3& ball = f.core->ballPosition();
    if (c.stopped) {
        EXPECT_NEAR(ball.x, 34.f, 1e-5f);
        // The ball is put 0.54 m in front of the player, on the side it came from: 50 + 0.54. That
        // is even a little before its previous position of 50.4.
        EXPECT_NEAR(ball.y, 50.54f, 1e-5f);
        EXPECT_FLOAT_EQ(ball.z, c.height);
        // Only the position is corrected; the ball keeps its full speed.
        EXPECT_FLOAT_EQ(f.core->ball().getVelocity().y, -40.f);
    } else {
        EXPECT_EQ(ball, current);
    }
}

// The two cases at 2 m differ only in the player: that height is beyond a field player but within
// a goalkeeper's reach.
INSTANTIATE_TEST_SUITE_P(Table, FastBall,
                         ::testing::Values(FastBallCase{"FieldPlayerAtOneMetre", 1.f, false, true},
                                           FastBallCase{"FieldPlayerAtTwoMetres", 2.f, false, false},
                                           FastBallCase{"GoalkeeperAtTwoMetres", 2.f, true, true}),
                         [](const ::testing::TestParamInfo<FastBallCase>& info) { return std::string(info.param.name); });

TEST_F(ContactFixture, AFastBallStopsAtTheFirstPlayerOnItsPath) {
    Player& early = f.player(0, 5);  // created first, but second on the path
    Player& late = f.player(1, 5);
    early.getPosition().set(34.f, 50.f, 0.f);
    late.getPosition().set(34.f, 50.5f, 0.f);
    f.placeBall(Vec3(34.f, 49.7f, 1.f), Vec3(0.f, -50.f, 0.f));
    f.core->setPreviousBallPosition(Vec3(34.f, 51.2f, 1.f));
    f.core->contact().catchFastBall();
    // The path from 51.2 down to 49.7 passes both players. The one at 50.5 is met first, which
    // gives 50.5 + 0.54; stopping at the other would give 50.54.
    EXPECT_NEAR(f.core->ballPosition().y, 51.04f, 1e-5f);
}

struct TouchCase {
    const char* name;
    float distance;
    bool sentOff;
    bool keeper;
    bool touched;
};

class FirstTouch : public ContactFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(FirstTouch, OfferedOnlyWithinReach) {
    const TouchCase& c = GetParam();
    Player& p = c.keeper ? f.player(1, 0) : f.player(1, 6);
    p.getPosition().set(40.f, 40.f, 0.f);
    f.placeBall(Vec3(40.f + c.distance, 40.f, 1.f));
    if (c.sentOff) p.sendOff();
    step();
    EXPECT_EQ(f.core->ai().owner() == &p, c.touched);
    if (!c.touched) {
        // The touch must not go to anybody else either.
        EXPECT_EQ(f.core->ai().owner(), nullptr);
    }
}

// 0.59 and 0.61 bracket a reach of 0.6 m. The last two cases stand at 0.3 m, so it is the
// sending-off or the goalkeeper role that denies the touch, not the distance.
INSTANTIATE_TEST_SUITE_P(Table, FirstTouch,
                         ::testing::Values(TouchCase{"At059", 0.59f, false, false, true},
                                           TouchCase{"At061", 0.61f, false, false, false},
                                           TouchCase{"SentOff", 0.3f, true, false, false},
                                           TouchCase{"Goalkeeper", 0.3f, false, true, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

// Both players are 0.25 m from the ball on the ground, so distance cannot decide between them.
TEST_F(ContactFixture, OnlyTheFirstPlayerInCreationOrderGetsTheTouch) {
    Player& first = f.player(0, 4);
    Player& second = f.player(1, 4);
    first.getPosition().set(40.f, 40.f, 0.f);
    second.getPosition().set(40.f, 40.5f, 0.f);
    f.placeBall(Vec3(40.f, 40.25f, 0.5f));
    step();
    EXPECT_EQ(f.core->ai().owner(), &first);
}

// After the step a sent-off player stands a kilometre off in x, far from any ball or opponent
// placed in these tests.
TEST_F(ContactFixture, SentOffPlayersAreParked) {
    Player& p = f.player(0, 8);
    p.sendOff();
    step();
    EXPECT_FLOAT_EQ(p.getPosition().x, -1000.f);
    EXPECT_FLOAT_EQ(p.getPosition().y, 52.5f);
}

}  // namespace
}  // namespace tv::players_test
