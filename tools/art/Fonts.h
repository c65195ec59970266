#pragma once
// The game's fonts: the menu font "data/fonts/menu.fnt", DejaVu Sans rasterised with
// FreeType for U+0020..U+017F plus the game's own symbols drawn here (pad buttons, stars,
// kit layers, bar cells). The HUD fonts are HudFont's.

#include <filesystem>

namespace tv::art {

// With a preview folder, the pages are also written over a dark background there.
void makeFonts(const std::filesystem::path& assets, const std::filesystem::path& fontDir,
               const std::filesystem::path& preview);

}  // namespace tv::art
