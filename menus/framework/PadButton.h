#pragma once
// The four controller face buttons as the menus name them and show them in the footer.

#include <array>

namespace tv {

enum class PadButton : int { A = 0, B, X, Y };

inline constexpr std::array<PadButton, 4> kPadButtons{PadButton::A, PadButton::B, PadButton::X, PadButton::Y};
constexpr int ordinal(PadButton b) { return static_cast<int>(b); }

}  // namespace tv
