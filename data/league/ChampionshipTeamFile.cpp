/*
 * Reads and writes a league's teams as fixed-size records and keeps every team in memory, owned by
 * the file object and placed by its index. Opening loads all the teams in one pass and resolves
 * their squad indices against the players file. Creating works the other way round: the players
 * are added to the players file first, because a team record stores nothing of a player but a
 * 16-bit index. Both add and create end in write, which accepts only a team object this file
 * already holds.
 */
#include "data/league/ChampionshipTeamFile.h"

#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tv {

namespace fs = std::filesystem;

namespace {

RecordFileFormat leagueTeamsFormat() {
    RecordFileFormat format;
    format.kindName = "league teams";
    format.version = ChampionshipTeamFile::kVersion;
    format.headerSize = ChampionshipTeamFile::kHeaderSize;
    format.recordSize = ChampionshipTeamFile::kRecordSize;
    format.kindCode = -1;
    return format;
}

std::string teamLabel(int index) { return "team " + std::to_string(index) + ": "; }

}  // namespace

ChampionshipTeamFile::ChampionshipTeamFile(const fs::path& path, RecordFileAccess access)
    : RecordFile(path, leagueTeamsFormat(), access) {}

std::unique_ptr<ChampionshipTeamFile> ChampionshipTeamFile::open(const fs::path& path, PlayerFile& players) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        throw RecordFileError(RecordFileError::Kind::Io, path, "the league's teams file is missing");
    }
    // Opening an empty file would write a header into it; a league never changes its files
    // just by being opened.
    if (fs::file_size(path, ec) == 0 || ec) {
        // The size query can fail as well as return zero, so a file whose size cannot be read is
        // turned away here too.
        throw RecordFileError(RecordFileError::Kind::BadLength, path, "the league's teams file is empty");
    }
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<ChampionshipTeamFile> file(new ChampionshipTeamFile(path, RecordFileAccess::ReadOnly));
    file->readAll(players);
    return file;
}

void ChampionshipTeamFile::readAll(PlayerFile& players) {
    for (int i = 0; i < count(); ++i) {
        auto team = std::make_unique<LeagueTeam>();
        // Each team starts with its own seek because a squad below 32 leaves the rest of the
        // record unread: with 11 players, 21 slots of two bytes are skipped. The reads that follow
        // must keep the field order of write.
        seekRecord(i);
        team->index = i;
        team->name = readString(TeamRecord::kNameChars);
        const int country = readU16();
        const std::optional<Country> c = countryByOrdinal(country);
        // Relies on fail not returning, since the next line dereferences c.
        if (!c) fail(RecordFileError::Kind::BadRecord, teamLabel(i) + "country " + std::to_string(country) + " does not exist");
        team->country = *c;
        for (std::uint32_t& colour : team->homeKit.colours) colour = readU32();
        for (std::uint32_t& colour : team->awayKit.colours) colour = readU32();
        team->teamFlag = readS8();
        team->division = readS8();
        team->rating = readS8();
        team->note = readString(TeamRecord::kNoteChars);
        // Bit 0 alone is looked at; the other bits of the flag word are ignored here and go out as
        // zero when the team is written.
        team->isUserTeam = (readU32() & kUserTeamFlag) != 0;
        const int size = readU8();
        // The size byte decides how many slots are read next, so it has to be within bounds first.
        if (size > SquadTeam::kMaxSquadSize || size < SquadTeam::kMinSquadSize) {
            fail(RecordFileError::Kind::BadRecord, teamLabel(i) + "squad size " + std::to_string(size) +
                                                       " is outside " + std::to_string(SquadTeam::kMinSquadSize) +
                                                       ".." + std::to_string(SquadTeam::kMaxSquadSize));
        }
        std::vector<int> indices;
        for (int slot = 0; slot < size; ++slot) indices.push_back(readU16());
        for (std::size_t slot = 0; slot < indices.size(); ++slot) {
            if (indices[slot] >= players.count()) {
                fail(RecordFileError::Kind::BadRecord,
                     teamLabel(i) + "squad slot " + std::to_string(slot) + " names player " +
                         std::to_string(indices[slot]) + " but " + players.path().string() + " has " +
                         std::to_string(players.count()) + " players");
            }
            std::unique_ptr<PlayerRecord> player = team->createPlayer();
            players.read(*player, indices[slot]);
            team->squad.push_back(std::move(player));
        }
        teams_.push_back(std::move(team));
    }
}

std::unique_ptr<ChampionshipTeamFile> ChampionshipTeamFile::create(const fs::path& path, PlayerFile& players,
                                                                   const std::vector<const SquadTeam*>& teams,
                                                                   int userTeamIndex) {
    std::error_code ec;
    // An existing file of zero length is accepted and filled; one whose size cannot be read counts
    // as taken.
    if (fs::exists(path, ec) && (fs::file_size(path, ec) != 0 || ec)) {
        throw RecordFileError(RecordFileError::Kind::Io, path, "a league teams file exists already");
    }
    // All teams are checked before the file is opened for writing and before any player is added,
    // so a refused choice changes neither the league's teams file nor players.
    for (const SquadTeam* team : teams) {
        if (!team) throw std::invalid_argument("A chosen team is missing.");
        if (team->squadSize() < SquadTeam::kMinSquadSize || team->squadSize() > SquadTeam::kMaxSquadSize) {
            throw std::invalid_argument("Team '" + team->name + "' has " + std::to_string(team->squadSize()) +
                                        " players; a league team needs 11 to 32.");
        }
        checkString(TeamRecord::kNameChars, team->name);
        checkString(TeamRecord::kNoteChars, team->note);
    }
    std::unique_ptr<ChampionshipTeamFile> file(new ChampionshipTeamFile(path, RecordFileAccess::ReadWrite));

    // A player who is in two chosen teams is copied twice; the later copy is the one used.
    std::map<int, const PlayerRecord*> copies;
    std::vector<std::unique_ptr<LeaguePlayer>> copied;
    for (const SquadTeam* team : teams) {
        for (const auto& player : team->squad) {
            auto copy = std::make_unique<LeaguePlayer>();
            copy->copyFrom(*player);
            players.add(*copy);
            copies[player->index] = copy.get();
            copied.push_back(std::move(copy));
        }
    }
    // A second pass, since a squad may be built only once copies is complete. If player 7 is in
    // the first and the third team, two copies go into players, and both squads then take the one
    // made for the third team.
    for (const SquadTeam* team : teams) {
        auto leagueTeam = std::make_unique<LeagueTeam>();
        leagueTeam->copyTeamFrom(*team);
        // Compares the index the source team came with, not its position in teams; add gives the
        // league team a new index afterwards. Without a match no team is marked as the user's.
        leagueTeam->isUserTeam = team->index == userTeamIndex;
        for (const auto& player : team->squad) {
            std::unique_ptr<PlayerRecord> member = leagueTeam->createPlayer();
            member->copyFrom(*copies.at(player->index));
            leagueTeam->squad.push_back(std::move(member));
        }
        file->add(std::move(leagueTeam));
    }
    return file;
}

LeagueTeam& ChampionshipTeamFile::add(std::unique_ptr<LeagueTeam> team) {
    if (!team) throw std::invalid_argument("team cannot be null.");
    // The index equals the number of teams held so far, so the first team gets 0. The team must be
    // in teams_ before write is called, because write looks it up there by index and compares
    // addresses.
    team->index = static_cast<int>(teams_.size());
    LeagueTeam& kept = *team;
    teams_.push_back(std::move(team));
    write(kept);
    return kept;
}

void ChampionshipTeamFile::write(const LeagueTeam& team) {
    // The address is compared as well as the index, so a copy of a team, or a team of another
    // league with the same index, cannot overwrite this record.
    if (team.index < 0 || team.index >= static_cast<int>(teams_.size()) ||
        teams_[static_cast<std::size_t>(team.index)].get() != &team) {
        throw std::invalid_argument("Team '" + team.name + "' is not a team of this league file.");
    }
    if (team.squadSize() > SquadTeam::kMaxSquadSize) {
        throw std::invalid_argument("Squad of " + std::to_string(team.squadSize()) + " players is above 32.");
    }
    // The checks down to the strings all come before the first byte is written, so a refused team
    // leaves its old record as it was. An index must stay below 0xFFFF: it is stored in 16 bits,
    // and that value marks an empty slot.
    for (const auto& player : team.squad) {
        if (!player || player->index < 0 || player->index >= kEmptySlot) {
            throw std::invalid_argument("Squad player without a players-file index.");
        }
    }
    checkString(TeamRecord::kNameChars, team.name);
    checkString(TeamRecord::kNoteChars, team.note);
    seekRecord(team.index);
    writeString(TeamRecord::kNameChars, team.name);
    writeU16(static_cast<std::uint16_t>(ordinal(team.country)));
    for (std::uint32_t colour : team.homeKit.colours) writeU32(colour);
    for (std::uint32_t colour : team.awayKit.colours) writeU32(colour);
    writeS8(team.teamFlag);
    writeS8(team.division);
    writeS8(team.rating);
    writeString(TeamRecord::kNoteChars, team.note);
    writeU32(team.isUserTeam ? kUserTeamFlag : 0u);
    writeU8(static_cast<std::uint8_t>(team.squadSize()));
    // All 32 slots are written whatever the squad size, which fills the record exactly: the squad
    // starts at 241, and one size byte plus 32 times 2 bytes end at 306. It also clears the
    // indices of players who were in a larger squad before.
    for (int slot = 0; slot < SquadTeam::kMaxSquadSize; ++slot) {
        writeU16(slot < team.squadSize() ? static_cast<std::uint16_t>(team.player(slot).index) : kEmptySlot);
    }
    flush();
    // Raises the count for a newly appended team, after its record is written; rewriting an
    // earlier team leaves the count alone.
    if (team.index >= count()) setCount(team.index + 1);
}

// The list is a snapshot that a later add does not extend, but its pointers remain valid, as the
// teams themselves do not move when teams_ grows.
std::vector<LeagueTeam*> ChampionshipTeamFile::teams() const {
    std::vector<LeagueTeam*> all;
    all.reserve(teams_.size());
    for (const auto& team : teams_) all.push_back(team.get());
    return all;
}

}  // namespace tv
