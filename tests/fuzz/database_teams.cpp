// The database's teams file, over a small valid players file. Contract: the file is
// refused only with a RecordFileError naming it; every team of an opened file reads with
// its squad, or is refused the same way.
#include <optional>

#include "data/database/PlayerFile.h"
#include "data/database/TeamFile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SmallTeams.h"

namespace {

tv::PlayerFile& players() {
    static tv::PlayerFile file{[] {
        const auto path = tv::fuzz::scratch() / "squad-players";
        std::filesystem::remove(path);
        return path;
    }()};
    static const bool filled = [] {
        for (auto& team : tv::fuzz::smallTeams(3)) {
            for (auto& player : team->squad) file.add(*player);
        }
        return true;
    }();
    (void)filled;
    return file;
}

}  // namespace

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    tv::PlayerFile& squadPlayers = players();
    const tv::fuzz::DescriptorCheck descriptors;
    const auto path = tv::fuzz::scratch() / "teams";
    tv::fuzz::writeFile(path, tv::fuzz::bytes(data, size));
    std::optional<tv::TeamFile> teams;
    try {
        teams.emplace(path);
    } catch (const tv::RecordFileError& e) {
        tv::fuzz::requireNamesFile(e.what(), path);
        return 0;
    }
    int listed = 0;
    for (tv::Country country : teams->countries()) {
        for (const tv::Division* division : teams->divisionsOf(country)) {
            tv::fuzz::require(division != nullptr, "a country lists a missing division");
        }
    }
    for (const tv::TeamRecord* record : teams->teams()) {
        ++listed;
        tv::PlainSquadTeam team;
        try {
            teams->readTeamWithSquad(team, record->index, squadPlayers);
            tv::fuzz::require(team.squad.size() >= 11 && team.squad.size() <= 32, "a squad outside 11..32");
        } catch (const tv::RecordFileError& e) {
            tv::fuzz::requireNamesFile(e.what(), e.file());
        }
    }
    tv::fuzz::require(listed == teams->count(), "not every record is a team");
    return 0;
}
