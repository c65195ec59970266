#pragma once
// The action a player is in: running about, a hop, a sliding tackle, lying after a foul, a
// jump, a goalkeeper dive, standing in a free-kick wall, or sent off. The state owns the
// timing of the action: it sets the player's velocity and height from the (scaled) time in
// the state and returns the player to running when the action is over. The brain chooses
// states; act tells the brain which handling the state needs.
//
// Each player owns one object of every state for the life of the program, so the start
// operations reset whatever a state remembers from its last use. Negative heights mean the
// body has tipped over (0 upright, -1.85 flat); they do not put the player under the pitch.

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class Player;
class PlayerBrain;

class PlayerState {
public:
    PlayerState(Player& player, GameCore& core) : player_(player), core_(core) {}
    virtual ~PlayerState() = default;
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    // Once per match step, after the player's time in state has grown by the scaled step.
    virtual void update() {}
    // Lets the brain handle the player in this state.
    virtual void act(PlayerBrain& brain) = 0;

protected:
    Player& player_;
    GameCore& core_;
};

// Running, standing: the default. The brain sets the velocity.
class LocomotionState : public PlayerState {
public:
    using PlayerState::PlayerState;
    void update() override;
    void act(PlayerBrain& brain) override;
    float animPhase() const { return animPhase_; }

private:
    float animPhase_ = 0.f;  // 0..1
};

// Final for the match: Player::setState refuses to leave it until the next set-up.
class SentOffState : public LocomotionState {
public:
    using LocomotionState::LocomotionState;
    void act(PlayerBrain& brain) override;
};

// A one-metre hop lasting one second (a header), then a short full lock.
class HopState : public PlayerState {
public:
    static constexpr float kDuration = 1.f;  // seconds

    using PlayerState::PlayerState;
    HopState& setFlag(bool flag) {
        flag_ = flag;
        return *this;
    }
    bool flag() const { return flag_; }
    void update() override;
    void act(PlayerBrain& brain) override;

private:
    bool flag_ = false;  // the hop was started with SHOOT
};

// Slides at 1.4 x runSpeed, then slows to a stop while getting up. While active it wins a
// low ball within 1.3 m or fouls the first opponent within tackle reach.
class SlidingTackleState : public PlayerState {
public:
    static constexpr float kSlideTime = 0.4f;    // seconds at full strength
    static constexpr float kRiseTime = 0.83f;    // seconds from the end of the slide
    static constexpr float kSlowTime = 0.33f;    // seconds to come to rest while rising
    static constexpr float kSpeedFactor = 1.4f;  // times runSpeed
    static constexpr float kBallReach2 = 1.69f;  // 1.3 m, squared
    static constexpr float kBallHeight = 0.74f;  // metres

    using PlayerState::PlayerState;
    // strength 1.0 slides for 0.4 s (a human tackle), 0.3 for 0.12 s (a computer one).
    SlidingTackleState& start(float strength);
    void update() override;
    void act(PlayerBrain& brain) override;
    // Neither won the ball nor fouled yet, and not nearly at rest.
    bool isActive() const;
    // Active, or the ball was won in this very step: the tackler may still poke it away.
    bool canPoke() const { return isActive() || wonThisStep_; }
    // A poke has played the ball: the tackle is spent.
    void markBallWon() { ballWon_ = true; }
    bool ballWon() const { return ballWon_; }
    bool fouled() const { return fouled_; }
    bool rising() const { return rising_; }
    float t() const { return t_; }

private:
    void judge();

    float t_ = 0.f;
    bool ballWon_ = false;
    bool fouled_ = false;
    bool rising_ = false;
    bool wonThisStep_ = false;
};

// Placed for a restart (the free-kick wall): held on its spot until the free kick is over.
class HoldPositionState : public PlayerState {
public:
    using PlayerState::PlayerState;
    HoldPositionState& setSpot(const Vec3& point) {
        spot_ = point;
        return *this;
    }
    const Vec3& spot() const { return spot_; }
    void update() override;
    void act(PlayerBrain& brain) override;

private:
    Vec3 spot_;
};

enum class DivePhase : int { DIVING = 0, STANDING_UP };

// A goalkeeper flies with the given velocity until it lies flat, slides out and gets up. A
// better goalkeeper (smaller dive factor) stays in the air longer.
class GoalkeeperDiveState : public PlayerState {
public:
    static constexpr float kGetUpSpeed = 3.f;  // m/s

    using PlayerState::PlayerState;
    GoalkeeperDiveState& start(const Vec3& velocity);
    void update() override;
    void act(PlayerBrain& brain) override;
    const Vec3& diveVelocity() const { return diveVelocity_; }
    DivePhase phase() const { return phase_; }
    float progress() const { return progress_; }  // 0..1 while diving

private:
    Vec3 diveVelocity_;
    DivePhase phase_ = DivePhase::DIVING;
    float progress_ = 0.f;
};

// A standing jump: apex 0.5 m after about 0.26 s, landing after about 0.52 s.
class JumpState : public PlayerState {
public:
    static constexpr float kGravity = 14.715f;  // 1.5 x 9.81, m/s^2

    using PlayerState::PlayerState;
    JumpState& start();
    void update() override;
    void act(PlayerBrain& brain) override;
    float heading() const { return heading_; }  // radians
    float phase() const { return phase_; }

private:
    float heading_ = 0.f;
    float phase_ = 0.f;
};

// Lying after a foul: falls over in 0.2 s, lies, and rises during the last 0.5 s of the
// second after lyingTime; then a short full lock.
class RecoverState : public PlayerState {
public:
    static constexpr float kFallTime = 0.2f;      // seconds
    static constexpr float kLyingHeight = -1.295f;  // -1.85 x 0.7: tipped to 0.7 of the height

    using PlayerState::PlayerState;
    RecoverState& start(float duration);
    void update() override;
    void act(PlayerBrain& brain) override;
    // Past lyingTime + 0.5 s: already rising.
    bool isGettingUp() const { return gettingUp_ && t_ > lyingTime_ + 0.5f; }
    void cutLyingTime() { lyingTime_ = 0.f; }
    float lyingTime() const { return lyingTime_; }
    float heading() const { return heading_; }

private:
    float t_ = 0.f;
    float lyingTime_ = 0.f;
    float heading_ = 0.f;
    bool gettingUp_ = false;
};

// One object of each state per player, reused for the life of the program.
struct PlayerStates {
    PlayerStates(Player& player, GameCore& core)
        : locomotion(player, core),
          hop(player, core),
          slidingTackle(player, core),
          holdPosition(player, core),
          goalkeeperDive(player, core),
          jump(player, core),
          sentOff(player, core),
          recover(player, core) {}

    LocomotionState locomotion;
    HopState hop;
    SlidingTackleState slidingTackle;
    HoldPositionState holdPosition;
    GoalkeeperDiveState goalkeeperDive;
    JumpState jump;
    SentOffState sentOff;
    RecoverState recover;
};

}  // namespace tv
