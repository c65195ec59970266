#pragma once
// The menus' pictures beside the skin: "gfx/menu_bg.png" (a floodlit pitch at night behind
// every menu), "gfx/trophy.png" (a neutral silver cup with alpha that the league-over screen
// tints gold, silver or bronze) and "gfx/howToPlay.png" (the pad and what its buttons do).

#include <filesystem>

#include "TextPainter.h"

namespace tv::skin {

void makeMenuBackground(const std::filesystem::path& assets);
void makeTrophy(const std::filesystem::path& assets);
void makeHowToPlay(const std::filesystem::path& assets, TextPainter& text);

}  // namespace tv::skin
