#pragma once
// The heart of the menus, created once by the menu host screen. It owns the menu stage, the
// pad navigator and every menu screen (built once, reused), the save-game store and the
// working copy of the database, which a job on the application's background executor
// prepares. It switches screens with a 0.3 s fade out and a 0.3 s fade in while the
// background blends from the old screen's colour to the new one's, keeps the history for
// back, runs the active flow and darkens the picture (and fades the music out) before a
// match. Render thread only, except the database job.

#include <any>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "data/database/TeamDatabase.h"
#include "data/league/SaveGameStore.h"

namespace tv {

class Championship;
class FriendlyLauncher;
class MenuApp;
class MenuFlow;
class MenuNavigator;
class MenuResources;
class MenuScreen;
class MenuScreens;
class MenuStage;

class MenuManager {
public:
    static constexpr float kFadeTime = 0.3f;     // seconds, each half of a screen change
    static constexpr float kOverlayTime = 0.5f;  // seconds, the fade to black before a match
    static constexpr std::string_view kTeamsFile = "teams";
    static constexpr std::string_view kPlayersFile = "players";
    static constexpr std::string_view kSaveGamesFolder = "savegames";

    // Takes the menu resources (null throws), submits the database job and builds every
    // screen. No screen is shown yet. The resources go with the manager, after its screens.
    MenuManager(MenuApp& app, std::unique_ptr<MenuResources> resources);
    ~MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    MenuResources& getResources() { return *resources_; }
    // Waits for the database job. Null when it failed (reported once to the log's exception
    // listener and the log).
    TeamDatabase* getDatabase();
    // The reason the database job failed, empty while it has not or when it succeeded.
    const std::string& databaseError() const { return databaseError_; }
    MenuNavigator& getNavigator() { return *navigator_; }
    MenuStage& getStage() { return *stage_; }
    MenuScreens& screens() { return *screens_; }
    FriendlyLauncher& friendlyLauncher() { return *friendlyLauncher_; }
    MenuApp& app() { return app_; }
    SaveGameStore& saveGames() { return saveGames_; }

    void draw();
    // The window's new size in pixels.
    void resize(int width, int height);
    bool usesOnlyVirtualPad() const;
    void act(float dt);

    void show(MenuScreen* screen) { showWithArgument(screen, {}); }
    void showWithArgument(MenuScreen* screen, std::any argument);
    // Makes flow the active flow and starts it. Not owned; it must outlive its activity.
    void setFlow(MenuFlow* flow);
    // Fades the picture to black and the music out over 0.5 s, then runs task (once, on
    // the render thread, in the draw of the frame the fade ends).
    void fadeOutThen(std::function<void()> task);
    void confirm();
    void cancel();
    // Clears the flow and the history and shows the main menu.
    void showMainMenu();
    // Goes back one screen; with fewer than two screens in the history, the main menu.
    void back();
    // Hides the current screen and empties the stage: before a match, when the pause menu
    // opens and after a match.
    void leaveMenus();
    void clearFlow() { flow_ = nullptr; }
    // Waits for the jobs and hides the current screen; the resources stay until the manager
    // goes.
    void dispose();

    void setTransitionColors(float alpha, float progress);

    MenuScreen* currentScreen() const { return currentScreen_; }
    MenuScreen* targetScreen() const { return targetScreen_; }
    MenuFlow* flow() const { return flow_; }
    const std::vector<MenuScreen*>& history() const { return history_; }
    float transition() const { return transition_; }
    float overlay() const { return overlay_; }
    float timeOnScreen() const { return timeOnScreen_; }
    Championship* championship() const { return championship_.get(); }
    void setChampionship(std::unique_ptr<Championship> championship);

private:
    void showNow(MenuScreen* screen, const std::any& argument);
    void drawOverlay();
    void startDatabaseJob();

    MenuApp& app_;
    std::unique_ptr<MenuResources> resources_;  // before the stage and screens: outlives them
    std::future<std::unique_ptr<TeamDatabase>> databaseJob_;
    std::unique_ptr<TeamDatabase> database_;
    std::string databaseError_;
    bool databaseDone_ = false;
    std::function<void()> pendingTask_;
    std::unique_ptr<MenuStage> stage_;
    std::unique_ptr<MenuNavigator> navigator_;
    std::unique_ptr<MenuScreens> screens_;
    std::unique_ptr<FriendlyLauncher> friendlyLauncher_;
    MenuScreen* currentScreen_ = nullptr;
    MenuScreen* targetScreen_ = nullptr;
    std::any targetArgument_;
    float transition_ = 0.f;  // seconds: 0 idle, > 0 fading out, < 0 fading in
    MenuFlow* flow_ = nullptr;
    std::vector<MenuScreen*> history_;
    Color fromColor_{1.f, 1.f, 1.f, 1.f};
    Color toColor_{1.f, 1.f, 1.f, 1.f};
    float timeOnScreen_ = 0.f;
    SaveGameStore saveGames_;
    std::unique_ptr<Championship> championship_;
    float overlay_ = -1.f;  // seconds of the fade to black left; -1 none
    bool disposed_ = false;
};

}  // namespace tv
