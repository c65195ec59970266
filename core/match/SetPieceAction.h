#pragma once
// The kick that takes a restart, prepared by the player logic and run by the match state at
// the right moment: SetPieceKicker kicks with a given velocity, SetPiecePasser passes or
// throws to a team-mate. Both resume play.

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class InputDevice;
class Player;

class SetPieceAction {
public:
    explicit SetPieceAction(GameCore& core) : core_(core) {}
    virtual ~SetPieceAction() = default;
    SetPieceAction(const SetPieceAction&) = delete;
    SetPieceAction& operator=(const SetPieceAction&) = delete;

    virtual void run() = 0;

protected:
    GameCore& core_;
};

class SetPieceKicker : public SetPieceAction {
public:
    using SetPieceAction::SetPieceAction;

    // followUp: the taker's pad, which keeps aftertouch after the kick; may be null.
    SetPieceKicker& prepare(const Vec3& velocity, Player& kicker, InputDevice* followUp, bool isThrow = false);
    void run() override;
    const Vec3& velocity() const { return velocity_; }
    Player* kicker() const { return kicker_; }
    InputDevice* followUp() const { return followUp_; }
    bool isThrow() const { return isThrow_; }

private:
    Vec3 velocity_;
    Player* kicker_ = nullptr;
    InputDevice* followUp_ = nullptr;
    bool isThrow_ = false;
};

class SetPiecePasser : public SetPieceAction {
public:
    using SetPieceAction::SetPieceAction;

    SetPiecePasser& prepare(Player& passer, Player& receiver, bool isThrow);
    // The ball flies at 1.5 x the distance per second, within 14.3 m/s and 30 m/s (18 m/s
    // for a throw), lifted the more the longer the pass.
    void run() override;
    Player* passer() const { return passer_; }
    Player* receiver() const { return receiver_; }
    bool isThrow() const { return isThrow_; }

private:
    Player* passer_ = nullptr;
    Player* receiver_ = nullptr;
    bool isThrow_ = false;
};

}  // namespace tv
