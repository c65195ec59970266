#pragma once
// The behaviour of both goalkeepers (one shared instance per GameCore). A keeper stands on
// an arc in front of its goal in line with the ball, judges how dangerous the ball's path
// is, runs out to intercept, jumps for high balls, dives across for shots it cannot reach
// on foot, and catches or parries what reaches it. A caught ball stays in its hands, claimed
// every step, until it kicks it long or passes it out: after 3 s on a computer side, after
// 5 s or on a SHOOT release (PASS for a pass) on a side with controllers, so play always
// goes on. Goal kicks are taken through RestartTaker.
//
// The goalkeeper level enters through GameConfig: goalieReaction (the keeper only takes up
// its position for that long after each kick) and goalieDiveFactor (the dive's gravity).

#include "core/players/PlayerBrain.h"

namespace tv {

class Player;

enum class GoalkeeperDanger : int { NONE = 0, LOW, HIGH };

const char* name(GoalkeeperDanger danger);

class GoalkeeperBrain : public PlayerBrain {
public:
    static constexpr float kRange = 35.f;           // metres along the pitch: balls farther off are no threat
    static constexpr float kHorizon = 3.f;          // seconds: balls arriving later are no threat
    static constexpr float kContactDist2 = 0.64f;   // 0.8 m, squared: the ball reaches the keeper
    static constexpr float kMaxDiveSpeed = 10.56f;  // m/s across the goal
    static constexpr float kDiveSpeed = 7.392f;     // m/s a dive is reckoned to cover
    static constexpr float kCatchSpeed = 15.f;      // m/s: slower balls are caught standing
    static constexpr float kDivingCatchSpeed = 20.f;  // m/s: slower balls are caught diving
    static constexpr float kTipMargin = 0.32f;      // metres above hand height still tipped away
    static constexpr float kComputerHold = 3.f;     // seconds a computer keeper holds the ball
    static constexpr float kHumanHold = 5.f;        // seconds before a human side's keeper kicks anyway
    static constexpr float kMaxHold = 10.f;         // seconds: crowding no longer delays the release
    static constexpr float kSettleTime = 0.8f;      // seconds of holding before walking out
    static constexpr float kWalkOutLine = 14.85f;   // metres from the goal line the keeper walks to

    using PlayerBrain::PlayerBrain;

    // Where the goalkeeper stands: in line with the predicted ball (the team AI's landing
    // point), never more than 3.16 m from the goal's centre line, 0.5 m out when the ball is
    // at its goal line and 17 m out when it is at the far end.
    static void goalkeeperSpot(GameCore& core, const Player& goalkeeper, Vec3& out);

    // How dangerous the loose ball's path is for the pointed keeper's goal: HIGH when it
    // crosses the goal line within 1 m of the posts' inner faces, LOW within 2.5 m; NONE
    // when it moves away, is 35 m or more off along the pitch or 3 s or more away.
    GoalkeeperDanger dangerOfBall() const;
    // The keeper's reactions to a lofted ball coming down in its area and to a ball coming
    // at its goal; whether they set what it does this step.
    bool reactToHighBall();
    bool reactToShot();
    // Runs to where a low ball can be met, if that is close to the goal (or the keeper
    // dares); whether it does.
    bool moveToInterception();
    // The ball has reached the keeper: it is caught or parried (or out of reach).
    void handleBallContact();
    // The hand height the keeper reaches now: 2.225 m standing, 1.3 m lying after a dive.
    float handHeight() const;

    void onGoalkeeperDive() override;
    void onLocomotion() override;
    void onHop() override {}
    void onJump() override;
    void onSlidingTackle() override {}
    void onGoalKick(GoalKickState& state) override;
    void onKickOff(KickOffState& state) override;
    void onPlayOn(PlayOnState& state) override;
    void onPenalty(PenaltyKickState& state) override;
    void onThrowIn(ThrowInState& state) override;
    void onCorner(CornerKickState& state) override;
    void onFreeKick(FreeKickState& state) override;

    // The goalkeeper holding the ball, if any (there is one ball, so one holder).
    const Player* holder() const { return holder_; }
    // A new match: nobody holds the ball.
    void reset();

private:
    bool isHolding(const Player& p);
    void takeUpPosition();
    void contactCheck();
    void catchBall();
    void deflect();
    void dropHeldBall();
    // With the ball in the hands: claim it, walk out, release it when the time has come.
    void holdBall();
    void carryBall();
    bool mayRelease(float held) const;
    void releaseByComputer();
    // Whether a pad of the keeper's side released the ball.
    bool releaseByPad();
    void passOut(Player& receiver);
    void longKick();
    void chargedKick(const Vec3& stick, float charge);
    void kickOut(const Vec3& velocity, float lockSeconds, PlayerLock lock);
    // Ball's position when it reaches the keeper's goal line; false when it never does.
    bool ballAtGoalLine(Vec3& out) const;
    // The chance to run out for an interception far from the goal, drawn once per kick.
    float interceptDare();

    const Player* holder_ = nullptr;
    int dareKick_ = -1;
    float dare_ = 0.f;
};

}  // namespace tv
