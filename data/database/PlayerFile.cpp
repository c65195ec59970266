/*
 * Maps PlayerRecord to fixed-size records on top of RecordFile, which handles the header, offsets
 * and byte order. read and write must go through the fields in the same sequence, since each call
 * advances a shared position and nothing in the file labels a field. A record is found by its
 * index alone, and one equal to the count means append.
 */
#include "data/database/PlayerFile.h"

#include <stdexcept>
#include <string>

#include "data/database/RecordFileVersion.h"

namespace tv {

namespace {

RecordFileFormat playersFormat() {
    return RecordFileFormat::newest("players", info(kNewestPlayerFileVersion), kPlayersFileKind);
}

}  // namespace

PlayerFile::PlayerFile(const std::filesystem::path& path, RecordFileAccess access)
    : RecordFile(path, playersFormat(), access) {
    // The size in the header and the one in the version table must change together, or the build
    // stops here.
    static_assert(kRecordSize == info(kNewestPlayerFileVersion).recordSize);
}

void PlayerFile::read(PlayerRecord& player, int index) {
    if (index < 0 || index >= count()) {
        fail(RecordFileError::Kind::BadRecord, "player " + std::to_string(index) + " does not exist (" +
                                                   std::to_string(count()) + " players)");
    }
    const std::string where = "player " + std::to_string(index) + ": ";
    seekRecord(index);
    PlayerRecord read;
    read.index = index;
    read.firstName = readString(PlayerRecord::kNameChars);
    read.lastName = readString(PlayerRecord::kNameChars);
    read.shortName = readString(PlayerRecord::kNameChars);
    const int country = readU16();
    // Stored numbers are looked up before they become enum values, so an unknown one ends as a
    // BadRecord error naming the player.
    const std::optional<Country> c = countryByOrdinal(country);
    if (!c) fail(RecordFileError::Kind::BadRecord, where + "country " + std::to_string(country) + " does not exist");
    read.country = *c;
    const int position = readU8();
    const std::optional<Position> p = positionByOrdinal(position);
    if (!p) fail(RecordFileError::Kind::BadRecord, where + "position " + std::to_string(position) + " does not exist");
    read.position = *p;
    read.skinColour = readU32();
    read.hairColour = readU32();
    for (int i = 0; i < PlayerSkills::kCount; ++i) {
        const int rating = readU8();
        if (rating > PlayerSkills::kMaxRating) {
            fail(RecordFileError::Kind::BadRecord,
                 where + "rating " + std::to_string(i) + " is " + std::to_string(rating) + " (at most 100)");
        }
        read.skills.setRating(i, rating);
    }
    // The caller's record is untouched until here, so a bad field cannot leave it half filled.
    player.copyFrom(read);
}

void PlayerFile::write(const PlayerRecord& player) {
    // With 20 players, index 20 appends and index 21 is refused, which keeps the records free of
    // gaps.
    if (player.index < 0 || player.index > count()) {
        throw std::invalid_argument("Player index " + std::to_string(player.index) + " is outside the players file (" +
                                    std::to_string(count()) + " players).");
    }
    // Every text is checked before the first byte is written.
    for (const std::string* text : {&player.firstName, &player.lastName, &player.shortName}) {
        // writeString checks too, but by then an earlier name could already have replaced the old
        // one.
        checkString(PlayerRecord::kNameChars, *text);
    }
    seekRecord(player.index);
    writeString(PlayerRecord::kNameChars, player.firstName);
    writeString(PlayerRecord::kNameChars, player.lastName);
    writeString(PlayerRecord::kNameChars, player.shortName);
    writeU16(static_cast<std::uint16_t>(ordinal(player.country)));
    writeU8(static_cast<std::uint8_t>(ordinal(player.position)));
    writeU32(player.skinColour);
    writeU32(player.hairColour);
    for (int i = 0; i < PlayerSkills::kCount; ++i) writeU8(static_cast<std::uint8_t>(player.skills.rating(i)));
    flush();
    // The count grows only after the flush has succeeded, so a failed append is not counted and
    // the next add uses the same index.
    if (player.index == count()) setCount(count() + 1);
}

// The index equal to the count makes write append. If that throws, the player gets its earlier
// index back and the exception goes on to the caller.
void PlayerFile::add(PlayerRecord& player) {
    const int previous = player.index;
    player.index = count();
    try {
        write(player);
    } catch (...) {
        player.index = previous;
        throw;
    }
}

}  // namespace tv
