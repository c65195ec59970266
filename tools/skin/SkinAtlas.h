#pragma once
// The menu skin: "data/uiskin.png" (the atlas page), "data/uiskin.atlas" (its regions and
// nine-patch splits) and "data/uiskin.json" (colours, font and widget styles), in the format
// the UI toolkit's Skin reads.

#include <filesystem>

#include "TextPainter.h"

namespace tv::skin {

void makeSkin(const std::filesystem::path& assets, TextPainter& text);

}  // namespace tv::skin
