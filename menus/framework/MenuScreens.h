#pragma once
// Every menu screen, built once with the menu manager.

#include <memory>

namespace tv {

class MainMenuScreen;
class MenuManager;
class MessageScreen;

class MenuScreens {
public:
    explicit MenuScreens(MenuManager& manager);
    ~MenuScreens();
    MenuScreens(const MenuScreens&) = delete;
    MenuScreens& operator=(const MenuScreens&) = delete;

    MainMenuScreen& mainMenu() { return *mainMenu_; }
    MessageScreen& message() { return *message_; }

private:
    std::unique_ptr<MainMenuScreen> mainMenu_;
    std::unique_ptr<MessageScreen> message_;
};

}  // namespace tv
