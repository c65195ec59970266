/*
 * Runs the user's way through a league: a menu with the standing, the start of the next match and
 * the handling of its result. Playing picks an input device, assigns it to the user's side and
 * starts the match after a fade, with the hub passed along to the match. When the match ends, its
 * result is recorded, the match day is closed and the info is written, and then the hub or the
 * final screen is shown. The open Championship is fetched from the manager each time and may be
 * null.
 */
#include "menus/league/LeagueHubScreen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/records/MatchRecord.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "data/league/Championship.h"
#include "data/text/T.h"
#include "input/devices/ControllerManager.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/FixturesScreen.h"
#include "menus/league/LeagueMatchTask.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/LeagueTableScreen.h"
#include "menus/screens/MessageScreen.h"

namespace tv {

void LeagueMatchTask::run() {
    MenuManager& menus = hub_.manager();
    menus.leaveMenus();
    menus.app().startMatch(fixture_, &hub_);
}

// The callbacks look up screens and the league when clicked, not now. They write this->manager()
// because the plain name would mean the constructor's parameter, which they don't capture.
LeagueHubScreen::LeagueHubScreen(MenuManager& manager) : MenuScreen(manager), items_(manager.getResources().skin()) {
    items_.add("PLAY\nMATCH DAY", [this] { playMatchDay(); });
    items_.add("TABLE", [this] { this->manager().show(&this->manager().screens().league().table()); });
    items_.add("FIXTURES", [this] { this->manager().show(&this->manager().screens().league().fixtures()); });
    items_.add("OPTIONS", [this] {
        LeagueScreens& league = this->manager().screens().league();
        // The open league's settings go in before the screen is shown, so that it starts from
        // them.
        if (Championship* open = this->manager().championship()) league.settings().setSettings(open->settings());
        this->manager().show(&league.settings());
    });
}

// Positions count from 1. The league must have at least one user team, and the first one is the
// one that counts.
int LeagueHubScreen::userPosition(const Championship& league) {
    return league.table().position(*league.userTeams().front());
}

// Returns 0, which is no real place, when no league is open.
int LeagueHubScreen::userPosition() const {
    const Championship* league = manager().championship();
    return league ? userPosition(*league) : 0;
}

std::string LeagueHubScreen::titleFor(const Championship& league) {
    if (league.isFinished()) return "LEAGUE \u00bb FINISHED";
    return "LEAGUE \u00bb " + T::ordinal(league.currentMatchDayIndex() + 1) + " MATCH DAY";
}

// The finished case comes first, as there is no next opponent to name then. On match day index 0
// the user's position is left out; from index 1 on, both teams' positions are given. Without an
// opponent the text is empty.
std::string LeagueHubScreen::infoFor(const Championship& league) {
    const LeagueTeam& user = *league.userTeams().front();
    const int p = league.table().position(user);
    if (league.isFinished()) {
        switch (p) {
            case 1: return "CONGRATULATIONS! YOU WON THE CHAMPIONSHIP!";
            case 2: return "Well done, you finished 2nd! Now go for gold!";
            case 3: return "Nice job, you finished 3rd! Better luck next time!";
            default: return "You finished " + T::ordinal(p);
        }
    }
    const LeagueTeam* opponent = league.opponentOf(user);
    if (!opponent) return "";
    if (league.currentMatchDayIndex() == 0) return "Welcome to the league! Your first opponent is: " + opponent->name;
    return "Your current league position: " + T::ordinal(p) + " \u2022 " + " Next opponent: " + opponent->name +
           " (" + T::ordinal(league.table().position(*opponent)) + ")";
}

// Looks at the home team alone: a fixture between two user teams gives HOME, and one without any
// gives AWAY, so pass only a fixture of the user's.
TeamSide LeagueHubScreen::userSide(const Fixture& fixture) {
    return fixture.home().isUserTeam ? TeamSide::HOME : TeamSide::AWAY;
}

void LeagueHubScreen::show(MenuStage& stage, const std::any&) {
    const Championship* league = manager().championship();
    if (!league) {
        // Only a screen change out of order gets here: the hub needs an open league.
        manager().showMainMenu();
        return;
    }
    setTitle(titleFor(*league));
    // Has to precede the stage's setHelpText(nullptr), which takes the text from the current
    // screen.
    setHelpText(infoFor(*league));
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    stage.setFocusables(&items_.items());
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::B, &quit_);
}

void LeagueHubScreen::playMatchDay() {
    MenuManager& menus = manager();
    Championship* league = menus.championship();
    if (!league) return;
    LeagueScreens& screens = menus.screens().league();
    if (league->isFinished()) {
        screens.over().setPosition(userPosition(*league));
        menus.show(&screens.over());
        return;
    }
    const Fixture* fixture = league->userFixture();
    if (!fixture) return;

    MenuApp& app = menus.app();
    const std::vector<InputDevice*>& devices = app.controllers().getDevices();
    InputDevice* device = menus.getNavigator().lastDevice();
    // The last device used may since have been disconnected, so its pointer is only compared with
    // the current list before use. If it isn't there, the first device listed steps in, and with
    // an empty list the result is null.
    if (!device || std::find(devices.begin(), devices.end(), device) == devices.end()) {
        device = devices.empty() ? nullptr : devices.front();
    }
    if (!device) {
        menus.show(&menus.screens().message().prepare(FriendlyFlow::kNoControllerText, this));
        return;
    }
    app.controllerAssignment().setAssignments({{device, userSide(*fixture)}});
    // The fade's callback shares ownership of the task, which must still exist when the fade ends,
    // after this function has returned.
    auto task = std::make_shared<LeagueMatchTask>(*this, *fixture);
    menus.fadeOutThen([task] { task->run(); });
}

// The league's own settings are put into the global GameConfig as the match starts.
void LeagueHubScreen::onMatchStart() {
    if (const Championship* league = manager().championship()) league->settings().apply(GameConfig::get());
}

// A null record, or a league already finished, records nothing and just moves on to the next
// screen. The three steps run in order, and one that returns false doesn't stop the next, so
// problem can gather up to three lines. An exception skips the remaining steps.
void LeagueHubScreen::onMatchEnd(const TeamPairing& pairing, const MatchRecord* matchRecord) {
    MenuManager& menus = manager();
    Championship* league = menus.championship();
    std::string problem;
    if (league && matchRecord && !league->isFinished()) {
        const MatchResult result{matchRecord->score().home(), matchRecord->score().away()};
        std::string error;
        try {
            if (!league->recordResult(pairing, result, true, &error)) problem += error + "\n";
            // Emptied between steps so that a step failing without a text of its own doesn't
            // repeat the previous message.
            error.clear();
            if (!league->finishMatchDay(&error)) problem += error + "\n";
            error.clear();
            if (!league->writeInfo(&error)) problem += error + "\n";
        } catch (const std::exception& e) {
            // A pairing that is not this league's or goals out of range: nothing is recorded.
            problem += std::string(e.what()) + "\n";
        }
        if (!problem.empty()) Log::get().error("The league's files could not be updated: " + problem);
    }
    menus.leaveMenus();
    if (!problem.empty()) {
        LeagueScreens& screens = menus.screens().league();
        MenuScreen* next = this;
        // Asked again here, because finishMatchDay may just have ended the league. The message
        // then leads to the final screen instead of the hub.
        if (league && league->isFinished()) {
            screens.over().setPosition(userPosition(*league));
            next = &screens.over();
        }
        menus.show(&menus.screens().message().prepare(
            kWriteFailedText + problem + "\nThe results stay in this session but may be lost when the game ends.",
            next));
        return;
    }
    showNext();
}

// Showing the hub again runs show, which rebuilds the title and the info text from the new
// standing. With no league open, that same show goes on to the main menu.
void LeagueHubScreen::showNext() {
    MenuManager& menus = manager();
    Championship* league = menus.championship();
    if (league && league->isFinished()) {
        LeagueOverScreen& over = menus.screens().league().over();
        over.setPosition(userPosition(*league));
        menus.show(&over);
    } else {
        menus.show(this);
    }
}

void LeagueHubScreen::QuitAction::perform() { hub_.manager().screens().league().closeLeague(); }

}  // namespace tv
