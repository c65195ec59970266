/*
 * Builds one object for each match state at construction, owns them through unique pointers and
 * looks them up by id. Callers get references into this object, so a state keeps its prepared data
 * between visits and must not be used after MatchStates is gone.
 */
#include "core/MatchStates.h"

#include <stdexcept>

#include "core/CardState.h"
#include "core/GoalState.h"
#include "core/KickOffState.h"
#include "core/PeriodEndState.h"
#include "core/PlayOnState.h"
#include "core/RestartStates.h"
#include "core/StoppageState.h"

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

// Defined here, where the state headers are included, because unique_ptr needs the complete type
// to delete it.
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
    // Reached only by a value outside the listed ids, such as a bad cast; a new id needs its own
    // case above.
    throw std::invalid_argument("unknown match state id.");
}

}  // namespace tv
