#pragma once
// One state of the match flow (play stopped, play on, a restart, a goal, ...). Exactly one
// is current; GameCore enters it with setState, updates it once per play step after the
// referee, and every player brain asks it to accept the brain, whereupon it calls the
// brain's handler for itself. A state may hold a set-piece action that the player logic
// prepared and that the state runs when the moment comes.

#include <optional>
#include <string>
#include <string_view>

#include "core/match/MatchStateId.h"
#include "core/match/SetPieceAction.h"

namespace tv {

class GameCore;
class PlayerBrain;

class MatchState {
public:
    MatchState(MatchStateId id, GameCore& core);
    virtual ~MatchState() = default;
    MatchState(const MatchState&) = delete;
    MatchState& operator=(const MatchState&) = delete;

    MatchStateId id() const { return id_; }
    // The message the match view shows in this state; none by default. The text lives in the
    // state and stays valid until the state prepares its next message.
    virtual std::optional<std::string_view> message() const { return std::nullopt; }
    virtual void enter() {}
    virtual void accept(PlayerBrain& brain) = 0;
    virtual void update() {}
    void clearPendingAction() { pendingAction_ = nullptr; }
    // PASS held on a device that may skip waiting: any device of the match when nobody
    // plays by hand, else the devices of the human players.
    bool isPassHeld() const;
    bool hasNoPendingAction() const { return pendingAction_ == nullptr; }

    SetPieceKicker& kicker() { return kicker_; }
    SetPiecePasser& passer() { return passer_; }
    SetPieceAction* pendingAction() const { return pendingAction_; }
    void setPendingAction(SetPieceAction& action) { pendingAction_ = &action; }

protected:
    GameCore& core_;
    SetPieceKicker kicker_;
    SetPiecePasser passer_;
    SetPieceAction* pendingAction_ = nullptr;

private:
    MatchStateId id_;
};

// A state that ends at a time on the unscaled match clock, or earlier when PASS is held,
// with a fade to black over its last half second.
class TimedState : public MatchState {
public:
    using MatchState::MatchState;

    void update() override;
    void start(float duration);
    void finish();
    // Finished and the fade to black has completed.
    bool isFadedOut() const;
    float endTime() const { return endTime_; }
    bool done() const { return done_; }

protected:
    float endTime_ = 0.f;
    bool done_ = false;
};

}  // namespace tv
