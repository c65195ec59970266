/*
 * Keeps the base records of a teams file in memory, in step with the file itself. Opening reads
 * them into teams_, which owns them, while divisions_ holds pointers into that map, grouped by
 * country and division number. writeTeam goes to the file first and then updates both maps; squads
 * are not kept in memory and are read from the file on each request. Fields are read and written
 * one after another from a single seek, so the order of the calls is the record layout and must be
 * the same on both sides.
 */
#include "data/database/TeamFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/database/PlayerFile.h"
#include "data/database/RecordFileVersion.h"
#include "data/text/T.h"

namespace tv {

namespace {

RecordFileFormat teamsFormat() {
    return RecordFileFormat::newest("teams", info(kNewestTeamFileVersion), kTeamsFileKind);
}

std::string teamLabel(int index) { return "team " + std::to_string(index) + ": "; }

}  // namespace

TeamFile::TeamFile(const std::filesystem::path& path, RecordFileAccess access)
    : RecordFile(path, teamsFormat(), access) {
    // The sizes stand both in the class and in the version table, and a change to only one of them
    // stops the build. 237 base bytes, one squad size byte and 32 slots of two bytes give 237 + 1
    // + 64 = 302.
    static_assert(kRecordSize == info(kNewestTeamFileVersion).recordSize);
    static_assert(kBaseSize == baseSize(TeamRecordLayout::_0));
    load();
}

void TeamFile::load() {
    for (int i = 0; i < count(); ++i) {
        TeamRecord team;
        readTeam(team, i);
        readSquadSize(i);  // refuses a damaged squad now rather than at kick-off
        // place() gets the map's own element, not the local variable, because its address is kept.
        // Elements of a std::map do not move when others are added, so these pointers stay valid.
        auto [it, inserted] = teams_.emplace(i, team);
        place(it->second);
    }
}

// The team must be an element of teams_, since its address goes into the division's list. The
// country and division entries are created on first use.
void TeamFile::place(const TeamRecord& team) {
    std::map<int, Division>& divisions = divisions_[team.country];
    auto found = divisions.find(team.division);
    if (found == divisions.end()) {
        Division division;
        // Division numbers are stored from 0, so division 0 takes its name from T::ordinal(1).
        division.name = T::ordinal(team.division + 1);
        found = divisions.emplace(team.division, std::move(division)).first;
    }
    std::vector<const TeamRecord*>& list = found->second.teams;
    // The binary search finds the slot that keeps the list sorted by team index. Placing index 5
    // into 2, 4, 7 puts it before 7.
    const auto at = std::lower_bound(list.begin(), list.end(), team.index,
                                     [](const TeamRecord* t, int index) { return t->index < index; });
    // A team that is already in the list is not added a second time.
    if (at == list.end() || *at != &team) list.insert(at, &team);
}

// Has to run while the record still holds its old country and division, as these are the keys it
// is looked up by. Emptied divisions and countries are dropped, so countries() and divisionsOf()
// list only those that have teams.
void TeamFile::unplace(const TeamRecord& team) {
    const auto country = divisions_.find(team.country);
    if (country == divisions_.end()) return;
    const auto division = country->second.find(team.division);
    if (division == country->second.end()) return;
    std::erase(division->second.teams, &team);
    if (division->second.teams.empty()) country->second.erase(division);
    if (country->second.empty()) divisions_.erase(country);
}

std::vector<const TeamRecord*> TeamFile::teams() const {
    std::vector<const TeamRecord*> all;
    all.reserve(teams_.size());
    for (const auto& [index, team] : teams_) all.push_back(&team);
    return all;
}

const TeamRecord* TeamFile::team(int index) const {
    const auto found = teams_.find(index);
    return found != teams_.end() ? &found->second : nullptr;
}

std::vector<Country> TeamFile::countries() const {
    std::vector<Country> list;
    for (const auto& [country, divisions] : divisions_) list.push_back(country);
    return list;
}

std::vector<const Division*> TeamFile::divisionsOf(Country country) const {
    std::vector<const Division*> list;
    const auto found = divisions_.find(country);
    if (found == divisions_.end()) return list;
    for (const auto& [number, division] : found->second) list.push_back(&division);
    return list;
}

const Division* TeamFile::division(Country country, int division) const {
    const auto found = divisions_.find(country);
    if (found == divisions_.end()) return nullptr;
    const auto d = found->second.find(division);
    return d != found->second.end() ? &d->second : nullptr;
}

TeamKit TeamFile::readKit() {
    TeamKit kit;
    for (std::uint32_t& colour : kit.colours) colour = readU32();
    return kit;
}

void TeamFile::writeKit(const TeamKit& kit) {
    for (std::uint32_t colour : kit.colours) writeU32(colour);
}

// The record is read into a local first and copied at the end, so a refused country or a failed
// read leaves the caller's team unchanged.
void TeamFile::readTeam(TeamRecord& team, int index) {
    if (index < 0 || index >= count()) {
        fail(RecordFileError::Kind::BadRecord,
             "team " + std::to_string(index) + " does not exist (" + std::to_string(count()) + " teams)");
    }
    seekRecord(index);
    TeamRecord read;
    read.index = index;
    read.name = readString(TeamRecord::kNameChars);
    const int country = readU16();
    const std::optional<Country> c = countryByOrdinal(country);
    if (!c) fail(RecordFileError::Kind::BadRecord, teamLabel(index) + "country " + std::to_string(country) + " does not exist");
    read.country = *c;
    read.homeKit = readKit();
    read.awayKit = readKit();
    read.teamFlag = readS8();
    read.division = readS8();
    read.rating = readS8();
    read.note = readString(TeamRecord::kNoteChars);
    team.copyTeamFrom(read);
}

// Leaves the file position just behind the size byte, where the slots begin; readSquadIndices
// reads on from there without a seek. The index is not checked here: load() and readSquadIndices
// pass only existing ones.
int TeamFile::readSquadSize(int index) {
    seekRecord(index, kSquadOffset);
    const int size = readU8();
    if (size > SquadTeam::kMaxSquadSize) {
        fail(RecordFileError::Kind::BadRecord, teamLabel(index) + "squad size " + std::to_string(size) +
                                                   " is above " + std::to_string(SquadTeam::kMaxSquadSize));
    }
    if (size < SquadTeam::kMinSquadSize) {
        fail(RecordFileError::Kind::BadRecord, teamLabel(index) + "squad size " + std::to_string(size) +
                                                   " is below " + std::to_string(SquadTeam::kMinSquadSize));
    }
    return size;
}

std::vector<int> TeamFile::readSquadIndices(int index) {
    if (index < 0 || index >= count()) {
        fail(RecordFileError::Kind::BadRecord,
             "team " + std::to_string(index) + " does not exist (" + std::to_string(count()) + " teams)");
    }
    const int size = readSquadSize(index);
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(size));
    // Only the used slots are read. For a squad of 20 the other 12 slots are left alone, whatever
    // they hold.
    for (int slot = 0; slot < size; ++slot) indices.push_back(readU16());
    return indices;
}

// All squad indices are read and checked before the team is touched, so a slot naming an unknown
// player leaves the caller's team and its old squad as they were.
void TeamFile::readTeamWithSquad(SquadTeam& team, int index, PlayerFile& players) {
    const std::vector<int> indices = readSquadIndices(index);
    for (std::size_t slot = 0; slot < indices.size(); ++slot) {
        if (indices[slot] >= players.count()) {
            fail(RecordFileError::Kind::BadRecord,
                 teamLabel(index) + "squad slot " + std::to_string(slot) + " names player " +
                     std::to_string(indices[slot]) + " but " + players.path().string() + " has " +
                     std::to_string(players.count()) + " players");
        }
    }
    readTeam(team, index);
    team.squad.clear();
    for (int playerIndex : indices) {
        std::unique_ptr<PlayerRecord> player = team.createPlayer();
        if (!player) throw std::logic_error("createPlayer returned no player.");
        players.read(*player, playerIndex);
        team.squad.push_back(std::move(player));
    }
}

void TeamFile::writeTeam(const TeamRecord& team) {
    if (team.index < 0 || team.index > count()) {
        throw std::invalid_argument("Team index " + std::to_string(team.index) + " is outside the teams file (" +
                                    std::to_string(count()) + " teams).");
    }
    // Both texts are checked before the first byte goes out; a throw from writeString halfway
    // through would leave a record with some new and some old fields.
    checkString(TeamRecord::kNameChars, team.name);
    checkString(TeamRecord::kNoteChars, team.note);
    const bool appending = team.index == count();
    // A record with no squad would make the whole file unreadable, so a new team comes
    // with its squad.
    const auto* squadTeam = dynamic_cast<const SquadTeam*>(&team);
    // For an existing team the squad is not written, even when a SquadTeam is passed; writeSquad
    // does that.
    if (appending) {
        if (squadTeam == nullptr) {
            throw std::invalid_argument("A new team needs its squad of " + std::to_string(SquadTeam::kMinSquadSize) +
                                        " to " + std::to_string(SquadTeam::kMaxSquadSize) + " players.");
        }
        checkSquad(*squadTeam);
    }
    // For a new team this is the end of the file: with 3 teams behind the 3-byte header it is 3 +
    // 3 * 302 = 909.
    seekRecord(team.index);
    writeString(TeamRecord::kNameChars, team.name);
    writeU16(static_cast<std::uint16_t>(ordinal(team.country)));
    writeKit(team.homeKit);
    writeKit(team.awayKit);
    writeS8(team.teamFlag);
    writeS8(team.division);
    writeS8(team.rating);
    writeString(TeamRecord::kNoteChars, team.note);
    // The record is whole from the start, so the file never ends inside a record.
    if (appending) writeSquadSlots(*squadTeam);
    // A failed write or flush throws here, before the count and the maps change, so the teams in
    // memory do not show a record that was not stored.
    flush();
    if (appending) setCount(count() + 1);

    auto found = teams_.find(team.index);
    if (found != teams_.end()) {
        // Taken out of its old division before the copy overwrites the country and division that
        // unplace() searches by. The element itself stays in place, so pointers handed out earlier
        // show the new values.
        unplace(found->second);
        found->second.copyTeamFrom(team);
    } else {
        found = teams_.emplace(team.index, TeamRecord{}).first;
        found->second.copyTeamFrom(team);
    }
    place(found->second);
}

// Unlike writeTeam, an index equal to count() is refused, because the base record in front of the
// squad must already exist.
void TeamFile::writeSquad(const SquadTeam& team) {
    if (team.index < 0 || team.index >= count()) {
        throw std::invalid_argument("Team index " + std::to_string(team.index) + " is outside the teams file (" +
                                    std::to_string(count()) + " teams).");
    }
    checkSquad(team);
    seekRecord(team.index, kSquadOffset);
    writeSquadSlots(team);
    flush();
}

void TeamFile::checkSquad(const SquadTeam& team) {
    // The same bounds as the reader's: what is written always opens again.
    if (team.squadSize() > SquadTeam::kMaxSquadSize) {
        throw std::invalid_argument("Squad of " + std::to_string(team.squadSize()) + " players is above " +
                                    std::to_string(SquadTeam::kMaxSquadSize) + ".");
    }
    if (team.squadSize() < SquadTeam::kMinSquadSize) {
        throw std::invalid_argument("Squad of " + std::to_string(team.squadSize()) + " players is below " +
                                    std::to_string(SquadTeam::kMinSquadSize) + ".");
    }
    for (const auto& player : team.squad) {
        // 65535 marks an empty slot, so the highest player index that can be stored is 65534.
        if (!player || player->index < 0 || player->index >= kEmptySlot) {
            throw std::invalid_argument("Squad player without a players-file index.");
        }
    }
}

// Expects the position at the squad size byte: writeTeam gets there by writing the base fields,
// writeSquad by a seek. All 32 slots are written each time, so a squad that shrinks from 25 to 20
// leaves no old indices behind and an appended record has its full length.
void TeamFile::writeSquadSlots(const SquadTeam& team) {
    writeU8(static_cast<std::uint8_t>(team.squadSize()));
    for (int slot = 0; slot < SquadTeam::kMaxSquadSize; ++slot) {
        writeU16(slot < team.squadSize() ? static_cast<std::uint16_t>(team.player(slot).index) : kEmptySlot);
    }
}

}  // namespace tv
