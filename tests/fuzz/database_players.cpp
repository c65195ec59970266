// The database's players file. Contract: the file, or one of its records, is refused only
// with a RecordFileError naming it; a record that reads writes back to the same bytes.
#include <optional>

#include "data/database/PlayerFile.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const tv::fuzz::DescriptorCheck descriptors;
    const auto path = tv::fuzz::scratch() / "players";
    const auto copyPath = tv::fuzz::scratch() / "players-copy";
    tv::fuzz::writeFile(path, tv::fuzz::bytes(data, size));
    std::optional<tv::PlayerFile> players;
    try {
        players.emplace(path);
    } catch (const tv::RecordFileError& e) {
        tv::fuzz::requireNamesFile(e.what(), path);
        return 0;
    }
    std::filesystem::remove(copyPath);
    tv::PlayerFile copy(copyPath);
    for (int i = 0; i < players->count(); ++i) {
        tv::PlayerRecord player;
        try {
            players->read(player, i);
        } catch (const tv::RecordFileError& e) {
            tv::fuzz::requireNamesFile(e.what(), path);
            continue;
        }
        tv::fuzz::require(player.index == i, "a record read under another index");
        tv::PlayerRecord again;
        copy.add(player);
        copy.read(again, player.index);
        tv::fuzz::require(again.shortName == player.shortName && again.firstName == player.firstName &&
                              again.lastName == player.lastName && again.country == player.country &&
                              again.position == player.position,
                          "a player read back differs from the one written");
    }
    return 0;
}
