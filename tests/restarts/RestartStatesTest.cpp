// The restart states: placing the ball and the players, the free-kick wall and zone point,
// and when each state runs the prepared kick.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/ball/GoalFrame.h"
#include "core/tactics/MatchAI.h"
#include "core/players/PlayerState.h"
#include "core/match/Referee.h"
#include "restarts/RestartFixture.h"

namespace tv::test {

namespace {

bool inWall(Player& p) { return &p.state() == &p.states().holdPosition; }

struct WallCase {
    int team;     // 0 attacks y = 0, 1 attacks y = 105
    Vec3 spot;
};

}  // namespace

// A wall 9.15 m out, square to the line to goal, from the far aim line towards the near one
// 1.05 m apart: every defender within 10.98 m of the ball, then more while fewer than six
// stand in it and the next place is not beyond the near aim line. Never the goalkeeper.
TEST(FreeKickWall, StandsBetweenTheAimLinesNineFifteenOut) {
    const WallCase cases[] = {
        {0, Vec3(34.f, 20.f, 0.f)},  // straight in front, 20 m out
        {0, Vec3(22.f, 24.f, 0.f)},  // left of goal
        {1, Vec3(48.f, 80.f, 0.f)},  // the other end, right of goal
    };
    for (const WallCase& k : cases) {
        SCOPED_TRACE(k.spot.toString());
        RestartFixture f;
        FreeKickState& fk = f.c().states().freeKick();
        fk.prepare(f.team(k.team), k.spot);
        f.enter(fk);

        const Vec3& goal = fk.attackedGoalCentre();
        const Vec3& s = fk.spot();
        Vec3 u(goal.x - s.x, goal.y - s.y, 0.f);
        u.normalizeXY();
        // The far aim line is on the other side of the goal centre from the ball.
        const float farX = s.x < 34.f ? 37.66f : 30.34f;
        const float nearX = s.x < 34.f ? 30.34f : 37.66f;
        auto onWallLine = [&](float aimX) {
            const float along = (aimX - s.x) * u.x + (goal.y - s.y) * u.y;
            const float t = 9.15f / along;
            return Vec3(s.x + t * (aimX - s.x), s.y + t * (goal.y - s.y), 0.f);
        };
        const Vec3 first = onWallLine(farX);
        const Vec3 end = onWallLine(nearX);
        const float width = std::sqrt(first.dist2XY(end));

        MatchTeam& defenders = f.team(k.team).opponent();
        int close = 0;
        std::vector<Vec3> places;
        EXPECT_FALSE(inWall(defenders.goalkeeper()));
        for (int i = 1; i < MatchTeam::kPlayers; ++i) {
            Player& p = defenders.player(i);
            const bool near = p.getPosition().dist2XY(s) < FreeKickState::kWallReach2;
            close += near ? 1 : 0;
            if (near) { EXPECT_TRUE(inWall(p)) << "defender " << i << " is close but not in the wall"; }
            if (inWall(p)) places.push_back(p.states().holdPosition.spot());
        }
        for (int i = 0; i < MatchTeam::kPlayers; ++i) EXPECT_FALSE(inWall(f.team(k.team).player(i)));

        const int fitting = static_cast<int>(std::floor(width / 1.05f)) + 1;
        EXPECT_EQ(static_cast<int>(places.size()), std::max(close, std::min(fitting, 6)));
        // In order from the far aim line: first, first + s, ...
        std::sort(places.begin(), places.end(),
                  [&](const Vec3& a, const Vec3& b) { return a.dist2XY(first) < b.dist2XY(first); });
        for (std::size_t j = 0; j < places.size(); ++j) {
            const float along = (places[j].x - s.x) * u.x + (places[j].y - s.y) * u.y;
            EXPECT_NEAR(along, 9.15f, 1e-3f);
            EXPECT_NEAR(std::sqrt(places[j].dist2XY(first)), 1.05f * static_cast<float>(j), 1e-3f);
        }
        // The step points away from the long axis of the pitch.
        if (places.size() > 1) { EXPECT_EQ(places[1].x > places[0].x, s.x >= 34.f); }

        // The wall stands on its places, and breaks up once the kick is taken.
        f.run(30);
        for (int i = 1; i < MatchTeam::kPlayers; ++i) {
            Player& p = defenders.player(i);
            if (inWall(p)) { EXPECT_EQ(p.getPosition().dist2XY(p.states().holdPosition.spot()), 0.f); }
        }
        ASSERT_GT(f.stepUntil([&] { return f.playOn(); }, 20 * 60), 0);
        f.run(2);
        for (int i = 1; i < MatchTeam::kPlayers; ++i) EXPECT_FALSE(inWall(defenders.player(i)));
    }
}

TEST(FreeKickWall, NoneFromFortyMetres) {
    RestartFixture f;
    FreeKickState& fk = f.c().states().freeKick();
    fk.prepare(f.team(0), Vec3(34.f, 40.f, 0.f));
    f.enter(fk);
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < MatchTeam::kPlayers; ++i) EXPECT_FALSE(inWall(f.team(t).player(i)));
    }
}

TEST(FreeKickWall, SentOffDefendersNeverJoin) {
    RestartFixture f;
    MatchTeam& defenders = f.team(1);
    for (int i = 1; i <= 5; ++i) f.c().referee().sendOff(defenders.player(i));
    FreeKickState& fk = f.c().states().freeKick();
    fk.prepare(f.team(0), Vec3(34.f, 20.f, 0.f));
    f.enter(fk);
    int wall = 0;
    for (int i = 1; i < MatchTeam::kPlayers; ++i) {
        Player& p = defenders.player(i);
        if (i <= 5) { EXPECT_TRUE(p.isSentOff()); }
        wall += !p.isSentOff() && inWall(p) ? 1 : 0;
    }
    EXPECT_GE(wall, 1);
    EXPECT_LE(wall, 5);
}

// Spots and zone points: a free kick on a line is moved 1 m onto the pitch; the shapes are
// taken from a tenth of the way to goal, or 30 to 50 % of it from farther than 52.5 m.
TEST(FreeKickState, SpotKeptOnThePitchAndZonePoint) {
    struct Case {
        int team;
        Vec3 given;
        Vec3 spot;
        float kMin, kMax;
    };
    const Case cases[] = {
        {0, Vec3(0.f, 30.f, 0.f), Vec3(1.f, 30.f, 0.f), 0.1f, 0.1f},         // touch line
        {0, Vec3(-2.f, 50.f, 0.f), Vec3(1.f, 50.f, 0.f), 0.3f, 0.5f},        // 59.9 m out
        {0, Vec3(70.f, -3.f, 4.f), Vec3(67.f, 1.f, 0.f), 0.1f, 0.1f},        // off the corner
        {0, Vec3(34.f, 30.f, 0.f), Vec3(34.f, 30.f, 0.f), 0.1f, 0.1f},       // 30 m out
        {0, Vec3(34.f, 60.f, 0.f), Vec3(34.f, 60.f, 0.f), 0.3f, 0.5f},       // 60 m out
        {1, Vec3(34.f, 45.f, 0.f), Vec3(34.f, 45.f, 0.f), 0.3f, 0.5f},       // 60 m out, other end
        {1, Vec3(34.f, 52.5f, 0.f), Vec3(34.f, 52.5f, 0.f), 0.1f, 0.1f},     // exactly 52.5 m
    };
    RestartFixture f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.given.toString());
        FreeKickState& fk = f.c().states().freeKick();
        fk.prepare(f.team(k.team), k.given);
        EXPECT_EQ(fk.spot().x, k.spot.x);
        EXPECT_EQ(fk.spot().y, k.spot.y);
        EXPECT_EQ(fk.spot().z, 0.f);
        EXPECT_TRUE(fk.hasNoPendingAction());
        const Vec3& goal = fk.attackedGoalCentre();
        const float kx = goal.x == fk.spot().x ? NAN : (fk.zonePoint().x - fk.spot().x) / (goal.x - fk.spot().x);
        const float ky = (fk.zonePoint().y - fk.spot().y) / (goal.y - fk.spot().y);
        if (!std::isnan(kx)) { EXPECT_NEAR(kx, ky, 1e-4f); }
        EXPECT_GE(ky, k.kMin - 1e-5f);
        EXPECT_LE(ky, k.kMax + 1e-5f);
        if (k.kMax > k.kMin) { EXPECT_LT(ky, k.kMax); }
    }
}

// Where the ball, the taker and the others start.
TEST(RestartStates, EntryPlacesBallAndTaker) {
    RestartFixture f;
    GameCore& core = f.c();
    {
        ThrowInState& s = core.states().throwIn();
        s.prepare(f.team(1), Vec3(-1.f, 40.f, 3.f));
        f.enter(s);
        EXPECT_EQ(core.ballPosition().x, -1.f);
        EXPECT_EQ(core.ballPosition().z, ThrowInState::kThrowHeight);
        EXPECT_TRUE(core.ball().getVelocity().isZeroXY());
        ASSERT_NE(s.taker(), nullptr);
        EXPECT_EQ(&s.taker()->team(), &f.team(1));
        EXPECT_FALSE(s.taker()->isGoalkeeper());
        EXPECT_EQ(s.taker()->getPosition().x, -1.f);
        EXPECT_EQ(s.taker()->getPosition().y, 40.f);
        EXPECT_EQ(s.taker()->getPosition().z, 0.f);
        EXPECT_TRUE(s.taker()->isFullyLocked());
    }
    {
        CornerKickState& s = core.states().cornerKick();
        s.prepare(f.team(0), Vec3(67.7f, 0.3f, 0.f));  // attacks y = 0
        f.enter(s);
        EXPECT_EQ(core.ballPosition().x, 67.7f);
        EXPECT_EQ(core.ballPosition().z, 0.f);
        EXPECT_NEAR(s.taker()->getPosition().x, 69.7f, 1e-4f);
        EXPECT_NEAR(s.taker()->getPosition().y, 2.3f, 1e-4f);  // 2 m behind, against the play
    }
    {
        GoalKickState& s = core.states().goalKick();
        s.prepare(f.team(1), Vec3(41.f, 5.f, 0.f));  // defends y = 0
        f.enter(s);
        EXPECT_EQ(s.taker(), &f.team(1).goalkeeper());
        const Vec3& k = s.taker()->getPosition();
        EXPECT_LE(std::fabs(k.x - 41.f), 1.f);
        EXPECT_GE(5.f - k.y, 3.f);  // 3 to 5 m back towards the own goal line
        EXPECT_LT(5.f - k.y, 5.f);
    }
    {
        PenaltyKickState& s = core.states().penaltyKick();
        s.prepare(f.team(1));  // attacks y = 105
        EXPECT_EQ(s.spot().y, 94.f);
        f.enter(s);
        EXPECT_NEAR(s.taker()->getPosition().y, 91.f, 1e-4f);
        EXPECT_LE(std::fabs(s.taker()->getPosition().x - 34.f), 2.f);
        EXPECT_FALSE(s.armed());
        // Nobody else in a penalty area or within 9.15 m of the spot.
        for (int t = 0; t < 2; ++t) {
            for (Player* p : f.team(t).outfield()) {
                if (p == s.taker()) continue;
                EXPECT_FALSE(BallCollisions::isInPenaltyArea(p->getPosition(), GoalEnd::UP_FIELD));
                EXPECT_FALSE(BallCollisions::isInPenaltyArea(p->getPosition(), GoalEnd::DOWN_FIELD));
                EXPECT_GE(p->getPosition().dist2XY(s.spot()), 9.15f * 9.15f - 1e-3f);
            }
        }
    }
}

// After a sending-off the restart goes to an active player.
TEST(RestartStates, TakerIsActiveAfterASendingOff) {
    RestartFixture f;
    CornerKickState& s = f.c().states().cornerKick();
    s.prepare(f.team(0), Vec3(0.3f, 0.3f, 0.f));
    f.enter(s);
    Player* first = s.taker();
    ASSERT_NE(first, nullptr);
    f.c().referee().sendOff(*first);
    s.prepare(f.team(0), Vec3(0.3f, 0.3f, 0.f));
    f.enter(s);
    ASSERT_NE(s.taker(), nullptr);
    EXPECT_NE(s.taker(), first);
    EXPECT_FALSE(s.taker()->isSentOff());
    EXPECT_FALSE(s.taker()->isGoalkeeper());
}

// However early the kick is prepared, a corner, free kick or goal kick waits for the taker
// to reach the ball; a penalty waits one step longer.
TEST(RestartStates, KickWaitsForTheTakerAtTheBall) {
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        RestartFixture f;
        GameCore& core = f.c();
        RestartState* s = nullptr;
        switch (which) {
            case 0: core.states().cornerKick().prepare(f.team(0), Vec3(0.3f, 0.3f, 0.f)); s = &core.states().cornerKick(); break;
            case 1: core.states().freeKick().prepare(f.team(0), Vec3(20.f, 30.f, 0.f)); s = &core.states().freeKick(); break;
            case 2: core.states().goalKick().prepare(f.team(1), Vec3(27.f, 4.5f, 0.f)); s = &core.states().goalKick(); break;
            default: core.states().penaltyKick().prepare(f.team(0)); s = &core.states().penaltyKick(); break;
        }
        core.setState(*s);
        Player& taker = *s->taker();
        taker.brain = &f.standingBrain;
        s->setPendingAction(s->kicker().prepare(Vec3(0.f, 10.f, 2.f), taker, nullptr));
        f.run(10 * 60);
        EXPECT_EQ(&core.state(), s);
        EXPECT_FALSE(s->hasNoPendingAction());

        taker.getPosition().set(s->spot().x + 0.7f, s->spot().y, 0.f);
        core.update(kStep);
        if (which == 3) {
            EXPECT_EQ(&core.state(), s);  // armed now
            core.update(kStep);
        }
        EXPECT_TRUE(core.isPlayOn());
        EXPECT_NEAR(core.ball().getVelocity().y, 10.f, 0.5f);
    }
}

// The penalty: the taker reaches the spot with the kick prepared, the kick follows one
// step later; outfield players are held for 0.1 s, the goalkeepers are not.
TEST(PenaltyKickState, TakenOneStepAfterTheTakerArrives) {
    RestartFixture f;
    GameCore& core = f.c();
    PenaltyKickState& s = core.states().penaltyKick();
    s.prepare(f.team(0));
    f.enter(s);
    Player& taker = *s.taker();
    // The state sees the taker where the step has moved him.
    int arrivedStep = -1;
    int kickStep = -1;
    for (int i = 1; i <= 20 * 60 && kickStep < 0; ++i) {
        core.update(kStep);
        if (core.isPlayOn()) {
            kickStep = i;
        } else if (arrivedStep < 0 && !s.hasNoPendingAction() && taker.getPosition().dist2XY(s.spot()) < 1.f) {
            arrivedStep = i;
            EXPECT_TRUE(s.armed());
        }
    }
    ASSERT_GT(arrivedStep, 0);
    EXPECT_EQ(kickStep, arrivedStep + 1);
    for (int t = 0; t < 2; ++t) {
        EXPECT_FALSE(f.team(t).goalkeeper().isFullyLocked());
        for (Player* p : f.team(t).outfield()) {
            if (p != &taker) { EXPECT_TRUE(p->isFullyLocked()); }
        }
    }
}

// A throw taken at the corner flag starts inside the touch line.
TEST(ThrowInState, ThrowNearTheFlagStartsOnThePitch) {
    RestartFixture f;
    GameCore& core = f.c();
    ThrowInState& s = core.states().throwIn();
    s.prepare(f.team(1), Vec3(69.f, 103.f, 0.f));
    f.enter(s);
    Player& taker = *s.taker();
    taker.brain = &f.standingBrain;
    f.run(30);
    EXPECT_EQ(core.ballPosition().x, 69.f);  // held on the spot while nothing is prepared
    s.setPendingAction(s.kicker().prepare(Vec3(-5.f, 0.f, 2.f), taker, nullptr, true));
    core.update(kStep);
    EXPECT_TRUE(core.isPlayOn());
    EXPECT_LE(core.ballPosition().x, 68.f);
    EXPECT_GT(core.ballPosition().x, 67.5f);
    EXPECT_EQ(f.audio.count(SoundId::THROW_IN), 1);
}

// A pass from a set piece leaves at 1.5 x the distance per second, at least 14.3 m/s and at
// most 30 m/s (18 m/s thrown).
TEST(SetPiecePasser, SpeedWithinItsLimits) {
    struct Case {
        float distance;
        bool isThrow;
        float speed;
    };
    const Case cases[] = {{5.f, false, 14.3f}, {15.f, false, 22.5f}, {40.f, false, 30.f}, {40.f, true, 18.f},
                          {5.f, true, 14.3f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        RestartFixture f;
        GameCore& core = f.c();
        Player& passer = f.team(0).player(5);
        Player& receiver = f.team(0).player(6);
        const Vec3 ball(20.f, 50.f, 0.f);
        core.launchBall(ball, Vec3());
        receiver.getPosition().set(ball.x + k.distance, ball.y, 0.f);
        core.states().cornerKick().passer().prepare(passer, receiver, k.isThrow).run();
        const Vec3& v = core.ball().getVelocity();
        EXPECT_NEAR(v.lenXY(), k.speed, 1e-3f);
        const float f30 = k.isThrow ? 18.f : 30.f;
        const float lift = 2.f * k.speed / f30 + 0.2f;
        EXPECT_GE(v.z, lift - 1e-4f);
        EXPECT_LT(v.z, lift * 1.2f);
        EXPECT_TRUE(core.isPlayOn());
        EXPECT_EQ(core.ai().passTarget(), &receiver);
        EXPECT_EQ(f.audio.count(k.isThrow ? SoundId::THROW_IN : SoundId::PASS), 1);
    }
}

}  // namespace tv::test
