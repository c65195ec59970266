#pragma once
// Where the players of a friendly pick their sides when more than one input device is
// connected: one row per device, the stick pushed left plays HOME, right AWAY. Each device
// acts on its own: SHOOT clears its choice (or, with none, goes back), PASS goes on once any
// device has a side. The footer shows which of the two is possible. A device that is
// unplugged loses its side at once.

#include <map>
#include <memory>

#include "core/records/TeamSide.h"
#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class InputDevice;

// One device's row: the symbol in the HOME cell, in the middle (no side) or in the AWAY
// cell, in the device's colour. The shown cell fades in, the other two out.
class AssignmentRow {
public:
    static constexpr float kFadeTime = 0.5f;  // seconds
    static constexpr const char* kSymbol = "\u00be";
    static constexpr const char* kMiddleSymbol = "\u00ab \u00be \u00bb";

    AssignmentRow(const ui::Skin& skin, Color colour);

    void setSide(TeamSide side);
    TeamSide side() const { return side_; }
    // The three labels in a row of the table, each cellWidth wide.
    void addTo(ui::Table& table, float cellWidth);
    // 0 HOME, 1 middle, 2 AWAY.
    ui::Label& cell(int index) { return *cells_[static_cast<std::size_t>(index)]; }

private:
    std::unique_ptr<ui::Label> cells_[3];
    TeamSide side_ = TeamSide::NONE;
};

class ControllerAssignmentScreen : public MenuScreen {
public:
    static constexpr float kStickThreshold = 0.5f;
    static constexpr const char* kVirtualPadHelp = "Please select your team.";
    static constexpr const char* kHelp =
        "Please move joystick(s) left or right to choose between HOME and AWAY teams. Press \ue101 button to "
        "continue or \ue102 button to clear choice and once more to go back.";

    explicit ControllerAssignmentScreen(MenuManager& manager);
    ~ControllerAssignmentScreen() override;

    void show(MenuStage& stage, const std::any& argument) override;
    void update(float dt) override;
    // The pads act through PASS and SHOOT themselves (and those presses are used up, so the
    // footer never sees them). The footer's buttons, by keyboard or pointer, follow the same
    // rules: OK once any device has a side, CANCEL while none has.
    bool onConfirm() override;
    bool onCancel() override;

    // HOME or AWAY: records it (the row shows it when it changed); answers false. NONE:
    // the row shows no side and the entry goes; answers whether there was one.
    bool setSide(TeamSide side, InputDevice& device);
    TeamSide sideOf(const InputDevice& device) const;
    const std::map<const InputDevice*, TeamSide>& sides() const { return sides_; }
    AssignmentRow* row(const InputDevice& device);

private:
    // A device unplugged since it chose its side has no side any more.
    void dropUnplugged();
    void updateFooter();

    std::map<const InputDevice*, TeamSide> sides_;
    std::map<const InputDevice*, std::unique_ptr<AssignmentRow>> rows_;
    ui::Table table_;
    ui::Label homeHeader_;
    ui::Label middleHeader_;
    ui::Label awayHeader_;
    MenuStage* stage_ = nullptr;
};

}  // namespace tv
