// The two match teams (active list, nearest players, kits) and the automatic choice of the
// human-controlled players.

#include <gtest/gtest.h>

#include <memory>

#include "PlayersTestSupport.h"
#include "core/players/TeamControl.h"

namespace tv::players_test {
namespace {

TEST(MatchTeam, NearestPlayerSkipsTheGoalkeeperAndSentOffPlayers) {
    Fixture f;
    f.start();
    f.openPlay();
    MatchTeam& team = f.core->teams().team(0);
    // The keeper stands exactly on the point asked about, at distance 0, and must still be passed
    // over.
    team.goalkeeper().getPosition().set(50.f, 50.f, 0.f);
    f.player(0, 4).getPosition().set(52.f, 50.f, 0.f);
    f.player(0, 5).getPosition().set(48.f, 50.f, 0.f);  // as near: the earlier slot wins
    EXPECT_EQ(team.nearestPlayer(Vec3(50.f, 50.f, 0.f)), &f.player(0, 4));
    f.player(0, 4).sendOff();
    EXPECT_EQ(team.nearestPlayer(Vec3(50.f, 50.f, 0.f)), &f.player(0, 5));
    // Slot 4 is already off and is skipped. Afterwards only the goalkeeper is left, so there is no
    // candidate and the answer is null.
    for (int slot = 1; slot < 11; ++slot) {
        if (!f.player(0, slot).isSentOff()) f.player(0, slot).sendOff();
    }
    EXPECT_EQ(team.nearestPlayer(Vec3(50.f, 50.f, 0.f)), nullptr);
}

TEST(MatchTeam, SendingOffMovesLaterTeamMatesUp) {
    Fixture f;
    f.start();
    MatchTeam& team = f.core->teams().team(1);
    f.player(1, 3).sendOff();
    ASSERT_EQ(team.active().size(), 10u);
    // The active list closes the gap: slot 4 moves to index 3 and slot 10 to index 9, while slots
    // before the gap keep theirs.
    for (int slot = 4; slot < 11; ++slot) EXPECT_EQ(f.player(1, slot).activeIndex, slot - 1);
    EXPECT_EQ(f.player(1, 2).activeIndex, 2);
    EXPECT_EQ(team.player(3).index(), 3);  // still in the squad arrays
}

TEST(MatchTeam, AwaySideChangesKitOnlyWhenTheSecondIsFurtherFromTheHomeKit) {
    auto paint = [](TeamKit& kit, std::uint32_t c) {
        // Paints colours 1 to 5 alike, so the test need not know which of them decides the main
        // colour or the distance between kits.
        for (int k = 1; k <= 5; ++k) kit.setColour(k, c);
    };
    {
        Fixture f;
        // The kits are painted before the start, and the choice is read after it. Here d1 is the
        // distance from the home side's kit to the away side's first kit, d2 to its second.
        paint(f.home->homeKit, 0xffcc0000u);
        paint(f.away->homeKit, 0xffcc0000u);  // d1 = 0
        paint(f.away->awayKit, 0xffffff00u);  // yellow: d2 > d1
        f.start();
        EXPECT_EQ(f.core->teams().team(0).mainColour(), 0xffcc0000u);
        EXPECT_EQ(f.core->teams().team(1).mainColour(), 0xffffff00u);
    }
    {
        Fixture f;
        paint(f.home->homeKit, 0xffcc0000u);
        paint(f.away->homeKit, 0xffc80404u);  // close to red: d1 small
        paint(f.away->awayKit, 0xffcc0000u);  // the same red: d2 = 0 < d1
        f.start();
        EXPECT_EQ(f.core->teams().team(1).mainColour(), 0xffc80404u);
    }
}

TEST(MatchTeams, TeamNotAttacking) {
    Fixture f;
    // Needs no start: the ends belong to the teams from construction. Team 1 is the one not
    // attacking UP_FIELD, so team 0 attacks it.
    EXPECT_EQ(&f.core->teams().teamNotAttacking(GoalEnd::UP_FIELD), &f.core->teams().team(1));
    EXPECT_EQ(&f.core->teams().teamNotAttacking(GoalEnd::DOWN_FIELD), &f.core->teams().team(0));
}

// Open play with the home side on two scripted pads.
struct SwitchFixture : ::testing::Test {
    // The start comes first because it creates the human brains. openPlay then parks the players,
    // so a test has to place only those it cares about.
    void SetUp() override {
        f.start({&pad0, &pad1});
        f.openPlay();
        team = &f.core->teams().team(0);
    }
    // Brains stand in the order of the pads given to the start: brain 0 listens to pad0 and brain
    // 1 to pad1.
    HumanBrain& brain(int i) { return *team->humanBrains()[static_cast<std::size_t>(i)]; }
    // Presses SWITCH_PLAYER on the pad for exactly this step.
    void pressSwitch(ScriptedDevice& pad) {
        // The update with the button up guarantees that the next one sees a fresh press, even if
        // the button was down before. The final release reaches the pad's state only at its next
        // update.
        pad.hold(PadAction::SWITCH_PLAYER, false);
        pad.update(kStep);
        pad.hold(PadAction::SWITCH_PLAYER, true);
        pad.update(kStep);
        pad.hold(PadAction::SWITCH_PLAYER, false);
    }
    // Runs the clock and the contact pass alone, without the rest of a full core update, so a
    // scene stays close to how the test staged it.
    void contactStep() {
        f.core->advanceTimes(kStep);
        f.core->contact().stepPlayers(kStep);
    }
    // Counts over all 11 slots, the goalkeeper included, so a brain wrongly given to the keeper
    // would be counted as well.
    int holders(const HumanBrain& b) {
        int n = 0;
        for (int slot = 0; slot < 11; ++slot) n += f.player(0, slot).brain == &b ? 1 : 0;
        return n;
    }
    // The pads are declared before the fixture and so are destroyed after it; the fixture is
    // handed plain pointers to them.
    ScriptedDevice pad0{0};
    ScriptedDevice pad1{1};
    Fixture f;
    MatchTeam* team = nullptr;
};

TEST_F(SwitchFixture, CentredSticksTakeTheNearestAblePlayersNoOtherHumanHolds) {
    // Slot 7 is 0.5 m from the ball and slot 8 is 2.5 m. Both pads ask in the same step, so the
    // second human must settle for slot 8.
    f.player(0, 7).getPosition().set(30.f, 50.f, 0.f);
    f.player(0, 8).getPosition().set(30.f, 53.f, 0.f);
    f.player(0, 0).getPosition().set(30.5f, 50.f, 0.f);  // the goalkeeper, nearest of all
    f.placeBall(Vec3(30.f, 50.5f, 0.16f));
    pressSwitch(pad0);
    pressSwitch(pad1);
    contactStep();
    EXPECT_EQ(f.player(0, 7).brain, &brain(0));
    EXPECT_EQ(f.player(0, 8).brain, &brain(1));
    EXPECT_EQ(f.player(0, 0).brain, &f.core->goalkeeperBrain());
    EXPECT_EQ(holders(brain(0)), 1);
    EXPECT_EQ(holders(brain(1)), 1);

    // A player that cannot act is given back to the computer, and the human moves on.
    f.player(0, 7).lock(2.f, PlayerLock::FULL);
    // Only pad0 presses again. pad1 is merely updated, so its human should keep slot 8, and brain
    // 0 must find a third player.
    pressSwitch(pad0);
    pad1.update(kStep);
    contactStep();
    EXPECT_EQ(f.player(0, 7).brain, &f.core->computerBrain());
    EXPECT_EQ(f.player(0, 8).brain, &brain(1));
    EXPECT_EQ(holders(brain(0)), 1);
    EXPECT_NE(f.player(0, 8).brain, &brain(0));
}

TEST_F(SwitchFixture, APushedStickPrefersThePlayerLyingInItsDirection) {
    Player& below = f.player(0, 4);  // nearer, but off the stick direction
    Player& right = f.player(0, 5);  // farther, straight along it
    below.getPosition().set(34.f, 55.f, 0.f);
    right.getPosition().set(40.f, 52.5f, 0.f);
    // The lower score wins. The right player lies exactly on the stick line at 6 m: 5 x 36 / 6 =
    // 30. The one below is only 2.5 m away but at a right angle: (156.25 + 5 x 6.25) / 6 = 31.25.
    f.placeBall(Vec3(34.f, 52.5f, 0.16f));
    pad0.setStick(-1.f, 0.f);  // pointing from the player on the right to the ball
    pressSwitch(pad0);
    contactStep();
    EXPECT_EQ(right.brain, &brain(0));
    // Centred, the nearest player is taken.
    pad0.setStick(0.f, 0.f);
    pressSwitch(pad0);
    contactStep();
    EXPECT_EQ(below.brain, &brain(0));
    EXPECT_EQ(right.brain, &f.core->computerBrain());
}

TEST_F(SwitchFixture, ABallCarrierScoresAsLyingInTheStickDirection) {
    Player& p = f.player(0, 3);
    // With the ball at the player's feet there is no direction to compare, so the angle term must
    // drop out and leave 0, the best score.
    p.toBall.setZero();
    p.toBallDist2 = 0.f;
    EXPECT_EQ(TeamControl::switchScore(p, Vec3(1.f, 0.f, 0.f)), 0.f);
    p.toBall.set(0.f, 2.f, 0.f);
    p.toBallDist2 = 4.f;
    // (12.5 (1 - cos 90))^2 + 5 d^2, over 6.
    EXPECT_FLOAT_EQ(TeamControl::switchScore(p, Vec3(1.f, 0.f, 0.f)), (156.25f + 20.f) / 6.f);
}

TEST_F(SwitchFixture, TheSwitchTickerRunsOnUnscaledTimeAndTheButtonSwitchesAtOnce) {
    // At half speed the 60 steps cover one real second but only half a second of match time, which
    // would give about half as many ticks as the 5 expected.
    f.core->setTimeScale(0.5f);
    int ready = 0;
    for (int i = 0; i < 60; ++i) {
        f.core->advanceTimes(kStep);
        pad0.update(kStep);
        ready += brain(0).readyToSwitch() ? 1 : 0;
    }
    EXPECT_EQ(ready, 5);  // every 0.2 s of real time, whatever the game speed

    // Turning the automatic choice off silences the ticker, while a press of the button still
    // counts.
    brain(0).setAutoSwitch(false);
    f.core->advanceTimes(kStep);
    pad0.update(kStep);
    EXPECT_FALSE(brain(0).readyToSwitch());
    pressSwitch(pad0);
    EXPECT_TRUE(brain(0).readyToSwitch());
}

TEST_F(SwitchFixture, AtMostOnePlayerPerHumanAndNeverTheGoalkeeperInAMatch) {
    // Eight seconds of full updates. The stick pattern mixes straight, diagonal and centred phases
    // while the second pad presses every 17th step; a brain may be without a player for a while,
    // but never hold two.
    for (int i = 0; i < 60 * 8; ++i) {
        pad0.setStick(i % 120 < 60 ? 1.f : 0.f, i % 90 < 30 ? -1.f : 0.f);
        pad1.hold(PadAction::SWITCH_PLAYER, i % 17 == 0);
        f.core->update(kStep);
        ASSERT_LE(holders(brain(0)), 1) << "step " << i;
        ASSERT_LE(holders(brain(1)), 1) << "step " << i;
        ASSERT_EQ(f.player(0, 0).brain, &f.core->goalkeeperBrain()) << "step " << i;
    }
}

TEST_F(SwitchFixture, SwitchingOffReturnsEveryOutfieldPlayerToTheComputer) {
    pressSwitch(pad0);
    contactStep();
    ASSERT_EQ(holders(brain(0)), 1);
    team->control().setAutoSwitch(false);
    for (Player* p : team->outfield()) EXPECT_EQ(p->brain, &f.core->computerBrain());
    team->control().setAutoSwitch(true);
}

TEST_F(SwitchFixture, GiveHumanBrainToMovesTheNextBrainRoundRobin) {
    TeamControl& control = team->control();
    // Starts the rotation afresh, so the next brain to be handed out is brain 0.
    control.reset();
    control.giveHumanBrainTo(f.player(0, 2));
    control.giveHumanBrainTo(f.player(0, 3));
    EXPECT_EQ(f.player(0, 2).brain, &brain(0));
    EXPECT_EQ(f.player(0, 3).brain, &brain(1));
    EXPECT_EQ(&brain(0).player(), &f.player(0, 2));  // pointed at its new player at once
    // With two brains the third call wraps round to brain 0, which leaves slot 2. That player goes
    // back to the computer.
    control.giveHumanBrainTo(f.player(0, 4));
    EXPECT_EQ(f.player(0, 4).brain, &brain(0));
    EXPECT_EQ(f.player(0, 2).brain, &f.core->computerBrain());
    control.giveHumanBrainTo(f.player(0, 0));  // never the goalkeeper
    EXPECT_EQ(f.player(0, 0).brain, &f.core->goalkeeperBrain());
}

TEST_F(SwitchFixture, BrainsOfTheLastMatchAreDetachedBeforeTheyGo) {
    pressSwitch(pad0);
    contactStep();
    ASSERT_EQ(holders(brain(0)), 1);
    // The players outlive the human brains, so any pointer left in them would dangle. The steps
    // run at the end would then use it.
    f.start();  // a computer match: the old human logics are destroyed
    EXPECT_FALSE(team->hasHumanBrains());
    for (Player* p : team->outfield()) EXPECT_EQ(p->brain, &f.core->computerBrain());
    f.run(60);
}

}  // namespace
}  // namespace tv::players_test
