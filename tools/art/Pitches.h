#pragma once
// The four pitch sets under "gfx/pitches/": grass tile, shading, worn goal mouths, chalk.

#include <filesystem>

namespace tv::art {

void makePitches(const std::filesystem::path& assets);

}  // namespace tv::art
