#pragma once
// The options of a paused match: pitch view, camera height and tilt (the paused match is
// seen with the new camera at once), radar size (unless the virtual pad is the only device;
// the radar follows on OK, before play goes on) and automatic replay. OK returns to the
// pause menu.

#include "menus/options/OptionScreen.h"

namespace tv {

class InMatchOptionsScreen : public OptionScreen {
public:
    explicit InMatchOptionsScreen(MenuManager& manager);

protected:
    void fill(GameSettings& settings) override;
    void confirmOptions() override;

private:
    ValueSelector* radar_ = nullptr;
};

}  // namespace tv
