/*
 * Builds a small valid league once, then for each input copies its files into save slot 0 and
 * overwrites one with the fuzzed bytes. The slot is first listed, then opened. A refusal ends the
 * input once its message is checked, while an opened league has its table compared with its
 * results and is played to the end.
 */
#include "fuzz/LeagueFileTarget.h"

#include <filesystem>

#include "core/support/FileIO.h"
#include "data/database/RecordFile.h"
#include "data/league/Championship.h"
#include "data/league/SaveGameStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SmallTeams.h"

namespace tv::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFiles[] = {ChampionshipFiles::kInfo, ChampionshipFiles::kSettings, ChampionshipFiles::kResults,
                                  ChampionshipFiles::kPlayers, ChampionshipFiles::kTeams};

// A four-team league with one match day played, made once.
const fs::path& templateSlot() {
    static const fs::path folder = [] {
        const fs::path dir = scratch() / "template";
        const auto teams = smallTeams(4);
        std::vector<const SquadTeam*> chosen;
        for (const auto& team : teams) chosen.push_back(team.get());
        auto league = Championship::create(dir, chosen, 1, ChampionshipSettings::createFromDefaults(), 7);
        require(league->writeSettings() && league->finishMatchDay() && league->writeInfo(), "template league");
        return dir;
    }();
    return folder;
}

}  // namespace

void fuzzLeagueFile(const char* file, const std::uint8_t* data, std::size_t size) {
    begin();
    const fs::path& source = templateSlot();
    // Declared after the template is made, so that work is not counted, and before the league,
    // which is therefore destroyed and its files closed before the descriptors are counted again.
    const DescriptorCheck descriptors;
    const SaveGameStore store(scratch() / "savegames");
    const fs::path slot = store.folderOf(0);
    harness("lay out the slot", [&] {
        // Clears what the previous input left, so that each input meets only the template's files
        // and its own.
        fs::remove_all(slot);
        fs::create_directories(slot);
    });
    // Copied by plain reads and writes: the library's copy gives up when the fuzzer's timer
    // signal interrupts it.
    for (const char* name : kFiles) {
        const auto content = readFileBytes(source / name);
        require(content.has_value(), std::string("harness: cannot read the template's ") + name);
        writeFile(slot / name, *content);
    }
    // Must follow the copying, which would otherwise put the valid file back over the input.
    writeFile(slot / file, bytes(data, size));

    const auto listed = store.listSlots()[0];
    require(!listed.isEmpty(), "a slot with league files lists as empty");
    require(listed.isUsed() || !listed.problem.empty(), "a damaged slot without a reason");

    std::unique_ptr<Championship> league;
    try {
        league = Championship::open(slot, 3);
    } catch (const ChampionshipError& e) {
        requireNamesFile(e.what(), slot);
        return;
    } catch (const RecordFileError& e) {
        requireNamesFile(e.what(), e.file());
        require(e.file().parent_path() == slot, "the refusal names a file outside the slot");
        return;
    }
    const LeagueFormat& format = league->format();
    require(league->currentMatchDayIndex() >= 0 && league->currentMatchDayIndex() <= format.totalMatchDays(),
            "current match day out of range");
    int played = 0;
    // A result counts for both its teams: two results give 4, matched by four table rows with one
    // match played each.
    for (const Fixture& fixture : league->schedule().fixtures()) played += fixture.hasResult() ? 2 : 0;
    int counted = 0;
    for (const LeagueTeam* team : league->table().teams()) counted += team->tableRow.played;
    require(played == counted, "the table counts other results than the league holds");
    for (int day = 0; !league->isFinished(); ++day) {
        // Bounds the loop if finishing a day makes no progress. With 6 match days, rounds 0 to 6
        // may run and round 7 aborts.
        require(day <= format.totalMatchDays(), "the league never finishes");
        league->finishMatchDay();
    }
}

}  // namespace tv::fuzz
