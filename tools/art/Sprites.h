#pragma once
// Small sheets: shadows and markers ("gfx/spritesA.png"), the ball's panels, the nets, the
// on-screen controls and the window icons.

#include <filesystem>

namespace tv::art {

void makeSprites(const std::filesystem::path& assets);

}  // namespace tv::art
