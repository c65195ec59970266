// The formation in a match: leaning with the ball, breathing, the goalkeeper-holding rule,
// sending-offs, and the restart positions.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/ball/BallCollisions.h"
#include "core/ball/GoalEnd.h"
#include "core/match/Referee.h"
#include "TeamAiFixture.h"

namespace tv::test {

namespace {

// The divisor is fixed, so this is a mean only while ten outfield players are on the pitch.
// Tactics::update must run first, as it sets the zone the spots are read from.
float meanOutfieldX(TeamAiFixture& f, int t) {
    float sum = 0.f;
    for (Player* p : f.team(t).outfield()) sum += f.team(t).tactics().spotInPlay(*p).x;
    return sum / 10.f;
}

// The target of a column as the team sees it on the pitch.
Vec3 onPitch(const MatchTeam& team, const Vec3& tableSpot) {
    // The table is laid out for a side playing UP_FIELD. Tactics::spot and target give table
    // coordinates but spotFor gives pitch coordinates, so the two are compared through this
    // function.
    return team.goalEnd() == GoalEnd::DOWN_FIELD ? mirroredSpot(tableSpot) : tableSpot;
}

}  // namespace

TEST(TeamTactics, TheFileGivesEverySpotAndEveryTargetBreathesAroundIt) {
    TeamAiFixture f;
    for (int t = 0; t < 2; ++t) {
        const Tactics& tactics = f.team(t).tactics();
        EXPECT_TRUE(tactics.hasTable());
        for (int zone = 0; zone < Tactics::kZoneCount; ++zone) {
            for (int j = 0; j < Tactics::kPlayerCount; ++j) {
                EXPECT_EQ(tactics.spot(zone, j), f.table.spot(zone, j));
                // dist2XY is a squared distance, hence the root. A target lies from 0.5 m to under
                // 2.5 m off its table spot; 1e-4 allows for rounding.
                const float d = std::sqrt(tactics.target(zone, j).dist2XY(tactics.spot(zone, j)));
                EXPECT_GE(d, 0.5f - 1e-4f) << "zone " << zone << " column " << j;
                EXPECT_LT(d, 2.5f + 1e-4f) << "zone " << zone << " column " << j;
            }
        }
    }
}

// Both sides lean towards the flank the ball is on, whichever end they play towards, and
// at every depth of the pitch.
TEST(TeamTactics, BothTeamsLeanTowardsTheBallsFlank) {
    TeamAiFixture f;
    ASSERT_EQ(f.team(0).goalEnd(), GoalEnd::UP_FIELD);
    ASSERT_EQ(f.team(1).goalEnd(), GoalEnd::DOWN_FIELD);
    for (float y : {10.f, 35.f, 52.5f, 70.f, 95.f}) {
        for (int t = 0; t < 2; ++t) {
            f.team(t).tactics().update(Vec3(5.f, y, 0.f));
            const float left = meanOutfieldX(f, t);
            f.team(t).tactics().update(Vec3(63.f, y, 0.f));
            const float right = meanOutfieldX(f, t);
            // Displacement alone shifts each mean by less than 2.5 m, so two means over the same
            // table spots would differ by less than 5 m. More than that has to come from the
            // zones.
            EXPECT_GT(right - left, 5.f) << "team " << t << " ball y " << y;
        }
    }
}

// One target a second of scaled match time, round robin over the zones first.
TEST(TeamTactics, OneTargetIsReDisplacedPerSecondOfScaledTime) {
    TeamAiFixture f;
    f.core->setTimeScale(0.5f);
    const Tactics& tactics = f.team(1).tactics();
    std::vector<Vec3> before;
    for (int zone = 0; zone < Tactics::kZoneCount; ++zone) {
        for (int j = 0; j < Tactics::kPlayerCount; ++j) before.push_back(tactics.target(zone, j));
    }
    f.run(60 * 7 + 30);  // 7.5 s, 3.75 s of scaled time
    std::vector<std::pair<int, int>> changed;
    for (int zone = 0; zone < Tactics::kZoneCount; ++zone) {
        for (int j = 0; j < Tactics::kPlayerCount; ++j) {
            const Vec3& now = tactics.target(zone, j);
            if (!(now == before[static_cast<std::size_t>(zone * Tactics::kPlayerCount + j)])) changed.emplace_back(zone, j);
            // Measured from the table spot, not from the earlier target: a displacement piled on
            // top of the last one could end up nearly 5 m away.
            const float d = std::sqrt(now.dist2XY(tactics.spot(zone, j)));
            EXPECT_GE(d, 0.5f - 1e-4f);
            EXPECT_LT(d, 2.5f + 1e-4f);
        }
    }
    // 3.75 s of scaled time holds three whole seconds, so three targets move, all in column 0.
    // Unscaled, the 7.5 s would have moved seven.
    const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(changed, expected);
}

TEST(TeamTactics, WhileAGoalkeeperHoldsTheBallEveryOutfieldPlayerTakesItsCentreSpotClearOfTheBall) {
    TeamAiFixture f;
    f.run(2);
    Player& keeper = f.player(0, 0);
    keeper.getPosition().set(34.f, 101.f, 0.f);
    f.ballAt(Vec3(34.f, 100.5f, 1.f));
    f.ai().claimBall(keeper);
    ASSERT_TRUE(f.ai().ownerIsGoalkeeper());
    for (int t = 0; t < 2; ++t) {
        Tactics& tactics = f.team(t).tactics();
        tactics.update(f.core->ballPosition());
        for (Player* p : f.team(t).outfield()) {
            const Vec3 spot = tactics.spotInPlay(*p);
            EXPECT_EQ(spot, tactics.centreSpot(*p)) << p->toString();
            EXPECT_GE(spot.dist2XY(f.core->ballPosition()), 25.f) << p->toString();
        }
    }

    // A ball held right beside a centre spot: that player is pushed 6 m further away from
    // the ball's even-metre point.
    Tactics& tactics = f.team(1).tactics();
    Player& mate = f.player(1, 6);
    const Vec3 centre = tactics.centreSpot(mate);
    // Rounding down to even metres puts the ball less than 2.83 m from the centre spot: a centre
    // at (25.3, 41.7) gives (24, 40), 2.14 m off. The ball is then on its own even-metre point, so
    // the push runs along the line from ball to spot and the 6 m simply add up.
    const Vec3 held(2.f * std::floor(centre.x / 2.f), 2.f * std::floor(centre.y / 2.f), 1.f);
    f.ballAt(held);
    const Vec3 pushed = tactics.spotInPlay(mate);
    const float before = std::sqrt(centre.dist2XY(held));
    EXPECT_NEAR(std::sqrt(pushed.dist2XY(held)), before + 6.f, 1e-3f);
    EXPECT_GE(pushed.dist2XY(held), 36.f);

    // Once the keeper lets go, the spots follow the ball's zone again.
    f.ai().setOwner(nullptr, 0.f);
    tactics.update(Vec3(5.f, 10.f, 0.f));
    // The ball itself still lies at `held`; the point given to update is what picks the zone.
    EXPECT_EQ(tactics.spotInPlay(mate), tactics.spotFor(mate, ballZone(Vec3(5.f, 10.f, 0.f), GoalEnd::DOWN_FIELD)));
}

TEST(TeamTactics, AfterASendingOffTheRemainingPlayersFillColumnsZeroToEight) {
    TeamAiFixture f;
    MatchTeam& team = f.team(1);
    const Tactics& tactics = team.tactics();
    // A zone whose column-2 target lies in the zone itself, so a restart there is that
    // target's player's.
    Vec3 column2;
    bool found = false;
    for (int zone = 0; zone < Tactics::kZoneCount && !found; ++zone) {
        // ballZone takes a point on the pitch, so the target is mirrored for this team first. The
        // loop stops with column2 still holding the point that matched.
        column2 = onPitch(team, tactics.target(zone, 2));
        found = ballZone(column2, team.goalEnd()) == zone;
    }
    ASSERT_TRUE(found);
    // With everyone on, slot i plays column i - 1, as slot 0 is the goalkeeper.
    EXPECT_EQ(tactics.restartTaker(column2), &f.player(1, 3));

    f.player(1, 3).sendOff();
    ASSERT_EQ(team.active().size(), 10u);
    for (int zone = 0; zone < Tactics::kZoneCount; ++zone) {
        std::set<int> columns;
        for (Player* p : team.active()) {
            if (p->isGoalkeeper()) continue;
            const Vec3 spot = tactics.spotFor(*p, zone);
            int column = -1;
            for (int j = 0; j < Tactics::kPlayerCount; ++j) {
                if (spot == onPitch(team, tactics.target(zone, j))) column = j;
            }
            // Slots below the gap keep their column and those above it move down one: slot 2 stays
            // in column 1, slot 4 goes from 3 to 2 and slot 10 from 9 to 8.
            EXPECT_EQ(column, p->index() < 3 ? p->index() - 1 : p->index() - 2) << p->toString();
            columns.insert(column);
        }
        // Nine players over nine columns: no two share one, and column 9 is left empty.
        EXPECT_EQ(columns, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "zone " << zone;
    }
    // The restart at column 2's target now goes to the player who moved into it.
    EXPECT_EQ(tactics.restartTaker(column2), &f.player(1, 4));
}

TEST(TeamTactics, RestartTakerSkipsSentOffPlayersAndIsNullWhenNobodyIsLeft) {
    TeamAiFixture f;
    MatchTeam& team = f.team(0);
    for (const Vec3& at : {Vec3(0.f, 0.f), Vec3(68.f, 105.f), Vec3(34.f, 52.5f), Vec3(60.f, 20.f)}) {
        Player* taker = team.tactics().restartTaker(at);
        ASSERT_NE(taker, nullptr);
        EXPECT_FALSE(taker->isGoalkeeper());
    }
    // Slot 0 stays on, so the null below shows that the goalkeeper is not used as a last resort.
    for (int i = 1; i < MatchTeam::kPlayers; ++i) f.player(0, i).sendOff();
    EXPECT_EQ(team.tactics().restartTaker(Vec3(34.f, 52.5f)), nullptr);
}

TEST(TeamTactics, AtAPenaltyNoOutfieldSpotIsInEitherAreaOrNearThePenaltySpot) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        TeamAiFixture f({seed, seed + 100u});
        for (GoalEnd attacked : kGoalEnds) {
            const Vec3& kick = f.core->collisions().penaltySpot(attacked);
            for (int t = 0; t < 2; ++t) {
                for (Player* p : f.team(t).outfield()) {
                    const Vec3 spot = f.team(t).tactics().penaltySpot(*p, kick);
                    EXPECT_FALSE(BallCollisions::isInPenaltyArea(spot, GoalEnd::UP_FIELD)) << p->toString() << spot;
                    EXPECT_FALSE(BallCollisions::isInPenaltyArea(spot, GoalEnd::DOWN_FIELD)) << p->toString() << spot;
                    EXPECT_GE(spot.dist2XY(kick), Tactics::kKeepAwayRadius * Tactics::kKeepAwayRadius) << p->toString();
                }
            }
        }
    }
}

TEST(TeamTactics, FreeKickSpotsKeepAwayFromTheBallAndStayOnThePitch) {
    TeamAiFixture f;
    MatchTeam& team = f.team(0);
    Player& p = f.player(0, 6);
    // Standing exactly on the kick spot gives no direction: a fixed one is used.
    const Vec3 zonePoint(30.f, 60.f, 0.f);
    // Passing the player's own spot as the kick leaves no vector from ball to player. It has to
    // come from the zone of the same zonePoint, or freeKickSpot would start from another spot.
    const Vec3 onSpot = team.tactics().spotFor(p, ballZone(zonePoint, team.goalEnd()));
    const Vec3 moved = team.tactics().freeKickSpot(p, onSpot, zonePoint);
    EXPECT_NEAR(std::sqrt(moved.dist2XY(onSpot)), Tactics::kKeepAwayRadius + p.randomFactor(), 1e-3f);
    EXPECT_TRUE(BallCollisions::isOnPitch(moved));

    for (const Vec3& kick : {Vec3(34.f, 60.f), Vec3(1.f, 40.f), Vec3(67.f, 80.f), Vec3(1.f, 1.f), Vec3(67.f, 104.f)}) {
        for (int t = 0; t < 2; ++t) {
            for (Player* q : f.team(t).outfield()) {
                const Vec3 spot = f.team(t).tactics().freeKickSpot(*q, kick, kick);
                EXPECT_TRUE(BallCollisions::isOnPitch(spot)) << q->toString() << " kick " << kick;
                // Of these kicks only the one at x = 34 gets here. Near a touch line, staying on
                // the pitch comes first and may leave a spot closer to the ball than the radius.
                if (kick.x > 5.f && kick.x < 63.f) {
                    EXPECT_GE(spot.dist2XY(kick), Tactics::kKeepAwayRadius * Tactics::kKeepAwayRadius) << q->toString();
                }
            }
        }
    }
}

TEST(TeamTactics, KickOffSpotsAreInTheOwnHalfAndOutsideTheCentreCircle) {
    TeamAiFixture f;
    for (int kickingTeam = 0; kickingTeam < 2; ++kickingTeam) {
        for (int t = 0; t < 2; ++t) {
            MatchTeam& team = f.team(t);
            const bool kicking = t == kickingTeam;
            // Used as a sign for y: team 1 defends y = 0, so it is -1 there, and a spot at y = 40
            // gives (40 - 52.5) * -1 = 12.5, positive in its own half.
            const float own = -static_cast<float>(direction(team.goalEnd()));  // towards the own goal
            for (int i = 0; i < MatchTeam::kPlayers; ++i) {
                Player& p = team.player(i);
                const Vec3 spot = team.tactics().kickOffSpot(p, kicking);
                // The two kickers stand on the halfway line, 1 m either side of the centre spot,
                // so neither rule below can hold for them.
                if (kicking && i == 9) {
                    EXPECT_EQ(spot, Vec3(33.f, 52.5f, 0.f));
                    continue;
                }
                if (kicking && i == 10) {
                    EXPECT_EQ(spot, Vec3(35.f, 52.5f, 0.f));
                    continue;
                }
                EXPECT_GT((spot.y - 52.5f) * own, 0.f) << p.toString() << " kicking " << kicking << spot;
                EXPECT_GE(spot.dist2XY(Vec3(34.f, 52.5f)), 9.15f * 9.15f) << p.toString() << spot;
            }
        }
    }
    // The kick-off state puts them there.
    for (int t = 0; t < 2; ++t) {
        for (Player* p : f.team(t).outfield()) {
            // The kicking side is told by address, as the referee refers to one of the match's own
            // two teams. No step has run since startMatch, so the positions match exactly.
            const bool kicking = &f.team(t) == &f.core->referee().kickOffTeam();
            EXPECT_EQ(p->getPosition(), f.team(t).tactics().kickOffSpot(*p, kicking)) << p->toString();
        }
    }
}

TEST(TeamTactics, TheGoalkeeperStandsInLineWithTheBallBetweenThePosts) {
    TeamAiFixture f;
    Player& keeper = f.player(1, 0);  // defends y = 0
    struct Case {
        Vec3 ball;
        Vec3 spot;
    };
    // Sideways, a ball 6 m off centre moves the keeper 6.32 * 6 / 17.32 = 2.19 m; at 34 m the same
    // ratio would give 12.4 m, but he stops at 3.16 m. Forwards, the expected y grows with the
    // square of the ball's distance: half the pitch length gives a quarter of the 16.5 m, so y =
    // 4.625, and the full length gives 17.
    const Case cases[] = {
        {Vec3(34.f, 0.f), Vec3(34.f, 0.5f)},
        {Vec3(40.f, 0.f), Vec3(34.f + 6.32f * 6.f / 17.32f, 0.5f)},
        {Vec3(0.f, 0.f), Vec3(34.f - 3.16f, 0.5f)},
        {Vec3(34.f, 105.f), Vec3(34.f, 17.f)},
        {Vec3(34.f, 52.5f), Vec3(34.f, 0.5f + 16.5f * 0.25f)},
    };
    for (const Case& c : cases) {
        f.ballAt(c.ball);
        const Vec3 spot = Tactics::goalkeeperSpot(*f.core, keeper);
        EXPECT_NEAR(spot.x, c.spot.x, 1e-4f) << c.ball;
        EXPECT_NEAR(spot.y, c.spot.y, 1e-4f) << c.ball;
        // For a goalkeeper spotInPlay follows the ball's present position: no update is called
        // after ballAt.
        EXPECT_EQ(f.team(1).tactics().spotInPlay(keeper), spot);
    }
}

}  // namespace tv::test
