#pragma once
// The application listener: owns every long-lived object of the program (the match engine's
// wiring, the two top screens, the match view, the audio service, the settings and
// controller mappings, the game camera, the flat shader, the background executor) and
// renders whichever top screen is current. startMatch and returnFromMatch are the switch
// between the menus and a match. The desktop application drives it on its one thread.
//
// The menus reach it through MenuApp. Everything that needs GL or a sound device comes from
// a GameAppFactory, so tests can run the whole shell without either.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/control/ControllerAssignment.h"
#include "core/records/ControllerMappings.h"
#include "data/settings/GameSettings.h"
#include "menus/framework/MenuApp.h"
#include "platform/window/ApplicationListener.h"
#include "platform/window/BackgroundExecutor.h"

namespace tv {

class AppScreens;
class AudioService;
class FixedStepScreen;
class GameAppFactory;
class GameCamera;
class GameSettingsStore;
class InputProcessor;
class MatchDisplay;
class MenuBridge;
class MenuManager;
class OnScreenControls;
class ShaderProgram;

class GameApp : public ApplicationListener, public MenuApp {
public:
    // Hears each step of create by name, in order (diagnostics and tests).
    using Trace = std::function<void(std::string_view step)>;

    // None of the four is owned; all must outlive the GameApp.
    GameApp(GameCore& core, Application& application, GameAppFactory& factory,
            ControllerManager& controllers);
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    void setTrace(Trace trace) { trace_ = std::move(trace); }

    // --- MenuApp -------------------------------------------------------------------------
    const std::filesystem::path& getDataDirectory() const override { return dataDirectory_; }
    BackgroundExecutor& executor() override { return executor_; }
    Application& application() override { return application_; }
    ControllerManager& controllers() override { return controllers_; }
    ControllerAssignment& controllerAssignment() override { return controllerAssignment_; }
    ControllerMappings& controllerMappings() override { return controllerMappings_; }
    GameSettings& settings() override { return settings_; }
    GameSettingsStore& settingsStore() override;
    GameCore& core() override { return core_; }
    OnScreenControls* onScreenControls() override { return onScreenControls_.get(); }
    // Puts the pairing's teams into the match engine, applies the settings, tells the
    // listener, starts the match with every device and makes the match screen current.
    void startMatch(const TeamPairing& pairing, MatchListener* matchListener) override;
    void quit() override;

    // Back from a match that no longer runs: the final score into the match record, the
    // screen of before the match, then the listener (with no record after a quit).
    void returnFromMatch();
    // Shows the screen and makes it current; the previous one is not hidden.
    void setScreen(FixedStepScreen& screen);

    // --- ApplicationListener ---------------------------------------------------------------
    // Throws std::runtime_error when the program cannot start (a missing or damaged
    // built-in file, a shader that does not compile); the message names the cause.
    void create() override;
    void render() override;
    void resize(int width, int height) override;
    void pause() override {}
    void resume() override {}
    void dispose() override;

    // --- the parts ---------------------------------------------------------------------------
    FixedStepScreen* currentScreen() const { return currentScreen_; }
    AppScreens& screens() { return *appScreens_; }
    MenuManager& menuManager();
    GameCamera& gameCamera() { return *gameCamera_; }
    AudioService& audioService() { return *audioService_; }
    MatchDisplay& matchView() { return *matchView_; }
    ShaderProgram* flatShader() const { return flatShader_.get(); }
    const TeamPairing* pairing() const { return pairing_; }
    MatchListener* matchListener() const { return matchListener_; }

private:
    void trace(std::string_view step) {
        if (trace_) trace_(step);
    }
    void loadTactics();
    void createParts();

    GameCore& core_;
    Application& application_;
    GameAppFactory& factory_;
    ControllerManager& controllers_;
    Trace trace_;

    BackgroundExecutor executor_;
    ControllerAssignment controllerAssignment_;
    ControllerMappings controllerMappings_;
    GameSettings settings_;
    std::filesystem::path dataDirectory_;
    std::unique_ptr<GameSettingsStore> settingsStore_;
    std::unique_ptr<GameCamera> gameCamera_;
    std::unique_ptr<ShaderProgram> flatShader_;
    std::unique_ptr<AppScreens> appScreens_;
    std::unique_ptr<MatchDisplay> matchView_;
    std::unique_ptr<AudioService> audioService_;
    std::unique_ptr<MenuBridge> menuBridge_;
    // The on-screen controls take the input during a match when they exist (on the desktop
    // too, where they have no pad to drive); the match view draws them.
    std::unique_ptr<OnScreenControls> onScreenControls_;

    FixedStepScreen* currentScreen_ = nullptr;
    FixedStepScreen* screenBeforeMatch_ = nullptr;
    MatchListener* matchListener_ = nullptr;
    const TeamPairing* pairing_ = nullptr;
    bool created_ = false;
    bool disposed_ = false;
};

}  // namespace tv
