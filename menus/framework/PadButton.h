#pragma once
// The four controller face buttons as the menus name them (PadButton, with the footer
// widgets), in their order, with their ordinals.

#include <array>

#include "menus/widgets/FooterAction.h"

namespace tv {

inline constexpr std::array<PadButton, 4> kPadButtons{PadButton::A, PadButton::B, PadButton::X, PadButton::Y};
constexpr int ordinal(PadButton b) { return static_cast<int>(b); }

}  // namespace tv
