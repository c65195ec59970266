// What a computer player does without the ball: keep its formation spot, cover the danger
// point, chase the ball after a reaction delay, slide in when only a slide gets there first,
// and what its sliding tackle does with the ball.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "core/tactics/Tactics.h"
#include "CpuBrainFixture.h"

namespace tv::test {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The velocity of arrival steering from `from` to `to` at `speed`.
Vec3 arrival(const Vec3& from, const Vec3& to, float speed) {
    Vec3 v(to.x - from.x, to.y - from.y, 0.f);
    const float d = v.lenXY();
    v.setLengthXY(speed);
    if (d < 1.f) v.scaleXY(d);
    return v;
}

void expectVelocity(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

// Whichever goalkeeper holds the ball, nobody goes for it: every outfield player heads for
// its spot, even one standing at the ball.
TEST(CpuWithoutBall, WhileAGoalkeeperHoldsTheBallEveryoneKeepsAFormationSpot) {
    for (int keeperTeam = 0; keeperTeam < 2; ++keeperTeam) {
        CpuBrainFixture f;
        f.ballAt(Vec3(34.f, 60.f, 0.f));
        Player& atBall = f.player(0, 9);
        Player& near = f.player(0, 8);
        Player& opponent = f.player(1, 9);
        f.put(atBall, Vec3(34.f, 60.4f, 0.f));
        f.put(near, Vec3(36.f, 62.f, 0.f));
        f.put(opponent, Vec3(31.f, 58.f, 0.f));
        f.ai().setOwner(&f.player(keeperTeam, 0), 0.f);
        for (Player* p : {&atBall, &near, &opponent}) {
            ASSERT_EQ(f.decide(*p), Act::NONE);
            const Vec3 spot = p->team().tactics().spotInPlay(*p);
            expectVelocity(p->getVelocity(), arrival(p->getPosition(), spot, p->baseLimits().runSpeed),
                           "to the spot");
        }
    }
}

// Team 1 attacks team 0's goal (centre (34, 105)). The danger point lies 70 % of the way
// from that goal to the ball; the cover player runs at it, every other team-mate but the
// chaser takes its spot.
TEST(CpuWithoutBall, TheCoverPlayerGuardsTheDangerPointAndTheOthersKeepTheirSpots) {
    CpuBrainFixture f;
    const Vec3 ball(40.f, 85.f, 0.f);
    f.ballAt(ball);
    Player& carrier = f.player(1, 9);
    f.put(carrier, Vec3(40.f, 84.6f, 0.f));
    const Vec3 spots[] = {Vec3(40.f, 88.f, 0.f), Vec3(38.f, 93.f, 0.f), Vec3(36.f, 97.f, 0.f), Vec3(30.f, 100.f, 0.f),
                          Vec3(46.f, 96.f, 0.f)};
    for (int i = 0; i < 5; ++i) f.put(f.player(0, i + 1), spots[i]);
    f.ai().setOwner(&carrier, 0.f);
    f.measure();
    f.ai().step(0.6f);  // one rebuild of the cover list
    ASSERT_TRUE(f.ai().hasDangerPoint(0));
    const Vec3 danger = f.ai().dangerPoint(0);
    EXPECT_NEAR(danger.x, 34.f + 0.7f * 6.f, 1e-3f);
    EXPECT_NEAR(danger.y, 105.f - 0.7f * 20.f, 1e-3f);
    Player* cover = f.ai().coverPlayer(0);
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(cover, f.team(0).chaser);
    int spotTakers = 0;
    for (int i = 1; i <= 5; ++i) {
        Player& p = f.player(0, i);
        if (&p == f.team(0).chaser) continue;
        ASSERT_EQ(f.decide(p), Act::NONE);
        if (&p == cover) {
            expectVelocity(p.getVelocity(), arrival(p.getPosition(), danger, p.baseLimits().runSpeed), "cover");
        } else {
            ++spotTakers;
            const Vec3 spot = p.team().tactics().spotInPlay(p);
            expectVelocity(p.getVelocity(), arrival(p.getPosition(), spot, p.baseLimits().runSpeed), "spot");
        }
    }
    EXPECT_EQ(spotTakers, 3);
}

// A lofted ball: each side's chaser runs for its own spread point beside the landing
// point, so the two meet the ball from opposite sides.
TEST(CpuWithoutBall, ChasersOfAHighBallRunToTheirTeamsLandingSpreadPoints) {
    CpuBrainFixture f;
    f.ballAt(Vec3(34.f, 40.f, 0.5f), Vec3(2.f, 12.f, 12.f));
    f.ai().step(kStep);  // the new flight: landing and spread points
    const Vec3& landing = f.ai().landingPoint();
    ASSERT_GT(f.core->trajectory().flight().getApexHeight(), MatchAI::kHighBall);
    Player& a = f.player(0, 9);
    Player& b = f.player(1, 9);
    f.put(a, Vec3(20.f, 50.f, 0.f));
    f.put(b, Vec3(50.f, 70.f, 0.f));
    for (Player* p : {&a, &b}) {
        ASSERT_EQ(f.decide(*p), Act::NONE);
        const Vec3& spread = f.ai().landingSpreadPoint(p->team().index());
        expectVelocity(p->getVelocity(), arrival(p->getPosition(), spread, p->baseLimits().runSpeed), "chaser");
    }
    const Vec3& s0 = f.ai().landingSpreadPoint(0);
    const Vec3& s1 = f.ai().landingSpreadPoint(1);
    // Mirror images through the landing point, 0.3 to 0.6 m from it.
    EXPECT_NEAR(s0.x + s1.x, 2.f * landing.x, 1e-3f);
    EXPECT_NEAR(s0.y + s1.y, 2.f * landing.y, 1e-3f);
    const float r = std::sqrt(s0.dist2XY(landing));
    EXPECT_GE(r, 0.3f - 1e-4f);
    EXPECT_LE(r, 0.6f + 1e-4f);
}

struct DelayCase {
    const char* what;
    float cpuStrength;
    int stepsSinceTouch;  // of 1/60 s since the last dribble touch
    int toucher;          // 0: the carrier (an opponent), 1: the chaser itself, 2: nobody yet
    bool waits;
};

class ReactionDelay : public ::testing::TestWithParam<DelayCase> {};

// The chaser that did not make the last touch lets 0.1 / cpuStrength s pass after each
// dribble touch before it goes for the ball; meanwhile it keeps its velocity.
TEST_P(ReactionDelay, TheChaserWaitsAfterADribbleTouchOfTheCarrier) {
    const DelayCase& c = GetParam();
    CpuBrainFixture f;
    if (c.cpuStrength > 0.f) GameConfig::get().cpuStrength = c.cpuStrength;
    f.ballAt(Vec3(34.f, 60.f, 0.f));
    Player& carrier = f.player(1, 9);
    Player& chaser = f.player(0, 9);
    f.put(carrier, Vec3(34.f, 59.6f, 0.f));
    f.put(chaser, Vec3(34.f, 63.f, 0.f), Vec3(7.f, 7.f, 0.f));
    if (c.toucher == 0) f.ai().setOwner(&carrier, 0.f);
    if (c.toucher == 1) f.ai().setOwner(&chaser, 0.f);
    f.ai().recordDribble();
    for (int i = 0; i < c.stepsSinceTouch; ++i) f.core->advanceTimes(kStep);
    f.measure();
    ASSERT_EQ(f.team(0).chaser, &chaser);
    ASSERT_EQ(f.decide(chaser), Act::NONE);
    const Vec3& v = chaser.getVelocity();
    if (c.waits) {
        EXPECT_EQ(v.x, 7.f) << c.what;
        EXPECT_EQ(v.y, 7.f) << c.what;
    } else {
        EXPECT_NEAR(v.x, 0.f, 1e-4f) << c.what;  // straight at the ball
        EXPECT_LT(v.y, 0.f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReactionDelay,
    ::testing::Values(DelayCase{"default strength 1.0, 0.083 s", 0.f, 5, 0, true},
                      DelayCase{"default strength 1.0, 0.117 s", 0.f, 7, 0, false},
                      DelayCase{"strength 0.6, 0.15 s", 0.6f, 9, 0, true},
                      DelayCase{"strength 0.6, 0.183 s", 0.6f, 11, 0, false},
                      DelayCase{"strength 1.2, 0.067 s", 1.2f, 4, 0, true},
                      DelayCase{"strength 1.2, 0.1 s", 1.2f, 6, 0, false},
                      DelayCase{"the chaser made the touch", 0.6f, 1, 1, false},
                      DelayCase{"nobody has owned the ball yet", 1.f, 1, 2, true}));

struct TackleCase {
    const char* what;
    Vec3 ball;
    Vec3 ballVelocity;
    Vec3 tackler;
    std::optional<Vec3> opponent;
    std::optional<Vec3> mate;
    bool kickedJustNow;
    bool humanSide;
    bool tackles;
};

class SlidingTackle : public ::testing::TestWithParam<TackleCase> {};

// The ball rolls along x = 30 towards y = 0 at 15 m/s; the tackler (runSpeed 10.34 m/s,
// sliding at 14.48 m/s) stands beside the line at y = 45. From 1.5 m only the slide reaches
// the line before the ball, which gets there in 0.12 s; from 1 m running does, from 2 m not
// even the slide.
TEST_P(SlidingTackle, SlidesInWhenOnlyASlideReachesTheBallsLineFirst) {
    const TackleCase& c = GetParam();
    ScriptedDevice pad;
    CpuBrainFixture f({777u, 888u}, c.humanSide ? &pad : nullptr);
    f.ballAt(c.ball, c.ballVelocity);
    Player& p = f.player(0, 9);
    f.put(p, c.tackler);
    ASSERT_NEAR(p.baseLimits().runSpeed, 11.f * 0.94f, 1e-3f);  // ratings of 60
    if (c.opponent) f.put(f.player(1, 9), *c.opponent);
    if (c.mate) f.put(f.player(0, 5), *c.mate);
    if (c.kickedJustNow) f.ai().recordKick(c.ball);
    f.measure();
    ASSERT_EQ(f.team(0).chaser, &p);
    f.decide(p);
    EXPECT_EQ(p.isInState(p.states().slidingTackle), c.tackles) << c.what;
    if (c.tackles) {
        // Towards the point of the ball's line nearest to the tackler.
        EXPECT_NEAR(p.getVelocity().y, 0.f, 1e-4f) << c.what;
        EXPECT_LT(p.getVelocity().x, 0.f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlidingTackle,
    ::testing::Values(
        TackleCase{"1.5 m from the line", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f), Vec3(31.5f, 45.f, 0.f),
                   std::nullopt, std::nullopt, false, false, true},
        TackleCase{"a team-mate beside the path", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.5f, 45.f, 0.f), std::nullopt, Vec3(33.f, 45.f, 0.f), false, false, true},
        TackleCase{"1 m from the line: running is in time", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.f, 45.f, 0.f), std::nullopt, std::nullopt, false, false, false},
        TackleCase{"2 m from the line: the slide is late", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(32.f, 45.f, 0.f), std::nullopt, std::nullopt, false, false, false},
        TackleCase{"2 m from the line, ball 0.16 s away: the slide takes over 0.12 s", Vec3(30.f, 47.4f, 0.f),
                   Vec3(0.f, -15.f, 0.f), Vec3(32.f, 45.f, 0.f), std::nullopt, std::nullopt, false, false, false},
        TackleCase{"the ball is past the tackler", Vec3(30.f, 43.2f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.5f, 45.f, 0.f), std::nullopt, std::nullopt, false, false, false},
        TackleCase{"the ball passes above 0.74 m", Vec3(30.f, 46.8f, 1.5f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.5f, 45.f, 0.f), std::nullopt, std::nullopt, false, false, false},
        TackleCase{"an opponent near the path", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.5f, 45.f, 0.f), Vec3(32.5f, 46.5f, 0.f), std::nullopt, false, false, false},
        TackleCase{"within 0.2 s of a kick", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f), Vec3(31.5f, 45.f, 0.f),
                   std::nullopt, std::nullopt, true, false, false},
        TackleCase{"a side with a controller", Vec3(30.f, 46.8f, 0.f), Vec3(0.f, -15.f, 0.f),
                   Vec3(31.5f, 45.f, 0.f), std::nullopt, std::nullopt, false, true, false}));

struct PokeCase {
    const char* what;
    Vec3 tackler;
    Vec3 velocity;           // of the tackler
    std::optional<Vec3> mateOffset;  // candidate's position relative to the ball
    std::optional<Vec3> expected;    // direction before the random deviation; none: at goal
};

class TacklePoke : public ::testing::TestWithParam<PokeCase> {};

// The poke goes at goal near the attacked goal line, else to a candidate within 15 m, else
// straight on up the pitch; its speed follows how far that turns from the slide. The
// tackle pokes once.
TEST_P(TacklePoke, PokesAtGoalToACandidateOrStraightOn) {
    const PokeCase& c = GetParam();
    CpuBrainFixture f;
    Player& p = f.player(0, 9);
    f.put(p, c.tackler, c.velocity);
    Vec3 along = c.velocity;
    along.setLengthXY(0.5f);
    const Vec3 ball(c.tackler.x + along.x, c.tackler.y + along.y, 0.f);
    f.ballAt(ball);
    Player& mate = f.player(0, 6);
    if (c.mateOffset) f.put(mate, Vec3(ball.x + c.mateOffset->x, ball.y + c.mateOffset->y, 0.f));
    f.candidate(0, c.mateOffset ? &mate : nullptr);
    p.setState(p.states().slidingTackle.start(0.3f));
    p.getVelocity() = c.velocity;

    const std::int32_t kicks = f.core->trajectory().kickCount();
    f.measure();
    PlayerBrain::step(p, *p.brain);
    ASSERT_NE(f.core->trajectory().kickCount(), kicks) << c.what;
    const Vec3 v = f.core->ball().getVelocity();
    const Vec3 expected = c.expected ? *c.expected : Vec3(34.f - ball.x, 0.f - ball.y, 0.f);
    const float theta = std::fabs(c.velocity.angleXY(expected));
    const float length = 1.1f * c.velocity.lenXY() * (1.f - theta / kPi);
    // perturbKick moves the direction sideways by at most 2 m/s.
    const float tolerance = std::atan(2.f / length) + 1e-3f;
    EXPECT_LE(std::fabs(v.angleXY(expected)), tolerance) << c.what;
    EXPECT_EQ(f.ai().owner(), &p);
    EXPECT_TRUE(p.isFullyLocked());
    EXPECT_EQ(p.lockUntil(), f.core->matchTime() + 0.5f);
    EXPECT_FALSE(f.ai().keeperMayHandle());

    // The ball back at the tackler's feet: the spent tackle leaves it.
    f.ballAt(ball);
    f.measure();
    const std::int32_t after = f.core->trajectory().kickCount();
    PlayerBrain::step(p, *p.brain);
    EXPECT_EQ(f.core->trajectory().kickCount(), after) << c.what;
}

// Team 0 attacks y = 0; its goal centre is (34, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, TacklePoke,
    ::testing::Values(PokeCase{"12 m out: at goal, not to the candidate", Vec3(20.f, 12.5f, 0.f), Vec3(6.f, -12.f, 0.f),
                               Vec3(-8.f, -6.f, 0.f), std::nullopt},
                      PokeCase{"13.3 m out: to the candidate", Vec3(20.f, 13.8f, 0.f), Vec3(6.f, -12.f, 0.f),
                               Vec3(-8.f, -6.f, 0.f), Vec3(-8.f, -6.f, 0.f)},
                      PokeCase{"midfield: to a candidate 11 m away", Vec3(34.f, 50.f, 0.f), Vec3(0.f, -12.f, 0.f),
                               Vec3(-10.f, -5.f, 0.f), Vec3(-10.f, -5.f, 0.f)},
                      PokeCase{"candidate 16 m away: straight on", Vec3(34.f, 50.f, 0.f), Vec3(-6.f, -10.f, 0.f),
                               Vec3(16.f, 0.f, 0.f), Vec3(-6.f, -10.f, 0.f)},
                      PokeCase{"no candidate, sliding backwards: turned up the pitch", Vec3(34.f, 50.f, 0.f),
                               Vec3(3.f, 12.f, 0.f), std::nullopt, Vec3(3.f, -12.f, 0.f)}));

}  // namespace tv::test
