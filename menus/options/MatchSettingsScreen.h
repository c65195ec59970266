#pragma once
// The match settings of the options hub: pitch, match duration and automatic replay.

#include "menus/options/OptionScreen.h"

namespace tv {

class MatchSettingsScreen : public OptionScreen {
public:
    explicit MatchSettingsScreen(MenuManager& manager);

protected:
    void fill(GameSettings& settings) override;
    void confirmOptions() override;
};

}  // namespace tv
