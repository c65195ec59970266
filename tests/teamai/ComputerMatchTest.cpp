// Two computer sides play a few minutes: the team AI's outputs stay sound all along and the
// match produces passes, shots and goals.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchStats.h"
#include "TeamAiFixture.h"

namespace tv::test {

namespace {

struct Seen {
    int playOnSteps = 0;
    std::array<int, 2> candidateSteps{};
    std::array<int, 2> dangerSteps{};
    std::array<int, 2> coverSteps{};
    int openBelow = 0;  // players rated at most 0.7
    int openAbove = 0;
    int highBalls = 0;
    int keeperHolds = 0;
    // Play-on samples with the ball deep in a half in which each team's outfield centroid
    // lay on the ball's side of the halfway line.
    int deepSamples = 0;
    std::array<int, 2> centroidWithBall{};
};

float centroidY(MatchTeam& team) {
    float sum = 0.f;
    int n = 0;
    for (Player* p : team.active()) {
        if (p->isGoalkeeper()) continue;
        sum += p->getPosition().y;
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : 52.5f;
}

}  // namespace

TEST(ComputerMatch, TheTeamAiDrivesAFewMinutesOfPassesShotsAndGoals) {
    GameConfig::get().halfLengthSeconds = 150;
    TeamAiFixture f({2028u, 1233u});
    GameConfig::get().halfLengthSeconds = 150;
    f.core->startMatch(f.assignment, {});
    MatchAI& ai = f.ai();
    Seen seen;
    const int steps = 60 * 300;  // five minutes
    for (int i = 0; i < steps && f.core->isRunning(); ++i) {
        f.core->update(kStep);
        const Vec3& ball = f.core->ballPosition();
        ASSERT_TRUE(ball.isValid()) << "step " << i;
        if (!f.core->isPlayOn()) continue;
        ++seen.playOnSteps;
        for (int t = 0; t < 2; ++t) {
            if (Player* c = ai.passCandidate(t)) {
                ++seen.candidateSteps[static_cast<std::size_t>(t)];
                ASSERT_EQ(c->team().index(), t);
                ASSERT_GT(c->openness, MatchAI::kCandidateOpenness);
            }
            if (ai.hasDangerPoint(t)) {
                ++seen.dangerSteps[static_cast<std::size_t>(t)];
                ASSERT_FALSE(ai.hasDangerPoint(1 - t));  // only the defending side has one
                ASSERT_TRUE(BallCollisions::isOnPitch(ai.dangerPoint(t)));
                if (Player* cover = ai.coverPlayer(t)) {
                    ++seen.coverSteps[static_cast<std::size_t>(t)];
                    ASSERT_EQ(cover->team().index(), t);
                    ASSERT_FALSE(cover->isGoalkeeper());
                }
            }
        }
        if (f.core->trajectory().flight().getApexHeight() > MatchAI::kHighBall) ++seen.highBalls;
        if (ai.ownerIsGoalkeeper()) ++seen.keeperHolds;
        if (i % 60 == 0) {
            for (int p = 0; p < f.core->contact().playerCount(); ++p) {
                const float o = f.core->contact().playerAt(p).openness;
                ASSERT_GE(o, 0.f);
                ASSERT_LE(o, 1.f);
                (o > MatchAI::kCandidateOpenness ? seen.openAbove : seen.openBelow) += 1;
            }
            if (ball.y < 30.f || ball.y > 75.f) {
                ++seen.deepSamples;
                for (int t = 0; t < 2; ++t) {
                    const float side = (centroidY(f.team(t)) - 52.5f) * (ball.y - 52.5f);
                    if (side > 0.f) ++seen.centroidWithBall[static_cast<std::size_t>(t)];
                }
            }
        }
    }
    const MatchStats& stats = f.core->stats();
    const int goals = stats.get(0).get(StatKind::GOALS) + stats.get(1).get(StatKind::GOALS);
    const int shots = stats.get(0).get(StatKind::SHOTS_ON_GOAL) + stats.get(1).get(StatKind::SHOTS_ON_GOAL);
    EXPECT_GT(seen.playOnSteps, steps / 2);
    for (std::size_t t = 0; t < 2; ++t) {
        // Most of open play offers a candidate; both sides come under pressure and cover.
        EXPECT_GT(seen.candidateSteps[t], seen.playOnSteps / 2) << "team " << t;
        EXPECT_GT(seen.dangerSteps[t], 0) << "team " << t;
        EXPECT_GT(seen.coverSteps[t], 0) << "team " << t;
        // The shape follows the ball: with the ball deep in a half the outfield is there too.
        EXPECT_GT(seen.centroidWithBall[t], seen.deepSamples * 4 / 5) << "team " << t;
    }
    EXPECT_GT(seen.deepSamples, 10);
    EXPECT_GT(seen.openBelow, 0);
    EXPECT_GT(seen.openAbove, 0);
    EXPECT_GT(seen.highBalls, 0);
    EXPECT_GT(seen.keeperHolds, 0);
    EXPECT_GT(f.audio.count(SoundId::PASS), 10);
    EXPECT_GT(f.audio.count(SoundId::SHOOT), 5);
    EXPECT_GE(shots, goals);
    EXPECT_GT(goals, 0);
    GameConfig::get().reset();
}

}  // namespace tv::test
