/*
 * Builds the main menu's items and the two footer actions for credits and exit. Items and actions
 * reach other screens through the manager at the moment they are used. The credits and the exit
 * question borrow the shared message and confirm screens, which are prepared afresh before each
 * showing.
 */
#include "menus/screens/MainMenuScreen.h"

#include "core/support/GameConfig.h"
#include "data/text/T.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"

namespace tv {

std::string CreditsScreen::text() {
    return "Design, Code & Graphics\n"
           "The Torvanta team\n"
           "\n"
           "Powered by\n"
           "SDL2, OpenGL, libepoxy, glm, OpenAL Soft, libvorbis, nlohmann-json, stb, expat, FreeType "
           "and the DejaVu fonts\n"
           "\n"
           "Team Data\n"
           "The Torvanta team\n"
           "\n"
           "Additional Graphics & Resources\n"
           "\"The Internet\"";
}

void CreditsScreen::perform() {
    MenuScreens& screens = manager_.screens();
    MessageScreen& message = screens.message().prepare(text(), &screens.mainMenu(), Color{0.f, 1.f, 0.f, 1.f});
    // Has to follow prepare, which empties the title.
    message.setTitle("TORVANTA " + std::string(GameConfig::version));
    manager_.show(&message);
}

void ExitScreen::perform() {
    // The tasks outlive this call inside the confirm screen, so they capture the manager itself
    // through this reference, not the local name's scope or this action.
    MenuManager& manager = manager_;
    ConfirmScreen& confirm = manager.screens().confirm().prepare(
        "Really quit game?", [&manager] { manager.app().quit(); }, [&manager] { manager.showMainMenu(); });
    manager.show(&confirm);
}

MainMenuScreen::MainMenuScreen(MenuManager& manager)
    : MenuScreen(manager), items_(manager.getResources().skin()), credits_(manager), exit_(manager) {
    // Kept as the screen's own help text, while show passes none to the stage directly.
    setHelpText(kNotice);
    // The other screens are looked up when an item is chosen: they are built after this one.
    items_.add("PLAY\nFRIENDLY", [&manager] { manager.friendlyLauncher().launch(); });
    items_.add("PLAY\nLEAGUE", [&manager] { manager.show(&manager.screens().league().saveSlots()); });
    items_.add(T::optionsTitle(), [&manager] { manager.show(&manager.screens().options().hub()); });
    // Checked once, at construction: a picture that turns up later does not add the item.
    if (HowToPlayScreen::pictureExists()) {
        items_.add("HOW TO PLAY", [&manager] {
            HowToPlayScreen& screen = manager.screens().howToPlay();
            // The same screen also serves as a step of the friendly flow, so the flag left from
            // there is reset before each showing. Otherwise OK would sit on A and the timer would
            // run.
            screen.setIntermediate(false);
            manager.show(&screen);
        });
    }
}

void MainMenuScreen::show(MenuStage& stage, const std::any&) {
    setTitle("MAIN MENU");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&items_.widget());
    // Select is left off A when only the virtual pad is in use; exit and credits are set on X and
    // Y in either case.
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::X, &exit_);
    stage.setPadAction(PadButton::Y, &credits_);
    stage.setFocusables(&items_.items());
    stage.setOpaqueContent({items_.items().begin(), items_.items().end()});
}

}  // namespace tv
