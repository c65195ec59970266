#pragma once
// The steps of the controller set-up, in order: the four pad buttons, then the stick's
// horizontal and vertical axis. Each has the prompt the screen shows.

#include <array>
#include <optional>
#include <string_view>

namespace tv {

enum class SetupStep : int { A = 0, B, X, Y, STICK_LEFT, STICK_UP };

inline constexpr std::array<SetupStep, 6> kSetupSteps{SetupStep::A,         SetupStep::B,         SetupStep::X,
                                                      SetupStep::Y,         SetupStep::STICK_LEFT, SetupStep::STICK_UP};

constexpr int ordinal(SetupStep step) { return static_cast<int>(step); }
// The button prompts carry the pad button's glyph of the menu font (U+E101 .. U+E104).
std::string_view prompt(SetupStep step);
// None after STICK_UP.
std::optional<SetupStep> next(SetupStep step);

}  // namespace tv
