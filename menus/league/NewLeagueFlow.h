#pragma once
// A new league in three steps after the player picked a slot: the club, the league's match
// settings, then the league is built on a thread of its own (every team of the club's
// division with its squad, the fixture list, the save-game files) behind the wait screen.
// The job hands the new league and the screen change back to the render thread; any error
// leaves no league open and shows a message whose OK returns to the slot list.

#include <cstdint>
#include <memory>
#include <string>

#include "data/league/ChampionshipSettings.h"
#include "menus/flows/TeamChoice.h"
#include "menus/framework/MenuFlow.h"
#include "menus/league/LeagueStep.h"

namespace tv {

class Championship;
class SaveGameStore;
class TeamDatabase;

class NewLeagueFlow : public MenuFlow {
public:
    static constexpr const char* kPreparingText = "Preparing League.\nPlease wait...";
    static constexpr const char* kCreateFailedText =
        "INTERNAL ERROR\n\nSorry, could not create new save game at given slot: ";

    // What the preparation job needs, copied off the render thread's objects.
    struct Setup {
        int slot = 0;
        TeamRecord userTeam;
        ChampionshipSettings settings;
        std::uint64_t orderSeed = 0;  // the order in which the teams enter the fixture list
    };

    explicit NewLeagueFlow(MenuManager& manager);
    ~NewLeagueFlow() override;

    void setSlot(int slot) { slot_ = slot; }
    int slot() const { return slot_; }
    void start() override { goTo(LeagueStep::SELECT_TEAM); }
    void goTo(int state) override;
    void goTo(LeagueStep step) { goTo(ordinal(step)); }

    ChampionshipSettings& getLeagueSettings() { return leagueSettings_; }
    TeamChoice& getChoice() { return choice_; }

    // The preparation job: reads the division of the user's team, replaces the slot's save
    // game with the new league and writes its "info" and "settings". Throws (the message
    // says what failed); a failure after the slot was cleared leaves it empty.
    static std::unique_ptr<Championship> createLeague(TeamDatabase& database, const SaveGameStore& saveGames,
                                                      const Setup& setup);

private:
    void startLeague();
    void fail(const std::string& reason);

    int slot_ = 0;
    TeamChoice choice_;
    ChampionshipSettings leagueSettings_;
};

// The closing sentence of the league's error messages.
inline constexpr const char* kReportProblemText =
    "\n\nIf the problem persists, please report it to the Torvanta team.";

}  // namespace tv
