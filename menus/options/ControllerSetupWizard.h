#pragma once
// What the controller set-up records, apart from its screen: it reads the raw joysticks
// (buttons, axes and hat switches, not the input devices) and captures, step by step, the
// buttons for A, B, X and Y and the stick's two axes of the first controller on which a
// button is pressed. Between two steps it waits until every control is let go. An input
// already taken in this run is ignored, so the player has to choose another.
//
// Axes are judged by their distance from their own rest value: a trigger resting at -1 is
// at rest, not pushed. A hat switch may stand in for the stick: its code is -100 - hat.

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ControllerMapping.h"
#include "input/devices/JoystickBackend.h"
#include "menus/options/SetupStep.h"

namespace tv {

class ControllerSetupWizard {
public:
    static constexpr int kButtons = 32;
    static constexpr int kAxes = 16;
    static constexpr int kReleaseAxes = 8;  // axes watched while waiting for the release
    static constexpr int kHats = 16;
    static constexpr int kHatDirections = 10;  // slots per hat among the taken directions
    static constexpr float kPushed = 0.5f;     // distance from the rest value that counts as pushed
    static constexpr int kHatCodeBase = -100;  // a hat's code: kHatCodeBase - hat

    // What one update did.
    enum class Progress {
        WAITING,  // nothing new
        STEP,     // everything was let go and the next step began
        DONE,     // the last step was completed: mapping() holds the result
        LOST,     // the captured controller is no longer connected
    };

    // Reads through joysticks, which must outlive the wizard.
    explicit ControllerSetupWizard(JoystickBackend& joysticks) : joysticks_(joysticks) {}

    // Forgets everything: no controller, no step, every input free again; the first
    // update waits for everything to be let go.
    void start();
    // connected: the joysticks that are plugged in, as read at the last refresh. After
    // DONE it does nothing until the next start().
    Progress update(const std::vector<JoystickId>& connected);

    std::optional<JoystickId> controller() const { return controller_; }
    // The captured controller's name, taken when its first button was pressed.
    const std::string& controllerName() const { return controllerName_; }
    std::optional<SetupStep> step() const { return step_; }
    bool waitingForRelease() const { return waitForRelease_; }
    int buttonCode(SetupStep step) const { return buttonCodes_[static_cast<std::size_t>(ordinal(step))]; }
    // Horizontal (0) and vertical (1) code.
    int axisCode(int which) const { return axisCodes_[static_cast<std::size_t>(which)]; }
    // A, B, X, Y and both stick codes as captured.
    ControllerMapping mapping() const;

private:
    enum class HatDirection : int { NORTH = 1, SOUTH = 2, EAST = 3, WEST = 4 };

    bool anythingActive(const std::vector<JoystickId>& connected);
    bool pushed(JoystickId id, int axis);
    void capture(JoystickId id);
    void captureAxis(JoystickId id, int which);
    void captureButton(JoystickId id);
    // The step after the current one; DONE after the last.
    Progress advance();

    JoystickBackend& joysticks_;
    std::optional<JoystickId> controller_;
    std::string controllerName_;
    std::optional<SetupStep> step_;
    bool waitForRelease_ = true;
    bool finished_ = false;  // DONE was reported; nothing more happens until start()
    std::array<int, kSetupSteps.size()> buttonCodes_{};
    std::array<int, 2> axisCodes_{};
    std::bitset<kButtons> buttonUsed_;
    std::bitset<kAxes> axisUsed_;
    std::bitset<kHats * kHatDirections> hatUsed_;
};

}  // namespace tv
