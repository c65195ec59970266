/*
 * Creates a league as a small state machine: goTo() maps a step number to a screen or an action,
 * and showStep() is given the numbers of the following and the preceding step. The chosen club and
 * the settings collect in choice_ and leagueSettings_, which startLeague() copies into a Setup
 * together with the slot. createLeague() runs with that copy on the wait screen's worker, and its
 * result or error comes back as a continuation that changes the menus. setSlot() has to be called
 * before startLeague(), which reads the slot.
 */
#include "menus/league/NewLeagueFlow.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "core/maths/GameMath.h"
#include "core/maths/Random.h"
#include "core/support/Log.h"
#include "data/database/TeamDatabase.h"
#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/league/WaitScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"

namespace tv {

NewLeagueFlow::NewLeagueFlow(MenuManager& manager) : MenuFlow(manager) {}

NewLeagueFlow::~NewLeagueFlow() = default;

void NewLeagueFlow::goTo(int state) {
    LeagueScreens& league = manager().screens().league();
    switch (static_cast<LeagueStep>(state)) {
        case LeagueStep::SELECT_TEAM: {
            if (!manager().getDatabase()) {
                fail(manager().databaseError());
                return;
            }
            TeamSelectScreen& screen = manager().screens().teamSelect();
            screen.prepare("SELECT YOUR TEAM", std::nullopt, {});
            showStep(screen, &choice_, ordinal(LeagueStep::SET_OPTIONS), ordinal(LeagueStep::BACK_TO_SLOT_SELECTION));
            break;
        }
        case LeagueStep::SET_OPTIONS:
            // Made anew on each entry, so going back to the club selection and forward again
            // discards earlier changes to the settings.
            leagueSettings_ = ChampionshipSettings::createFromDefaults();
            league.settings().setSettings(leagueSettings_);
            showStep(league.settings(), {}, ordinal(LeagueStep::START_LEAGUE), ordinal(LeagueStep::SELECT_TEAM));
            break;
        case LeagueStep::START_LEAGUE: startLeague(); break;
        case LeagueStep::BACK_TO_SLOT_SELECTION:
            manager().clearFlow();
            manager().show(&league.saveSlots());
            break;
    }
}

void NewLeagueFlow::startLeague() {
    TeamDatabase* database = manager().getDatabase();
    if (!database || !choice_) {
        fail(database ? "no team chosen" : manager().databaseError());
        return;
    }
    Setup setup;
    setup.slot = slot_;
    setup.userTeam = *choice_;
    setup.settings = leagueSettings_;
    setup.orderSeed = GameMath::platformDefault().nextLong();
    MenuManager& menus = manager();
    const SaveGameStore& saveGames = menus.saveGames();
    LeagueScreens& league = menus.screens().league();
    // The job gets setup by value, so choice_ and leagueSettings_ are not read while the worker
    // runs. The database and the save-game store are shared by pointer and reference and have to
    // outlive the job.
    league.wait().prepare(kPreparingText, [database, &saveGames, setup, &menus, this]() -> WaitScreen::Continuation {
        std::unique_ptr<Championship> created;
        try {
            created = createLeague(*database, saveGames, setup);
        } catch (const std::exception& e) {
            Log::get().log("A new league could not be created", e);
            // The text is copied because the exception object is gone by the time the render
            // thread runs this.
            return [this, reason = std::string(e.what())] { fail(reason); };
        }
        return WaitScreen::handOver(std::move(created), [&menus](std::unique_ptr<Championship> league) {
            menus.clearFlow();
            menus.screens().league().openLeague(std::move(league));
        });
    });
    menus.show(&league.wait());
}

void NewLeagueFlow::fail(const std::string& reason) {
    MenuManager& menus = manager();
    menus.clearFlow();
    LeagueScreens& league = menus.screens().league();
    MessageScreen& message =
        menus.screens().message().prepare(kCreateFailedText + reason + kReportProblemText, &league.saveSlots());
    menus.show(&message);
}

std::unique_ptr<Championship> NewLeagueFlow::createLeague(TeamDatabase& database, const SaveGameStore& saveGames,
                                                          const Setup& setup) {
    // The division and its squads are read before the slot is deleted, so an unknown or empty
    // division, or a squad that throws while loading, leaves the old save game in place.
    const Division* division = database.teamFile().division(setup.userTeam.country, setup.userTeam.division);
    if (!division || division->teams.empty()) {
        throw std::runtime_error("the division of " + setup.userTeam.name + " has no teams");
    }
    std::vector<std::unique_ptr<PlainSquadTeam>> teams;
    for (const TeamRecord* record : division->teams) {
        auto team = std::make_unique<PlainSquadTeam>();
        database.readTeamWithSquad(*team, record->index);
        teams.push_back(std::move(team));
    }

    std::string error;
    if (!saveGames.deleteSlot(setup.slot, &error)) throw std::runtime_error(error);
    const std::filesystem::path folder = saveGames.folderOf(setup.slot);

    // A new league need not open with the same pairings as the last one from this division.
    Random order(setup.orderSeed);
    // Fisher-Yates shuffle: with 4 teams i runs 4, 3, 2 and the swaps settle positions 3, 2 and 1
    // in turn; a single team is not touched. Swapping moves the owning pointers, so the team
    // objects stay at their addresses.
    for (std::size_t i = teams.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(order.nextInt(static_cast<std::int32_t>(i)));
        std::swap(teams[i - 1], teams[j]);
    }
    // Borrowed pointers in shuffled order; teams owns the objects and frees them when this method
    // returns.
    std::vector<const SquadTeam*> list;
    bool userFound = false;
    for (const auto& team : teams) {
        userFound = userFound || team->index == setup.userTeam.index;
        list.push_back(team.get());
    }
    if (!userFound) throw std::runtime_error(setup.userTeam.name + " is not in its division");

    std::unique_ptr<Championship> league;
    try {
        league = Championship::create(folder, list, setup.userTeam.index, setup.settings);
        // If the info cannot be written the settings are not attempted, so error is not
        // overwritten by a second failure.
        if (!league->writeInfo(&error) || !league->writeSettings(&error)) throw std::runtime_error(error);
    } catch (...) {
        // league is still null if create() itself threw. An open league is closed before its slot
        // is deleted, and the bare throw passes on the original error, not one from the clean-up.
        if (league) league->close();
        // Half-written league files would list as a damaged slot.
        (void)saveGames.deleteSlot(setup.slot);
        throw;
    }
    return league;
}

}  // namespace tv
