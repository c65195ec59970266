#pragma once
// The ids of the eleven match states (stored in replay frames, shown by the match view).

#include <string_view>

namespace tv {

enum class MatchStateId : int {
    STOPPAGE = 0,
    PLAY_ON = 1,
    GOAL_KICK = 2,
    THROW_IN = 3,
    KICK_OFF = 4,
    CORNER = 5,
    FREE_KICK = 6,
    PENALTY = 7,
    PERIOD_END = 8,
    GOAL = 9,
    CARD = 10,
};

inline constexpr int kMatchStateCount = 11;

constexpr int ordinal(MatchStateId id) { return static_cast<int>(id); }
std::string_view name(MatchStateId id);

}  // namespace tv
