#pragma once
// What a player does. Brains are shared: one ComputerBrain and one GoalkeeperBrain serve
// every computer-controlled outfield player and both goalkeepers, each HumanBrain whichever
// player it holds. A brain is pointed at its player before it works on it (step does this;
// a caller from outside the step points it first), so whatever a shared brain remembers
// belongs to the last player it handled. The match state dispatches to the handler for
// itself (accept), and the player's action state to the handler for the action (act).
//
// PlayerBrain also offers what every brain shares: running to a point, intercepting,
// passing, aiming a shot, pushing the ball ahead.

#include "core/ball/GoalEnd.h"
#include "core/maths/CachedPow.h"
#include "core/maths/Vec3.h"

namespace tv {

class CardState;
class CornerKickState;
class FreeKickState;
class GameCore;
class GoalFrame;
class GoalKickState;
class GoalState;
class KickOffState;
class PenaltyKickState;
class PeriodEndState;
class Player;
class PlayOnState;
class StoppageState;
class ThrowInState;
enum class PlayerLock : int;

class PlayerBrain {
public:
    static constexpr float kPlayableHeight = 1.85f;  // metres
    static constexpr float kHighBallHeight = 2.22f;  // metres
    // Where players walk off the pitch: beside the halfway line.
    static constexpr Vec3 kOffPitch{-5.f, 52.5f, 0.f};

    explicit PlayerBrain(GameCore& core) : core_(core) {}
    virtual ~PlayerBrain() = default;
    PlayerBrain(const PlayerBrain&) = delete;
    PlayerBrain& operator=(const PlayerBrain&) = delete;

    // 1 for UP_FIELD, 2 for DOWN_FIELD: for the decisions that depend on the end.
    static int endCode(GoalEnd end) { return end == GoalEnd::UP_FIELD ? 1 : 2; }
    // Points the brain at the player and lets the current match state dispatch to it.
    static void step(Player& player, PlayerBrain& brain);
    void pointAt(Player& player) { player_ = &player; }
    // The player worked on; std::logic_error before the brain was pointed at one.
    Player& player() const {
        if (player_ == nullptr) throwUnpointed();
        return *player_;
    }

    // --- shared operations ---------------------------------------------------------------------
    // Along the pitch from the ball to the goal line the player's team attacks (metres).
    float ballDistanceToTargetLine() const;
    // Almost stops the player within a second.
    void brake();
    // The goal the player's team defends, and the one it attacks.
    GoalFrame& ownGoal() const;
    GoalFrame& attackedGoal() const;
    // Runs at full speed to where the ball's line of motion can be met (acting players only).
    void interceptBall();
    // Within 20 m of the attacked goal line and 10 m of a touch line.
    bool ballInAttackingCorner() const;
    // The free team-mate ahead of the ball in the direction (within 90 degrees) that best
    // balances angle and distance; null for a zero direction or when there is none.
    Player* bestPassTarget(const Vec3& direction) const;
    // Turns a direction into a shot velocity: power from shotPower, lift from the ball's
    // height; a computer shooter also gets direction and height errors from shotAccuracy.
    void aimShot(Vec3& velocity) const;
    // Arrival steering: full speed, slowing linearly over the last metre, zero within 1 cm.
    void runTo(const Vec3& point, float speed);
    // Randomises a kick in place: length, sideways and lift, each by a Gaussian within
    // [-1, 1] times its spread; the final length is the perturbed one.
    static void perturbKick(Vec3& v, float sideSpread, float lengthSpread, float liftSpread);
    // Plays the ball from where it is to the receiver (ahead of a running one). False, and
    // nothing happens, for a null receiver or a pass to the passer itself.
    bool pass(Player* passer, Player* receiver, bool soft, float spread);

    // --- action-state handlers -----------------------------------------------------------------
    virtual void onGoalkeeperDive() {}
    virtual void onRecover() {}
    virtual void onLocomotion() = 0;
    virtual void onHop() = 0;
    virtual void onJump() {}
    virtual void onSentOff() {}
    virtual void onSlidingTackle() = 0;

    // --- match-state handlers --------------------------------------------------------------------
    virtual void onGoal(GoalState& state);
    virtual void onGoalKick(GoalKickState& state);
    virtual void onKickOff(KickOffState& state);
    virtual void onPlayOn(PlayOnState& state);
    virtual void onPenalty(PenaltyKickState& state);
    virtual void onCard(CardState& state);
    virtual void onThrowIn(ThrowInState& state);
    virtual void onStoppage(StoppageState& state);
    virtual void onCorner(CornerKickState& state);
    virtual void onPeriodEnd(PeriodEndState& state);
    virtual void onFreeKick(FreeKickState& state);

    // --- helpers -----------------------------------------------------------------------------------
    // Onto the ball: to the landing point of a high ball (outfield players to their team's
    // landing spread point), else after the ball; arrive slows down at the end.
    void chaseBall(bool arrive);
    // Lower than 2.22 m when high, else than 1.85 m.
    bool ballLowerThan(bool high) const;
    void drift();
    void approach();
    // Full speed towards the point, no slowing.
    void runTowards(const Vec3& point, float speed);
    // The goalkeeper does not hold the ball, the ball is within 1 m (close) or 1.5 m, the
    // player is free or sliding in a tackle, and the ball is at a playable height.
    bool canPlayBall(bool close) const;
    // To the formation spot of the current zone.
    void goToSpot();
    // Pushes the ball ahead in direction at speed and takes ownership.
    void dribbleKick(const Vec3& direction, float speed);

protected:
    [[noreturn]] static void throwUnpointed();

    // The common end of a kick: the ball leaves with velocity, players at the ball are kept
    // from receiving it, the kicker is locked, the spin scaled, the kicker becomes the owner
    // and the kick is recorded, and the SHOOT sound plays.
    void kickBall(const Vec3& velocity, bool keeperMayHandle, float lockSeconds, PlayerLock lock,
                  float spinFactor);
    // Drifts for a while after the period's end, then walks off; t is the seconds elapsed.
    void walkOff(float t);

    GameCore& core_;
    Player* player_ = nullptr;
    CachedPow brakePow_;  // the same step for every player it brakes
};

// Does nothing in any situation; the brain of no player in a match.
class IdleBrain : public PlayerBrain {
public:
    using PlayerBrain::PlayerBrain;
    void onLocomotion() override {}
    void onHop() override {}
    void onSlidingTackle() override {}
    void onGoal(GoalState&) override {}
    void onGoalKick(GoalKickState&) override {}
    void onKickOff(KickOffState&) override {}
    void onPlayOn(PlayOnState&) override {}
    void onPenalty(PenaltyKickState&) override {}
    void onCard(CardState&) override {}
    void onThrowIn(ThrowInState&) override {}
    void onStoppage(StoppageState&) override {}
    void onCorner(CornerKickState&) override {}
    void onPeriodEnd(PeriodEndState&) override {}
    void onFreeKick(FreeKickState&) override {}
};

// Outfield players: restart positions and the taking of restarts (through RestartTaker).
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
};

}  // namespace tv
