#pragma once
// A league's teams file: version byte 1, then one 306-byte record per team: the base team
// record, a 32-bit flag word (bit 0: the user's team) and the squad as indices into the
// league's players file. Every team is read with its squad when the file is opened.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/records/SquadTeam.h"
#include "data/league/LeagueTeam.h"
#include "data/database/PlayerFile.h"
#include "data/database/RecordFile.h"

namespace tv {

class ChampionshipTeamFile : public RecordFile {
public:
    static constexpr int kVersion = 1;
    static constexpr int kHeaderSize = 1;  // the version byte
    static constexpr int kRecordSize = 306;
    static constexpr int kFlagsOffset = 237;
    static constexpr int kSquadOffset = 241;
    static constexpr std::uint32_t kUserTeamFlag = 1;
    static constexpr std::uint16_t kEmptySlot = 0xFFFF;

    // Opens an existing league teams file read-only and reads every team, its squad from
    // players.
    // Throws RecordFileError when the file is missing, empty or damaged (a squad outside
    // 11..32 players or naming a player players does not have).
    static std::unique_ptr<ChampionshipTeamFile> open(const std::filesystem::path& path, PlayerFile& players);

    // Creates a new league teams file (the path must not hold a file yet): every player of
    // the chosen teams is copied into players, then every team, in the order given, with
    // the copies as its squad; the team whose index equals userTeamIndex is the user's.
    static std::unique_ptr<ChampionshipTeamFile> create(const std::filesystem::path& path, PlayerFile& players,
                                                        const std::vector<const SquadTeam*>& teams,
                                                        int userTeamIndex);

    // Gives the team the next index, keeps it and writes it; its squad players must already
    // have indices in the league's players file.
    LeagueTeam& add(std::unique_ptr<LeagueTeam> team);
    // Rewrites the team's record: base record, flag word and squad, then flushes.
    void write(const LeagueTeam& team);

    // In index order; owned by this file.
    std::vector<LeagueTeam*> teams() const;

private:
    ChampionshipTeamFile(const std::filesystem::path& path, RecordFileAccess access);
    void readAll(PlayerFile& players);

    std::vector<std::unique_ptr<LeagueTeam>> teams_;  // by index
};

}  // namespace tv
