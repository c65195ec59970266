#pragma once
// The built-in 4-3-3 tactics file, read from the assets so that team-AI and brain tests see
// the same table the game ships with rather than a hand-made one.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tactics/TacticsFile.h"

namespace tv::test {

inline const char* const kTacticsPath = TORVANTA_ASSETS_DIR "/tactics/433.tac";

inline TacticsFile loadTactics() {
    std::ifstream in(kTacticsPath, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot open ") + kTacticsPath);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return TacticsFile::read(bytes, TacticsFile::kResourceName);
}

// Read once per program; every fixture that starts a match gives it to its GameCore, which
// refuses to start one without a table.
inline const TacticsFile& builtInTactics() {
    static const TacticsFile table = loadTactics();
    return table;
}

}  // namespace tv::test
