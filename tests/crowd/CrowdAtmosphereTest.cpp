// The crowd: excitement from the side in possession's distance to the goal it attacks, and
// drum chants that come in runs on the unscaled play-step clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "match/MatchTestSupport.h"
#include "core/ball/BallCollisions.h"
#include "core/match/CrowdAtmosphere.h"
#include "core/ball/GoalEnd.h"
#include "core/ball/GoalFrame.h"
#include "core/match/KickOffState.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/match/PeriodEndState.h"
#include "core/match/StepModes.h"

namespace tv::test {
namespace {

constexpr float kFirstWaitMin = 5.f;
constexpr float kFirstWaitMax = 125.f;

// A started computer-only match whose halves outlast every test and that never cuts to a
// replay, so each update() is a play step.
struct CrowdFixture : MatchFixture {
    explicit CrowdFixture(GameCore::Seeds seeds = {12345u, 67890u}) : MatchFixture(seeds) {
        GameConfig::get().halfLengthSeconds = 100000;
        GameConfig::get().autoReplay = false;
        startMatch();
    }

    CrowdAtmosphere& crowd() { return core->crowd(); }
    int drums() const { return audio.count(SoundId::AUDIENCE_DRUMS); }
    // The play step's clocks, then the crowd alone: the rest of the match stays where it is.
    void crowdStep() {
        core->advanceTimes(kStep);
        crowd().update();
    }
    // Crowd steps until the next chant; the number of steps it took (-1: none within limit).
    int stepsToNextChant(int limit) {
        const int before = drums();
        for (int n = 1; n <= limit; ++n) {
            crowdStep();
            if (drums() > before) return n;
        }
        return -1;
    }
    void possession(int teamIndex) { core->ai().setOwner(&core->teams().team(teamIndex).player(9), 0.f); }
};

constexpr int kStepsPerSecond = 60;
constexpr int kLongestWaitSteps = 126 * kStepsPerSecond;
// A countdown of single-precision steps drifts from the step count by a few milliseconds
// over a long wait; a scaled clock would be off by seconds.
constexpr float kClockSlack = 0.05f;

// --- excitement ----------------------------------------------------------------------------

struct ExcitementCase {
    std::string what;
    int team;         // in possession
    GoalEnd attacks;  // the other team attacks the opposite end
    Vec3 ball;
    float expected;
};

TEST(CrowdExcitement, FallsLinearlyWithTheDistanceToTheAttackedGoal) {
    const std::vector<ExcitementCase> cases = {
        {"on the reference point of the goal at y = 0", 0, GoalEnd::UP_FIELD, {34.f, 0.f, 0.f}, 1.f},
        {"on the reference point of the goal at y = 105", 1, GoalEnd::DOWN_FIELD, {34.f, 105.f, 0.f}, 1.f},
        {"ends swapped: team 0 attacks y = 105", 0, GoalEnd::DOWN_FIELD, {34.f, 105.f, 0.f}, 1.f},
        {"halfway out, straight", 0, GoalEnd::UP_FIELD, {34.f, 17.5f, 0.f}, 0.5f},
        {"halfway out, straight, other end", 1, GoalEnd::DOWN_FIELD, {34.f, 87.5f, 0.f}, 0.5f},
        {"halfway out, at an angle", 0, GoalEnd::UP_FIELD, {34.f - 10.5f, 14.f, 0.f}, 0.5f},
        {"7 m out", 1, GoalEnd::DOWN_FIELD, {34.f, 98.f, 0.f}, 0.8f},
        {"28 m out", 0, GoalEnd::UP_FIELD, {34.f, 28.f, 0.f}, 0.2f},
        {"in the air above the goal line", 0, GoalEnd::UP_FIELD, {34.f, 0.f, 3.5f}, 0.9f},
        {"exactly 35 m out", 0, GoalEnd::UP_FIELD, {34.f, 35.f, 0.f}, 0.f},
        {"35 m out at an angle", 1, GoalEnd::DOWN_FIELD, {34.f + 21.f, 105.f - 28.f, 0.f}, 0.f},
        {"the centre spot", 0, GoalEnd::UP_FIELD, {34.f, 52.5f, 0.f}, 0.f},
        {"on the goal the team defends", 0, GoalEnd::UP_FIELD, {34.f, 105.f, 0.f}, 0.f},
        {"beyond the far goal line", 1, GoalEnd::DOWN_FIELD, {34.f, -5.f, 0.f}, 0.f},
    };
    CrowdFixture f;
    f.core->resumePlay();
    for (const ExcitementCase& c : cases) {
        SCOPED_TRACE(c.what);
        f.core->teams().team(c.team).setGoalEnd(c.attacks);
        f.core->teams().team(1 - c.team).setGoalEnd(opposite(c.attacks));
        f.possession(c.team);
        ASSERT_EQ(f.core->ai().teamInPossession(), &f.core->teams().team(c.team));
        f.core->ballPosition().setFrom(c.ball);
        f.audio.crowd = -1.f;
        f.crowd().update();
        EXPECT_NEAR(f.audio.crowd, c.expected, 1e-5f);
    }
}

TEST(CrowdExcitement, IsZeroWithoutATeamInPossession) {
    CrowdFixture f;  // a new match: nobody has touched the ball
    f.core->resumePlay();
    ASSERT_EQ(f.core->ai().teamInPossession(), nullptr);
    for (GoalEnd end : goalEndValues()) {
        SCOPED_TRACE(std::string(name(end)));
        f.core->ballPosition().setFrom(f.core->collisions().goalFrame(end).goalCentre());
        f.audio.crowd = -1.f;
        f.crowd().update();
        EXPECT_EQ(f.audio.crowd, 0.f);
    }
}

TEST(CrowdExcitement, IsZeroWhilePlayIsStopped) {
    struct StoppedCase {
        std::string what;
        MatchState& (*state)(MatchStates&);
    };
    const std::vector<StoppedCase> cases = {
        {"kick-off", [](MatchStates& s) -> MatchState& { return s.kickOff(); }},
        {"period end", [](MatchStates& s) -> MatchState& { return s.periodEnd(); }},
    };
    for (const StoppedCase& c : cases) {
        SCOPED_TRACE(c.what);
        CrowdFixture f;
        f.possession(0);
        const Vec3 goal = f.core->collisions().goalFrame(f.core->teams().team(0).goalEnd()).goalCentre();

        f.core->resumePlay();
        f.core->ballPosition().setFrom(goal);
        f.crowd().update();
        ASSERT_FLOAT_EQ(f.audio.crowd, 1.f);  // the same ball with play on is as exciting as it gets

        f.core->setState(c.state(f.core->states()));
        ASSERT_FALSE(f.core->isPlayOn());
        f.core->ballPosition().setFrom(goal);
        f.crowd().update();
        EXPECT_EQ(f.audio.crowd, 0.f);
    }
}

// --- chants --------------------------------------------------------------------------------

// The first wait of a match and the chant at its end, in real play steps at every game speed:
// the clock is unscaled.
TEST(CrowdChants, FirstChantComesWhenTheFirstWaitRunsOut) {
    struct ChantCase {
        GameCore::Seeds seeds;
        float timeScale;
    };
    const std::vector<ChantCase> cases = {
        {{12345u, 67890u}, 1.f}, {{12345u, 67890u}, 0.75f}, {{777u, 3u}, 0.9f}, {{2024u, 99u}, 1.f}};
    std::vector<float> waits;
    for (const ChantCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seeds.shared) + " scale " + std::to_string(c.timeScale));
        CrowdFixture f(c.seeds);
        f.core->setTimeScale(c.timeScale);
        const float wait = f.crowd().timer();
        ASSERT_GE(wait, kFirstWaitMin);
        ASSERT_LT(wait, kFirstWaitMax);
        waits.push_back(wait);

        int steps = 0;
        while (f.drums() == 0 && steps < kLongestWaitSteps) {
            f.core->update(kStep);
            ++steps;
        }
        ASSERT_EQ(f.drums(), 1) << "no chant in " << steps << " play steps";
        EXPECT_NEAR(static_cast<float>(steps) * kStep, wait, kClockSlack);
        const auto chant = std::find_if(f.audio.played.begin(), f.audio.played.end(),
                                        [](const RecordingAudio::Played& p) { return p.sound == SoundId::AUDIENCE_DRUMS; });
        EXPECT_GE(chant->volume, 0.1f);
        EXPECT_LT(chant->volume, 0.2f);
    }
    // Equal seeds give equal waits whatever the speed; other seeds give other waits.
    EXPECT_EQ(waits[0], waits[1]);
    EXPECT_NE(waits[0], waits[2]);
    EXPECT_NE(waits[2], waits[3]);
}

TEST(CrowdChants, ComeInRunsFourSecondsApartOrAfterALongGap) {
    CrowdFixture f;
    ASSERT_GT(f.stepsToNextChant(kLongestWaitSteps), 0);  // from here on the last chant is the drums
    constexpr int kSample = 400;
    int shortGaps = 0;
    std::vector<float> longGaps;
    for (int i = 0; i < kSample; ++i) {
        const int steps = f.stepsToNextChant(kLongestWaitSteps);
        ASSERT_GT(steps, 0) << "chant " << i;
        const float gap = static_cast<float>(steps) * kStep;
        if (std::fabs(gap - 4.f) <= kStep + 1e-3f) {
            ++shortGaps;
            continue;
        }
        EXPECT_GE(gap, 5.f - 1e-3f);
        EXPECT_LE(gap, 125.f + kStep + 1e-3f);
        longGaps.push_back(gap);
    }
    // 70 % of the waits after a chant are the short one.
    const float shortShare = static_cast<float>(shortGaps) / kSample;
    EXPECT_GT(shortShare, 0.6f);
    EXPECT_LT(shortShare, 0.8f);
    // The long gaps spread over the whole range.
    ASSERT_FALSE(longGaps.empty());
    float mean = 0.f;
    for (float g : longGaps) mean += g / static_cast<float>(longGaps.size());
    EXPECT_LT(*std::min_element(longGaps.begin(), longGaps.end()), 20.f);
    EXPECT_GT(*std::max_element(longGaps.begin(), longGaps.end()), 110.f);
    EXPECT_NEAR(mean, 65.f, 10.f);

    std::vector<float> volumes;
    for (const RecordingAudio::Played& p : f.audio.played) {
        if (p.sound == SoundId::AUDIENCE_DRUMS) volumes.push_back(p.volume);
    }
    ASSERT_EQ(volumes.size(), static_cast<std::size_t>(kSample + 1));
    for (float v : volumes) {
        EXPECT_GE(v, 0.1f);
        EXPECT_LT(v, 0.2f);
    }
    EXPECT_LT(*std::min_element(volumes.begin(), volumes.end()), 0.11f);
    EXPECT_GT(*std::max_element(volumes.begin(), volumes.end()), 0.19f);
}

TEST(CrowdChants, PauseModeHoldsTheChantClock) {
    CrowdFixture f;
    const float wait = f.crowd().timer();
    f.core->setMode(f.core->stepModes().pauseMode());
    ASSERT_FALSE(f.core->isState(MatchStateId::PERIOD_END));  // a break would play on under the menu
    f.run(kLongestWaitSteps);
    EXPECT_EQ(f.drums(), 0);
    EXPECT_EQ(f.crowd().timer(), wait);

    // Back in the match the wait goes on where it stopped.
    f.core->setMode(f.core->stepModes().matchMode());
    int steps = 0;
    while (f.drums() == 0 && steps < kLongestWaitSteps) {
        f.core->update(kStep);
        ++steps;
    }
    ASSERT_EQ(f.drums(), 1);
    EXPECT_NEAR(static_cast<float>(steps) * kStep, wait, kClockSlack);
}

// Neither the run of chants nor the countdown nor the last chant's time survives into the
// next match: its first wait is a long one and its chant is heard when that runs out.
TEST(CrowdChants, ANewMatchStartsAFreshWait) {
    CrowdFixture f;
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        bool inRun = false;
        for (int k = 0; k < 200 && !inRun; ++k) {
            ASSERT_GT(f.stepsToNextChant(kLongestWaitSteps), 0);
            inRun = f.crowd().timer() == 4.f;
        }
        ASSERT_TRUE(inRun);
        f.crowdStep();
        f.crowdStep();

        f.startMatch();
        const float wait = f.crowd().timer();
        EXPECT_GE(wait, kFirstWaitMin);
        EXPECT_LT(wait, kFirstWaitMax);
        const int steps = f.stepsToNextChant(kLongestWaitSteps);
        ASSERT_GT(steps, 0);
        EXPECT_NEAR(static_cast<float>(steps) * kStep, wait, kClockSlack);
    }
}

}  // namespace
}  // namespace tv::test
