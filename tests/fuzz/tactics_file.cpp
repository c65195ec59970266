// The tactics file. Contract: a bad file is refused only with TacticsFileError naming it;
// what reads writes back to the same bytes (apart from the version, written as 1).
#include <algorithm>

#include "core/tactics/TacticsFile.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    tv::TacticsFile tactics;
    try {
        tactics = tv::TacticsFile::read(tv::fuzz::bytes(data, size), "fuzz.tac");
    } catch (const tv::TacticsFileError& e) {
        tv::fuzz::requireNamesFile(e.what(), "fuzz.tac");
        return 0;
    }
    tv::fuzz::require(size == tv::TacticsFile::kFileSize, "a file of the wrong size was read");
    const std::vector<std::uint8_t> written = tactics.write();
    tv::fuzz::require(written.size() == size && std::equal(written.begin() + 4, written.end(), data + 4),
                      "the spots changed through a read and write");
    for (int zone = 0; zone < tv::TacticsFile::kZoneCount; ++zone) {
        for (int player = 0; player < tv::TacticsFile::kPlayerCount; ++player) {
            const tv::Vec3 spot = tactics.spot(zone, player);
            tv::fuzz::require(spot.x >= 0.f && spot.x <= 68.f && spot.y >= 0.f && spot.y <= 105.f,
                              "a spot off the pitch");
        }
    }
    return 0;
}
