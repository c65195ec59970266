#pragma once
// The HUD fonts: DejaVu Sans Condensed Bold rasterised with FreeType at the sizes the
// heads-up display draws for 720 and 1080 screen lines ("fonts/ingame.fnt" and
// "fonts/ingame1080.fnt"), U+0020..U+017F. Each glyph is a white body in a dark outline, so
// that a tint colours the body and the text stays readable on grass and on chalk.

#include <filesystem>

namespace tv::art {

// With a preview folder, each page is also written over grass there.
void makeHudFonts(const std::filesystem::path& assets, const std::filesystem::path& fontDir,
                  const std::filesystem::path& preview);

}  // namespace tv::art
