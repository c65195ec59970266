// Judging a foul: where it is restarted, how severe it is, which card it brings, and when
// the referee lets play go on.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RefereeFixture.h"
#include "core/ball/BallCollisions.h"
#include "core/match/CardState.h"
#include "core/support/Log.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/PlayerState.h"
#include "core/match/Referee.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv::test {

namespace {

// Collects messages in the order they arrive, so a test can count them afterwards. The level is
// dropped, so an info line and a warning with the same text look alike here.
class CapturingSink : public LogSink {
public:
    void write(LogLevel, std::string_view message) override {
        std::lock_guard lock(mutex);
        // Copies the text into a string of its own, because a string_view merely borrows the
        // caller's buffer, which may be gone once write() returns.
        lines.emplace_back(message);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Captures every log line, info included, while it lives.
struct LogCapture {
    LogCapture() {
        Log::get().setSink(sink);
        Log::get().setInfoEnabled(true);
    }
    // Turns info off and removes the sink instead of putting back what was set before. Two
    // captures must therefore not overlap: the end of one would silence the other.
    ~LogCapture() {
        Log::get().setInfoEnabled(false);
        Log::get().setSink(nullptr);
    }
    // Compares whole lines, so a message with any extra text before or after it is not counted.
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : sink->lines) n += l == line ? 1 : 0;
        return n;
    }
    // The default initialiser runs before the constructor's body, so the sink already exists when
    // it is handed to the log.
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
};

// Counts the fouls committed by a side, not those it suffered: 0 is home, 1 is away.
int fouls(GameCore& core, int team) { return core.stats().get(team).get(StatKind::FOULS); }

}  // namespace

TEST(Foul, SpotIsHalfAMetreTowardsTheFoulerAndOnThePitch) {
    RefereeFixture f;
    Player& fouler = f.home().player(6);
    Player& fouled = f.away().player(8);
    struct Case {
        Vec3 fouled, fouler, spot;
    };
    const Case cases[] = {
        {{34.f, 40.f, 0.f}, {35.f, 40.f, 0.f}, {34.5f, 40.f, 0.f}},
        {{34.f, 40.f, 0.f}, {34.f, 37.f, 0.f}, {34.f, 39.5f, 0.f}},
        {{0.05f, 40.f, 0.f}, {-1.f, 40.f, 0.f}, {0.1f, 40.f, 0.f}},      // kept 0.1 m inside
        {{30.f, 104.8f, 0.f}, {30.f, 106.f, 0.f}, {30.f, 104.9f, 0.f}},  // at the goal line
        {{20.f, 20.f, 0.f}, {20.f, 20.f, 0.f}, {20.f, 20.f, 0.f}},       // same place: no shift
    };
    for (const Case& c : cases) {
        fouled.getPosition().setFrom(c.fouled);
        fouler.getPosition().setFrom(c.fouler);
        const Vec3 spot = Referee::foulSpot(fouler, fouled);
        EXPECT_NEAR(spot.x, c.spot.x, 1e-5f) << c.fouled;
        EXPECT_NEAR(spot.y, c.spot.y, 1e-5f) << c.fouled;
    }
}

// The expected values fit a sum: up to 1/3 for the approach (half of that when running across,
// nothing when running away) plus up to 1/6 for the ball's distance, which stops growing at 3 m.
// Across with the ball 1.5 m away is 1/6 + 1/12 = 0.25. On the goalkeeper the result is doubled,
// so 0.5 becomes 1.
TEST(Foul, SeverityFromTheApproachAndTheBall) {
    RefereeFixture f;
    Player& fouler = f.home().player(6);
    const Vec3 at(34.f, 40.f, 0.f);
    const Vec3 from(0.f, -1.f, 0.f);  // the fouler comes from the side of y = 39
    struct Case {
        const char* name;
        bool onKeeper;
        Vec3 velocity;  // the fouler's
        float ballFromSpot;
        float severity;
    };
    const Case cases[] = {
        {"straight in, ball 3 m away", false, {0.f, 6.f, 0.f}, 3.f, 0.5f},
        {"straight in, ball 10 m away", false, {0.f, 6.f, 0.f}, 10.f, 0.5f},
        {"straight in, ball at the spot", false, {0.f, 6.f, 0.f}, 0.f, 1.f / 3.f},
        {"across, ball 1.5 m away", false, {6.f, 0.f, 0.f}, 1.5f, 0.25f},
        {"running away, ball at the spot", false, {0.f, -6.f, 0.f}, 0.f, 0.f},
        {"straight in on the goalkeeper, ball far", true, {0.f, 6.f, 0.f}, 5.f, 1.f},
    };
    for (const Case& c : cases) {
        Player& fouled = c.onKeeper ? f.away().goalkeeper() : f.away().player(8);
        f.stage(fouler, fouled, at, from, c.velocity, Vec3());
        const Vec3 spot = Referee::foulSpot(fouler, fouled);
        // The ball is placed last because its distance counts from the foul spot, which depends on
        // the positions staged just above. The offset runs along x alone, so it equals the
        // distance.
        f.core->ballPosition().set(spot.x + c.ballFromSpot, spot.y, 0.f);
        EXPECT_NEAR(f.core->referee().severity(fouler, fouled, spot), c.severity, 1e-5f) << c.name;
    }
}

// A harmless foul (severity 0) is never carded: where it happened decides the restart.
TEST(Foul, PenaltyInTheAreaTheFouledSideAttacksFreeKickElsewhere) {
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 from;
        bool endsSwitched;
        bool penalty;
    };
    // The foul spot decides, not where the fouled player stands. At x = 54.5 with the fouler on
    // the side of smaller x, the spot is 54.0 and inside; at x = 54.6 with the fouler on the other
    // side, it is 55.1 and outside.
    const Case cases[] = {
        {"in the area attacked", {34.f, 95.f, 0.f}, {0.f, 1.f, 0.f}, false, true},
        {"on the area's side line", {54.5f, 95.f, 0.f}, {-1.f, 0.f, 0.f}, false, true},
        {"just wide of the area", {54.6f, 95.f, 0.f}, {1.f, 0.f, 0.f}, false, false},
        {"in the own area", {34.f, 10.f, 0.f}, {0.f, 1.f, 0.f}, false, false},
        {"in midfield", {30.f, 60.f, 0.f}, {1.f, 1.f, 0.f}, false, false},
        {"after the ends switched", {34.f, 95.f, 0.f}, {0.f, 1.f, 0.f}, true, false},
        {"after the ends switched, other end", {34.f, 10.f, 0.f}, {0.f, 1.f, 0.f}, true, true},
    };
    for (const Case& c : cases) {
        // Each case needs a new match: switched ends, the current state and the foul count would
        // otherwise carry over, and the count below is expected to be exactly 1.
        RefereeFixture f;
        GameCore& core = *f.core;
        // Both sides are changed together, so that they keep opposite ends.
        if (c.endsSwitched) {
            f.home().setGoalEnd(GoalEnd::DOWN_FIELD);
            f.away().setGoalEnd(GoalEnd::UP_FIELD);
        }
        Player& fouler = f.home().player(6);
        Player& fouled = f.away().player(9);
        f.stageHarmless(fouler, fouled, c.at, c.from);
        // No advantage outside the area, however many draws the restart takes first.
        f.arrangeDraws({above(0.2f), above(0.2f), above(0.2f)});
        const Vec3 spot = Referee::foulSpot(fouler, fouled);
        // Whistles are compared as a difference, since the record may already hold earlier ones.
        const int whistles = f.audio.count(SoundId::WHISTLE);

        ASSERT_TRUE(core.referee().foul(fouler, fouled)) << c.name;
        ASSERT_TRUE(core.isState(MatchStateId::STOPPAGE)) << c.name;
        const MatchState* next = core.states().stoppage().next();
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1) << c.name;
        EXPECT_EQ(fouls(core, 0), 1) << c.name;
        EXPECT_EQ(fouls(core, 1), 0) << c.name;
        // Comparing addresses, not values, shows that the camera is tied to the player's own
        // position and keeps following him when he moves.
        EXPECT_EQ(&core.camera().target(), &fouled.getPosition()) << c.name;
        if (c.penalty) {
            ASSERT_EQ(next, &core.states().penaltyKick()) << c.name;
            EXPECT_EQ(core.states().penaltyKick().team(), &f.away()) << c.name;
            // Looked up by the current end of the side taking the kick, so the case with switched
            // ends expects the spot at the other goal.
            const Vec3& penaltySpot = core.collisions().penaltySpot(f.away().goalEnd());
            EXPECT_EQ(core.states().penaltyKick().spot().y, penaltySpot.y) << c.name;
        } else {
            ASSERT_EQ(next, &core.states().freeKick()) << c.name;
            EXPECT_EQ(core.states().freeKick().team(), &f.away()) << c.name;
            EXPECT_NEAR(core.states().freeKick().spot().x, spot.x, 1e-5f) << c.name;
            EXPECT_NEAR(core.states().freeKick().spot().y, spot.y, 1e-5f) << c.name;
        }
        // The restart follows the stoppage.
        EXPECT_NEAR(f.stepsUntil(next->id(), 200), 120, 1) << c.name;
    }
}

// Outside the area and without a card, one foul in five (a draw not above 0.2) is let go.
TEST(Foul, AdvantageIsPlayedOrTheFoulCalled) {
    RefereeFixture f;
    GameCore& core = *f.core;
    Player& fouler = f.home().player(6);
    Player& fouled = f.away().player(9);
    int letGo = 0;
    int called = 0;
    for (int i = 0; i < 40; ++i) {
        f.stageHarmless(fouler, fouled, Vec3(30.f, 60.f, 0.f), Vec3(1.f, 0.f, 0.f));
        // Must be read before foul() uses up the draws. Index 0 is the card draw, taken even at
        // severity 0, and index 1 decides on the advantage: 0.15 or exactly 0.2 lets play go on,
        // 0.21 stops it.
        const bool expectCalled = RefereeFixture::peekDraw(1) > 0.2f;  // after the card draw
        // One match serves all 40 fouls, so the count grows from round to round and is compared
        // with its value just before.
        const int before = fouls(core, 0);
        const bool stopped = core.referee().foul(fouler, fouled);
        EXPECT_EQ(stopped, expectCalled) << i;
        if (stopped) {
            ++called;
            EXPECT_TRUE(core.isState(MatchStateId::STOPPAGE)) << i;
            EXPECT_EQ(fouls(core, 0), before + 1) << i;
            // Ends the stoppage at once, so that the next foul again happens during play.
            core.resumePlay();
        } else {
            ++letGo;
            EXPECT_TRUE(core.isPlayOn()) << i;
            EXPECT_EQ(fouls(core, 0), before) << i;
        }
    }
    // About 8 of the 40 fouls should be let go. These loose bounds make sure that both branches
    // above really ran, without depending on an exact number.
    EXPECT_GT(letGo, 0);
    EXPECT_GT(called, letGo);

    // On a goalkeeper the foul is always called.
    for (int i = 0; i < 10; ++i) {
        // No draws are arranged here. If the one-in-five chance applied to goalkeepers too, ten
        // calls in a row would still come up about one time in nine (0.8 to the tenth power is
        // 0.107).
        Player& keeper = f.away().goalkeeper();
        f.stageHarmless(fouler, keeper, Vec3(30.f, 30.f, 0.f), Vec3(1.f, 0.f, 0.f));
        EXPECT_TRUE(core.referee().foul(fouler, keeper)) << i;
        core.resumePlay();
    }
}

TEST(Foul, RightAfterAPenaltyOnlyAFoulInTheAreaIsCalled) {
    RefereeFixture f;
    GameCore& core = *f.core;
    LogCapture log;
    Player& fouler = f.home().player(6);
    Player& fouled = f.away().player(9);
    // The side taking the kick is set before the state is entered, and leaving the state through
    // resumePlay() is what makes the penalty count as just taken.
    core.states().penaltyKick().prepare(f.away());
    core.setState(core.states().penaltyKick());
    core.resumePlay();  // the penalty was taken just now
    ASSERT_TRUE(core.referee().penaltyJustTaken());

    // Even a foul that would bring a red card is let go outside the area.
    f.stageStraightIn(fouler, f.away().goalkeeper(), Vec3(34.f, 80.f, 0.f), Vec3(0.f, -1.f, 0.f),
                      Vec3(34.f, 60.f, 0.f));
    const float nextDraw = RefereeFixture::peekDraw(0);
    EXPECT_FALSE(core.referee().foul(fouler, f.away().goalkeeper()));
    EXPECT_EQ(log.count("Referee plays the advantage"), 1);
    EXPECT_TRUE(core.isPlayOn());
    EXPECT_EQ(fouls(core, 0), 0);
    EXPECT_EQ(RefereeFixture::peekDraw(0), nextDraw);  // nothing judged, nothing drawn

    // In the area it is another penalty.
    f.stageHarmless(fouler, fouled, Vec3(34.f, 96.f, 0.f), Vec3(0.f, 1.f, 0.f));
    EXPECT_TRUE(core.referee().foul(fouler, fouled));
    EXPECT_EQ(core.states().stoppage().next(), &core.states().penaltyKick());
    // Still 1, the line from the first foul: the penalty was given without another advantage being
    // logged.
    EXPECT_EQ(log.count("Referee plays the advantage"), 1);

    // Two seconds after the penalty a foul outside the area is judged as any other.
    core.states().penaltyKick().prepare(f.away());
    core.setState(core.states().penaltyKick());
    core.resumePlay();
    // Frozen players and a ball at rest keep anything else from stopping play while the time
    // passes. 121 steps are 2.02 s, just beyond the two seconds.
    f.freezePlayers();
    core.launchBall(Vec3(34.f, 60.f, 0.f), Vec3());
    f.run(121);
    ASSERT_TRUE(core.isPlayOn());
    EXPECT_FALSE(core.referee().penaltyJustTaken());
    f.stageHarmless(fouler, fouled, Vec3(30.f, 60.f, 0.f), Vec3(1.f, 0.f, 0.f));
    // Keeps the ordinary one-in-five advantage out of the way; a foul let go by chance would look
    // as if the time after the penalty were still running.
    f.arrangeDraws({above(0.2f), above(0.2f), above(0.2f)});
    EXPECT_TRUE(core.referee().foul(fouler, fouled));
    EXPECT_EQ(core.states().stoppage().next(), &core.states().freeKick());
    EXPECT_EQ(log.count("Referee plays the advantage"), 1);
}

// Which card a foul brings, from its severity, the draws, an earlier booking and the number
// of players the fouler's side has left.
TEST(Foul, CardsFromSeverityBookingAndPlayersLeft) {
    // NONE still means a called foul, only without a card. With four players left, the cards that
    // would send the fouler off are withheld, while a first yellow is shown as usual.
    enum class Outcome { NONE, YELLOW, SECOND_YELLOW, RED };
    struct Case {
        const char* name;
        bool onKeeper;  // severity 1 instead of 0.5
        bool booked;
        int sentOff;    // team-mates of the fouler sent off before
        // In the order they are taken: first the card draw, then the advantage draw if no card
        // came. Cases that end without a card on an outfield player need the second one above 0.2,
        // or the foul might not be called at all.
        std::vector<std::function<bool(float)>> draws;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"severity 0.5, draw below", false, false, 0, {below(0.5f)}, Outcome::YELLOW},
        {"severity 0.5, draw not below", false, false, 0, {[](float r) { return r >= 0.5f; }, above(0.2f)},
         Outcome::NONE},
        {"booked, draw below", false, true, 0, {below(0.5f)}, Outcome::SECOND_YELLOW},
        {"on the goalkeeper, any draws", true, false, 0, {above(0.9f), above(0.9f)}, Outcome::RED},
        {"on the goalkeeper, booked", true, true, 0, {anyDraw(), anyDraw()}, Outcome::RED},
        {"four left: a yellow is still shown", false, false, 7, {below(0.5f)}, Outcome::YELLOW},
        {"four left: no second yellow", false, true, 7, {below(0.5f), above(0.2f)}, Outcome::NONE},
        {"four left: no red", true, false, 7, {anyDraw(), anyDraw()}, Outcome::NONE},
        {"five left: red", true, false, 6, {anyDraw(), anyDraw()}, Outcome::RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefereeFixture f;
        GameCore& core = *f.core;
        Player& fouler = f.home().player(1);
        Player& fouled = c.onKeeper ? f.away().goalkeeper() : f.away().player(9);
        // Sends off from the highest index down. Seven take out 10 to 4 and leave four players,
        // six leave five; the fouler at index 1 stays on in either case.
        for (int i = 0; i < c.sentOff; ++i) f.home().player(10 - i).sendOff();
        // Setting the counter is enough for the referee to treat him as booked; no earlier card
        // has to be played through.
        if (c.booked) fouler.yellowCards = 1;
        // Within 52.5 m of the goal the free kick draws nothing of its own.
        f.stageStraightIn(fouler, fouled, Vec3(30.f, 60.f, 0.f), Vec3(0.f, -1.f, 0.f), Vec3(30.f, 70.f, 0.f));
        f.arrangeDraws(c.draws);
        const int whistles = f.audio.count(SoundId::WHISTLE);

        ASSERT_TRUE(core.referee().foul(fouler, fouled)) << c.name;
        EXPECT_EQ(f.audio.count(SoundId::WHISTLE), whistles + 1) << c.name;
        EXPECT_EQ(fouls(core, 0), 1) << c.name;
        EXPECT_EQ(&core.camera().target(), &fouled.getPosition()) << c.name;
        if (c.outcome == Outcome::NONE) {
            EXPECT_TRUE(core.isState(MatchStateId::STOPPAGE)) << c.name;
            EXPECT_EQ(core.states().stoppage().next(), &core.states().freeKick()) << c.name;
            continue;
        }
        ASSERT_TRUE(core.isState(MatchStateId::CARD)) << c.name;  // no stoppage before a card
        CardState& card = core.states().card();
        const CardType expected = c.outcome == Outcome::YELLOW          ? CardType::YELLOW_CARD
                                  : c.outcome == Outcome::SECOND_YELLOW ? CardType::SECOND_YELLOW_CARD
                                                                        : CardType::RED_CARD;
        EXPECT_EQ(card.cardType(), expected) << c.name;
        EXPECT_EQ(card.player(), &fouler) << c.name;
        // Severe stands for the two cards that send the player off.
        EXPECT_EQ(card.isSevere(), c.outcome != Outcome::YELLOW) << c.name;
        EXPECT_FALSE(fouler.isSentOff()) << c.name;  // the card state books him, later
    }
}

// Of many fouls of severity 0.5 about half bring a card, the same ones from the same seeds.
TEST(Foul, HalfOfTheFoulsOfSeverityOneHalfAreCarded) {
    std::vector<int> runs[2];
    for (int run = 0; run < 2; ++run) {
        // A new fixture puts the random draws back to the same start, which is why the two runs
        // can be compared foul by foul.
        RefereeFixture f;
        GameCore& core = *f.core;
        Player& fouler = f.home().player(6);
        Player& fouled = f.away().player(9);
        for (int i = 0; i < 60; ++i) {
            f.stageStraightIn(fouler, fouled, Vec3(30.f, 60.f, 0.f), Vec3(0.f, -1.f, 0.f), Vec3(30.f, 70.f, 0.f));
            const bool stopped = core.referee().foul(fouler, fouled);
            // 0 is a foul let go, 1 a foul called without a card, 2 a carded one.
            runs[run].push_back(!stopped ? 0 : core.isState(MatchStateId::CARD) ? 2 : 1);
            // Leaves the card or stoppage before any step has run, so each foul is judged from
            // open play.
            core.resumePlay();
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    int cards = 0;
    for (int r : runs[0]) cards += r == 2 ? 1 : 0;
    // Around 30 of 60 are expected, with a standard deviation of nearly 4, so the bounds lie
    // almost four deviations away on both sides.
    EXPECT_GT(cards, 15);
    EXPECT_LT(cards, 45);
}

// A sliding tackle that reaches an opponent instead of the ball reports the foul, and the
// match goes on as the referee decided; over a few seeds he stops play at least once.
TEST(Foul, ASlidingTackleIntoAnOpponentIsJudged) {
    int stops = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        MatchFixture f({seed, seed + 100});
        f.startMatch();
        GameCore& core = *f.core;
        // Skips the kick-off; the tackle has to happen during play.
        core.resumePlay();
        Player& tackler = core.teams().team(0).player(6);
        Player& victim = core.teams().team(1).player(9);
        victim.getPosition().set(30.f, 60.f, 0.f);
        // One metre short of the victim and running at him, with the ball 15 m beyond, so the
        // slide meets the man and not the ball. At 6 m/s a step covers 0.1 m, and the single
        // update below is enough for contact.
        tackler.getPosition().set(30.f, 59.f, 0.f);
        tackler.getVelocity().set(0.f, 6.f, 0.f);
        core.launchBall(Vec3(30.f, 75.f, 0.f), Vec3());
        tackler.setState(tackler.states().slidingTackle.start(1.f));
        const int boos = f.audio.count(SoundId::AUDIENCE_BOO);
        core.update(kStep);

        ASSERT_TRUE(tackler.states().slidingTackle.fouled());
        EXPECT_EQ(f.audio.count(SoundId::AUDIENCE_BOO), boos + 1);
        // Expected whatever the referee decides: the victim is brought down even when play goes
        // on.
        EXPECT_EQ(&victim.state(), &victim.states().recover);
        const bool stopped = !core.isPlayOn();
        EXPECT_EQ(fouls(core, 0), stopped ? 1 : 0);
        for (const RecordingAudio::Played& p : f.audio.played) {
            if (p.sound == SoundId::AUDIENCE_BOO) {
                // The volume differs with the decision, so the referee must have judged the foul
                // before the boo is played.
                EXPECT_EQ(p.volume, stopped ? 0.6f : 0.7f);
            }
        }
        if (core.isState(MatchStateId::CARD)) {
            EXPECT_EQ(core.states().card().player(), &tackler);
            // A first booking for a foul on an outfield player, hence yellow. A red card would
            // need severity 1, and a second yellow an earlier booking.
            EXPECT_EQ(core.states().card().cardType(), CardType::YELLOW_CARD);
        } else if (stopped) {
            ASSERT_TRUE(core.isState(MatchStateId::STOPPAGE));
            EXPECT_EQ(core.states().stoppage().next(), &core.states().freeKick());
            EXPECT_EQ(core.states().freeKick().team(), &core.teams().team(1));
        }
        stops += stopped ? 1 : 0;
    }
    // A single seed may let the foul go, so stopping play is required of the eight together and
    // not of each one.
    EXPECT_GT(stops, 0);
}

}  // namespace tv::test
