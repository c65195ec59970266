// From a carded foul to the restart: when the card shows, when it ends, who is booked or
// sent off, and the free kick after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "RefereeFixture.h"
#include "core/match/CardState.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/match/Referee.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

int stat(GameCore& core, int team, StatKind kind) { return core.stats().get(team).get(kind); }

// A foul of severity 0.5 in midfield by home's number 7 on away's number 10, carded.
void cardedFoul(RefereeFixture& f, Player& fouler) {
    Player& fouled = f.away().player(9);
    f.stageStraightIn(fouler, fouled, Vec3(30.f, 60.f, 0.f), Vec3(0.f, -1.f, 0.f), Vec3(30.f, 70.f, 0.f));
    f.arrangeDraws({below(0.5f)});
    ASSERT_TRUE(f.core->referee().foul(fouler, fouled));
    ASSERT_TRUE(f.core->isState(MatchStateId::CARD));
}

// Steps the card state to its end; the number of steps it lasted. Checks on the way that
// its message shows only once its time passed 3 s.
int runCard(RefereeFixture& f, const std::string& message) {
    CardState& card = f.core->states().card();
    int steps = 0;
    while (f.core->isState(MatchStateId::CARD) && steps < 1200) {
        f.core->update(kStep);
        ++steps;
        if (!f.core->isState(MatchStateId::CARD)) break;
        if (steps < 180) {
            EXPECT_EQ(card.message(), std::nullopt) << steps;
        }
        if (steps > 181) {
            EXPECT_EQ(card.message(), std::optional<std::string>(message)) << steps;
            EXPECT_EQ(&f.core->camera().target(), &card.player()->getPosition()) << steps;
        }
    }
    return steps;
}

}  // namespace

TEST(CardTimeline, YellowShowsAfterThreeSecondsEndsAfterSevenAndTheFreeKickFollows) {
    RefereeFixture f;
    GameCore& core = *f.core;
    Player& fouler = f.home().player(6);
    cardedFoul(f, fouler);
    EXPECT_EQ(core.states().card().cardType(), CardType::YELLOW_CARD);
    const int whistles = f.audio.count(SoundId::WHISTLE);

    EXPECT_NEAR(runCard(f, "YELLOW CARD\nfor Home 7"), 421, 1);  // its time passes 7 s
    EXPECT_EQ(fouler.yellowCards, 1);
    EXPECT_TRUE(core.referee().isBooked(fouler));
    EXPECT_FALSE(fouler.isSentOff());
    EXPECT_EQ(stat(core, 0, StatKind::YELLOW_CARDS), 1);
    EXPECT_EQ(stat(core, 0, StatKind::FOULS), 1);
    // No second whistle: the card's own whistle was the call.
    EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles);
    ASSERT_TRUE(core.isState(MatchStateId::STOPPAGE));
    EXPECT_EQ(core.states().stoppage().next(), &core.states().freeKick());
    EXPECT_NEAR(f.stepsUntil(MatchStateId::FREE_KICK, 200), 120, 1);
    EXPECT_EQ(core.states().freeKick().team(), &f.away());
}

TEST(CardTimeline, ASecondBookingTurnsRedAndSendsThePlayerOff) {
    RefereeFixture f;
    GameCore& core = *f.core;
    Player& fouler = f.home().player(6);
    cardedFoul(f, fouler);
    runCard(f, "YELLOW CARD\nfor Home 7");
    ASSERT_NEAR(f.stepsUntil(MatchStateId::FREE_KICK, 200), 120, 1);
    // The booking reached the team's control; the sending-off below takes the player out.
    const auto& marked = f.home().marked();
    EXPECT_EQ(std::count(marked.begin(), marked.end(), &fouler), 1);
    core.resumePlay();

    cardedFoul(f, fouler);
    CardState& card = core.states().card();
    EXPECT_EQ(card.cardType(), CardType::SECOND_YELLOW_CARD);
    EXPECT_TRUE(card.isSevere());
    // A severe card lasts until the player has walked off, 10 s at the most.
    const int steps = runCard(f, "SECOND YELLOW CARD\nfor Home 7");
    EXPECT_GT(steps, 181);
    EXPECT_LE(steps, 603);
    EXPECT_TRUE(fouler.isSentOff());
    EXPECT_EQ(fouler.yellowCards, 2);
    EXPECT_EQ(stat(core, 0, StatKind::YELLOW_CARDS), 1);
    EXPECT_EQ(stat(core, 0, StatKind::SECOND_YELLOW_CARDS), 1);
    EXPECT_EQ(stat(core, 0, StatKind::RED_CARDS), 0);
    EXPECT_EQ(f.home().active().size(), 10u);
    EXPECT_EQ(f.home().player(7).activeIndex, 6);
    EXPECT_EQ(std::count(marked.begin(), marked.end(), &fouler), 0);
    EXPECT_NEAR(f.stepsUntil(MatchStateId::FREE_KICK, 200), 120, 1);
}

TEST(CardTimeline, RedCardEndsOneStepAfterTenSecondsAndSendsOff) {
    RefereeFixture f;
    GameCore& core = *f.core;
    Player& fouler = f.home().player(9);
    Player& keeper = f.away().goalkeeper();
    // On the goalkeeper in his own area, far from the halfway line: a red card, and a free
    // kick (not a penalty) for the goalkeeper's side.
    f.stageStraightIn(fouler, keeper, Vec3(34.f, 4.f, 0.f), Vec3(0.f, 1.f, 0.f), Vec3(34.f, 20.f, 0.f));
    ASSERT_TRUE(core.referee().foul(fouler, keeper));
    ASSERT_TRUE(core.isState(MatchStateId::CARD));
    EXPECT_EQ(core.states().card().cardType(), CardType::RED_CARD);

    EXPECT_NEAR(runCard(f, "RED CARD\nfor Home 10"), 602, 1);
    EXPECT_TRUE(fouler.isSentOff());
    EXPECT_EQ(fouler.yellowCards, 0);
    EXPECT_EQ(stat(core, 0, StatKind::RED_CARDS), 1);
    EXPECT_EQ(stat(core, 0, StatKind::YELLOW_CARDS), 0);
    EXPECT_EQ(stat(core, 0, StatKind::SECOND_YELLOW_CARDS), 0);
    EXPECT_EQ(core.states().stoppage().next(), &core.states().freeKick());
    EXPECT_EQ(core.states().freeKick().team(), &f.away());
}

TEST(CardTimeline, PassHeldEndsTheCardAfterTwoSeconds) {
    RefereeFixture f(true);
    GameCore& core = *f.core;
    Player& fouler = f.away().player(6);
    Player& fouled = f.home().player(9);
    f.stageStraightIn(fouler, fouled, Vec3(30.f, 40.f, 0.f), Vec3(0.f, 1.f, 0.f), Vec3(30.f, 30.f, 0.f));
    f.arrangeDraws({below(0.5f)});
    ASSERT_TRUE(core.referee().foul(fouler, fouled));
    ASSERT_TRUE(core.isState(MatchStateId::CARD));
    f.pad.hold(PadAction::PASS, true);
    int steps = 0;
    while (core.isState(MatchStateId::CARD) && steps < 600) {
        core.update(kStep);
        ++steps;
    }
    EXPECT_NEAR(steps, 122, 1);  // done one step after 2 s, acted upon in the next
    EXPECT_EQ(fouler.yellowCards, 1);
    EXPECT_EQ(core.states().card().message(), std::nullopt);  // it never showed
}

}  // namespace tv::test
