#pragma once
// Versions of the database record files. The version byte opens every file; only the
// newest version of each kind is read, older files are replaced rather than converted.

#include <string_view>

namespace tv {

// Layout of the team record without squad.
enum class TeamRecordLayout { _0 };

constexpr int baseSize(TeamRecordLayout) { return 237; }

enum class TeamFileVersion { _0, _1, _2 };
enum class PlayerFileVersion { _0, _1, _2 };

struct RecordFileVersionInfo {
    int number = 0;
    int headerSize = 0;
    int recordSize = 0;
    bool writtenForNewFiles = false;
};

constexpr RecordFileVersionInfo info(TeamFileVersion version) {
    switch (version) {
        case TeamFileVersion::_0: return {0, 0, baseSize(TeamRecordLayout::_0), false};
        case TeamFileVersion::_1: return {1, 1, baseSize(TeamRecordLayout::_0) + 65, false};
        case TeamFileVersion::_2: break;
    }
    return {2, 3, baseSize(TeamRecordLayout::_0) + 65, true};
}

constexpr RecordFileVersionInfo info(PlayerFileVersion version) {
    switch (version) {
        case PlayerFileVersion::_0: return {0, 0, 0, false};
        case PlayerFileVersion::_1: return {1, 1, 209, false};
        case PlayerFileVersion::_2: break;
    }
    return {2, 3, 211, true};
}

inline constexpr TeamFileVersion kNewestTeamFileVersion = TeamFileVersion::_2;
inline constexpr PlayerFileVersion kNewestPlayerFileVersion = PlayerFileVersion::_2;

// File-kind codes in the header of version 2 files.
inline constexpr int kTeamsFileKind = 0;
inline constexpr int kPlayersFileKind = 1;

}  // namespace tv
