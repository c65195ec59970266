#pragma once
// One of the 22 bodies on the pitch, owned (through ball-player contact) for the life of
// the GameCore and set up afresh for each match. It carries the player's record, its motion
// limits, a lock that can forbid acting or receiving the ball, its action state and the
// brain that steers it. The player decides nothing itself.

#include <memory>
#include <string>

#include "core/ball/MatchEntity.h"
#include "core/maths/CachedPow.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class MatchTeam;
class PlayerBrain;
class PlayerRecord;
class PlayerState;
struct PlayerStates;

enum class PlayerLock : int {
    FULL = 0,           // may neither act nor receive the ball
    NO_BALL_RECEIVING,  // may act; the ball-player contact ignores it
};

struct MotionLimits {
    float runSpeed = 0.f;          // m/s
    float secondSpeed = 0.f;       // m/s, close to the ball
    float dribbleKickSpeed = 0.f;  // m/s
    float shotPower = 0.f;
    float shotAccuracy = 0.f;  // 0..1
    float kickStrength = 0.f;
    float passPower = 0.f;
};

class Player : public MatchEntity {
public:
    static constexpr float kOutfieldReach = 1.85f;  // metres
    static constexpr float kKeeperReach = 2.6f;     // metres
    // Where sent-off players are kept, off the pitch.
    static const Vec3 kParkingSpot;

    // Registers itself with the team (which fixes its squad index).
    Player(GameCore& core, MatchTeam& team, bool isGoalkeeper);
    ~Player() override;

    std::string toString() const;  // "PLY <index> of <team index>"
    float reachHeight() const { return isGoalkeeper_ ? kKeeperReach : kOutfieldReach; }
    // Null until a match has given the player its record.
    const PlayerRecord* record() const { return record_; }
    void setRecord(const PlayerRecord* record) { record_ = record; }
    void clearLock() { lockUntil_ = -1.f; }
    // A lock ending exactly now still holds.
    bool isLocked() const;
    // Only a positive duration locks; a later lock replaces an earlier one.
    void lock(float duration, PlayerLock kind);
    // Ignored while sent off; no enter or exit of the states runs.
    void setState(PlayerState& state);
    // Real seconds since the player became the ball owner; NaN when it is not the owner.
    float possessionTime() const;
    void stop();
    bool canAct() const;
    // Per match: limits from the team strength and the ratings; locks, cards, time in
    // state, velocity and height reset; facing towards the attacked goal.
    void setUp();
    bool isFree() const;
    void markInTeam();
    bool isFullyLocked() const;
    void sendOff();
    bool isBallOwner() const;
    bool isSentOff() const;
    bool isHumanControlled() const;

    GameCore& core() { return core_; }
    MatchTeam& team() { return team_; }
    const MatchTeam& team() const { return team_; }
    bool isGoalkeeper() const { return isGoalkeeper_; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    PlayerStates& states() { return *states_; }
    const PlayerStates& states() const { return *states_; }
    PlayerState& state() { return *state_; }
    const PlayerState& state() const { return *state_; }
    bool isInState(const PlayerState& s) const { return state_ == &s; }
    PlayerLock lockKind() const { return lockKind_; }
    float lockUntil() const { return lockUntil_; }
    const MotionLimits& baseLimits() const { return baseLimits_; }
    MotionLimits& limits() { return limits_; }
    float randomFactor() const { return randomFactor_; }

    // Written every step by the ball-player contact pass.
    Vec3 toBall;
    float toBallDist2 = 0.f;
    Vec3 toTarget;
    float toTargetDist2 = 0.f;
    // The brain that steers the player (shared ComputerBrain or GoalkeeperBrain, or a
    // HumanBrain); never null.
    PlayerBrain* brain = nullptr;
    int number = 0;       // 0..21 over both teams
    int activeIndex = 0;  // position in the team's active list
    float timeInState = 0.f;  // scaled seconds
    float openness = 1.f;
    int yellowCards = 0;
    // Last non-zero horizontal velocity direction (unit); at kick-off towards the attacked
    // goal.
    Vec3 facing{0.f, -1.f, 0.f};
    // A drifting player's drag (its own base to the power of the step), kept from the last
    // step: the step rarely changes.
    CachedPow driftPow;

private:
    GameCore& core_;
    MatchTeam& team_;
    PlayerLock lockKind_ = PlayerLock::FULL;
    float lockUntil_ = -1.f;
    int index_ = 0;
    std::unique_ptr<PlayerStates> states_;
    PlayerState* state_ = nullptr;
    MotionLimits limits_;
    MotionLimits baseLimits_;
    float randomFactor_ = 0.f;
    const PlayerRecord* record_ = nullptr;
    bool isGoalkeeper_ = false;
};

}  // namespace tv
