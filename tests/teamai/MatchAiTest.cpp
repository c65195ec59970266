// The team AI: lines and openness, pass candidates, danger and cover, possession and the
// first touch of a pass, its tick rate, the landing point and the danger at goal.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/BallTrajectory.h"
#include "TeamAiFixture.h"

namespace tv::test {

TEST(LineClearance, FallsFromOneAtTwoMetresToZeroAtOneMetre) {
    const Vec3 from(10.f, 10.f);
    const Vec3 direction(0.f, 20.f);  // to (10, 30)
    struct Case {
        Vec3 point;
        float clearance;
    };
    const Case cases[] = {
        {Vec3(10.f, 20.f), 0.f},   {Vec3(10.5f, 20.f), 0.f},  {Vec3(11.f, 20.f), 0.f},
        {Vec3(8.5f, 20.f), 0.5f},  {Vec3(11.9f, 25.f), 0.9f}, {Vec3(12.f, 20.f), 1.f},
        {Vec3(15.f, 20.f), 1.f},   {Vec3(10.f, 9.f), 1.f},    {Vec3(10.f, 30.5f), 1.f},
        {Vec3(10.5f, 10.f), 0.f},  {Vec3(10.f, 30.f), 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MatchAI::lineClearance(c.point, from, direction), c.clearance, 1e-5f) << c.point;
    }
    EXPECT_EQ(MatchAI::lineClearance(Vec3(10.f, 10.f), from, Vec3()), 1.f);  // no line at all
}

TEST(LineBlocked, APlayerWithinTheMarginOfTheSegmentBlocksIt) {
    TeamAiFixture f;
    f.parkEveryone();
    Player& a = f.player(0, 5);
    Player& b = f.player(1, 5);
    const std::array<Player*, 2> players{&a, &b};
    const Vec3 from(20.f, 40.f);
    const Vec3 to(20.f, 60.f);
    struct Case {
        Vec3 at;
        bool blocked;
    };
    const Case cases[] = {
        {Vec3(20.f, 50.f), true},  {Vec3(20.4f, 50.f), true},  {Vec3(19.5f, 41.f), true},
        {Vec3(20.6f, 50.f), false}, {Vec3(20.f, 60.7f), false}, {Vec3(20.f, 39.4f), false},
    };
    for (const Case& c : cases) {
        a.getPosition() = c.at;
        EXPECT_EQ(MatchAI::lineBlocked(from, to, players, nullptr), c.blocked) << c.at;
        EXPECT_FALSE(MatchAI::lineBlocked(from, to, players, &a)) << "except " << c.at;
    }
    a.getPosition().set(22.f, 50.f, 0.f);
    EXPECT_FALSE(MatchAI::lineBlocked(from, to, players, nullptr));
    EXPECT_TRUE(MatchAI::lineBlockedWithin(from, to, players, nullptr, 2.5f));
    // A sent-off player blocks nothing.
    b.getPosition().set(20.f, 50.f, 0.f);
    EXPECT_TRUE(MatchAI::lineBlocked(from, to, players, nullptr));
    b.sendOff();
    b.getPosition().set(20.f, 50.f, 0.f);
    EXPECT_FALSE(MatchAI::lineBlocked(from, to, players, nullptr));
}

TEST(Openness, APlayerOnThePassLineClosesItAndAGoalkeeperCountsHalf) {
    TeamAiFixture f;
    f.run(2);
    f.parkEveryone();
    f.ballAt(Vec3(34.f, 52.5f, 0.11f));
    Player& receiver = f.player(0, 9);
    Player& blocker = f.player(1, 4);
    receiver.getPosition().set(34.f, 72.5f, 0.f);
    struct Case {
        float offLine;
        float openness;
    };
    for (const Case& c : {Case{1.5f, 0.5f}, Case{1.f, 0.f}, Case{0.2f, 0.f}, Case{1.8f, 0.8f}, Case{3.f, 1.f}}) {
        blocker.getPosition().set(34.f + c.offLine, 62.5f, 0.f);
        f.ai().evaluateOpenness(receiver);
        EXPECT_NEAR(receiver.openness, c.openness, 1e-5f) << c.offLine;
    }
    // The owner itself does not block.
    blocker.getPosition().set(34.f, 62.5f, 0.f);
    f.ai().setOwner(&blocker, 0.f);
    f.ai().evaluateOpenness(receiver);
    EXPECT_EQ(receiver.openness, 1.f);
    // No pass through a goal: the point behind the goal line blocks a ball played along it.
    Player& keeper = f.player(0, 0);
    keeper.getPosition().set(34.f, 104.f, 0.f);
    f.ballAt(Vec3(34.f, 90.f, 0.11f));
    blocker.getPosition().set(60.f, 60.f, 0.f);
    f.ai().evaluateOpenness(keeper);
    EXPECT_EQ(keeper.openness, 0.5f);  // open line, halved for a goalkeeper
    keeper.getPosition().set(34.f, 107.f, 0.f);
    f.ai().evaluateOpenness(keeper);
    EXPECT_EQ(keeper.openness, 0.f);
}

TEST(PassCandidates, TheOpenestNearestTeamMateWinsAheadOfTheBallCountsDouble) {
    TeamAiFixture f;
    f.run(2);
    f.parkEveryone();
    f.ballAt(Vec3(34.f, 52.5f, 0.11f));
    MatchTeam& team = f.team(0);  // attacks y = 0
    for (Player* p : team.byDistance()) {
        p->openness = 0.f;
        p->toBallDist2 = 10000.f;
        p->clearLock();
    }
    Player& owner = f.player(0, 6);
    Player& nearest = f.player(0, 5);
    Player& behind = f.player(0, 2);
    Player& ahead = f.player(0, 9);
    Player& closed = f.player(0, 8);
    f.ai().setOwner(&owner, 0.f);
    team.nearestOutfield = &nearest;
    struct Staged {
        Player* p;
        Vec3 at;
        float openness;
    };
    for (const Staged& s : {Staged{&owner, Vec3(34.f, 53.f), 1.f}, Staged{&nearest, Vec3(36.f, 52.5f), 1.f},
                            Staged{&behind, Vec3(34.f, 62.5f), 0.9f}, Staged{&ahead, Vec3(34.f, 37.5f), 0.9f},
                            Staged{&closed, Vec3(37.f, 50.f), 0.7f}}) {
        s.p->getPosition() = s.at;
        s.p->openness = s.openness;
        s.p->toBallDist2 = s.at.dist2XY(f.core->ballPosition());
    }
    // Behind at 10 m scores 0.9 / 100; ahead at 15 m 2 * 0.9 / 225: the one behind wins.
    f.ai().choosePassCandidates();
    EXPECT_EQ(f.ai().passCandidate(team), &behind);
    // Farther ahead, 12 m: 2 * 0.9 / 144 beats 0.9 / 100.
    ahead.getPosition().set(34.f, 40.5f, 0.f);
    ahead.toBallDist2 = 144.f;
    f.ai().choosePassCandidates();
    EXPECT_EQ(f.ai().passCandidate(0), &ahead);
    // A locked player is no candidate.
    ahead.lock(1.f, PlayerLock::NO_BALL_RECEIVING);
    f.ai().choosePassCandidates();
    EXPECT_EQ(f.ai().passCandidate(team), &behind);
    behind.openness = 0.7f;  // not above 0.7
    f.ai().choosePassCandidates();
    EXPECT_EQ(f.ai().passCandidate(team), nullptr);
}

TEST(Possession, OwnerChangesLockTheOldOutfieldOwnerAndTrackTheLastOwners) {
    TeamAiFixture f;
    MatchAI& ai = f.ai();
    // Before the first touch nobody has had the ball.
    EXPECT_EQ(ai.owner(), nullptr);
    EXPECT_EQ(ai.lastOwner(), nullptr);
    EXPECT_EQ(ai.lastOutfieldOwner(), nullptr);
    EXPECT_EQ(ai.teamInPossession(), nullptr);
    EXPECT_FALSE(ai.lastOwnerIsOpponentOf(f.player(0, 3)));
    EXPECT_FALSE(ai.hasDangerPoint(0));
    EXPECT_FALSE(ai.hasDangerPoint(1));
    EXPECT_EQ(ai.coverPlayer(0), nullptr);

    f.run(30);
    Player& a = f.player(0, 7);
    Player& b = f.player(1, 7);
    Player& keeper = f.player(1, 0);
    a.clearLock();
    b.clearLock();
    ai.setPassTarget(nullptr);
    ai.setOwner(&a, 0.f);
    EXPECT_EQ(ai.teamInPossession(), &f.team(0));
    EXPECT_EQ(ai.possessionStart(), f.core->realTime());
    EXPECT_TRUE(ai.lastOwnerIsOpponentOf(b));

    ai.setOwner(&b, 0.4f);
    EXPECT_TRUE(a.isLocked());
    EXPECT_EQ(a.lockKind(), PlayerLock::NO_BALL_RECEIVING);
    EXPECT_FLOAT_EQ(a.lockUntil(), f.core->matchTime() + 0.4f);
    EXPECT_EQ(ai.lastOwner(), &b);
    EXPECT_EQ(ai.teamInPossession(), &f.team(1));

    ai.setOwner(&keeper, 0.f);
    EXPECT_EQ(ai.lastOwner(), &keeper);
    EXPECT_EQ(ai.lastOutfieldOwner(), &b);
    EXPECT_TRUE(ai.ownerIsGoalkeeper());
    keeper.clearLock();
    ai.setOwner(&a, 2.f);
    EXPECT_FALSE(keeper.isLocked());  // a goalkeeper losing the ball is not locked

    ai.setOwner(nullptr, 0.f);  // loose: the last owners stay
    EXPECT_EQ(ai.owner(), nullptr);
    EXPECT_EQ(ai.lastOwner(), &a);
    EXPECT_EQ(ai.teamInPossession(), &f.team(0));
    EXPECT_TRUE(ai.ownerChanged());
}

// A pass that arrives is taken on in the receiver's running direction, at full dribble
// speed when the ball comes along it and at none when it comes straight against it.
TEST(Possession, AnArrivingPassIsTakenOnByTheAngleBetweenRunAndBall) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        float ballAngle;  // of the ball's velocity from the receiver's run
        float fraction;
    };
    for (const Case& c : {Case{0.f, 1.f}, Case{kPi / 2.f, 0.5f}, Case{-kPi / 2.f, 0.5f}, Case{kPi, 0.f},
                          Case{kPi / 4.f, 0.75f}}) {
        TeamAiFixture f;
        f.run(2);
        Player& receiver = f.player(0, 9);
        receiver.getPosition().set(30.f, 40.f, 0.f);
        receiver.getVelocity().set(0.f, -5.f, 0.f);
        Vec3 ballVelocity(0.f, -12.f, 0.f);
        ballVelocity.rotateXY(c.ballAngle);
        f.core->launchBall(Vec3(30.f, 40.3f, 0.11f), ballVelocity);
        f.ai().setPassTarget(&receiver);
        f.ai().setOwner(&receiver, 0.f);

        EXPECT_EQ(f.ai().passTarget(), nullptr);
        EXPECT_EQ(f.ai().owner(), &receiver);
        const Vec3& v = f.core->ball().getVelocity();
        const float expected = c.fraction * receiver.baseLimits().dribbleKickSpeed;
        EXPECT_NEAR(v.lenXY(), expected, 1e-3f) << c.ballAngle;
        if (c.fraction > 0.f) {
            EXPECT_NEAR(v.x, 0.f, 1e-4f);
            EXPECT_LT(v.y, 0.f);  // along the run
        }
    }
}

TEST(MatchAiTicks, OpennessIsRatedOnePlayerPerTickAt110PerSecondOfScaledTime) {
    TeamAiFixture f;
    EXPECT_EQ(f.ai().nextPlayer(), -1);
    f.core->setTimeScale(0.5f);
    f.run(18);  // 0.3 s, 0.15 s scaled: 16 ticks
    EXPECT_EQ(f.ai().nextPlayer(), 15);
    f.run(246 - 18);  // 4.1 s, 2.05 s scaled: 225 ticks in all, ten rounds of 22 and five more
    EXPECT_EQ(f.ai().nextPlayer(), 4);
    for (int i = 0; i < f.core->contact().playerCount(); ++i) {
        const Player& p = f.core->contact().playerAt(i);
        EXPECT_GE(p.openness, 0.f);
        EXPECT_LE(p.openness, p.isGoalkeeper() ? 0.5f : 1.f);
    }
}

TEST(DangerAndCover, TheDefendingSideCoversAPointSeventyPercentOutFromItsGoal) {
    TeamAiFixture f;
    f.run(2);
    f.parkEveryone();
    MatchAI& ai = f.ai();
    Player& attacker = f.player(1, 9);  // team 1 attacks y = 105, team 0 defends it
    attacker.getPosition().set(34.f, 80.f, 0.f);
    f.ballAt(Vec3(34.f, 80.f, 0.11f));
    ai.setOwner(&attacker, 0.f);
    // Team 0's outfield players at growing distances from the danger point (34, 87.5); the
    // keeper is a player of the list like any other, nearest here.
    const int order[] = {3, 5, 2, 8, 1, 10};
    for (int k = 0; k < 6; ++k) f.player(0, order[k]).getPosition().set(34.f + 2.f * static_cast<float>(k + 1), 87.5f, 0.f);
    f.player(0, 0).getPosition().set(34.f, 87.f, 0.f);
    f.team(0).nearestOutfield = &f.player(0, 3);
    ai.step(0.5f);
    ASSERT_TRUE(ai.hasDangerPoint(0));
    EXPECT_FALSE(ai.hasDangerPoint(1));
    EXPECT_NEAR(ai.dangerPoint(0).x, 34.f, 1e-5f);
    EXPECT_NEAR(ai.dangerPoint(0).y, 87.5f, 1e-4f);
    const int listed[] = {0, 3, 5, 2, 8};
    ASSERT_EQ(ai.coverList(0).size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(ai.coverList(0)[static_cast<std::size_t>(k)], &f.player(0, listed[k]));
    EXPECT_EQ(ai.coverPlayer(0), &f.player(0, 5));  // the second is the team's nearest: the third covers
    f.team(0).nearestOutfield = &f.player(0, 5);
    EXPECT_EQ(ai.coverPlayer(0), &f.player(0, 3));
    EXPECT_EQ(ai.coverPlayer(1), nullptr);
    // A keeper second in the list is passed over: it never leaves its goal to cover.
    f.player(0, 0).getPosition().set(37.f, 87.5f, 0.f);
    f.team(0).nearestOutfield = &f.player(0, 8);
    ai.step(0.5f);
    ASSERT_GE(ai.coverList(0).size(), 3u);
    EXPECT_EQ(ai.coverList(0)[1], &f.player(0, 0));
    EXPECT_EQ(ai.coverPlayer(0), &f.player(0, 5));

    // Kept 0.5 m inside the pitch.
    f.ballAt(Vec3(34.f, 104.9f, 0.11f));
    ai.step(1.f / 60.f);
    EXPECT_NEAR(ai.dangerPoint(0).y, 104.5f, 1e-4f);
    // Farther than 33 m from the goal: no danger point and nobody covers.
    f.ballAt(Vec3(34.f, 71.5f, 0.11f));
    ai.step(1.f / 60.f);
    EXPECT_FALSE(ai.hasDangerPoint(0));
    EXPECT_TRUE(std::isnan(ai.dangerPoint(0).x));
    EXPECT_EQ(ai.coverPlayer(0), nullptr);
}

TEST(LandingPoint, AHighBallIsMetFromOppositeSidesOfWhereItComesDown) {
    TeamAiFixture f;
    f.run(2);
    MatchAI& ai = f.ai();
    f.core->launchBall(Vec3(20.f, 30.f, 0.11f), Vec3(0.f, 12.f, 14.f));
    ai.step(1.f / 60.f);
    const Vec3& landing = f.core->trajectory().flight().getLandingPosition();
    ASSERT_EQ(&ai.landingPoint(), &landing);
    const Vec3& a = ai.landingSpreadPoint(0);
    const Vec3& b = ai.landingSpreadPoint(1);
    const float ra = std::sqrt(a.dist2XY(landing));
    EXPECT_GE(ra, 0.3f - 1e-4f);
    EXPECT_LE(ra, 0.6f + 1e-4f);
    EXPECT_NEAR(a.x + b.x, 2.f * landing.x, 1e-4f);
    EXPECT_NEAR(a.y + b.y, 2.f * landing.y, 1e-4f);
    // Still the same flight: the spread stays put.
    const Vec3 kept = a;
    ai.step(1.f / 60.f);
    EXPECT_EQ(ai.landingSpreadPoint(0), kept);

    // Near a touch line the spread points stay on the pitch.
    f.core->launchBall(Vec3(67.8f, 30.f, 0.11f), Vec3(0.f, 0.f, 14.f));
    ai.step(1.f / 60.f);
    EXPECT_TRUE(BallCollisions::isOnPitch(ai.landingSpreadPoint(0)));
    EXPECT_TRUE(BallCollisions::isOnPitch(ai.landingSpreadPoint(1)));

    f.core->launchBall(Vec3(20.f, 30.f, 0.11f), Vec3(0.f, 12.f, 1.f));  // along the ground
    ai.step(1.f / 60.f);
    EXPECT_EQ(&ai.landingPoint(), &f.core->ballPosition());
}

TEST(BallFlyingAtGoal, OnlyABallHeadingBetweenOrJustOutsideThePostsSoon) {
    TeamAiFixture f;
    f.run(2);
    f.player(0, 0).getPosition().set(34.f, 104.f, 0.f);  // team 0 defends y = 105
    f.player(1, 0).getPosition().set(34.f, 1.f, 0.f);
    struct Case {
        Vec3 from;
        Vec3 velocity;
        bool flying;
    };
    const Case cases[] = {
        {Vec3(34.f, 85.f), Vec3(0.f, 20.f), true},            // straight at the goal
        {Vec3(30.f, 85.f), Vec3(0.f, 20.f), true},            // 0.34 m outside the post
        {Vec3(28.f, 85.f), Vec3(0.f, 20.f), true},            // 2.34 m outside: a near miss
        {Vec3(27.f, 85.f), Vec3(0.f, 20.f), false},           // 3.34 m outside
        {Vec3(34.f, 85.f), Vec3(0.f, -20.f), false},          // away from it
        {Vec3(34.f, 65.f), Vec3(0.f, 30.f), false},           // 39 m from the keeper
        {Vec3(34.f, 85.f), Vec3(0.f, 5.f), false},            // 3.8 s to arrive
        {Vec3(20.f, 20.f), Vec3(14.f, -20.f), true},          // at the other goal
    };
    for (const Case& c : cases) {
        f.core->launchBall(Vec3(c.from.x, c.from.y, 0.5f), c.velocity);
        EXPECT_EQ(f.ai().ballFlyingAtGoal(), c.flying) << c.from << " " << c.velocity;
    }
}

TEST(MatchAiReset, ANewMatchForgetsOwnersKicksAndTicks) {
    TeamAiFixture f;
    f.run(60 * 20);
    MatchAI& ai = f.ai();
    ai.recordKick(Vec3(10.f, 10.f));
    ai.recordDribble();
    ai.setOwner(&f.player(0, 4), 0.f);
    ASSERT_GT(ai.lastKickTime(), 0.f);
    f.core->startMatch(f.assignment, {});
    EXPECT_EQ(ai.owner(), nullptr);
    EXPECT_EQ(ai.lastOwner(), nullptr);
    EXPECT_EQ(ai.lastOutfieldOwner(), nullptr);
    EXPECT_EQ(ai.teamInPossession(), nullptr);
    EXPECT_EQ(ai.passCandidate(0), nullptr);
    EXPECT_EQ(ai.lastKickTime(), 0.f);
    EXPECT_EQ(ai.lastDribbleTime(), 0.f);
    EXPECT_EQ(ai.timeSinceKick(), 0.f);
    EXPECT_EQ(ai.timeSinceDribble(), 0.f);
    EXPECT_EQ(ai.nextPlayer(), -1);
    EXPECT_EQ(f.team(0).tactics().currentZone(), Tactics::kCentreZone);
}

}  // namespace tv::test
