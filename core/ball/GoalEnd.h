#pragma once
// The two playing directions. A team's GoalEnd is the direction in which it attacks.

#include <array>
#include <optional>
#include <string_view>

namespace tv {

enum class GoalEnd : int {
    UP_FIELD = 0,    // attacks the goal line y = 0
    DOWN_FIELD = 1,  // attacks the goal line y = 105
};

inline constexpr std::array<GoalEnd, 2> kGoalEnds{GoalEnd::UP_FIELD, GoalEnd::DOWN_FIELD};

constexpr int ordinal(GoalEnd end) { return static_cast<int>(end); }

constexpr std::string_view name(GoalEnd end) {
    return end == GoalEnd::UP_FIELD ? "UP_FIELD" : "DOWN_FIELD";
}

// -1 for UP_FIELD, +1 for DOWN_FIELD: the sign of y in the attacking direction.
constexpr int direction(GoalEnd end) { return end == GoalEnd::UP_FIELD ? -1 : 1; }

constexpr GoalEnd opposite(GoalEnd end) {
    return end == GoalEnd::UP_FIELD ? GoalEnd::DOWN_FIELD : GoalEnd::UP_FIELD;
}

constexpr const std::array<GoalEnd, 2>& goalEndValues() { return kGoalEnds; }

constexpr std::optional<GoalEnd> goalEndByName(std::string_view text) {
    for (GoalEnd end : kGoalEnds) {
        if (name(end) == text) return end;
    }
    return std::nullopt;
}

}  // namespace tv
