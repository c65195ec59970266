#pragma once
// The five restarts after the ball went out or a foul: goal kick, throw-in, corner kick,
// free kick and penalty. Whoever awards one prepares it with the team that takes it and the
// spot; it is entered after a stoppage, places the ball and all 22 players, and then waits
// until the taker's logic has prepared the kick (the state's pendingAction) and the taker
// stands at the ball, and runs it. The kick resumes play.
//
// The attacked goal is the goal the restarting team plays towards.

#include "core/match/MatchState.h"
#include "core/maths/Vec3.h"

namespace tv {

class MatchTeam;
class Player;

class RestartState : public MatchState {
public:
    static constexpr float kTakerReach2 = 1.f;  // squared metres: the taker is at the ball

    using MatchState::MatchState;

    // The team and a copy of the spot on the ground; the ball lies still there.
    virtual void prepare(MatchTeam& team, const Vec3& spot);
    void enter() override;
    // Null until prepared.
    MatchTeam* team() const { return team_; }
    const Vec3& spot() const { return spot_; }
    const Vec3& ballVelocity() const { return ballVelocity_; }
    // Null until entered.
    Player* taker() const { return taker_; }
    // The centre of the goal the restarting team attacks; a contract: prepared first.
    const Vec3& attackedGoalCentre() const;

protected:
    virtual Player* chooseTaker();
    virtual void placePlayers();
    // Stops every player still on the pitch and puts him where spotOf(his tactics, him) says.
    template <class SpotOf>
    void placeEveryPlayer(SpotOf spotOf);
    // Where the taker starts from.
    virtual Vec3 takerPlace() = 0;
    virtual void afterPlacing() {}
    bool takerAtSpot() const;
    // Runs the pending action once; it resumes play.
    void runPending();
    MatchTeam& preparedTeam() const;

    MatchTeam* team_ = nullptr;
    Vec3 spot_;
    Vec3 ballVelocity_;
    Player* taker_ = nullptr;
};

class GoalKickState : public RestartState {
public:
    explicit GoalKickState(GameCore& core) : RestartState(MatchStateId::GOAL_KICK, core) {}
    void accept(PlayerBrain& brain) override;
    void update() override;

protected:
    Player* chooseTaker() override;
    void placePlayers() override;
    Vec3 takerPlace() override;
};

class ThrowInState : public RestartState {
public:
    static constexpr float kThrowHeight = 1.295f;  // metres: the ball in the thrower's hands

    explicit ThrowInState(GameCore& core) : RestartState(MatchStateId::THROW_IN, core) {}
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;

protected:
    Vec3 takerPlace() override;
};

class CornerKickState : public RestartState {
public:
    explicit CornerKickState(GameCore& core) : RestartState(MatchStateId::CORNER, core) {}
    void accept(PlayerBrain& brain) override;
    void update() override;

protected:
    Vec3 takerPlace() override;
};

class FreeKickState : public RestartState {
public:
    static constexpr float kWallDistance = 9.15f;      // metres from the spot
    static constexpr float kWallRange = 35.f;          // metres to the goal: closer gets a wall
    static constexpr float kWallSpacing = 1.05f;       // metres between wall players
    static constexpr float kWallReach2 = 120.560387f;  // 10.98 m, squared: joins in any case
    static constexpr int kWallMax = 6;                 // players, beyond those close by

    explicit FreeKickState(GameCore& core) : RestartState(MatchStateId::FREE_KICK, core) {}
    // The spot is moved at least 1 m inside the lines; then the zone point.
    void prepare(MatchTeam& team, const Vec3& spot) override;
    // Older name of prepare.
    void prepareFreeKick(MatchTeam& team, const Vec3& spot) { prepare(team, spot); }
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;
    // Where both team shapes are taken from: a tenth of the way to the attacked goal, or 30
    // to 50 % of the way from farther than 52.5 m.
    const Vec3& zonePoint() const { return zonePoint_; }

protected:
    void placePlayers() override;
    Vec3 takerPlace() override;
    void afterPlacing() override;

private:
    void formWall();

    Vec3 zonePoint_;
};

class PenaltyKickState : public RestartState {
public:
    explicit PenaltyKickState(GameCore& core) : RestartState(MatchStateId::PENALTY, core) {}
    // The spot is the penalty spot in front of the attacked goal.
    void prepare(MatchTeam& team);
    // Older name of prepare.
    void preparePenalty(MatchTeam& team) { prepare(team); }
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;
    // The taker reached the ball with a prepared kick; the kick follows in the next step.
    bool armed() const { return armed_; }

protected:
    void placePlayers() override;
    Vec3 takerPlace() override;

private:
    bool armed_ = false;
};

}  // namespace tv
