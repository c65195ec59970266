#pragma once
// The hub's GAMEPLAY: CPU and goalkeeper levels, game speed, the human-against-human level
// (unless the virtual pad is the only device) and the on-screen controls (when there is a
// virtual pad).

#include "menus/options/OptionScreen.h"

namespace tv {

class MatchOptionsScreen : public OptionScreen {
public:
    explicit MatchOptionsScreen(MenuManager& manager);

protected:
    void fill(GameSettings& settings) override;
    void confirmOptions() override;

private:
    ValueSelector* humanVsHuman_ = nullptr;
    ValueSelector* controlsSize_ = nullptr;
    ValueSelector* joystickMode_ = nullptr;
};

}  // namespace tv
