/*
 * Runs whole matches through GameCore and checks how they start, proceed, end and start again,
 * with recording test doubles for display, audio and menu. Settings go into the shared GameConfig
 * before startMatch, which reads them, and f.run or core.update then moves the match on in fixed
 * steps. Several tests place the ball or players by hand and run one step before asking the core
 * about them. Others compare addresses rather than values, to show that two parts share one live
 * object. Determinism is checked by hashing the final state of matches played from a fixed input
 * script.
 */
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/ball/Ball.h"
#include "core/ball/BallFlight.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/MatchCamera.h"
#include "core/players/BallPlayerContact.h"
#include "core/players/HumanBrain.h"
#include "core/match/KickOffState.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/match/Referee.h"
#include "core/match/PlayOnState.h"
#include "core/match/StepModes.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

// Two pads on the home side against the computer, pushing the sticks around and pressing
// buttons on a fixed script.
struct ScriptedMatch {
    // The half length is set before startMatch so that this match uses it. Both pads go to the
    // home side, the one called away included.
    explicit ScriptedMatch(GameCore::Seeds seeds) : f(seeds) {
        GameConfig::get().halfLengthSeconds = 30;
        f.startMatch({{&home, TeamSide::HOME}, {&away, TeamSide::HOME}});
    }
    // Plays the script, whose input depends on the step number alone, so two runs get the same
    // input. It stops at the first NaN and keeps that step in nanAt.
    void play(int steps) {
        for (int i = 0; i < steps; ++i) {
            // The sticks change every 45 steps (0.75 s) and repeat after 360, while the buttons
            // run on periods of 97, 131 and 71 steps, so the combinations keep shifting. At step
            // 200 the phase is 4: home pushes (0.7, -1), away (-0.5, 1), and SHOOT is held because
            // 200 % 97 is 6.
            const int phase = (i / 45) % 8;
            home.setStick(phase < 4 ? 0.f : 0.7f, phase % 2 == 0 ? -1.f : 0.3f);
            away.setStick(phase % 3 == 0 ? 0.f : -0.5f, 1.f);
            home.hold(PadAction::SHOOT, i % 97 < 10);
            home.hold(PadAction::PASS, i % 131 > 120);
            away.hold(PadAction::PASS, i % 71 < 3);
            f.core->update(kStep);
            if (anyNaN(*f.core)) {
                nanAt = i;
                return;
            }
        }
    }
    // The pads are declared before the fixture, so they are built first and destroyed last; the
    // match keeps pointers to them.
    ScriptedDevice home{0};
    ScriptedDevice away{1};
    MatchFixture f;
    // Stays -1 while no NaN has been seen.
    int nanAt = -1;
};

}  // namespace

TEST(GameCore, KickOffLeadsIntoPlayWithoutNaN) {
    MatchFixture f;
    GameConfig::get().halfLengthSeconds = 120;
    f.startMatch();
    EXPECT_TRUE(f.core->isRunning());
    EXPECT_TRUE(f.audio.enabled);
    EXPECT_TRUE(f.core->isState(MatchStateId::KICK_OFF));
    EXPECT_EQ(f.display.resets, 1);
    EXPECT_EQ(f.display.attaches, 1);

    int playOnSteps = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        f.core->update(kStep);
        ASSERT_FALSE(anyNaN(*f.core)) << "step " << i;
        playOnSteps += f.core->isPlayOn() ? 1 : 0;
    }
    // Of the 12 s simulated, more than 4 s must be open play, so a match stuck in the kick-off or
    // in stoppages fails.
    EXPECT_GT(playOnSteps, 60 * 4);
    EXPECT_NE(f.core->ai().lastOwner(), nullptr);  // somebody touched the ball
    EXPECT_GT(f.core->clock().minute(), 0);
    // Updating does not draw: after 720 updates this is the first render the display counts.
    f.core->render();
    EXPECT_EQ(f.display.renders, 1);
}

TEST(GameCore, SameSeedsAndInputGiveTheSameMatch) {
    // Only the hash outlives the block; the first match is destroyed before the second is built.
    std::uint64_t first = 0;
    {
        ScriptedMatch m(GameCore::Seeds{777, 999});
        m.play(60 * 40);
        // A NaN would have cut the run short, and the hash would then describe a match that was
        // not played to the end.
        ASSERT_EQ(m.nanAt, -1);
        first = stateHash(*m.f.core);
    }
    ScriptedMatch again(GameCore::Seeds{777, 999});
    again.play(60 * 40);
    EXPECT_EQ(stateHash(*again.f.core), first);

    // The first seed differs by one and the input is the same, so the seed must really reach the
    // simulation.
    ScriptedMatch other(GameCore::Seeds{778, 999});
    other.play(60 * 40);
    EXPECT_NE(stateHash(*other.f.core), first);
}

TEST(GameCore, AMatchEndsAfterTheSecondHalf) {
    MatchFixture f;
    GameConfig::get().halfLengthSeconds = 20;
    f.startMatch();
    int steps = 0;
    bool sawSecondHalf = false;
    // The limit is 36000 steps, or 10 minutes, so a match that never ends fails below instead of
    // hanging.
    while (f.core->isRunning() && steps < 60 * 600) {
        f.core->update(kStep);
        sawSecondHalf = sawSecondHalf || f.core->clock().period() == MatchPeriod::SECOND_HALF;
        ++steps;
    }
    EXPECT_FALSE(f.core->isRunning());
    EXPECT_FALSE(f.audio.enabled);  // ending the match silences the sink
    EXPECT_TRUE(sawSecondHalf);
    EXPECT_TRUE(f.core->isState(MatchStateId::PERIOD_END));
    EXPECT_TRUE(f.core->referee().isMatchOver());
    EXPECT_GE(f.core->clock().minute(), 45);
    // Two halves of 20 s each have to be on the clock, added up across the break.
    EXPECT_GT(f.core->clock().totalClock(), 40.f);
}

TEST(GameCore, NothingOfOneMatchLeaksIntoTheNext) {
    MatchFixture f;
    f.startMatch();
    f.run(60 * 30);
    GameCore& core = *f.core;
    Player& p = core.teams().team(0).player(5);
    // The lock of 1000 s and the action 100 s ahead both outlast what is left of this test's first
    // match, so they can vanish only because the next start clears them.
    p.lock(1000.f, PlayerLock::FULL);
    p.yellowCards = 1;
    core.actions().schedule(core.realTime() + 100.f, [] { FAIL() << "an action of the last match ran"; });
    ASSERT_GT(core.matchTime(), 20.f);
    const int whistles = f.audio.count(SoundId::WHISTLE);

    // Restarts the same GameCore, so core and p still refer to the objects that were changed
    // above.
    f.startMatch();
    EXPECT_EQ(core.matchTime(), 0.f);
    EXPECT_EQ(core.realTime(), 0.f);
    EXPECT_EQ(core.timeInState(), 0.f);
    EXPECT_EQ(core.clock().totalClock(), 0.f);
    EXPECT_FALSE(p.isLocked());
    EXPECT_EQ(p.yellowCards, 0);
    EXPECT_TRUE(core.actions().empty());
    EXPECT_EQ(core.ai().owner(), nullptr);
    EXPECT_EQ(core.ai().lastOwner(), nullptr);
    // A fresh match starts the possession count at 1, not 0.
    EXPECT_EQ(core.stats().get(0).get(StatKind::POSSESSION), 1);
    EXPECT_EQ(&core.currentMode(), &core.stepModes().matchMode());
    f.run(61);
    // The kick-off whistle of the new match is heard although the clock started again.
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1);
}

TEST(GameCore, StartOnAnUnassignedPadDoesNotPauseAHumanMatch) {
    ScriptedDevice mine{0};
    ScriptedDevice spare{1};
    MatchFixture f;
    // The first list assigns pads to sides, the second names all pads present. The spare is in the
    // second alone and so is not among the core's devices.
    f.startMatch({{&mine, TeamSide::HOME}}, {&mine, &spare});
    EXPECT_EQ(f.core->devices().size(), 1u);
    spare.hold(PadAction::START, true);
    f.run(3);
    EXPECT_EQ(f.menu.opened, 0);
    mine.hold(PadAction::START, true);
    f.run(1);
    EXPECT_EQ(f.menu.opened, 1);
    EXPECT_EQ(&f.core->currentMode(), &f.core->stepModes().pauseMode());
}

TEST(GameCore, WhistleThenAndLocks) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    core.resumePlay();
    f.run(1);
    const std::size_t before = f.audio.played.size();
    core.whistleThen(core.states().playOn(), true);
    ASSERT_EQ(f.audio.played.size(), before + 1);
    EXPECT_EQ(f.audio.played.back().sound, SoundId::WHISTLE);
    EXPECT_EQ(f.audio.played.back().volume, 0.75f);
    // Exact equality holds because no update has run since the whistle, so realTime is still the
    // value the end time was made from.
    EXPECT_EQ(core.states().stoppage().endTime(), core.realTime() + 2.f);

    // Nobody near the ball: nobody is locked.
    core.launchBall(Vec3(5.f, 5.f, 0.16f), Vec3());
    // One step lets the core take in the new ball position before it is asked who is at the ball.
    f.run(1);
    core.lockPlayersAtBall();
    for (int i = 0; i < 22; ++i) EXPECT_FALSE(core.contact().playerAt(i).isLocked());
    // A field player and a goalkeeper on the ball: only the field player.
    Player& keeper = core.teams().team(0).goalkeeper();
    Player& back = core.teams().team(0).player(2);
    // The keeper is put 0.1 m from the ball and the field player 0.2 m, so it is the role, not the
    // distance, that spares the keeper.
    keeper.getPosition() = Vec3(5.1f, 5.f, 0.f);
    back.getPosition() = Vec3(5.f, 5.2f, 0.f);
    // Without this they could run away from the ball during the step below.
    keeper.getVelocity().setZero();
    back.getVelocity().setZero();
    f.run(1);
    core.lockPlayersAtBall();
    EXPECT_TRUE(back.isLocked());
    EXPECT_EQ(back.lockKind(), PlayerLock::NO_BALL_RECEIVING);
    EXPECT_FALSE(keeper.isLocked());

    // With false as the last argument the goalkeeper is left out, while field players of the other
    // team are locked too.
    core.lockPlayers(2.f, PlayerLock::FULL, false);
    EXPECT_TRUE(core.teams().team(1).player(7).isFullyLocked());
    EXPECT_FALSE(keeper.isFullyLocked());
}

// There is no formation in code: without the tactics table no match starts.
TEST(GameCore, NoMatchWithoutATacticsTable) {
    // Both squads are declared before the core, so they outlive it; the teams are given plain
    // pointers to them.
    auto home = makeSquad("Home", 0xffcc0000u);
    auto away = makeSquad("Away", 0xff0000ccu);
    GameCore core(GameCore::Seeds{1u, 2u});
    core.attachListeners(nullptr, nullptr, nullptr);
    core.teams().team(0).setRecord(home.get());
    core.teams().team(1).setRecord(away.get());
    ControllerAssignment assignment;
    try {
        core.startMatch(assignment, {});
        FAIL() << "a match started without a tactics table";
    } catch (const std::logic_error& e) {
        // std::invalid_argument is a std::logic_error too, so the text has to show that the
        // tactics were the reason.
        EXPECT_NE(std::string(e.what()).find("tactics"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(core.isRunning());
    // The failed start leaves the core usable: once it has a table, the same object starts a
    // match.
    core.setTactics(builtInTactics());
    core.startMatch(assignment, {});
    EXPECT_TRUE(core.isRunning());
}

// Slow motion ends with the match: the next one runs at the game speed the settings write
// before it, whether the last one stopped running first or not.
TEST(GameCore, AMatchAfterOneEndedInSlowMotionRunsAtTheGameSpeed) {
    for (bool stoppedFirst : {true, false}) {
        SCOPED_TRACE(stoppedFirst ? "match stopped running" : "next match started at once");
        MatchFixture f;
        GameCore& core = *f.core;
        core.setTimeScale(0.9f);
        f.startMatch();
        f.run(30);
        // Slow motion is handed a reference to the time scale and changes it in place. Its 60 s
        // are longer than the test, so it cannot simply run out.
        core.slowMotion().start(60.f, core.timeScaleRef());
        f.run(2);
        ASSERT_EQ(core.timeScale(), SlowMotion::kScale);
        if (stoppedFirst) {
            core.setRunning(false);
            EXPECT_EQ(core.timeScale(), 0.9f);
        }
        // In the second round slow motion is still active here. If the old 0.9 were restored
        // later, it would overwrite this value.
        core.setTimeScale(0.75f);
        f.startMatch();
        EXPECT_FALSE(core.slowMotion().isActive());
        f.run(60);
        EXPECT_EQ(core.timeScale(), 0.75f);
        // 60 steps of 1/60 s at a scale of 0.75 make 0.75 s of match time.
        EXPECT_NEAR(core.matchTime(), 0.75f, 1e-4f);
    }
}

TEST(GameCore, ContractsAndMissingRecords) {
    MatchFixture f;
    GameConfig::get().halfLengthSeconds = 0;  // nonsense: the default half length instead
    f.startMatch();
    EXPECT_EQ(f.core->clock().halfLength(), 10.f);
    EXPECT_THROW(f.core->launchBall(Vec3(std::nanf(""), 1.f, 0.f), Vec3()), std::invalid_argument);
    // Setting a null record is accepted; the error comes when a match is started with it.
    f.core->teams().team(1).setRecord(nullptr);
    EXPECT_THROW(f.startMatch(), std::invalid_argument);
    auto shortSquad = makeSquad("Short", 0xff00ff00u);
    // One player fewer than makeSquad supplies is already too few to start.
    shortSquad->squad.pop_back();
    f.core->teams().team(1).setRecord(shortSquad.get());
    EXPECT_THROW(f.startMatch(), std::invalid_argument);
}

TEST(GameCore, HumanBrainsAreHandedToOneOutfieldPlayerEach) {
    ScriptedDevice a{0};
    ScriptedDevice b{1};
    MatchFixture f;
    f.startMatch({{&a, TeamSide::HOME}, {&b, TeamSide::HOME}});
    f.run(60 * 3);  // into play, with the switch ticks
    MatchTeam& home = f.core->teams().team(0);
    ASSERT_EQ(home.humanBrains().size(), 2u);
    for (const auto& brain : home.humanBrains()) {
        // Counts over the whole team, so a brain holding nobody or two players at once fails as
        // well.
        int held = 0;
        for (int i = 0; i < 11; ++i) held += brain->holds(home.player(i)) ? 1 : 0;
        EXPECT_EQ(held, 1);
        EXPECT_FALSE(brain->holds(home.goalkeeper()));
    }
    // A new match without controllers gives every player back to the computer first.
    f.startMatch();
    for (int i = 1; i < 11; ++i) EXPECT_FALSE(home.player(i).isHumanControlled());
}

TEST(GameCore, LaunchesAndTheLiveReferencesTheyFeed) {
    MatchFixture f;
    f.startMatch();
    GameCore& core = *f.core;
    // A flight that started 0.5 s ago: the ball is where that flight has got to.
    core.launchBallAt(Vec3(20.f, 30.f, 0.16f), Vec3(0.f, 8.f, 6.f), 0.5f);
    // The ground distance after t seconds is v * (1 - 0.75^t) / 0.25. For 8 m/s and 0.5 s that is
    // about 4.29 m, so y is near 34.29. The vertical speed loses gravity alone: 6 - 4.905 = 1.095.
    EXPECT_NEAR(core.ballPosition().y, 30.f + 8.f * (1.f - std::pow(0.75f, 0.5f)) / 0.25f, 1e-4f);
    EXPECT_NEAR(core.ball().getVelocity().z, 6.f - 9.81f * 0.5f, 1e-5f);
    // kickBall relaunches from the ball's own position vector.
    const Vec3 at = core.ballPosition();
    core.kickBall(Vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(core.ballPosition(), at);
    EXPECT_EQ(core.ball().getVelocity(), Vec3(1.f, 0.f, 0.f));

    core.resumePlay();
    core.launchBall(Vec3(20.f, 30.f, 0.16f), Vec3(0.f, 10.f, 12.f));  // a high ball
    f.run(1);
    // Addresses are compared: for a high ball the AI refers to the flight's own landing point, for
    // one along the ground to the ball's position. Returning copies would break both checks.
    EXPECT_EQ(&core.ai().landingPoint(), &core.trajectory().flight().getLandingPosition());
    core.launchBall(Vec3(20.f, 30.f, 0.16f), Vec3(0.f, 10.f, 0.f));  // along the ground
    f.run(1);
    EXPECT_EQ(&core.ai().landingPoint(), &core.ballPosition());
    EXPECT_EQ(&core.camera().target(), &core.ballPosition());

    core.playBall(Vec3(0.f, 3.f, 0.f), true);
    // The flag passed to playBall arrives here as the keeper's permission to handle the ball.
    EXPECT_TRUE(core.ai().keeperMayHandle());
}

}  // namespace tv::test
