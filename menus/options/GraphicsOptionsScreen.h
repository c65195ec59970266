#pragma once
// The graphics options: pitch view, camera height and tilt, radar size (unless the virtual
// pad is the only device) and overscan compensation, which the menus follow on OK.

#include "menus/options/OptionScreen.h"

namespace tv {

class GraphicsOptionsScreen : public OptionScreen {
public:
    explicit GraphicsOptionsScreen(MenuManager& manager);

protected:
    void fill(GameSettings& settings) override;
    void confirmOptions() override;

private:
    ValueSelector* radar_ = nullptr;
};

}  // namespace tv
