// What a computer player does with the ball at its feet: hand over to a controller, shoot,
// pass, cross or dribble. Team 0 attacks the goal line y = 0 (centre (34, 0)), team 1 the
// line y = 105.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/players/HumanBrain.h"
#include "core/support/Log.h"
#include "CpuBrainFixture.h"

namespace tv::test {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The carrier stands 0.4 m behind the ball as seen from the goal it attacks: close enough
// to dribble.
Player& carrierAt(CpuBrainFixture& f, int t, const Vec3& ball, const Vec3& ballVelocity = Vec3()) {
    Player& p = f.player(t, 9);
    const float back = t == 0 ? 0.4f : -0.4f;
    f.ballAt(ball, ballVelocity);
    f.put(p, Vec3(ball.x, ball.y + back, 0.f));
    return p;
}

struct LogCapture : LogSink {
    void write(LogLevel, std::string_view message) override { lines.emplace_back(message); }
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : lines) n += l == text ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

// Routes the log into a capture for the life of the object.
struct CapturedLog {
    CapturedLog() {
        Log::get().setSink(sink);
        Log::get().setInfoEnabled(true);
    }
    ~CapturedLog() {
        Log::get().setInfoEnabled(false);
        Log::get().setSink(nullptr);
    }
    std::shared_ptr<LogCapture> sink = std::make_shared<LogCapture>();
};

}  // namespace

TEST(CpuWithBall, ACarrierOfASideWithAControllerHandsItselfToTheController) {
    ScriptedDevice pad;
    CpuBrainFixture f({777u, 888u}, &pad);
    Player& p = carrierAt(f, 0, Vec3(34.f, 4.f, 0.f));
    f.brain().setShotThreshold(0.99f);  // would shoot at once
    EXPECT_EQ(f.decide(p), Act::NONE);
    EXPECT_TRUE(p.isHumanControlled());
    EXPECT_NE(dynamic_cast<HumanBrain*>(p.brain), nullptr);
    EXPECT_FALSE(p.isLocked());
}

struct ShotCase {
    const char* what;
    float distance;     // of the ball from the attacked goal line, metres
    float threshold;    // shotThreshold before the decision
    float opponentGap;  // nearest opponent's distance from the ball; 0: nobody near
    Act expected;
    bool thresholdReset;  // shotThreshold is -1 after the decision
};

class ShotDecision : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShotDecision, ShootsOnlyWithin25MetresBelowTheThresholdOrUnderPressure) {
    const ShotCase& c = GetParam();
    for (int t = 0; t < 2; ++t) {
        CpuBrainFixture f;
        const float y = t == 0 ? c.distance : 105.f - c.distance;
        Player& p = carrierAt(f, t, Vec3(34.f, y, 0.f));
        if (c.opponentGap > 0.f) {
            // Behind the ball, where it blocks no shot.
            const float back = t == 0 ? c.opponentGap : -c.opponentGap;
            f.put(f.player(1 - t, 5), Vec3(34.f, y + back, 0.f));
        }
        f.brain().setShotThreshold(c.threshold);
        const Act a = f.decide(p);
        EXPECT_EQ(a, c.expected) << c.what << ", team " << t << ": " << name(a);
        EXPECT_EQ(f.brain().shotThreshold(), c.thresholdReset ? -1.f : c.threshold) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShotDecision,
    ::testing::Values(ShotCase{"25 m out, keen", 25.f, 0.99f, 0.f, Act::DRIBBLE, true},
                      ShotCase{"30 m out, opponent within 3 m", 30.f, 0.5f, 2.f, Act::DRIBBLE, true},
                      ShotCase{"2 m out, threshold 0.1", 2.f, 0.1f, 0.f, Act::SHOT, false},
                      ShotCase{"3 m out, threshold 0.1", 3.f, 0.1f, 0.f, Act::DRIBBLE, false},
                      ShotCase{"10 m out, threshold 0.1, opponent 2.5 m", 10.f, 0.1f, 2.5f, Act::SHOT, false},
                      ShotCase{"10 m out, threshold 0.1, opponent 3.5 m", 10.f, 0.1f, 3.5f, Act::DRIBBLE, false},
                      ShotCase{"10 m out, threshold 0.5", 10.f, 0.5f, 0.f, Act::SHOT, false},
                      ShotCase{"24 m out, threshold 0.99", 24.f, 0.99f, 0.f, Act::SHOT, false}));

// With every line free and the goalkeeper away (x > 34) the shot goes at the first target
// point, 2.44 m to the smaller-x side of the centre and 2.21 m inside the goal, turned by at
// most (45 - 40 x shotAccuracy) degrees and lifted by 6 +- (8 - 5 x shotAccuracy) m/s.
TEST(CpuWithBall, AShotAimsInsideTheGoalAndLocksTheShooter) {
    for (int t = 0; t < 2; ++t) {
        CpuBrainFixture f;
        const float ahead = t == 0 ? -1.f : 1.f;  // towards the attacked goal line
        const float line = t == 0 ? 0.f : 105.f;
        Player& p = carrierAt(f, t, Vec3(30.f, line - 12.f * ahead, 0.f));
        const MotionLimits& limits = p.baseLimits();
        f.brain().setShotThreshold(0.99f);
        ASSERT_EQ(f.decide(p), Act::SHOT) << "team " << t;
        const Vec3 v = f.core->ball().getVelocity();
        const Vec3 target(34.f - 2.44f, line + 2.21f * ahead, 0.f);
        const Vec3 aim(target.x - 30.f, target.y - f.core->ballPosition().y, 0.f);
        const float cone = (45.f - 40.f * limits.shotAccuracy) * kPi / 180.f;
        EXPECT_LE(std::fabs(v.angleXY(aim)), cone + 1e-4f) << "team " << t;
        EXPECT_NEAR(v.lenXY(), 25.f * limits.shotPower, 1e-3f);
        EXPECT_LE(std::fabs(v.z - 6.f), 8.f - 5.f * limits.shotAccuracy + 1e-4f);
        EXPECT_EQ(f.ai().owner(), &p);
        EXPECT_EQ(f.audio.count(SoundId::SHOOT), 1);
        EXPECT_TRUE(p.isFullyLocked());
        EXPECT_FALSE(f.ai().keeperMayHandle());  // a shot from the ground
        EXPECT_LE(f.ai().timeSinceKick(), 0.f);
    }
}

// Wide of the posts: at more than 45 degrees to the goal line the shot is always taken, at
// 30 degrees about one time in three; otherwise "Angle too sharp" and the carrier passes to
// a candidate 2 to 15 m away or crosses, or, with a ball too fast to pass, dribbles on.
TEST(CpuWithBall, ASharpAngleShotIsTakenInProportionToTheAngle) {
    // The near post for a ball at x < 34 is at x = 30.34: a ball 10 m out makes angle a with
    // the goal line when it lies 10 / tan(a) to the post's side.
    auto ballFor = [](float degrees) { return Vec3(30.34f - 10.f / std::tan(degrees * kPi / 180.f), 10.f, 0.f); };
    struct Row {
        const char* what;
        float degrees;
        bool withCandidate;
        float ballSpeed;
        Act otherwise;
        float lo, hi;  // share of shots
    };
    const Row rows[] = {
        {"60 degrees", 60.f, false, 0.f, Act::NONE, 1.f, 1.f},
        {"40 degrees, nobody to pass to", 40.f, false, 0.f, Act::CROSS, 0.37f, 0.52f},
        {"30 degrees, nobody to pass to", 30.f, false, 0.f, Act::CROSS, 0.26f, 0.41f},
        {"30 degrees, a candidate 10 m away", 30.f, true, 0.f, Act::PASS, 0.26f, 0.41f},
        {"30 degrees, ball at 20 m/s", 30.f, true, 20.f, Act::DRIBBLE, 0.26f, 0.41f},
    };
    for (const Row& r : rows) {
        CapturedLog log;
        CpuBrainFixture f;
        const Vec3 ball = ballFor(r.degrees);
        const int trials = 400;
        int shots = 0;
        for (int i = 0; i < trials; ++i) {
            Player& p = carrierAt(f, 0, ball, Vec3(0.f, r.ballSpeed, 0.f));
            Player& mate = f.player(0, 6);
            if (r.withCandidate) f.put(mate, Vec3(ball.x + 6.f, ball.y + 8.f, 0.f));
            f.candidate(0, r.withCandidate ? &mate : nullptr);
            f.brain().setShotThreshold(0.99f);
            const Act a = f.decide(p);
            if (a == Act::SHOT) {
                ++shots;
            } else {
                ASSERT_EQ(a, r.otherwise) << r.what << ": " << name(a);
            }
            if (a == Act::PASS) {
                ASSERT_EQ(f.ai().passTarget(), &mate);
            }
            f.again(p);
        }
        const float share = static_cast<float>(shots) / trials;
        EXPECT_GE(share, r.lo) << r.what;
        EXPECT_LE(share, r.hi) << r.what;
        EXPECT_EQ(log.sink->count("Angle too sharp"), trials - shots) << r.what;
        EXPECT_EQ(log.sink->count("CANNOT PASS") > 0, r.ballSpeed >= 20.f) << r.what;
    }
}

// Players on all five lines to the goal (of either side: both block) stop the shot; the
// carrier goes on as if it had not tried.
TEST(CpuWithBall, WithEveryShotLineBlockedTheCarrierPassesUnderPressureOrDribbles) {
    const float targets[5] = {36.44f, 31.56f, 35.22f, 32.78f, 34.f};
    for (int blockers = 0; blockers < 2; ++blockers) {
        for (bool pressed : {false, true}) {
            CpuBrainFixture f;
            const Vec3 ball(34.f, 12.f, 0.f);
            Player& p = carrierAt(f, 0, ball);
            // Halfway along each line to a point 2.21 m inside the goal.
            for (int i = 0; i < 5; ++i) {
                const Vec3 target(targets[i], -2.21f, 0.f);
                f.put(f.player(blockers, i + 1), Vec3((ball.x + target.x) / 2.f, (ball.y + target.y) / 2.f, 0.f));
            }
            Player& mate = f.player(0, 8);
            if (pressed) {
                f.put(f.player(1, 9), Vec3(34.f, 15.5f, 0.f));  // 3.5 m behind the ball
                f.put(mate, Vec3(44.f, 14.f, 0.f));
                f.candidate(0, &mate);
            }
            f.brain().setShotThreshold(0.99f);
            const Act a = f.decide(p);
            EXPECT_EQ(a, pressed ? Act::PASS : Act::DRIBBLE) << "blockers of team " << blockers << ": " << name(a);
        }
    }
}

struct PressureCase {
    const char* what;
    float opponentGap;  // metres from the ball
    Vec3 mateOffset;    // candidate's position relative to the ball (team 0 attacks -y)
    float ballSpeed;    // m/s
    Act expected;
};

class PressurePass : public ::testing::TestWithParam<PressureCase> {};

TEST_P(PressurePass, PassesToACandidateMoreThan5MetresAwayWhenAnOpponentIsWithin4) {
    const PressureCase& c = GetParam();
    CpuBrainFixture f;
    const Vec3 ball(34.f, 60.f, 0.f);
    Player& p = carrierAt(f, 0, ball, Vec3(c.ballSpeed, 0.f, 0.f));
    f.put(f.player(1, 9), Vec3(ball.x + c.opponentGap, ball.y, 0.f));
    Player& mate = f.player(0, 7);
    f.put(mate, Vec3(ball.x + c.mateOffset.x, ball.y + c.mateOffset.y, 0.f));
    f.candidate(0, &mate);
    ASSERT_EQ(f.ai().passCandidate(0), &mate);
    const Act a = f.decide(p);
    EXPECT_EQ(a, c.expected) << c.what << ": " << name(a);
    if (a == Act::PASS) {
        EXPECT_EQ(f.ai().passTarget(), &mate);
        EXPECT_EQ(f.audio.count(SoundId::PASS), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PressurePass,
    ::testing::Values(PressureCase{"pressed, candidate 10 m", 3.5f, Vec3(-10.f, 0.f, 0.f), 0.f, Act::PASS},
                      PressureCase{"opponent 4.5 m away", 4.5f, Vec3(-10.f, 0.f, 0.f), 0.f, Act::DRIBBLE},
                      PressureCase{"candidate 4.5 m away", 3.5f, Vec3(-4.5f, 0.f, 0.f), 0.f, Act::DRIBBLE},
                      PressureCase{"candidate 34 m behind", 3.5f, Vec3(-5.f, 34.f, 0.f), 0.f, Act::PASS},
                      PressureCase{"candidate 36 m behind", 3.5f, Vec3(-5.f, 36.f, 0.f), 0.f, Act::DRIBBLE},
                      PressureCase{"candidate 36 m ahead", 3.5f, Vec3(-5.f, -36.f, 0.f), 0.f, Act::PASS},
                      PressureCase{"ball at 20 m/s", 3.5f, Vec3(-10.f, 0.f, 0.f), 20.f, Act::DRIBBLE},
                      PressureCase{"ball at 19.9 m/s", 3.5f, Vec3(-10.f, 0.f, 0.f), 19.9f, Act::PASS}));

struct CrossCase {
    const char* what;
    int team;
    Vec3 ball;
    bool direct;      // cross() called directly rather than decided
    float vxBase;     // v.x before the factor 0.65 + 0.2 g
    float y0;         // target y before the 2 g deviation
};

class Cross : public ::testing::TestWithParam<CrossCase> {};

// Bounds hold for every draw, since the Gaussian deviates are limited to [-1, 1].
TEST_P(Cross, LoftsTheBallTowardsThePenaltySpotLine) {
    const CrossCase& c = GetParam();
    CpuBrainFixture f;
    float vxLo = 1e9f, vxHi = -1e9f;
    for (int i = 0; i < 100; ++i) {
        Player& p = carrierAt(f, c.team, c.ball);
        f.candidate(c.team, nullptr);
        f.brain().setShotThreshold(0.1f);
        if (c.direct) {
            f.measure();
            f.brain().pointAt(p);
            f.brain().cross();
            ASSERT_EQ(p.lockUntil(), f.core->matchTime() + 1.f);
        } else {
            ASSERT_EQ(f.decide(p), Act::CROSS) << c.what;
        }
        const Vec3 v = f.core->ball().getVelocity();
        const float k = v.x / c.vxBase;
        ASSERT_GE(k, 0.45f - 1e-5f) << c.what;
        ASSERT_LE(k, 0.85f + 1e-5f) << c.what;
        ASSERT_GE(v.y, c.y0 - 2.f - c.ball.y - 1e-4f) << c.what;
        ASSERT_LE(v.y, c.y0 + 2.f - c.ball.y + 1e-4f) << c.what;
        ASSERT_GE(v.z, 0.4f * std::fabs(v.x) - 1e-4f) << c.what;
        ASSERT_LE(v.z, 0.6f * std::fabs(v.x) + 1e-4f) << c.what;
        EXPECT_FALSE(f.ai().keeperMayHandle());
        vxLo = std::min(vxLo, k);
        vxHi = std::max(vxHi, k);
        f.again(p);
    }
    EXPECT_GT(vxHi - vxLo, 0.1f) << c.what << ": the speed varies";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cross,
    ::testing::Values(CrossCase{"from (5, 15) up the pitch", 0, Vec3(5.f, 15.f, 0.f), false, 29.f, 10.f},
                      CrossCase{"from (5, 6), nearer than y = 10", 0, Vec3(5.f, 6.f, 0.f), false, 29.f, 8.f},
                      CrossCase{"from (63, 90) down the pitch", 1, Vec3(63.f, 90.f, 0.f), false, -29.f, 95.f},
                      CrossCase{"from (64, 100), nearer than y = 95", 1, Vec3(64.f, 100.f, 0.f), false, -30.f, 97.5f},
                      CrossCase{"from x = 20: at least 20 m/s across", 0, Vec3(20.f, 15.f, 0.f), true, 20.f, 10.f},
                      CrossCase{"from x = 50: at least 20 m/s across", 0, Vec3(50.f, 15.f, 0.f), true, -20.f, 10.f}));

struct DribbleCase {
    const char* what;
    Vec3 ball;
    Vec3 opponent;     // x > 90: nobody near
    float ratioLo;     // of direction x to |direction y|
    float ratioHi;
};

class Dribble : public ::testing::TestWithParam<DribbleCase> {};

TEST_P(Dribble, PushesTheBallAtGoalOrRoundTheNearestOpponent) {
    const DribbleCase& c = GetParam();
    CpuBrainFixture f;
    int back = 0;
    const int trials = 300;
    for (int i = 0; i < trials; ++i) {
        Player& p = carrierAt(f, 0, c.ball);
        f.put(f.player(1, 4), c.opponent);
        f.candidate(0, nullptr);
        ASSERT_EQ(f.decide(p), Act::DRIBBLE) << c.what;
        const Vec3 v = f.core->ball().getVelocity();
        ASSERT_NEAR(v.lenXY(), p.baseLimits().dribbleKickSpeed, 1e-3f) << c.what;
        ASSERT_EQ(v.z, 1.5f) << c.what;  // lifted off the ground
        const float ratio = v.x / std::fabs(v.y);
        ASSERT_GE(ratio, c.ratioLo - 1e-4f) << c.what;
        ASSERT_LE(ratio, c.ratioHi + 1e-4f) << c.what;
        if (v.y > 0.f) ++back;
        f.again(p);
    }
    // Only beside a touch line does the carrier sometimes turn back, one time in five.
    const bool touchLine = c.ball.x > 60.f || c.ball.x < 8.f;
    if (touchLine) {
        EXPECT_GT(back, trials / 10) << c.what;
        EXPECT_LT(back, trials * 3 / 10) << c.what;
    } else {
        EXPECT_EQ(back, 0) << c.what;
    }
}

// Ball at y = 50; the opponent in the way at y = 45 is 5 m off: no pressure.
INSTANTIATE_TEST_SUITE_P(
    Table, Dribble,
    ::testing::Values(DribbleCase{"nobody near: at the goal centre", Vec3(30.f, 50.f, 0.f), Vec3(120.f, 50.f, 0.f),
                                  0.08f, 0.08f},
                      DribbleCase{"opponent straight ahead: round its larger-x side", Vec3(30.f, 50.f, 0.f),
                                  Vec3(30.f, 45.f, 0.f), 1.5f, 2.5f},
                      DribbleCase{"opponent ahead to the right: round its smaller-x side", Vec3(30.f, 50.f, 0.f),
                                  Vec3(31.f, 45.f, 0.f), -2.f, -1.f},
                      DribbleCase{"opponent far to the left: a slight turn away", Vec3(30.f, 50.f, 0.f),
                                  Vec3(24.f, 45.f, 0.f), 0.1f, 0.3f},
                      DribbleCase{"near the touch line x = 68: inwards", Vec3(62.f, 50.f, 0.f), Vec3(62.f, 45.f, 0.f),
                                  -0.75f, -0.45f},
                      DribbleCase{"near the touch line x = 0: inwards", Vec3(6.f, 50.f, 0.f), Vec3(6.f, 45.f, 0.f),
                                  0.45f, 0.75f}));

// Within reach but not at its feet (0.6 to 1 m): it runs onto the ball, not through it.
TEST(CpuWithBall, ACarrierNotCloseEnoughToDribbleRunsOntoTheBall) {
    CpuBrainFixture f;
    Player& p = f.player(0, 9);
    f.ballAt(Vec3(34.f, 60.f, 0.f));
    f.put(p, Vec3(34.8f, 60.f, 0.f));
    ASSERT_EQ(f.decide(p), Act::NONE);
    const Vec3& v = p.getVelocity();
    EXPECT_NEAR(v.lenXY(), p.baseLimits().secondSpeed, 1e-3f);
    EXPECT_LT(v.x, 0.f);
    EXPECT_NEAR(v.y, 0.f, 1e-4f);
}

// One threshold serves every computer attacker until some carrier is 25 m or more out.
TEST(CpuWithBall, TheShotThresholdIsDrawnOnceAndSharedUntilACarrierIsFarOut) {
    CpuBrainFixture f;
    f.brain().setShotThreshold(-1.f);
    Player& a = carrierAt(f, 0, Vec3(34.f, 24.f, 0.f));
    f.decide(a);
    const float drawn = f.brain().shotThreshold();
    EXPECT_GE(drawn, 0.1f);
    EXPECT_LT(drawn, 1.f);
    f.again(a);
    f.parkEveryone();
    Player& b = carrierAt(f, 1, Vec3(34.f, 81.f, 0.f));
    f.decide(b);
    EXPECT_EQ(f.brain().shotThreshold(), drawn);
    f.again(b);
    f.parkEveryone();
    Player& c = carrierAt(f, 1, Vec3(34.f, 50.f, 0.f));
    f.decide(c);
    EXPECT_EQ(f.brain().shotThreshold(), -1.f);
}

}  // namespace tv::test
