#pragma once
// The teams file: one 302-byte record per club (base record, then the squad as indices into
// the players file). Every base record is loaded at open and grouped by country and
// division; squads are read on demand.

#include <filesystem>
#include <map>
#include <vector>

#include "core/records/Country.h"
#include "core/records/SquadTeam.h"
#include "core/records/TeamKit.h"
#include "core/records/TeamRecord.h"
#include "data/database/Division.h"
#include "data/database/RecordFile.h"

namespace tv {

class PlayerFile;

class TeamFile : public RecordFile {
public:
    static constexpr int kRecordSize = 302;
    static constexpr int kBaseSize = 237;       // record without squad
    static constexpr int kSquadOffset = 237;    // squad size byte, then 32 slots
    static constexpr std::uint16_t kEmptySlot = 0xFFFF;

    // Opens (creating when missing) a teams file and loads every team. Throws
    // RecordFileError when the file is not a readable teams file or a record is damaged
    // (unknown country, squad size outside 11..32).
    explicit TeamFile(const std::filesystem::path& path, RecordFileAccess access = RecordFileAccess::ReadWrite);

    // Every team, in index order; the records live as long as the file.
    std::vector<const TeamRecord*> teams() const;
    const TeamRecord* team(int index) const;
    // Countries with at least one team, in ordinal order.
    std::vector<Country> countries() const;
    // The country's divisions, first division first.
    std::vector<const Division*> divisionsOf(Country country) const;
    const Division* division(Country country, int division) const;

    // Fills team's record fields (not its squad) from record index and sets its index.
    void readTeam(TeamRecord& team, int index);
    // The player indices of the team's squad, in squad order (not checked against a
    // players file).
    std::vector<int> readSquadIndices(int index);
    // Reads the team and its squad; each player comes from team.createPlayer() filled from
    // players. A slot naming a player the players file does not have is refused.
    void readTeamWithSquad(SquadTeam& team, int index, PlayerFile& players);

    // Rewrites the team's base record (0 <= team.index <= count). count appends a record,
    // which needs the team's squad: a SquadTeam of 11..32 players, else
    // std::invalid_argument and nothing is written.
    void writeTeam(const TeamRecord& team);
    // Rewrites the squad of an existing record from the squad's player indices (11..32
    // players, else std::invalid_argument).
    void writeSquad(const SquadTeam& team);

private:
    TeamKit readKit();
    void writeKit(const TeamKit& kit);
    void load();
    void place(const TeamRecord& team);
    void unplace(const TeamRecord& team);
    int readSquadSize(int index);
    static void checkSquad(const SquadTeam& team);
    void writeSquadSlots(const SquadTeam& team);

    std::map<int, TeamRecord> teams_;
    std::map<Country, std::map<int, Division>> divisions_;
};

}  // namespace tv
