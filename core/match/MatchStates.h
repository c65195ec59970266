/*
 * Owns one object per match state and hands out references to them. The typed accessors give
 * callers a state's own methods, such as prepare, while byId serves code that holds just an id.
 * The references stay valid until the container is destroyed.
 */
#pragma once
// The eleven match states, created once with the GameCore and reused for every match.

#include <array>
#include <memory>

#include "core/match/MatchStateId.h"

namespace tv {

// Forward declarations are enough here, since the accessors just return references. Converting to
// MatchState& needs the full classes, which is why byId is defined in the source file.
class CardState;
class CornerKickState;
class FreeKickState;
class GameCore;
class GoalKickState;
class GoalState;
class KickOffState;
class MatchState;
class PenaltyKickState;
class PeriodEndState;
class PlayOnState;
class StoppageState;
class ThrowInState;

class MatchStates {
public:
    explicit MatchStates(GameCore& core);
    ~MatchStates();

    StoppageState& stoppage() { return *stoppage_; }
    KickOffState& kickOff() { return *kickOff_; }
    PlayOnState& playOn() { return *playOn_; }
    GoalKickState& goalKick() { return *goalKick_; }
    ThrowInState& throwIn() { return *throwIn_; }
    CornerKickState& cornerKick() { return *cornerKick_; }
    FreeKickState& freeKick() { return *freeKick_; }
    PenaltyKickState& penaltyKick() { return *penaltyKick_; }
    PeriodEndState& periodEnd() { return *periodEnd_; }
    GoalState& goal() { return *goal_; }
    CardState& card() { return *card_; }
    MatchState& byId(MatchStateId id);

private:
    // Set in the constructor and not replaced afterwards, so the accessors dereference without a
    // null check.
    std::unique_ptr<StoppageState> stoppage_;
    std::unique_ptr<KickOffState> kickOff_;
    std::unique_ptr<PlayOnState> playOn_;
    std::unique_ptr<GoalKickState> goalKick_;
    std::unique_ptr<ThrowInState> throwIn_;
    std::unique_ptr<CornerKickState> cornerKick_;
    std::unique_ptr<FreeKickState> freeKick_;
    std::unique_ptr<PenaltyKickState> penaltyKick_;
    std::unique_ptr<PeriodEndState> periodEnd_;
    std::unique_ptr<GoalState> goal_;
    std::unique_ptr<CardState> card_;
};

}  // namespace tv
