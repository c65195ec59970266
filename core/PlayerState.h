#pragma once
// The action a player is in. Only running about (LocomotionState) and being sent off exist
// so far; the state owns the timing of the action and tells the brain which handling it
// needs (act).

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

    virtual void update() {}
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

class SentOffState : public LocomotionState {
public:
    using LocomotionState::LocomotionState;
    void act(PlayerBrain& brain) override;
};

struct PlayerStates {
    PlayerStates(Player& player, GameCore& core) : locomotion(player, core), sentOff(player, core) {}
    LocomotionState locomotion;
    SentOffState sentOff;
};

}  // namespace tv
