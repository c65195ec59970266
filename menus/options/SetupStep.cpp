/*
 * Gives each set-up step its prompt text and the step that comes after it.
 */
#include "menus/options/SetupStep.h"

namespace tv {

std::string_view prompt(SetupStep step) {
    switch (step) {
        case SetupStep::A: return "Push button for\n\n\uE101 PASS";
        case SetupStep::B: return "Push button for\n\n\uE102 SHOOT";
        case SetupStep::X: return "Push button for\n\n\uE103 CHIP";
        case SetupStep::Y: return "Push button for\n\n\uE104 PAUSE";
        case SetupStep::STICK_LEFT: return "Move Stick Left or Right";
        case SetupStep::STICK_UP: return "Move Stick Up or Down";
    }
    return "";
}

std::optional<SetupStep> next(SetupStep step) {
    if (step == SetupStep::STICK_UP) return std::nullopt;
    // Counts on enumerators that run without gaps: Y is 3, so 4 gives STICK_LEFT. STICK_UP must be
    // caught above.
    return static_cast<SetupStep>(ordinal(step) + 1);
}

}  // namespace tv
