/*
 * Owns the menus and moves between screens by timers that act() advances. showWithArgument()
 * stores a target and starts a fade: act() counts transition_ down from positive while fading out,
 * swaps screens through showNow(), then counts up from negative while fading in. fadeOutThen()
 * instead runs overlay_ down to black, after which drawOverlay() calls the waiting task. OK and
 * CANCEL go to the active flow if there is one, and history_ serves back(). The team database is
 * prepared in the background and collected by the first getDatabase().
 */
#include "menus/framework/MenuManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/match/GameCore.h"
#include "core/support/AudioSink.h"
#include "core/support/Log.h"
#include "data/database/DatabaseBootstrap.h"
#include "data/league/Championship.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuFlow.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreen.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/screens/MainMenuScreen.h"
#include "platform/files/Files.h"
#include "platform/window/Application.h"
#include "platform/window/BackgroundExecutor.h"

namespace tv {

namespace {

std::filesystem::path builtInFile(std::string_view name) {
    if (auto path = files::assetPath(name)) return *path;
    throw DatabaseError("the built-in file \"" + std::string(name) + "\" is missing from " +
                        files::assetsRoot().string());
}

}  // namespace

MenuManager::MenuManager(MenuApp& app, std::unique_ptr<MenuResources> resources)
    : app_(app),
      resources_(std::move(resources)),
      saveGames_(app.getDataDirectory() / kSaveGamesFolder) {
    if (!resources_) throw std::invalid_argument("resources cannot be null.");
    // Started before the stage and screens are built, so that the files are prepared meanwhile.
    // The navigator takes the stage by reference and so must be made after it.
    startDatabaseJob();
    Application& window = app.application();
    stage_ = std::make_unique<MenuStage>(*this, resources_->skin(), window.width(), window.height());
    stage_->setOverscan(value(app.settings().overscanCompensation));
    navigator_ = std::make_unique<MenuNavigator>(*stage_, app.controllers());
    screens_ = std::make_unique<MenuScreens>(*this);
    friendlyLauncher_ = std::make_unique<FriendlyLauncher>(*this);
}

MenuManager::~MenuManager() { dispose(); }

void MenuManager::startDatabaseJob() {
    const std::filesystem::path dir = app_.getDataDirectory();
    DatabaseBootstrap::Files working{dir / kTeamsFile, dir / kPlayersFile};
    // The job takes its own copy of working, since the local may be gone when it runs. The
    // built-in files are looked up inside the job, so a missing one is reported by getDatabase()
    // and does not stop the constructor.
    databaseJob_ = app_.executor().submit([working]() -> std::unique_ptr<TeamDatabase> {
        DatabaseBootstrap::Files builtIn{builtInFile("database/teams"), builtInFile("database/players")};
        return DatabaseBootstrap(builtIn, working).run();
    });
}

TeamDatabase* MenuManager::getDatabase() {
    if (!databaseDone_) {
        // Set before get(), as the result can be taken only once: after a failure later calls
        // return null without another try, and databaseError_ keeps the reason. The first call
        // waits for the job to end.
        databaseDone_ = true;
        try {
            database_ = databaseJob_.get();
        } catch (const std::exception& e) {
            databaseError_ = e.what();
            Log::get().log("The team database could not be prepared", e);
        }
    }
    return database_.get();
}

bool MenuManager::usesOnlyVirtualPad() const { return app_.controllers().hasOnlyVirtualDevice(); }

// Called again before the fade-out ends, it replaces the target and restarts the fade, so the
// earlier target is skipped.
void MenuManager::showWithArgument(MenuScreen* screen, std::any argument) {
    if (!screen) throw std::invalid_argument("screen cannot be null.");
    app_.application().setInputProcessor(nullptr);
    navigator_->setActive(false);
    targetScreen_ = screen;
    targetArgument_ = std::move(argument);
    transition_ = kFadeTime;
    toColor_ = screen->getBackgroundColor();
    fromColor_ = currentScreen_ ? currentScreen_->getBackgroundColor() : toColor_;
    if (!currentScreen_) {
        showNow(targetScreen_, targetArgument_);
        transition_ = -kFadeTime;
        setTransitionColors(0.f, 0.5f);
    }
}

void MenuManager::setFlow(MenuFlow* flow) {
    // Stored before start(), which may fail and clear the flow again; storing it afterwards would
    // undo that.
    flow_ = flow;
    if (flow_) flow_->start();
}

void MenuManager::fadeOutThen(std::function<void()> task) {
    // The screen being left hears nothing more: a key or click now would act on a match
    // that is already on its way.
    app_.application().setInputProcessor(nullptr);
    navigator_->setActive(false);
    overlay_ = kOverlayTime;
    pendingTask_ = std::move(task);
}

void MenuManager::confirm() {
    // Without a flow OK goes back one screen, while CANCEL does nothing.
    if (flow_) {
        flow_->confirm();
    } else {
        back();
    }
}

void MenuManager::cancel() {
    if (flow_) flow_->cancel();
}

void MenuManager::showMainMenu() {
    flow_ = nullptr;
    history_.clear();
    show(&screens_->mainMenu());
}

void MenuManager::back() {
    if (history_.size() < 2) {
        showMainMenu();
        return;
    }
    // With a history of main, A, B this takes off B and A and shows A, leaving main, A once the
    // fade-out is over.
    history_.pop_back();
    MenuScreen* previous = history_.back();
    history_.pop_back();  // showing it puts it back on top
    show(previous);
}

void MenuManager::leaveMenus() {
    // This leaves no current screen, so the next one shown needs no fade-out. Zeroing transition_
    // afterwards stops a fade still under way from bringing up its target.
    showNow(nullptr, {});
    targetScreen_ = nullptr;
    transition_ = 0.f;
    stage_->setMainBackground(true);
    setTransitionColors(0.f, 0.f);
    clearFlow();
}

void MenuManager::setTransitionColors(float alpha, float progress) {
    stage_->setContentAlpha(alpha);
    // Squaring makes the colour change slowly at first: at progress 0.5, where the screens swap,
    // it is a quarter of the way from fromColor_ to toColor_.
    const float p = progress * progress;
    stage_->setBackgroundColor(Color{fromColor_.r + (toColor_.r - fromColor_.r) * p,
                                     fromColor_.g + (toColor_.g - fromColor_.g) * p,
                                     fromColor_.b + (toColor_.b - fromColor_.b) * p, 1.f});
}

void MenuManager::act(float dt) {
    // With half of kFadeTime left while fading out, u is 0.5, so the content alpha is 0.25 and the
    // progress 0.25. Time beyond the end of a phase is not carried over, so one long frame cannot
    // skip the fade-in.
    if (transition_ > 0.f) {
        transition_ -= dt;
        if (transition_ > 0.f) {
            const float u = transition_ / kFadeTime;
            setTransitionColors(u * u, 0.5f - u / 2.f);
        } else {
            transition_ = -kFadeTime;
            showNow(targetScreen_, targetArgument_);
            setTransitionColors(0.f, 0.5f);
        }
    } else if (transition_ < 0.f) {
        transition_ += dt;
        if (transition_ < 0.f) {
            const float u = transition_ / kFadeTime + 1.f;
            setTransitionColors(u * u, 0.5f + u / 2.f);
        } else {
            transition_ = 0.f;
            setTransitionColors(1.f, 1.f);
        }
    } else if (overlay_ >= 0.f) {
        // Neither navigator nor screen runs while the picture fades to black.
        overlay_ = std::max(0.f, overlay_ - dt);
    } else {
        navigator_->update(dt);
        if (currentScreen_) {
            timeOnScreen_ += dt;
            currentScreen_->update(dt);
        }
    }
    stage_->act(dt);
}

void MenuManager::draw() {
    stage_->draw();
    if (overlay_ >= 0.f) drawOverlay();
}

void MenuManager::drawOverlay() {
    stage_->drawOverlay(1.f - overlay_ / kOverlayTime);
    app_.core().audio().setMusicVolume(MusicTrack::MENU, overlay_ / kOverlayTime, true);
    // act() clamps overlay_ to exactly 0, so this holds once full black has been drawn. overlay_
    // and pendingTask_ are reset before the call because the task may itself ask for another fade.
    if (overlay_ == 0.f) {
        overlay_ = -1.f;
        std::function<void()> task = std::move(pendingTask_);
        pendingTask_ = nullptr;
        if (task) task();
    }
}

void MenuManager::resize(int width, int height) { stage_->resize(width, height, true); }

void MenuManager::showNow(MenuScreen* screen, const std::any& argument) {
    if (currentScreen_) currentScreen_->hide();
    navigator_->reset();
    stage_->setContent(screen);
    if (screen) {
        screen->show(*stage_, argument);
        // A screen shown again takes the history back to where it was first shown, so
        // going back never returns into a screen that led to it.
        const auto seen = std::find(history_.begin(), history_.end(), screen);
        // For a screen not in the history, seen is end() and nothing is erased. With main, A, B,
        // showing A again gives main, A.
        history_.erase(seen, history_.end());
        history_.push_back(screen);
    }
    currentScreen_ = screen;
    navigator_->focusFirst();
    navigator_->setActive(true);
    app_.application().setInputProcessor(stage_.get());
    timeOnScreen_ = 0.f;
}

void MenuManager::setChampionship(std::unique_ptr<Championship> championship) {
    championship_ = std::move(championship);
}

void MenuManager::dispose() {
    // The destructor calls this too, so a second call must do nothing.
    if (disposed_) return;
    disposed_ = true;
    // The job may still be copying files; nothing it uses may go before it ends.
    if (databaseJob_.valid()) databaseJob_.wait();
    if (screens_) screens_->league().dispose();
    if (currentScreen_) currentScreen_->hide();
    currentScreen_ = nullptr;
}

}  // namespace tv
