#pragma once
// What a player does. Brains are shared: one ComputerBrain and one GoalkeeperBrain serve
// every computer-controlled outfield player and both goalkeepers, each HumanBrain whichever
// player it holds; a brain is pointed at its player before it works on it. The match state
// dispatches to the handler for itself (accept), and the player's action state to the
// handler for the action (act).
//
// This is the simple behaviour a match needs to run: players keep a formation, the nearest
// one chases and plays the ball towards the attacked goal, restarts are taken after a wait.

#include "core/Vec3.h"

namespace tv {

class CardState;
class CornerKickState;
class FreeKickState;
class GameCore;
class GoalKickState;
class GoalState;
class KickOffState;
class PenaltyKickState;
class PeriodEndState;
class Player;
class PlayOnState;
class StoppageState;
class ThrowInState;
class GoalFrame;

class PlayerBrain {
public:
    explicit PlayerBrain(GameCore& core) : core_(core) {}
    virtual ~PlayerBrain() = default;
    PlayerBrain(const PlayerBrain&) = delete;
    PlayerBrain& operator=(const PlayerBrain&) = delete;

    // Points the brain at the player and lets the current match state dispatch to it.
    static void step(Player& player, PlayerBrain& brain);
    void pointAt(Player& player) { player_ = &player; }
    // The player worked on; std::logic_error before the brain was pointed at one.
    Player& player() const;

    // --- match-state handlers ---------------------------------------------------------------
    virtual void onStoppage(StoppageState& state);
    virtual void onPlayOn(PlayOnState& state);
    virtual void onGoalKick(GoalKickState& state);
    virtual void onThrowIn(ThrowInState& state);
    virtual void onKickOff(KickOffState& state);
    virtual void onCorner(CornerKickState& state);
    virtual void onFreeKick(FreeKickState& state);
    virtual void onPenalty(PenaltyKickState& state);
    virtual void onPeriodEnd(PeriodEndState& state);
    virtual void onGoal(GoalState& state);
    virtual void onCard(CardState& state);

    // --- action-state handlers --------------------------------------------------------------
    virtual void onLocomotion() {}
    virtual void onSentOff() {}

    // --- shared movement ---------------------------------------------------------------------
    // Arrival steering: full speed, slowing linearly over the last metre, zero within 1 cm.
    void runTo(const Vec3& point, float speed);
    // Full speed towards the point, no slowing.
    void runTowards(const Vec3& point, float speed);
    void drift();
    void brake();
    // Free, close to the ball (squared distance within 2.25, or 1.0 when close) and the ball
    // at a playable height.
    bool canPlayBall(bool close) const;
    // Plays the ball ahead of the player in direction at speed and takes ownership.
    void dribbleKick(const Vec3& direction, float speed);
    // Plays the ball with the given velocity as a kick of this player (owner, kick point,
    // sound).
    void kick(const Vec3& velocity, bool isShot);
    const GoalFrame& attackedGoal() const;

protected:
    GameCore& core_;
    Player* player_ = nullptr;
};

// Outfield players: restart positions and the taking of restarts.
class FieldPlayerBrain : public PlayerBrain {
public:
    using PlayerBrain::PlayerBrain;

    void onPlayOn(PlayOnState& state) override;
    void onGoalKick(GoalKickState& state) override;
    void onThrowIn(ThrowInState& state) override;
    void onKickOff(KickOffState& state) override;
    void onCorner(CornerKickState& state) override;
    void onFreeKick(FreeKickState& state) override;
    void onPenalty(PenaltyKickState& state) override;

protected:
    // A side with human players waits longer before a restart is taken automatically.
    bool humanRun() const;
};

}  // namespace tv
