#pragma once
// The five restarts after the ball went out or a foul: goal kick, throw-in, corner kick,
// free kick and penalty. Each is prepared with the team that takes it and the spot, entered
// after a stoppage, places the ball and the players, and runs the kick that the taker's
// logic prepared once the taker stands at the spot. The free-kick wall is not formed yet.

#include "core/MatchState.h"
#include "core/Vec3.h"

namespace tv {

class MatchTeam;
class Player;

class RestartState : public MatchState {
public:
    using MatchState::MatchState;

    void prepare(MatchTeam& team, const Vec3& spot);
    void enter() override;
    void update() override;
    // Null until prepared.
    MatchTeam* team() const { return team_; }
    const Vec3& spot() const { return spot_; }
    // Null until entered (or when the team has nobody left to take it).
    Player* taker() const { return taker_; }

protected:
    virtual Player* chooseTaker();
    // Where the taker waits before walking up to the ball.
    virtual Vec3 takerPlace() const;
    // Run the prepared action; the default needs the taker within 1 m of the spot.
    virtual bool readyToRun() const;
    virtual void beforeRun() {}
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
    Vec3 takerPlace() const override;
};

class ThrowInState : public RestartState {
public:
    static constexpr float kThrowHeight = 1.295f;  // metres

    explicit ThrowInState(GameCore& core) : RestartState(MatchStateId::THROW_IN, core) {}
    void enter() override;
    void accept(PlayerBrain& brain) override;
    void update() override;

protected:
    Vec3 takerPlace() const override;
};

class CornerKickState : public RestartState {
public:
    explicit CornerKickState(GameCore& core) : RestartState(MatchStateId::CORNER, core) {}
    void accept(PlayerBrain& brain) override;

protected:
    Vec3 takerPlace() const override;
    void beforeRun() override;
};

class FreeKickState : public RestartState {
public:
    explicit FreeKickState(GameCore& core) : RestartState(MatchStateId::FREE_KICK, core) {}
    // The spot is kept at least 1 m inside the lines.
    void prepareFreeKick(MatchTeam& team, const Vec3& spot);
    void enter() override;
    void accept(PlayerBrain& brain) override;

protected:
    Vec3 takerPlace() const override;
    void beforeRun() override;
};

class PenaltyKickState : public RestartState {
public:
    explicit PenaltyKickState(GameCore& core) : RestartState(MatchStateId::PENALTY, core) {}
    void preparePenalty(MatchTeam& team);
    void enter() override;
    void accept(PlayerBrain& brain) override;

protected:
    Vec3 takerPlace() const override;
    bool readyToRun() const override;
    void beforeRun() override;

private:
    mutable bool armed_ = false;
};

}  // namespace tv
