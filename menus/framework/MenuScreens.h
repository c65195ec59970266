/*
 * Owns the menu screens and lends them out by reference, so that screens can be reached through
 * the manager without including one another's headers.
 */
#pragma once
// Every menu screen, built once with the menu manager.

#include <memory>

namespace tv {

// Forward declarations suffice for references and unique_ptr members, as long as the constructor
// and destructor are defined where the types are complete.
class ConfirmScreen;
class ControllerAssignmentScreen;
class GameTypeScreen;
class HowToPlayScreen;
class LeagueScreens;
class MainMenuScreen;
class MatchMenuScreens;
class MenuManager;
class MessageScreen;
class OptionScreens;
class TeamSelectScreen;

class MenuScreens {
public:
    explicit MenuScreens(MenuManager& manager);
    ~MenuScreens();
    MenuScreens(const MenuScreens&) = delete;
    MenuScreens& operator=(const MenuScreens&) = delete;

    // The references stay valid for as long as this object lives, since no member is replaced
    // after construction.
    MainMenuScreen& mainMenu() { return *mainMenu_; }
    ConfirmScreen& confirm() { return *confirm_; }
    MessageScreen& message() { return *message_; }
    HowToPlayScreen& howToPlay() { return *howToPlay_; }
    GameTypeScreen& gameType() { return *gameType_; }
    TeamSelectScreen& teamSelect() { return *teamSelect_; }
    ControllerAssignmentScreen& controllerAssignment() { return *controllerAssignment_; }
    MatchMenuScreens& matchMenus() { return *matchMenus_; }
    LeagueScreens& league() { return *league_; }
    OptionScreens& options() { return *options_; }

private:
    // Declaration order is construction order, and destruction runs the other way round.
    std::unique_ptr<MainMenuScreen> mainMenu_;
    std::unique_ptr<ConfirmScreen> confirm_;
    std::unique_ptr<MessageScreen> message_;
    std::unique_ptr<HowToPlayScreen> howToPlay_;
    std::unique_ptr<GameTypeScreen> gameType_;
    std::unique_ptr<TeamSelectScreen> teamSelect_;
    std::unique_ptr<ControllerAssignmentScreen> controllerAssignment_;
    std::unique_ptr<MatchMenuScreens> matchMenus_;
    std::unique_ptr<LeagueScreens> league_;
    std::unique_ptr<OptionScreens> options_;
};

}  // namespace tv
