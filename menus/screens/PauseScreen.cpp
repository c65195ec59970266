/*
 * Fills the pause menu with its items and switches between the menu and the match below it. An
 * item either opens another screen through the manager or sets the core's step mode. Both ways
 * back into the match, the replay and the B action, call returnInputToMatch before they set the
 * mode, so the input already belongs to the match when it runs again. Quitting passes through the
 * confirm screen, whose two callbacks lead to quitMatch or back to this screen.
 */
#include "menus/screens/PauseScreen.h"

#include "core/match/GameCore.h"
#include "core/match/StepModes.h"
#include "input/onscreen/OnScreenControls.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/MatchStatisticsScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/options/InMatchOptionsScreen.h"
#include "menus/options/OptionScreens.h"
#include "platform/window/Application.h"

namespace tv {

PauseScreen::PauseScreen(MenuManager& manager) : MenuScreen(manager), items_(manager.getResources().skin()) {
    // this-> is needed in these lambdas: the plain name manager would mean the constructor's
    // parameter, which they do not capture.
    items_.add("ACTION\nREPLAY", [this] {
        returnInputToMatch();
        GameCore& core = this->manager().app().core();
        core.setMode(core.stepModes().replayMode());
    });
    items_.add("MATCH\nSTATISTICS", [this] {
        MenuManager& menus = this->manager();
        menus.show(&menus.screens().matchMenus().statistics());
    });
    items_.add("OPTIONS", [this] {
        MenuManager& menus = this->manager();
        menus.show(&menus.screens().options().inMatch());
    });
    items_.add("QUIT MATCH", [this] {
        MenuManager& menus = this->manager();
        ConfirmScreen& confirm = menus.screens().confirm().prepare(
            kQuitQuestion, [this] { quitMatch(); }, [this] { this->manager().show(this); });
        menus.show(&confirm);
    });
}

void PauseScreen::show(MenuStage& stage, const std::any&) {
    setTitle("PAUSE");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    // With only the virtual pad the A action is left unset; B is set in either case.
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::B, &backToMatch_);
    stage.setFocusables(&items_.items());
}

void PauseScreen::returnInputToMatch() {
    MenuApp& app = manager().app();
    OnScreenControls* controls = app.onScreenControls();
    // Touches that ended under the menu never reached the controls.
    if (controls) controls->releaseAll();
    app.application().setInputProcessor(controls);
    app.application().setCursorCatched(true);
}

void PauseScreen::quitMatch() {
    GameCore& core = manager().app().core();
    // The record is reset before the core stops, so whatever reacts to the stop finds no result.
    core.matchRecord().reset();
    core.setRunning(false);
}

void PauseScreen::BackToMatch::perform() {
    screen_.returnInputToMatch();
    GameCore& core = screen_.manager().app().core();
    core.setMode(core.stepModes().matchMode());
}

}  // namespace tv
