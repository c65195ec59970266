#pragma once
// The sound options: sound on or off, effects and menu music volumes. Every change is heard
// at once (the running menu music follows); OK keeps it.

#include "menus/options/OptionScreen.h"

namespace tv {

class SoundOptionsScreen : public OptionScreen {
public:
    explicit SoundOptionsScreen(MenuManager& manager);

protected:
    void fill(GameSettings& settings) override;
    void confirmOptions() override;
};

}  // namespace tv
