#pragma once
// The outfield and goalkeeper sprite sheets: colour and shade maps of the outfield frames,
// the per-player detail map, the goalkeeper picture and both region files.

#include <filesystem>

namespace tv::art {

void makePlayers(const std::filesystem::path& assets, const std::filesystem::path& preview);

}  // namespace tv::art
