#pragma once
// Every league screen, built once with the other menu screens, and the opening and closing
// of the menu manager's open league. The save-slot screen owns the new-league flow.

#include <memory>

namespace tv {

class Championship;
class FixturesScreen;
class LeagueHubScreen;
class LeagueOverScreen;
class LeagueSettingsScreen;
class LeagueTableScreen;
class MenuManager;
class SaveSlotScreen;
class WaitScreen;

class LeagueScreens {
public:
    explicit LeagueScreens(MenuManager& manager);
    ~LeagueScreens();
    LeagueScreens(const LeagueScreens&) = delete;
    LeagueScreens& operator=(const LeagueScreens&) = delete;

    SaveSlotScreen& saveSlots() { return *saveSlots_; }
    WaitScreen& wait() { return *wait_; }
    LeagueHubScreen& hub() { return *hub_; }
    LeagueTableScreen& table() { return *table_; }
    FixturesScreen& fixtures() { return *fixtures_; }
    LeagueSettingsScreen& settings() { return *settings_; }
    LeagueOverScreen& over() { return *over_; }

    // Render thread: makes league the open one, builds its fixture list and shows the hub.
    void openLeague(std::unique_ptr<Championship> league);
    // QUIT: closes the open league's files, forgets it and shows the main menu.
    void closeLeague();
    // Waits for a league job still running; nothing it would hand back runs afterwards.
    void dispose();

private:
    // Closes the open league's files; no screen keeps pointing into it.
    void closeOpenLeague();

    MenuManager& manager_;
    std::unique_ptr<WaitScreen> wait_;
    std::unique_ptr<LeagueHubScreen> hub_;
    std::unique_ptr<LeagueTableScreen> table_;
    std::unique_ptr<FixturesScreen> fixtures_;
    std::unique_ptr<LeagueSettingsScreen> settings_;
    std::unique_ptr<LeagueOverScreen> over_;
    std::unique_ptr<SaveSlotScreen> saveSlots_;
};

}  // namespace tv
