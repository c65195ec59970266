#pragma once
// The desktop program's start, shared by main() and the tests that run the whole program:
// its command-line switches, the window it opens and the game-wide defaults it sets before
// anything is loaded.

#include <optional>
#include <span>
#include <string>

#include "platform/window/DesktopApplication.h"

namespace tv {

inline constexpr const char* kDesktopUsage =
    "usage: torvanta [--windowed]\n"
    "  --windowed  run in a 1280 x 720 window instead of full screen\n";

// The window the switches (those after the program's name) ask for: the game's title, 1280
// x 720 when windowed, vsync and the icons from the built-in resources. nullopt, with
// `error` naming the switch, for an unknown one.
std::optional<DesktopConfig> desktopConfig(std::span<const char* const> switches, std::string& error);

// No virtual pad and a marker over every human-controlled player; the settings' defaults
// the desktop plays with (also the values a settings file lacks).
void setDesktopDefaults();

}  // namespace tv
