#pragma once
// The options hub and every screen it leads to, and the options of a paused match; built
// once with the menus.

#include <memory>

namespace tv {

class ControllerSetupScreen;
class GraphicsOptionsScreen;
class InMatchOptionsScreen;
class MatchOptionsScreen;
class MatchSettingsScreen;
class MenuManager;
class OptionsScreen;
class SoundOptionsScreen;

class OptionScreens {
public:
    explicit OptionScreens(MenuManager& manager);
    ~OptionScreens();
    OptionScreens(const OptionScreens&) = delete;
    OptionScreens& operator=(const OptionScreens&) = delete;

    OptionsScreen& hub() { return *hub_; }
    MatchSettingsScreen& matchSettings() { return *matchSettings_; }
    MatchOptionsScreen& gameplay() { return *gameplay_; }
    GraphicsOptionsScreen& graphics() { return *graphics_; }
    SoundOptionsScreen& sound() { return *sound_; }
    ControllerSetupScreen& controllerSetup() { return *controllerSetup_; }
    InMatchOptionsScreen& inMatch() { return *inMatch_; }

private:
    std::unique_ptr<OptionsScreen> hub_;
    std::unique_ptr<MatchSettingsScreen> matchSettings_;
    std::unique_ptr<MatchOptionsScreen> gameplay_;
    std::unique_ptr<GraphicsOptionsScreen> graphics_;
    std::unique_ptr<SoundOptionsScreen> sound_;
    std::unique_ptr<ControllerSetupScreen> controllerSetup_;
    std::unique_ptr<InMatchOptionsScreen> inMatch_;
};

}  // namespace tv
