#pragma once
// The steps of the new-league flow.

namespace tv {

enum class LeagueStep : int { SELECT_TEAM = 0, BACK_TO_SLOT_SELECTION = 1, START_LEAGUE = 2, SET_OPTIONS = 3 };

constexpr int ordinal(LeagueStep step) { return static_cast<int>(step); }

}  // namespace tv
