#pragma once
// The program's two top screens: the match screen, current while a match runs, and the menu
// host screen, current otherwise. Both live as long as the application.

#include <memory>

namespace tv {

class GameApp;
class GameAppFactory;
class MatchScreen;
class MenuHostScreen;

class AppScreens {
public:
    // The match screen first, then the menu host screen, which builds the whole menu system
    // and shows its first screen.
    AppScreens(GameApp& app, GameAppFactory& factory);
    ~AppScreens();
    AppScreens(const AppScreens&) = delete;
    AppScreens& operator=(const AppScreens&) = delete;

    MatchScreen& matchScreen() { return *matchScreen_; }
    MenuHostScreen& menuHostScreen() { return *menuHostScreen_; }

private:
    std::unique_ptr<MatchScreen> matchScreen_;
    std::unique_ptr<MenuHostScreen> menuHostScreen_;
};

}  // namespace tv
