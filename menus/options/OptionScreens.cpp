#include "menus/options/OptionScreens.h"

#include "menus/options/ControllerSetupScreen.h"
#include "menus/options/GraphicsOptionsScreen.h"
#include "menus/options/InMatchOptionsScreen.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/MatchSettingsScreen.h"
#include "menus/options/OptionsScreen.h"
#include "menus/options/SoundOptionsScreen.h"

namespace tv {

OptionScreens::OptionScreens(MenuManager& manager)
    : hub_(std::make_unique<OptionsScreen>(manager)),
      matchSettings_(std::make_unique<MatchSettingsScreen>(manager)),
      gameplay_(std::make_unique<MatchOptionsScreen>(manager)),
      graphics_(std::make_unique<GraphicsOptionsScreen>(manager)),
      sound_(std::make_unique<SoundOptionsScreen>(manager)),
      controllerSetup_(std::make_unique<ControllerSetupScreen>(manager)),
      inMatch_(std::make_unique<InMatchOptionsScreen>(manager)) {}

OptionScreens::~OptionScreens() = default;

}  // namespace tv
