/*
 * Shows the progress of the controller wizard and stores its result. update() passes the connected
 * controllers to the wizard and reacts to its answer: a new prompt, the end, or a lost controller.
 * Until finish() runs, the recorded codes exist in the wizard alone, so leaving by Escape or
 * unplugging the controller changes no mapping.
 */
#include "menus/options/ControllerSetupScreen.h"

#include "core/records/ControllerMappings.h"
#include "data/settings/GameSettingsStore.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"
#include "menus/screens/MessageScreen.h"
#include "platform/input/Keys.h"
#include "ui/actions/Actions.h"

namespace tv {

namespace {

constexpr Color kLightGrey{0.75f, 0.75f, 0.75f, 1.f};

}  // namespace

ControllerSetupScreen::ControllerSetupScreen(MenuManager& manager)
    : MenuScreen(manager),
      wizard_(manager.app().controllers().joysticks()),
      nameLabel_(" ", manager.getResources().skin(), "default"),
      promptLabel_(" ", manager.getResources().skin(), "default") {
    setBackgroundColor(kLightGrey);
    setHelpText(kHelpText);
    nameLabel_.setColor(kLightGrey);
    nameLabel_.setAlignment(ui::Align::center);
    promptLabel_.setAlignment(ui::Align::center);
    table_.add(nameLabel_).expandX().fillX().padBottom(32.f).row();
    table_.add(promptLabel_).expand().fill();
    namespace a = ui::actions;
    // One pulse takes a second: half a second down to an alpha of 0.75 and half a second back to
    // 1.
    promptLabel_.addAction(a::forever(a::sequence(a::alpha(kPulseAlpha, kPulseTime, ui::interpolation::smooth),
                                                  a::alpha(1.f, kPulseTime, ui::interpolation::smooth))));
}

void ControllerSetupScreen::show(MenuStage& stage, const std::any&) {
    setTitle("CONTROLLER SETUP");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    // Restarting discards the codes of an abandoned run; the prompt stays blank until the wizard
    // reports its first step.
    wizard_.start();
    nameLabel_.setText(" ");
    promptLabel_.setText(" ");
}

void ControllerSetupScreen::update(float) {
    ControllerManager& controllers = manager().app().controllers();
    // Read before the wizard's update, which may capture a controller. Comparing before and after
    // sets the name label once, on the update that made the capture.
    const bool hadController = wizard_.controller().has_value();
    switch (wizard_.update(controllers.controllerIds())) {
        case ControllerSetupWizard::Progress::WAITING: break;
        // STEP is answered after advance() has set the step, so the dereference finds a value.
        case ControllerSetupWizard::Progress::STEP: promptLabel_.setText(prompt(*wizard_.step())); break;
        case ControllerSetupWizard::Progress::DONE: finish(); return;
        case ControllerSetupWizard::Progress::LOST: {
            MenuManager& menus = manager();
            menus.show(&menus.screens().message().prepare(kUnpluggedText, &menus.screens().options().hub()));
            return;
        }
    }
    if (!hadController && wizard_.controller()) nameLabel_.setText(wizard_.controllerName());
}

bool ControllerSetupScreen::keyDown(int keycode) {
    if (keycode != Keys::ESCAPE) return false;
    manager().back();
    return true;
}

void ControllerSetupScreen::finish() {
    MenuManager& menus = manager();
    MenuApp& app = menus.app();
    // Applying comes before saving, so the devices use the new mapping even if the file cannot be
    // written.
    app.controllerMappings().put(wizard_.controllerName(), wizard_.mapping());
    app.controllers().applyMappings(app.controllerMappings());
    std::string error;
    if (!app.settingsStore().saveControllerMappings(&error)) {
        // The mapping stays in use for this run.
        menus.show(&menus.screens().message().prepare(kSaveFailedText + error, &menus.screens().options().hub()));
        return;
    }
    menus.back();
}

}  // namespace tv
