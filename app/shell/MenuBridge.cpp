/*
 * Passes the engine's paused-match draw and step calls on to the menu manager, and hands input to
 * the menus when the pause menu opens.
 */
#include "app/shell/MenuBridge.h"

#include <epoxy/gl.h>

#include "app/shell/GameApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/PauseScreen.h"
#include "menus/framework/MenuStage.h"
#include "platform/window/Application.h"

namespace tv {

// Scissoring is not restored here, so a later clipped draw has to enable it itself.
void MenuBridge::draw() {
    glDisable(GL_SCISSOR_TEST);  // the match under the menus may have been drawn clipped
    menuManager_.draw();
}

void MenuBridge::act(float dt) { menuManager_.act(dt); }

void MenuBridge::openPauseMenu() {
    // Replaces the current input processor; nothing in this class puts it back or catches the
    // cursor again.
    app_.application().setInputProcessor(&menuManager_.getStage());
    app_.application().setCursorCatched(false);
    menuManager_.leaveMenus();
    menuManager_.show(&menuManager_.screens().matchMenus().pause());
    menuManager_.getStage().setMainBackground(false);
}

}  // namespace tv
