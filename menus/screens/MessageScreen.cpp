/*
 * Shows a prepared text and, on OK, moves to the screen chosen with it. Call prepare before show,
 * as one screen serves many messages.
 */
#include "menus/screens/MessageScreen.h"

#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"

namespace tv {

MessageScreen::MessageScreen(MenuManager& manager)
    : MenuScreen(manager), label_(" ", manager.getResources().skin(), "default") {
    setBackgroundColor(defaultColor);
    label_.setAlignment(ui::Align::center);
    label_.setWrap(true);
    table_.pad(16.f);
    table_.add(label_).expand().fill();
}

MessageScreen& MessageScreen::prepare(std::string text, MenuScreen* nextScreen, std::optional<Color> colour) {
    text_ = std::move(text);
    nextScreen_ = nextScreen;
    // Without a colour the default is set again, so that an earlier message's colour does not
    // linger.
    setBackgroundColor(colour.value_or(defaultColor));
    // Clears the last message's title; a caller who wants one sets it after prepare.
    setTitle("");
    return *this;
}

void MessageScreen::show(MenuStage& stage, const std::any&) {
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    label_.setText(text_);
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setPadAction(PadButton::A, &okAction_);
}

void MessageScreen::OkAction::perform() {
    MenuManager& manager = screen_.manager();
    // With no next screen given, OK leads to the main menu.
    if (screen_.nextScreen_) {
        manager.show(screen_.nextScreen_);
    } else {
        manager.showMainMenu();
    }
}

}  // namespace tv
