#pragma once
// The steps of setting up a friendly match, in the order their numbers were given.

namespace tv {

enum class FriendlyStep : int {
    SELECT_TEAM_A = 0,
    SELECT_TEAM_B,
    BACK_TO_MAIN_MENU,
    START_MATCH,
    SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN,
    CONTROLLER_ASSIGNMENT,
};

constexpr int ordinal(FriendlyStep step) { return static_cast<int>(step); }

}  // namespace tv
