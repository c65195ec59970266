/*
 * Builds the program's parts in create, sends each frame to the current top screen and moves
 * between menus and match. startMatch hands teams, settings and devices to the engine and
 * remembers the screen it leaves. Once the engine stops, the match screen calls returnFromMatch,
 * which goes back there and tells the listener. The parts point at one another, so the order of
 * building in createParts and of freeing in dispose both matter.
 */
#include "app/shell/GameApp.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameAppFactory.h"
#include "app/shell/MenuBridge.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "core/support/MatchDisplay.h"
#include "core/tactics/TacticsFile.h"
#include "data/settings/GameSettingsStore.h"
#include "data/text/T.h"
#include "input/onscreen/OnScreenControls.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MatchListener.h"
#include "menus/framework/MenuManager.h"
#include "platform/files/Files.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/window/Application.h"
#include "view/audio/AudioService.h"
#include "view/render/GameCamera.h"

namespace tv {

GameApp::GameApp(GameCore& core, Application& application, GameAppFactory& factory, ControllerManager& controllers)
    : core_(core), application_(application), factory_(factory), controllers_(controllers) {}

GameApp::~GameApp() { dispose(); }

GameSettingsStore& GameApp::settingsStore() {
    if (!settingsStore_) throw std::logic_error("the settings store exists once create has begun");
    return *settingsStore_;
}

MenuManager& GameApp::menuManager() { return appScreens_->menuHostScreen().menuManager(); }

void GameApp::loadTactics() {
    const std::string_view name = TacticsFile::kResourceName;
    std::string error;
    const auto bytes = files::readAsset(name, &error);
    if (!bytes) {
        throw std::runtime_error("the built-in tactics file \"" + std::string(name) + "\" cannot be read: " +
                                 (error.empty() ? "it is missing" : error));
    }
    core_.setTactics(TacticsFile::read(*bytes, name));  // TacticsFileError names the file
}

void GameApp::create() {
    if (created_) throw std::logic_error("the application has already been created");
    // Set before the parts are built: dispose does nothing while this is false, and a create that
    // fails halfway must still be torn down.
    created_ = true;
    try {
        createParts();
    } catch (...) {
        dispose();  // while the GL context still exists
        throw;
    }
}

void GameApp::createParts() {
    trace("tactics");
    loadTactics();

    trace("translations");
    T::setLanguage(T::Lng::EN);

    trace("controllers");
    controllers_.initialize();

    trace("dataDirectory");
    dataDirectory_ = files::dataDir();
    settingsStore_ = std::make_unique<GameSettingsStore>(dataDirectory_, dataDirectory_.parent_path(), settings_,
                                                        controllerMappings_);

    trace("settings");
    try {
        const float ppc = application_.ppcX();
        std::optional<float> widthCm;
        // Pixels divided by pixels per centimetre: a width of 1920 at 40 per centimetre gives 48
        // cm. A density of zero or less leaves the value empty instead of dividing by it.
        if (ppc > 0.f) widthCm = static_cast<float>(application_.width()) / ppc;
        settings_ = settingsStore_->load(GameConfig::get(), widthCm);
    } catch (const std::exception& e) {
        Log::get().log("The settings could not be loaded; using the defaults", e);
        settings_ = GameSettings::copyOfDefaults();
    }

    trace("mappings");
    // Damaged mappings are not applied: the controllers keep their own default maps.
    if (settingsStore_->loadControllerMappings() != GameSettingsStore::MappingsLoad::DAMAGED) {
        controllers_.applyMappings(controllerMappings_);
    }

    trace("gameCamera");
    const float width = static_cast<float>(application_.width());
    const float height = static_cast<float>(application_.height());
    gameCamera_ = std::make_unique<GameCamera>(core_.camera(), width, height);
    core_.camera().setAspect(width / height);

    trace("flatShader");
    flatShader_ = factory_.createFlatShader();

    trace("appScreens");
    // Making the menu host screen reads flatShader() and the controllers' device list from this
    // object, so both must be ready by now.
    appScreens_ = std::make_unique<AppScreens>(*this, factory_);

    // Before the match view, which draws them.
    trace("onScreenControls");
    const GameConfig& switches = GameConfig::get();
    if (!switches.consoleSwitch1 && !switches.consoleSwitch2) {
        onScreenControls_ = std::make_unique<OnScreenControls>(application_, controllers_.virtualPad());
    }

    trace("matchView");
    matchView_ = factory_.createMatchView(core_, *gameCamera_, flatShader_.get(), controllers_.hasOnlyVirtualDevice(),
                                          onScreenControls_.get());

    trace("audioService");
    audioService_ = factory_.createAudioService();
    settings_.applyVolumes(audioService_->getVolumes());

    trace("menuBridge");
    // menuManager() goes through appScreens_, so the bridge can only be made after the screens.
    menuBridge_ = std::make_unique<MenuBridge>(*this, menuManager());
    core_.attachListeners(matchView_.get(), audioService_.get(), menuBridge_.get());

    trace("setScreen");
    setScreen(appScreens_->menuHostScreen());
#if defined(__GLIBC__)
    // Start-up decodes every picture and frees the copies once uploaded; glibc keeps freed
    // heap pages resident until asked, and the menus would carry them for good.
    malloc_trim(0);
#endif
}

void GameApp::setScreen(FixedStepScreen& screen) {
    screen.show();
    currentScreen_ = &screen;
}

void GameApp::startMatch(const TeamPairing& pairing, MatchListener* matchListener) {
    matchListener_ = matchListener;
    // Keeps the address, not a copy, so the pairing has to live until returnFromMatch has passed
    // it to the listener.
    pairing_ = &pairing;
    core_.teams().team(0).setRecord(&pairing.homeTeam());
    core_.teams().team(1).setRecord(&pairing.awayTeam());
    core_.matchRecord().emplace(pairing);
    GameConfig& config = GameConfig::get();
    // Comes before the humanSkillLevel reset and the overscan read below, which work on the config
    // once the settings have reached it.
    settings_.applyToConfig(core_, config);
    if (matchListener_) matchListener_->onMatchStart();

    const bool humanVsHuman =
        !controllerAssignment_.getSideDevices(0).empty() && !controllerAssignment_.getSideDevices(1).empty();
    // The human skill level survives only if both sides have at least one device; with one device
    // on side 0 and none on side 1 it is cleared.
    if (!humanVsHuman) config.humanSkillLevel.reset();

    if (onScreenControls_) {
        onScreenControls_->configure(value(settings_.onScreenControlsSize),
                                     settings_.virtualJoystickMode == VirtualJoystickMode::FIXED);
    }
    application_.setInputProcessor(onScreenControls_.get());

    const float overscan = controllers_.hasOnlyVirtualDevice() ? 1.f : config.overscan;
    // An overscan of 0 gives a margin of 2 and an overscan of 1 gives 4; with only the virtual
    // device the margin is always 4.
    core_.camera().setMargin(2.f + 2.f * overscan);

    core_.startMatch(controllerAssignment_, controllers_.getDevices());

    // Saved before setScreen replaces currentScreen_, so that returnFromMatch can go back to it.
    screenBeforeMatch_ = currentScreen_;
    setScreen(appScreens_->matchScreen());
    application_.setCursorCatched(true);
}

void GameApp::returnFromMatch() {
    application_.setCursorCatched(false);
    std::optional<MatchRecord>& record = core_.matchRecord();
    if (record) {
        record->score().setHome(core_.stats().get(0).get(StatKind::GOALS));
        record->score().setAway(core_.stats().get(1).get(StatKind::GOALS));
    }
    // Done before onMatchEnd: a listener that starts another match from there makes the match
    // screen current, and switching after the call would undo that.
    setScreen(screenBeforeMatch_ ? *screenBeforeMatch_ : appScreens_->menuHostScreen());
    if (matchListener_ && pairing_) {
        matchListener_->onMatchEnd(*pairing_, record ? &*record : nullptr);
    } else {
        // Nobody leads the menus on: start again from the main menu.
        menuManager().leaveMenus();
        menuManager().showMainMenu();
    }
}

void GameApp::quit() { application_.requestQuit(); }

void GameApp::render() {
    if (currentScreen_) currentScreen_->render(application_.deltaTime());
    // The music streams from here, so it never starves, menus or match.
    if (audioService_) audioService_->update();
}

void GameApp::resize(int width, int height) {
    // A height of zero would put a division by zero into the aspect, so such sizes leave the
    // cameras and the menus as they were.
    if (width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    core_.camera().setAspect(w / h);
    if (gameCamera_) {
        gameCamera_->viewportWidth = w;
        gameCamera_->viewportHeight = h;
        gameCamera_->update();
    }
    if (appScreens_) menuManager().resize(width, height);
}

void GameApp::dispose() {
    // Runs at most once, and not before create. The parts below are tested for null because a
    // failed create may have made only some of them.
    if (!created_ || disposed_) return;
    disposed_ = true;
    // The engine must not reach the display, the sink or the menus once they are gone.
    core_.attachListeners(nullptr, nullptr, nullptr);
    // These dispose calls come while the parts still exist. The objects are freed further down:
    // the menu bridge before the screens that hold its menu manager, the match view before the
    // on-screen controls it draws.
    if (matchView_) matchView_->dispose();
    if (audioService_) audioService_->dispose();
    if (appScreens_) appScreens_->menuHostScreen().dispose();
    flatShader_.reset();
    // Ahead of the resets below, so the executor is told to stop while the parts its jobs might
    // use still exist.
    executor_.shutdownNow();
    // Clears the pointer startMatch may have set to the on-screen controls, which are freed a few
    // lines later.
    application_.setInputProcessor(nullptr);
    menuBridge_.reset();
    appScreens_.reset();
    matchView_.reset();
    onScreenControls_.reset();
    audioService_.reset();
    controllers_.shutdown();
}

}  // namespace tv
