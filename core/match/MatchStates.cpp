/*
 * Builds the state objects once and finds them again by id. Every state gets the same GameCore and
 * lives as long as this container, so its fields survive from one use to the next and have to be
 * set afresh when the state is prepared or entered.
 */
#include "core/match/MatchStates.h"

#include <stdexcept>

#include "core/match/CardState.h"
#include "core/match/GoalState.h"
#include "core/match/KickOffState.h"
#include "core/match/PeriodEndState.h"
#include "core/match/PlayOnState.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv {

MatchStates::MatchStates(GameCore& core) {
    // Created in id order.
    stoppage_ = std::make_unique<StoppageState>(core);
    playOn_ = std::make_unique<PlayOnState>(core);
    goalKick_ = std::make_unique<GoalKickState>(core);
    throwIn_ = std::make_unique<ThrowInState>(core);
    kickOff_ = std::make_unique<KickOffState>(core);
    cornerKick_ = std::make_unique<CornerKickState>(core);
    freeKick_ = std::make_unique<FreeKickState>(core);
    penaltyKick_ = std::make_unique<PenaltyKickState>(core);
    periodEnd_ = std::make_unique<PeriodEndState>(core);
    goal_ = std::make_unique<GoalState>(core);
    card_ = std::make_unique<CardState>(core);
}

// Defaulted here because unique_ptr needs the complete state classes to delete them, and the
// includes above supply those.
MatchStates::~MatchStates() = default;

MatchState& MatchStates::byId(MatchStateId id) {
    switch (id) {
        case MatchStateId::STOPPAGE: return *stoppage_;
        case MatchStateId::PLAY_ON: return *playOn_;
        case MatchStateId::GOAL_KICK: return *goalKick_;
        case MatchStateId::THROW_IN: return *throwIn_;
        case MatchStateId::KICK_OFF: return *kickOff_;
        case MatchStateId::CORNER: return *cornerKick_;
        case MatchStateId::FREE_KICK: return *freeKick_;
        case MatchStateId::PENALTY: return *penaltyKick_;
        case MatchStateId::PERIOD_END: return *periodEnd_;
        case MatchStateId::GOAL: return *goal_;
        case MatchStateId::CARD: return *card_;
    }
    // Reached by a value outside the enum, such as 11 cast to MatchStateId. A new id needs its own
    // case above, or it ends here too.
    throw std::invalid_argument("unknown match state id.");
}

}  // namespace tv
