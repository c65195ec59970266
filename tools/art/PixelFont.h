#pragma once
// The HUD font "fonts/ingame.fnt": the tool's own pixel letters, set cell by cell, with
// the accented letters of U+00C0..U+017F composed from base letters and accent marks.
// Capitals are 5 pixels tall so that the HUD's scale (0.01 x screen height) keeps the
// text small; each glyph carries a dark 1 pixel outline around a white body, so that
// tints colour the body and the text stays readable on grass and on pitch lines.

#include <filesystem>

namespace tv::art {

// With a preview folder, the page over a dark background and a sample of text on grass
// are written there too.
void makePixelFont(const std::filesystem::path& assets, const std::filesystem::path& preview);

}  // namespace tv::art
