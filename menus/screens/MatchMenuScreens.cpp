/*
 * Builds and owns the pause and statistics screens.
 */
#include "menus/screens/MatchMenuScreens.h"

#include "menus/screens/MatchStatisticsScreen.h"
#include "menus/screens/PauseScreen.h"

namespace tv {

MatchMenuScreens::MatchMenuScreens(MenuManager& manager)
    : pause_(std::make_unique<PauseScreen>(manager)), statistics_(std::make_unique<MatchStatisticsScreen>(manager)) {}

// Defined here because deleting the screens needs their complete types.
MatchMenuScreens::~MatchMenuScreens() = default;

}  // namespace tv
