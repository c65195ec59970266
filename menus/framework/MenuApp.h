#pragma once
// What the menus reach of the application that hosts them (GameApp): its files, its
// background executor and render-thread queue, the controllers and their assignment, the
// settings, the match engine, and the road into a match and out of the program.

#include <filesystem>

namespace tv {

class Application;
class BackgroundExecutor;
class ControllerAssignment;
class ControllerManager;
class ControllerMappings;
class GameCore;
class GameSettingsStore;
class MatchListener;
class OnScreenControls;
class TeamPairing;
struct GameSettings;

class MenuApp {
public:
    virtual ~MenuApp() = default;

    virtual const std::filesystem::path& getDataDirectory() const = 0;
    virtual BackgroundExecutor& executor() = 0;
    virtual Application& application() = 0;
    virtual ControllerManager& controllers() = 0;
    virtual ControllerAssignment& controllerAssignment() = 0;
    virtual ControllerMappings& controllerMappings() = 0;
    virtual GameSettings& settings() = 0;
    virtual GameSettingsStore& settingsStore() = 0;
    virtual GameCore& core() = 0;
    // The touch controls that take the input during a match; none where there are none.
    virtual OnScreenControls* onScreenControls() { return nullptr; }

    // Leaves the menus for a match between the pairing's teams; both must outlive it.
    virtual void startMatch(const TeamPairing& pairing, MatchListener* matchListener) = 0;
    // Ends the program after the current frame.
    virtual void quit() = 0;
};

}  // namespace tv
