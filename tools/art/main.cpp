// Draws every picture and font of the match view: art <assets folder> [--preview <folder>].
// All of it is procedural (the fonts' letterforms come from DejaVu Sans), and the same
// inputs give the same files byte for byte.

#include <cstdio>
#include <filesystem>
#include <string>

#include "Fonts.h"
#include "HudFont.h"
#include "Pitches.h"
#include "Players.h"
#include "Sprites.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: art <assets folder> [--preview <folder>] [--fonts <folder>]\n");
        return 2;
    }
    std::filesystem::path assets = argv[1];
    std::filesystem::path preview;
    std::filesystem::path fontDir = "/usr/share/fonts/truetype/dejavu";
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--preview") preview = argv[i + 1];
        else if (flag == "--fonts") fontDir = argv[i + 1];
    }
    tv::art::makePlayers(assets, preview);
    tv::art::makeSprites(assets);
    tv::art::makePitches(assets);
    tv::art::makeFonts(assets, fontDir, preview);
    tv::art::makeHudFonts(assets, fontDir, preview);
    return 0;
}
