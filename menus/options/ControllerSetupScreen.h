#pragma once
// The controller set-up: a wizard that records, for the first controller on which a button
// is pressed, its buttons for PASS, SHOOT, CHIP and PAUSE and its stick axes (or a hat
// switch), then stores the mapping under the controller's name (so every controller of that
// name shares it), writes the mappings file and applies the mappings to every device.
//
// No footer action is bound, since every pad button is an answer here; Escape on the
// keyboard leaves without saving, and so does unplugging the controller being set up.

#include <string>

#include "menus/framework/MenuScreen.h"
#include "menus/options/ControllerSetupWizard.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class ControllerSetupScreen : public MenuScreen {
public:
    static constexpr const char* kHelpText =
        "Take the controller you want to setup and follow the instructions above to choose buttons for passing, "
        "shooting, etc. Please note that the game uses the same mapping for controllers of the same kind. So if "
        "you have connected more than one controller with the same name, you only have to setup one of them.";
    static constexpr const char* kUnpluggedText =
        "The controller was unplugged during its set-up.\nNothing was saved.";
    static constexpr const char* kSaveFailedText = "The controller set-up could not be saved:\n";
    static constexpr float kPulseAlpha = 0.75f;
    static constexpr float kPulseTime = 0.5f;  // seconds each way

    explicit ControllerSetupScreen(MenuManager& manager);

    void show(MenuStage& stage, const std::any& argument) override;
    void update(float dt) override;
    bool onConfirm() override { return false; }
    bool onCancel() override { return false; }
    bool keyDown(int keycode) override;

    const ControllerSetupWizard& wizard() const { return wizard_; }
    const ui::Label& nameLabel() const { return nameLabel_; }
    const ui::Label& promptLabel() const { return promptLabel_; }

private:
    // Stores, writes and applies the mapping, then goes back.
    void finish();

    ControllerSetupWizard wizard_;
    ui::Table table_;
    ui::Label nameLabel_;
    ui::Label promptLabel_;
};

}  // namespace tv
