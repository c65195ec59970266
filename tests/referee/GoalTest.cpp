// A goal: its message, the scorers' celebration, the fade and the kick-off after it.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "RefereeFixture.h"
#include "core/match/GoalState.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/match/StepModes.h"
#include "core/players/Player.h"
#include "core/tactics/Tactics.h"

namespace tv::test {

TEST(Goal, MessageNamesTheScorerAndTheDistanceTruncated) {
    enum class By { HOME, AWAY, NOBODY };
    struct Case {
        By by;
        float value;
        const char* message;
    };
    const Case cases[] = {
        {By::HOME, 17.46f, "G O A L !\nby Home 10 (17.4m)"},
        {By::AWAY, 17.46f, "OWN GOAL\nby Away 3 (17.4m)"},
        {By::HOME, 9.99f, "G O A L !\nby Home 10 (9.9m)"},
        {By::HOME, 20.f, "G O A L !\nby Home 10 (20.0m)"},
        {By::HOME, 0.04f, "G O A L !\nby Home 10 (0.0m)"},
        // Nobody touched the ball: nobody is named. No distance: none is written.
        {By::NOBODY, 31.25f, "G O A L ! (31.2m)"},
        {By::HOME, std::numeric_limits<float>::quiet_NaN(), "G O A L !\nby Home 10"},
    };
    for (const Case& c : cases) {
        RefereeFixture f;
        GameCore& core = *f.core;
        Player* scorer = c.by == By::HOME ? &f.home().player(9) : c.by == By::AWAY ? &f.away().player(2) : nullptr;
        core.goalScored(scorer, f.home(), Vec3(34.f, 0.f, 0.5f), c.value);
        ASSERT_TRUE(core.isState(MatchStateId::GOAL));
        GoalState& goal = core.states().goal();
        EXPECT_EQ(goal.message(), std::optional<std::string>(c.message));
        EXPECT_EQ(goal.isOwnGoal(), c.by == By::AWAY);
        EXPECT_EQ(goal.scorer(), scorer);
        EXPECT_EQ(core.stats().get(0).get(StatKind::GOALS), 1);
    }
}

// The scoring side (not the scorer's, after an own goal) celebrates one by one, each from
// 0.3 + 0.5 x its own random number seconds on; the other side never.
TEST(Goal, TheScoringSideCelebratesOneByOne) {
    for (bool ownGoal : {false, true}) {
        RefereeFixture f;
        GameCore& core = *f.core;
        MatchTeam& scoring = f.home();
        Player& scorer = ownGoal ? f.away().player(4) : scoring.player(9);
        core.goalScored(&scorer, scoring, Vec3(34.f, 0.f, 0.5f), 12.f);
        GoalState& goal = core.states().goal();
        std::array<float, 11> startedAt;
        startedAt.fill(-1.f);
        for (int step = 0; step < 60; ++step) {
            for (int i = 0; i < 11; ++i) {
                if (startedAt[static_cast<std::size_t>(i)] < 0.f && goal.isCelebrating(scoring.player(i))) {
                    startedAt[static_cast<std::size_t>(i)] = core.timeInState();
                }
                EXPECT_FALSE(goal.isCelebrating(scoring.opponent().player(i))) << ownGoal << " " << i;
            }
            core.update(kStep);
        }
        for (int i = 0; i < 11; ++i) {
            const float due = 0.3f + 0.5f * scoring.player(i).randomFactor();
            EXPECT_GT(startedAt[static_cast<std::size_t>(i)], due) << ownGoal << " " << i;
            EXPECT_LE(startedAt[static_cast<std::size_t>(i)], due + kStep + 1e-4f) << ownGoal << " " << i;
        }
    }
}

// Five seconds of goal (the fade to black from 4.5 s), then, while the screen is black, the
// kick-off of the side that conceded, which fades back in and whistles after a second.
TEST(Goal, KickOffOfTheConcedingSideAfterFiveSeconds) {
    for (bool ownGoal : {false, true}) {
        RefereeFixture f;
        GameCore& core = *f.core;
        Player& scorer = ownGoal ? f.home().player(3) : f.away().player(9);
        core.goalScored(&scorer, f.away(), Vec3(34.f, 105.f, 0.5f), 25.f);
        ASSERT_TRUE(core.isState(MatchStateId::GOAL));
        f.run(268);  // 4.47 s
        EXPECT_TRUE(f.display.fades.empty() || f.display.fades.back() == 0.f) << ownGoal;
        const int steps = f.stepsUntil(MatchStateId::KICK_OFF, 200);
        EXPECT_NEAR(268 + steps, 300, 1) << ownGoal;
        EXPECT_EQ(f.display.fades.back(), 1.f) << ownGoal;  // black
        EXPECT_EQ(core.states().kickOff().kickingTeam(), &f.home()) << ownGoal;
        EXPECT_EQ(core.ballPosition().x, 34.f);
        EXPECT_EQ(core.ballPosition().y, 52.5f);
        EXPECT_EQ(&core.currentMode(), &core.stepModes().matchMode()) << ownGoal;

        const int whistles = f.audio.count(SoundId::WHISTLE);
        f.run(55);
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles) << ownGoal;
        f.run(10);
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1) << ownGoal;
        EXPECT_TRUE(core.states().kickOff().whistled()) << ownGoal;
    }
}

// While the goal is celebrated the side that conceded walks back to its kick-off places: the
// two who kick off go to either side of the centre spot, the others to their own half.
TEST(Goal, TheConcedingSideWalksToItsKickOffPlaces) {
    RefereeFixture f;
    GameCore& core = *f.core;
    MatchTeam& conceding = f.home();
    for (int i = 1; i < MatchTeam::kPlayers; ++i) {
        Player& p = conceding.player(i);
        p.stop();
        p.clearLock();
        p.getPosition().set(60.f, 100.f - 2.f * static_cast<float>(i), 0.f);
    }
    core.goalScored(&f.away().player(9), f.away(), Vec3(34.f, 105.f, 0.5f), 25.f);
    ASSERT_EQ(core.states().kickOff().kickingTeam(), &conceding);
    f.run(1);
    const std::vector<Player*>& active = conceding.active();
    for (std::size_t i = 1; i < active.size(); ++i) {
        Player& p = *active[i];
        const bool kicker = i + 2 >= active.size();
        const Vec3 spot = conceding.tactics().kickOffSpot(p, true);
        if (kicker) {
            EXPECT_NEAR(spot.y, 52.5f, 1e-4f) << p.toString();
        }
        Vec3 way(spot.x - p.getPosition().x, spot.y - p.getPosition().y, 0.f);
        EXPECT_NEAR(way.cosAngle(p.getVelocity()), 1.f, 1e-3f) << p.toString();
        EXPECT_NEAR(p.getVelocity().lenXY(), 0.7f * p.baseLimits().runSpeed, 1e-3f) << p.toString();
    }
}

// With automatic replay on, the replay plays over the kick-off; SHOOT leaves it there.
TEST(Goal, AutomaticReplayPlaysOverTheKickOff) {
    RefereeFixture f;
    GameCore& core = *f.core;
    GameConfig::get().autoReplay = true;
    core.goalScored(&f.home().player(9), f.home(), Vec3(34.f, 0.f, 0.5f), 14.f);
    ASSERT_NEAR(f.stepsUntil(MatchStateId::KICK_OFF, 400), 300, 1);
    EXPECT_EQ(&core.currentMode(), &core.stepModes().replayMode());
    f.run(30);
    EXPECT_TRUE(core.isState(MatchStateId::KICK_OFF));
    f.pad.hold(PadAction::SHOOT, true);
    f.run(1);
    f.pad.hold(PadAction::SHOOT, false);
    f.run(1);
    EXPECT_EQ(&core.currentMode(), &core.stepModes().matchMode());
    EXPECT_TRUE(core.isState(MatchStateId::KICK_OFF));
    EXPECT_EQ(core.states().kickOff().kickingTeam(), &f.away());
}

}  // namespace tv::test
