/*
 * Shows one centred, wrapped question and puts its two answers on pads A and B. Call prepare
 * before show: prepare only stores the question and tasks, and the label gets its text in show.
 */
#include "menus/screens/ConfirmScreen.h"

#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"

namespace tv {

ConfirmScreen::ConfirmScreen(MenuManager& manager)
    : MenuScreen(manager), label_(" ", manager.getResources().skin(), "default") {
    setBackgroundColor(Color{0.7f, 0.25f, 0.f, 1.f});
    label_.setAlignment(ui::Align::center);
    label_.setWrap(true);
    table_.pad(16.f);
    table_.add(label_).expand().fill();
}

ConfirmScreen& ConfirmScreen::prepare(std::string question, Task yesTask, Task noTask) {
    question_ = std::move(question);
    yesTask_ = std::move(yesTask);
    noTask_ = std::move(noTask);
    return *this;
}

void ConfirmScreen::show(MenuStage& stage, const std::any&) {
    setTitle("");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    label_.setText(question_);
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    // The answers look at the stored tasks when pressed, so the latest prepare decides what runs.
    stage.setPadAction(PadButton::A, &yes_);
    stage.setPadAction(PadButton::B, &no_);
}

}  // namespace tv
