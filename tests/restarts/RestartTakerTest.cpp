// The takers: computer sides kick after a short wait, human sides by pad or after a longer
// wait; the kick-off waits for a receiver.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/ball/Ball.h"
#include "core/maths/GameMath.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/match/Referee.h"
#include "restarts/RestartFixture.h"

namespace tv::test {

namespace {

enum class Kind { THROW_IN, CORNER, FREE_KICK, PENALTY, GOAL_KICK };

const char* nameOf(Kind k) {
    switch (k) {
        case Kind::THROW_IN: return "throw-in";
        case Kind::CORNER: return "corner";
        case Kind::FREE_KICK: return "free kick";
        case Kind::PENALTY: return "penalty";
        case Kind::GOAL_KICK: return "goal kick";
    }
    return "?";
}

// Prepares and enters a restart for team 0 (attacking y = 0), or its goal kick.
RestartState& enterRestart(RestartFixture& f, Kind kind) {
    MatchStates& states = f.c().states();
    MatchTeam& team = f.team(0);
    switch (kind) {
        case Kind::THROW_IN:
            states.throwIn().prepare(team, Vec3(-1.f, 40.f, 0.f));
            return f.enter(states.throwIn());
        case Kind::CORNER:
            states.cornerKick().prepare(team, Vec3(0.3f, 0.3f, 0.f));
            return f.enter(states.cornerKick());
        case Kind::FREE_KICK:
            states.freeKick().prepare(team, Vec3(25.f, 30.f, 0.f));
            return f.enter(states.freeKick());
        case Kind::PENALTY:
            states.penaltyKick().prepare(team);
            return f.enter(states.penaltyKick());
        case Kind::GOAL_KICK:
            states.goalKick().prepare(team, Vec3(41.f, 100.5f, 0.f));  // team 0 defends y = 105
            return f.enter(states.goalKick());
    }
    throw std::logic_error("unknown restart");
}

// Steps until the kick is prepared or play resumes; the time in the state when the taker
// prepared it (the seconds the handler saw), or -1.
float preparedAt(RestartFixture& f, RestartState& s, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        const float t = f.c().timeInState() + kStep;
        f.c().update(kStep);
        if (!s.hasNoPendingAction() || f.c().isPlayOn()) return t;
    }
    return -1.f;
}

}  // namespace

// Every restart is taken without anybody touching a pad: 3 s into the state on a computer
// side, 5 s (15 s at a penalty) on a side with a controller.
TEST(RestartTaker, TakenAutomaticallyAfterTheWait) {
    struct Case {
        Kind kind;
        bool human;
        float wait;
    };
    const Case cases[] = {
        {Kind::THROW_IN, false, 3.f},  {Kind::CORNER, false, 3.f},  {Kind::FREE_KICK, false, 3.f},
        {Kind::PENALTY, false, 3.f},   {Kind::GOAL_KICK, false, 3.f}, {Kind::THROW_IN, true, 5.f},
        {Kind::CORNER, true, 5.f},     {Kind::FREE_KICK, true, 5.f}, {Kind::PENALTY, true, 15.f},
        {Kind::GOAL_KICK, true, 5.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(nameOf(k.kind)) + (k.human ? " human" : " computer"));
        RestartFixture f(k.human);
        RestartState& s = enterRestart(f, k.kind);
        const float t = preparedAt(f, s, 20 * 60);
        EXPECT_GT(t, k.wait);
        EXPECT_LT(t, k.wait + 1.5f * kStep);
        // Then it is run once the taker is at the ball.
        if (!f.playOn()) { EXPECT_GT(f.stepUntil([&] { return f.playOn(); }, 5 * 60), 0); }
        EXPECT_TRUE(f.playOn());
        EXPECT_GT(f.c().ball().getVelocity().len(), 5.f);
    }
}

// The computer kicks themselves: a corner towards the goal area, a penalty at most 5.124 m
// wide of the centre at 18 m/s, a throw to the pass candidate (or else towards the goal), a
// goal kick long up the pitch.
TEST(RestartTaker, ComputerKicks) {
    int thrownToCandidate = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        {
            RestartFixture f;
            GameMath::seed(seed, seed + 100);
            RestartState& s = enterRestart(f, Kind::CORNER);
            ASSERT_GT(preparedAt(f, s, 10 * 60), 0.f);
            const Vec3 v = s.kicker().velocity();
            // 20 to 23 m/s along, 6 to 8 up, then at most 1 m/s longer or shorter.
            EXPECT_GE(v.len(), std::sqrt(20.f * 20.f + 6.f * 6.f) - 1.f - 1e-3f);
            EXPECT_LE(v.len(), std::sqrt(23.f * 23.f + 8.f * 8.f) + 1.f + 1e-3f);
            EXPECT_GT(v.x, 0.f);  // from the left flag into the middle
            EXPECT_EQ(s.kicker().kicker(), s.taker());
            EXPECT_EQ(s.kicker().followUp(), nullptr);
        }
        {
            RestartFixture f;
            GameMath::seed(seed, seed + 100);
            RestartState& s = enterRestart(f, Kind::PENALTY);
            ASSERT_GT(preparedAt(f, s, 10 * 60), 0.f);
            const Vec3 v = s.kicker().velocity();
            EXPECT_NEAR(v.lenXY(), 18.f, 1e-3f);
            EXPECT_LT(v.y, 0.f);
            EXPECT_LE(std::fabs(v.x / v.y) * 11.f, 0.7f * 7.32f + 1e-3f);
            EXPECT_GE(v.z, 0.72f * 3.f);
            EXPECT_LT(v.z, 0.72f * 10.f);
        }
        {
            RestartFixture f;
            GameMath::seed(seed, seed + 100);
            RestartState& s = enterRestart(f, Kind::GOAL_KICK);
            ASSERT_GT(preparedAt(f, s, 10 * 60), 0.f);
            const Vec3 v = s.kicker().velocity();
            EXPECT_EQ(s.kicker().kicker(), &f.team(0).goalkeeper());
            EXPECT_LT(v.y, 0.f);  // up the pitch, towards y = 0
            EXPECT_GE(v.len(), 14.f - 1e-3f);
            EXPECT_LE(v.len(), 28.f + 1e-3f);
        }
        {
            RestartFixture f;
            GameMath::seed(seed, seed + 100);
            RestartState& s = enterRestart(f, Kind::THROW_IN);
            ASSERT_GT(preparedAt(f, s, 10 * 60), 0.f);
            EXPECT_EQ(f.audio.count(SoundId::THROW_IN), 1);
            const Vec3& v = f.c().ball().getVelocity();
            EXPECT_GT(v.x, 0.f);  // into the pitch from the left touchline
            if (s.passer().passer() == s.taker()) {
                // Thrown to the team AI's pass candidate: a team-mate, at a throw's pass speed
                // (at most 18 m/s before the lift is set, so at most that along the ground).
                ++thrownToCandidate;
                ASSERT_NE(s.passer().receiver(), nullptr);
                EXPECT_NE(s.passer().receiver(), s.taker());
                EXPECT_EQ(&s.passer().receiver()->team(), &s.taker()->team());
                EXPECT_GE(v.lenXY(), 14.f);
                EXPECT_LE(v.lenXY(), 0.6f * 30.f + 1e-2f);
                EXPECT_GT(v.z, 0.f);
            } else {
                // No candidate: towards the attacked goal, 10 to 13 m/s give or take 1.
                EXPECT_GE(v.len(), 9.f - 1e-3f);
                EXPECT_LE(v.len(), 14.f + 1e-3f);
            }
        }
    }
    EXPECT_GT(thrownToCandidate, 0);
}

// A side with a controller takes a throw-in, a corner and a goal kick at once by pad.
TEST(RestartTaker, HumanSideTakesRestartsByPad) {
    {   // PASS throws to a team-mate in the stick direction.
        RestartFixture f(true);
        RestartState& s = enterRestart(f, Kind::THROW_IN);
        f.run(30);
        f.pushStick(1.f, 0.f);
        f.pressFor(PadAction::PASS, 2);
        EXPECT_TRUE(f.playOn());
        EXPECT_LT(f.c().realTime(), 3.f);
        EXPECT_EQ(f.audio.count(SoundId::THROW_IN), 1);
        ASSERT_NE(f.c().ai().passTarget(), nullptr);
        EXPECT_EQ(&f.c().ai().passTarget()->team(), &f.team(0));
        EXPECT_NE(f.c().ai().passTarget(), s.taker());
        EXPECT_GT(f.c().ball().getVelocity().x, 0.f);
    }
    {   // A SHOOT release kicks the corner with the charge.
        RestartFixture f(true);
        RestartState& s = enterRestart(f, Kind::CORNER);
        f.pushStick(1.f, 0.f);
        f.pressFor(PadAction::SHOOT, 30);
        ASSERT_FALSE(s.hasNoPendingAction());
        EXPECT_LT(f.c().timeInState(), 1.f);
        EXPECT_GT(f.stepUntil([&] { return f.playOn(); }, 3 * 60), 0);
        EXPECT_NEAR(f.c().ball().getVelocity().len(), 5.f + 29.f * 0.5f, 0.1f);
    }
    {   // The goalkeeper kicks by the charge of a SHOOT release.
        RestartFixture f(true);
        RestartState& s = enterRestart(f, Kind::GOAL_KICK);
        f.run(60);
        f.pad.setStick(0.f, 0.f);
        f.pressFor(PadAction::SHOOT, 30);
        ASSERT_FALSE(s.hasNoPendingAction());
        const Vec3 v = s.kicker().velocity();
        EXPECT_NEAR(v.len(), 15.f + 12.f * 0.5f, 1e-3f);
        EXPECT_LT(v.y, 0.f);  // straight on up the pitch
        EXPECT_NEAR(v.z / v.len(), 0.7f / std::sqrt(1.f + 0.49f), 1e-4f);
        EXPECT_GT(f.stepUntil([&] { return f.playOn(); }, 5 * 60), 0);
        EXPECT_LT(f.c().timeInState(), 5.f);
    }
}

// Charged kicks by pad: the charge counts up to the cap; a centred stick prepares no free
// kick (it is then taken automatically) but shoots a penalty straight.
TEST(RestartTaker, HumanChargedKicks) {
    struct Case {
        Kind kind;
        int holdSteps;
        bool centred;
        float speed;  // NaN: nothing prepared
        float lift;   // NaN: not checked
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {Kind::CORNER, 30, false, 19.5f, nan},
        {Kind::CORNER, 120, false, 34.f, nan},       // capped at 1 s
        {Kind::FREE_KICK, 120, false, nan, 13.f},    // 2 s: rises at 5 + 8
        {Kind::FREE_KICK, 180, false, nan, 13.f},    // capped at 2 s
        {Kind::FREE_KICK, 60, true, nan, nan},       // centred: nothing
        {Kind::THROW_IN, 30, false, (15.f + 6.f) * 0.6f, nan},
        {Kind::PENALTY, 60, true, nan, 0.72f * 6.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(nameOf(k.kind)) + " held " + std::to_string(k.holdSteps));
        RestartFixture f(true);
        RestartState& s = enterRestart(f, k.kind);
        if (k.centred) f.pad.setStick(0.f, 0.f);
        else f.pushStick(1.f, -1.f);
        f.pressFor(PadAction::SHOOT, k.holdSteps);
        if (k.centred && k.kind != Kind::PENALTY) {
            EXPECT_TRUE(s.hasNoPendingAction());
            EXPECT_FALSE(f.playOn());
            continue;
        }
        ASSERT_TRUE(!s.hasNoPendingAction() || f.playOn());
        const Vec3 v = k.kind == Kind::THROW_IN ? f.c().ball().getVelocity() : s.kicker().velocity();
        if (!std::isnan(k.speed)) { EXPECT_NEAR(v.len(), k.speed, 1e-3f); }
        if (!std::isnan(k.lift)) { EXPECT_NEAR(v.z, k.lift, 1e-3f); }
        if (k.kind == Kind::FREE_KICK) {
            EXPECT_NEAR(v.lenXY(), 25.f, 1e-3f);
            EXPECT_EQ(s.kicker().followUp(), &f.pad);
            // The pad keeps steering the ball after the kick (seen in the kick's step).
            if (!f.playOn()) {
                ASSERT_GT(f.stepUntil([&] { return f.playOn(); }, 5 * 60), 0);
                EXPECT_EQ(f.c().kickRequest().device(), &f.pad);
            }
        }
        if (k.kind == Kind::PENALTY) {
            EXPECT_EQ(v.x, 0.f);
            EXPECT_NEAR(v.lenXY(), 18.f, 1e-3f);
        }
    }
}

// The kick-off: a computer side passes 2 s into the state to the nearest outfield player,
// a side with a controller on PASS or after 6 s; with nobody to receive it, it waits.
TEST(RestartTaker, KickOff) {
    for (bool human : {false, true}) {  // nobody touches a pad
        SCOPED_TRACE(human);
        RestartFixture f(human);
        KickOffState& k = f.c().states().kickOff();
        k.setKickingTeam(f.team(0));
        f.c().setState(k);
        const float wait = human ? 6.f : 2.f;
        float t = -1.f;
        for (int i = 0; i < 10 * 60 && t < 0.f; ++i) {
            const float before = f.c().timeInState() + kStep;
            f.c().update(kStep);
            if (!k.hasNoPendingAction() || f.playOn()) t = before;
        }
        EXPECT_GT(t, wait);
        EXPECT_LT(t, wait + 1.5f * kStep);
        EXPECT_TRUE(f.playOn());
        // To the nearest outfield team-mate.
        ASSERT_NE(k.passer().receiver(), nullptr);
        EXPECT_EQ(&k.passer().receiver()->team(), &f.team(0));
        EXPECT_NE(k.passer().receiver(), k.passer().passer());
    }
    {
        RestartFixture f(true);
        KickOffState& k = f.c().states().kickOff();
        k.setKickingTeam(f.team(0));
        f.c().setState(k);
        f.run(70);  // past the whistle
        ASSERT_TRUE(k.whistled());
        f.pushStick(0.f, 1.f);  // back to a team-mate in the own half
        f.pressFor(PadAction::PASS, 2);
        EXPECT_TRUE(f.playOn());
        EXPECT_LT(f.c().realTime(), 2.f);
        ASSERT_NE(f.c().ai().passTarget(), nullptr);
        EXPECT_EQ(&f.c().ai().passTarget()->team(), &f.team(0));
    }
    {   // Only one outfield player left: nobody to pass to.
        RestartFixture f;
        KickOffState& k = f.c().states().kickOff();
        MatchTeam& kicking = f.team(0);
        for (int i = 1; i <= 9; ++i) f.c().referee().sendOff(kicking.player(i));
        k.setKickingTeam(kicking);
        f.c().setState(k);
        f.run(10 * 60);
        EXPECT_TRUE(f.c().isState(MatchStateId::KICK_OFF));
        EXPECT_TRUE(k.hasNoPendingAction());
        EXPECT_EQ(f.c().ballPosition().x, 34.f);
        EXPECT_EQ(f.c().ballPosition().y, 52.5f);
        EXPECT_FALSE(anyNaN(f.c()));
    }
}

// Same seeds, same pad: the same restart.
TEST(RestartTaker, Deterministic) {
    auto play = [] {
        RestartFixture f(true);
        enterRestart(f, Kind::FREE_KICK);
        f.pushStick(1.f, -1.f);
        f.run(20);
        f.pressFor(PadAction::SHOOT, 45);
        f.run(4 * 60);
        return stateHash(f.c());
    };
    EXPECT_EQ(play(), play());
}

}  // namespace tv::test
