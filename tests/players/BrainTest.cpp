// The operations every brain shares: steering, pass targets, passes, shots and kick noise.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PlayersTestSupport.h"
#include "core/ball/Ball.h"
#include "core/tactics/MatchAI.h"
#include "core/players/PlayerBrain.h"

namespace tv::players_test {
namespace {

struct BrainFixture : ::testing::Test {
    void SetUp() override {
        f.start();
        f.openPlay();
    }
    // The shared computer brain, pointed at the player first as any outside caller must.
    ComputerBrain& brainFor(Player& p) {
        // There is one computer brain for all players. A later call for another player also
        // redirects the reference returned earlier, so use the result before asking for the next
        // one.
        f.core->computerBrain().pointAt(p);
        return f.core->computerBrain();
    }
    Fixture f;
};

// A brain can be built without a player, but asking it for one before pointAt throws instead of
// returning something unusable.
TEST(PlayerBrain, UsedBeforeBeingPointedAtAPlayerIsAContractError) {
    Fixture f;
    IdleBrain idle(*f.core);
    EXPECT_THROW(idle.player(), std::logic_error);
}

TEST_F(BrainFixture, RunToSlowsOverTheLastMetre) {
    Player& p = f.player(0, 3);
    p.getPosition().set(20.f, 20.f, 0.f);
    PlayerBrain& b = brainFor(p);
    // Ten metres away he runs at full speed. The target's height of 5 is left out, so z stays 0.
    b.runTo(Vec3(30.f, 20.f, 5.f), 8.f);
    EXPECT_FLOAT_EQ(p.getVelocity().x, 8.f);
    EXPECT_FLOAT_EQ(p.getVelocity().z, 0.f);
    // Within the last metre the speed shrinks with the distance: 0.5 m x 8 = 4.
    b.runTo(Vec3(20.f, 20.5f, 0.f), 8.f);
    EXPECT_FLOAT_EQ(p.getVelocity().y, 4.f);
    // Five millimetres count as arrived. He stops altogether instead of creeping on at 0.04.
    b.runTo(Vec3(20.005f, 20.f, 0.f), 8.f);
    EXPECT_TRUE(p.getVelocity().isZeroXY());
}

TEST_F(BrainFixture, BestPassTargetIgnoresThePasserLockedMatesAndMatesBehindTheBall) {
    Player& passer = f.player(0, 6);
    Player& behind = f.player(0, 7);
    Player& locked = f.player(0, 8);
    Player& ahead = f.player(0, 9);
    passer.getPosition().set(30.f, 50.f, 0.f);
    behind.getPosition().set(30.f, 55.f, 0.f);
    locked.getPosition().set(30.f, 46.f, 0.f);
    ahead.getPosition().set(36.f, 40.f, 0.f);
    locked.lock(1.f, PlayerLock::FULL);
    // Parks the other mates at y = 90, behind the ball for a kick towards y = 0, so only the three
    // placed above can decide the result.
    for (int slot : {0, 1, 2, 3, 4, 5, 10}) f.player(0, slot).getPosition().set(30.f + slot, 90.f, 0.f);
    f.placeBall(Vec3(30.f, 49.5f, 0.16f));
    PlayerBrain& b = brainFor(passer);
    EXPECT_EQ(b.bestPassTarget(Vec3(0.f, -1.f, 0.f)), &ahead);
    // Without a direction there is no target, even though a free mate stands ahead.
    EXPECT_EQ(b.bestPassTarget(Vec3()), nullptr);
    // Unlocking him is the only change, so it was the lock that had ruled him out.
    locked.clearLock();
    EXPECT_EQ(b.bestPassTarget(Vec3(0.f, -1.f, 0.f)), &locked);  // nearer and straighter
}

// At 60 and 70 metres the speed is the same, 30, as distance beyond 60 adds nothing. At 15 metres,
// a quarter of 60, it is 22.15 and not half of 30, so the speed is not simply proportional to the
// root.
struct PassSpeedCase {
    const char* name;
    float distance;
    float speed;  // times passPower
};

// BrainFixture is a plain test fixture, so the parameter comes in through WithParamInterface.
class PassSpeed : public BrainFixture, public ::testing::WithParamInterface<PassSpeedCase> {};

TEST_P(PassSpeed, GrowsWithTheSquareRootOfTheDistanceUpTo60Metres) {
    const PassSpeedCase& c = GetParam();
    Player& passer = f.player(0, 5);
    Player& keeper = f.player(0, 0);  // the aim is a goalkeeper's own position: no lead
    // Passer, ball and keeper share x = 34, so the pass runs straight along y and c.distance is
    // its whole length.
    passer.getPosition().set(34.f, 20.f, 0.f);
    f.placeBall(Vec3(34.f, 20.f, 0.16f));
    keeper.getPosition().set(34.f, 20.f + c.distance, 0.f);
    ASSERT_TRUE(brainFor(passer).pass(&passer, &keeper, false, 0.f));
    const Vec3& v = f.core->ball().getVelocity();
    EXPECT_NEAR(v.lenXY(), c.speed * passer.baseLimits().passPower, 1e-3f);
    EXPECT_GT(v.y, 0.f);
    EXPECT_EQ(f.core->ai().passTarget(), &keeper);
    EXPECT_EQ(f.core->ai().lastOwner(), &passer);
    EXPECT_TRUE(passer.isLocked());
    EXPECT_EQ(passer.lockKind(), PlayerLock::NO_BALL_RECEIVING);
    EXPECT_EQ(f.audio.count(SoundId::PASS), 1);
}

// The last argument names each test after its row. GoogleTest allows only letters, digits and
// underscores there, hence words for the distances.
INSTANTIATE_TEST_SUITE_P(Table, PassSpeed,
                         ::testing::Values(PassSpeedCase{"Fifteen", 15.f, 22.15f}, PassSpeedCase{"Sixty", 60.f, 30.f},
                                           PassSpeedCase{"Seventy", 70.f, 30.f}),
                         [](const ::testing::TestParamInfo<PassSpeedCase>& info) { return std::string(info.param.name); });

TEST_F(BrainFixture, APassToNobodyOrToOneselfChangesNothing) {
    Player& passer = f.player(0, 5);
    passer.getPosition().set(34.f, 20.f, 0.f);
    f.placeBall(Vec3(34.f, 20.f, 0.16f));
    PlayerBrain& b = brainFor(passer);
    EXPECT_FALSE(b.pass(&passer, nullptr, false, 0.f));
    EXPECT_FALSE(b.pass(&passer, &passer, false, 0.f));
    // The refusal has to come before any side effect: the ball rests, no sound is played and the
    // passer stays unlocked.
    EXPECT_TRUE(f.core->ball().getVelocity().isZeroXY());
    EXPECT_EQ(f.audio.count(SoundId::PASS), 0);
    EXPECT_FALSE(passer.isLocked());
}

TEST_F(BrainFixture, APassWithNoMeetingPointAimsAtTheReceiver) {
    Player& passer = f.player(0, 5);
    Player& runner = f.player(0, 9);
    passer.getPosition().set(34.f, 60.f, 0.f);
    f.placeBall(Vec3(34.f, 60.f, 0.16f));
    runner.getPosition().set(34.f, 57.f, 0.f);
    // At 200 he outruns the ball, so no point exists where the two could meet. The aim falls back
    // to where he stands, straight ahead at y = 57, and the velocity must still be a valid vector.
    runner.getVelocity().set(0.f, -200.f, 0.f);  // running away faster than any pass
    ASSERT_TRUE(brainFor(passer).pass(&passer, &runner, true, 0.f));
    const Vec3& v = f.core->ball().getVelocity();
    EXPECT_NEAR(v.x, 0.f, 1e-4f);
    EXPECT_LT(v.y, 0.f);
    EXPECT_TRUE(v.isValid());
    EXPECT_TRUE(f.core->ai().keeperMayHandle());  // a soft pass
}

TEST_F(BrainFixture, AHumanShotHasNoErrorAndAComputerShotStaysWithinItsAccuracyCone) {
    Player& p = f.player(0, 9);
    f.placeBall(Vec3(34.f, 20.f, 0.16f));
    PlayerBrain& b = brainFor(p);
    // The ball's height as a share of 1.85, about 0.086.
    const float h = 0.16f / 1.85f;
    Vec3 v(0.f, -1.f, 0.f);
    // The computer brain holds him: errors apply.
    float worst = 0.f;
    for (int i = 0; i < 200; ++i) {
        // A fresh direction for each shot, so that the errors do not add up over the rounds.
        Vec3 s(0.f, -1.f, 0.f);
        b.aimShot(s);
        worst = std::max(worst, std::fabs(Vec3(0.f, -1.f, 0.f).angleXY(s)));
    }
    // shotAccuracy is 0.6 here: up to 45 - 24 = 21 degrees.
    EXPECT_LE(worst, 21.f * std::numbers::pi_v<float> / 180.f + 1e-5f);
    // Without this the test would also pass if no error were applied at all.
    EXPECT_GT(worst, 0.f);

    // Held by a human: straight, and as high as the ball's height says.
    ScriptedDevice pad;
    HumanBrain human(*f.core, pad);
    // Whether the error applies depends on the brain that holds the player, so pointing the human
    // brain at him is not enough: he must hold it too.
    p.brain = &human;
    human.pointAt(p);
    human.aimShot(v);
    EXPECT_FLOAT_EQ(v.x, 0.f);
    EXPECT_NEAR(v.lenXY(), 25.f * p.baseLimits().shotPower * (1.f - 0.3f * h), 1e-4f);
    // With h about 0.086 this is (6 - 0.69) x 0.974, about 5.17.
    EXPECT_NEAR(v.z, (6.f - 8.f * h) * (1.f - 0.3f * h), 1e-5f);
    // The human brain is a local and ends with this test, while the player lives on in the
    // fixture, so he must not keep pointing at it.
    p.brain = &f.core->computerBrain();
}

TEST_F(BrainFixture, PerturbKickKeepsTheLengthWithinItsSpread) {
    for (int i = 0; i < 100; ++i) {
        // perturbKick changes the vector in place, so each round starts from a new one. Its length
        // is the root of 104, about 10.2, and may move by at most 1.
        Vec3 v(10.f, 0.f, 2.f);
        const float before = v.len();
        PlayerBrain::perturbKick(v, 2.f, 1.f, 1.f);
        EXPECT_TRUE(v.isValid());
        EXPECT_LE(std::fabs(v.len() - before), 1.f + 1e-4f);
    }
}

TEST_F(BrainFixture, BallPositionQueriesSeeTheAttackedEnd) {
    Player& home = f.player(0, 5);  // attacks y = 0
    Player& away = f.player(1, 5);  // attacks y = 105
    f.placeBall(Vec3(5.f, 12.f, 0.16f));
    // The same ball seen from both sides: 12 from y = 0 for the home player and 105 - 12 = 93 for
    // the away player. Each check calls brainFor again because both players share one brain.
    EXPECT_FLOAT_EQ(brainFor(home).ballDistanceToTargetLine(), 12.f);
    EXPECT_TRUE(brainFor(home).ballInAttackingCorner());
    EXPECT_FLOAT_EQ(brainFor(away).ballDistanceToTargetLine(), 93.f);
    EXPECT_FALSE(brainFor(away).ballInAttackingCorner());
    EXPECT_EQ(PlayerBrain::endCode(GoalEnd::UP_FIELD), 1);
    EXPECT_EQ(PlayerBrain::endCode(GoalEnd::DOWN_FIELD), 2);
}

}  // namespace
}  // namespace tv::players_test
