// Draws the menu skin and the menus' pictures: skin <assets folder> [--fonts <folder>].
// Everything is procedural (letterforms from DejaVu Sans Bold); the same inputs give the
// same files byte for byte.

#include <cstdio>
#include <filesystem>
#include <string>

#include "MenuPictures.h"
#include "SkinAtlas.h"
#include "TextPainter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin <assets folder> [--fonts <folder>]\n");
        return 2;
    }
    std::filesystem::path assets = argv[1];
    std::filesystem::path fontDir = "/usr/share/fonts/truetype/dejavu";
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--fonts") fontDir = argv[i + 1];
    }
    tv::skin::TextPainter text(fontDir / "DejaVuSans-Bold.ttf");
    tv::skin::makeSkin(assets, text);
    tv::skin::makeMenuBackground(assets);
    tv::skin::makeTrophy(assets);
    tv::skin::makeHowToPlay(assets, text);
    return 0;
}
