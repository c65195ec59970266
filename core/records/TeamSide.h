/*
 * Numbers the sides and turns them into names and back; teamSideByName tries the entries of
 * kTeamSides through name(), so a new side needs both an array entry and a case.
 */
#pragma once
// The side of the next match an input device plays for.

#include <array>
#include <optional>
#include <string_view>

namespace tv {

enum class TeamSide : int {
    NONE = 0,
    HOME = 1,
    AWAY = 2,
};

inline constexpr std::array<TeamSide, 3> kTeamSides{TeamSide::NONE, TeamSide::HOME, TeamSide::AWAY};

constexpr int ordinal(TeamSide side) { return static_cast<int>(side); }

constexpr std::string_view name(TeamSide side) {
    switch (side) {
        case TeamSide::HOME: return "HOME";
        case TeamSide::AWAY: return "AWAY";
        // A value without a case of its own also reads NONE.
        default: return "NONE";
    }
}

constexpr std::optional<TeamSide> teamSideByName(std::string_view text) {
    for (TeamSide side : kTeamSides) {
        if (name(side) == text) return side;
    }
    return std::nullopt;
}

}  // namespace tv
