/*
 * Runs the set-up as a chain of steps: start() picks the first, and a step shows its screen
 * through showStep with the numbers of the steps that OK and CANCEL lead to, one of which comes
 * back through goTo(). The team screens get pointers to choiceA_ and choiceB_, which the later
 * steps read. startMatch() loads both teams into pending_ and asks for a fade; runMatch() then
 * moves them to current_, where they stay until another match replaces them. A step without a
 * database or a device ends in fail().
 */
#include "menus/flows/FriendlyFlow.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "data/database/TeamDatabase.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/ControllerAssignmentScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"

namespace tv {

FriendlyFlow::FriendlyFlow(MenuManager& manager) : MenuFlow(manager) {}

FriendlyFlow::~FriendlyFlow() = default;

// The score is copied out because the record is only borrowed here. leaveMenus() drops the current
// screen, so showMainMenu() puts the main menu up at once and only fades it in. current_ is kept;
// its teams go when the next match has started.
void FriendlyFlow::onMatchEnd(const TeamPairing&, const MatchRecord* matchRecord) {
    lastResult_.reset();
    if (matchRecord) lastResult_ = matchRecord->score();
    manager().leaveMenus();
    manager().showMainMenu();
}

void FriendlyFlow::start() {
    const std::vector<InputDevice*>& devices = manager().app().controllers().getDevices();
    if (devices.empty()) {
        fail(kNoControllerText);
        return;
    }
    // Set at each start and read by the later steps, which choose titles, devices and CANCEL
    // targets by it. One device skips the assignment screen; two or more begin with it.
    singleController_ = devices.size() == 1;
    goTo(singleController_ ? FriendlyStep::SELECT_TEAM_A : FriendlyStep::CONTROLLER_ASSIGNMENT);
}

bool FriendlyFlow::howToPlayDue() const {
    // manager() can only be called on a non-const flow, hence the cast; nothing is changed through
    // it here.
    MenuManager& manager = const_cast<FriendlyFlow*>(this)->manager();
    return GameConfig::get().firstStart && HowToPlayScreen::pictureExists() &&
           !manager.screens().howToPlay().shownAsIntermediate();
}

void FriendlyFlow::goTo(int state) {
    MenuScreens& screens = manager().screens();
    switch (static_cast<FriendlyStep>(state)) {
        case FriendlyStep::CONTROLLER_ASSIGNMENT:
            showStep(screens.controllerAssignment(), {}, ordinal(FriendlyStep::SELECT_TEAM_A),
                     ordinal(FriendlyStep::BACK_TO_MAIN_MENU));
            break;
        case FriendlyStep::SELECT_TEAM_A: selectTeamA(); break;
        case FriendlyStep::SELECT_TEAM_B: selectTeamB(); break;
        case FriendlyStep::SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN:
            screens.howToPlay().setIntermediate(true);
            showStep(screens.howToPlay(), {}, ordinal(FriendlyStep::START_MATCH), ordinal(FriendlyStep::SELECT_TEAM_B));
            break;
        case FriendlyStep::START_MATCH: startMatch(); break;
        case FriendlyStep::BACK_TO_MAIN_MENU: manager().showMainMenu(); break;
    }
}

void FriendlyFlow::selectTeamA() {
    MenuApp& app = manager().app();
    // The team screen reads the database; better a message now than a screen without teams.
    if (!manager().getDatabase()) {
        fail(kNoDatabaseText + manager().databaseError());
        return;
    }
    const std::vector<InputDevice*>& devices = app.controllers().getDevices();
    // Checked again although start() did so, because this step can be reached much later, for
    // example by CANCEL on the second team, and front() below needs a device.
    if (devices.empty()) {
        fail(kNoControllerText);
        return;
    }
    std::vector<ControllerAssignment::Entry> entries;
    if (singleController_) {
        entries.emplace_back(devices.front(), TeamSide::HOME);
    } else {
        const ControllerAssignmentScreen& assignment = manager().screens().controllerAssignment();
        for (InputDevice* d : devices) {
            const TeamSide side = assignment.sideOf(*d);
            if (side != TeamSide::NONE) entries.emplace_back(d, side);
        }
    }
    ControllerAssignment& assignment = app.controllerAssignment();
    // Must come before getSideDevices(0) below, which is asked of the assignment stored here.
    assignment.setAssignments(entries);

    TeamSelectScreen& screen = manager().screens().teamSelect();
    screen.prepare(singleController_ ? "SELECT YOUR TEAM" : "SELECT HOME TEAM", std::nullopt,
                   singleController_ ? devices : assignment.getSideDevices(0));
    // The argument points to a member, not a local, because the screen is shown only after the one
    // before it has faded out.
    showStep(screen, &choiceA_, ordinal(FriendlyStep::SELECT_TEAM_B),
             ordinal(singleController_ ? FriendlyStep::BACK_TO_MAIN_MENU : FriendlyStep::CONTROLLER_ASSIGNMENT));
}

void FriendlyFlow::selectTeamB() {
    TeamDatabase* database = manager().getDatabase();
    if (!database) {
        fail(kNoDatabaseText + manager().databaseError());
        return;
    }
    // A team never plays itself: an opponent that is the first team is chosen afresh.
    if (choiceA_ && (!choiceB_ || choiceB_->index == choiceA_->index)) {
        // With choiceA_ at index 12, an empty choiceB_ or one also at 12 is replaced, while one at
        // 30 is kept from the last friendly. When no opponent is found, choiceB_ is left empty.
        choiceB_.reset();
        if (const TeamRecord* opponent = defaultOpponent(*database)) choiceB_ = *opponent;
    }
    MenuApp& app = manager().app();
    TeamSelectScreen& screen = manager().screens().teamSelect();
    screen.prepare(singleController_ ? "SELECT OPPONENT TEAM" : "SELECT AWAY TEAM", choiceA_,
                   singleController_ ? app.controllers().getDevices() : app.controllerAssignment().getSideDevices(1));
    const FriendlyStep ok = howToPlayDue() ? FriendlyStep::SHOW_INTERMEDIATE_HOW_TO_PLAY_SCREEN : FriendlyStep::START_MATCH;
    // The screen limits the navigator to its devices when it is shown.
    showStep(screen, &choiceB_, ordinal(ok), ordinal(FriendlyStep::SELECT_TEAM_A));
}

// Needs choiceA_ to be set, which selectTeamB() tests before the call. The pointer returned is not
// owned, so the caller copies the record.
const TeamRecord* FriendlyFlow::defaultOpponent(TeamDatabase& database) const {
    // The first other team of the first team's division, else of the divisions after it,
    // else of those before it.
    const std::vector<const Division*> divisions = database.teamFile().divisionsOf(choiceA_->country);
    const std::size_t count = divisions.size();
    const std::size_t own = static_cast<std::size_t>(choiceA_->division);
    for (std::size_t step = 0; step < count; ++step) {
        // The index wraps around: with 4 divisions and own at 2 the order is 2, 3, 0, 1. With no
        // divisions the loop body does not run, so there is no modulo by zero.
        const Division* division = divisions[(own + step) % count];
        if (!division) continue;
        for (const TeamRecord* team : division->teams) {
            if (team && team->index != choiceA_->index) return team;
        }
    }
    return nullptr;
}

void FriendlyFlow::startMatch() {
    TeamDatabase* database = manager().getDatabase();
    if (!database) {
        fail(kNoDatabaseText + manager().databaseError());
        return;
    }
    if (!choiceA_ || !choiceB_) {
        // Only a step taken out of order gets here.
        manager().showMainMenu();
        return;
    }
    auto home = std::make_unique<TeamLoadRequest>(*this);
    auto away = std::make_unique<TeamLoadRequest>(*this);
    try {
        // Both teams are read before the fade, while a failure can still be shown as a message. On
        // an exception the two requests are freed and pending_ stays as it was.
        database->readTeamWithSquad(*home, choiceA_->index);
        database->readTeamWithSquad(*away, choiceB_->index);
    } catch (const std::exception& e) {
        Log::get().log("The teams of the friendly could not be read", e);
        fail(kNoDatabaseText + std::string(e.what()));
        return;
    }
    pending_ = std::make_unique<StartMatchTask>(*this, std::move(home), std::move(away));
    manager().fadeOutThen([this] { runMatch(); });
}

void FriendlyFlow::runMatch() {
    // The move below empties pending_, so a repeated call starts nothing.
    if (!pending_) return;
    // The last match's teams go only once the engine refers to the new ones.
    std::unique_ptr<StartMatchTask> previous = std::move(current_);
    current_ = std::move(pending_);
    current_->run();
}

void FriendlyFlow::fail(std::string text) {
    // Cleared first, so that OK on the message is not taken as a step of this flow.
    manager().clearFlow();
    MessageScreen& message = manager().screens().message().prepare(std::move(text), nullptr);
    manager().show(&message);
}

}  // namespace tv
