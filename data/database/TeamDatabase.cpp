/*
 * Opens the teams and players files together and checks one against the other. The squad check
 * needs both record counts, so it runs in the constructor body, after both members are open and
 * neither turned out empty.
 */
#include "data/database/TeamDatabase.h"

namespace tv {

TeamDatabase::TeamDatabase(const std::filesystem::path& teamsPath, const std::filesystem::path& playersPath)
    : teams_(teamsPath, RecordFileAccess::ReadOnly), players_(playersPath, RecordFileAccess::ReadOnly) {
    // A game without teams or players cannot set up a single match.
    if (teams_.count() == 0) throw RecordFileError(RecordFileError::Kind::BadLength, teamsPath, "the file holds no teams");
    if (players_.count() == 0) {
        throw RecordFileError(RecordFileError::Kind::BadLength, playersPath, "the file holds no players");
    }
    for (const TeamRecord* team : teams_.teams()) {
        const std::vector<int> indices = teams_.readSquadIndices(team->index);
        for (std::size_t slot = 0; slot < indices.size(); ++slot) {
            // Indices come from readU16 and cannot be negative, so only the upper bound is tested:
            // with 500 players, 499 passes and 500 is refused.
            if (indices[slot] >= players_.count()) {
                throw RecordFileError(RecordFileError::Kind::BadRecord, teamsPath,
                                      "team " + std::to_string(team->index) + ": squad slot " + std::to_string(slot) +
                                          " names player " + std::to_string(indices[slot]) + " but " +
                                          playersPath.string() + " has " + std::to_string(players_.count()) +
                                          " players");
            }
        }
    }
}

}  // namespace tv
