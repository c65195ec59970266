#pragma once
// The players file: one 211-byte record per player, read on demand.

#include <filesystem>

#include "core/records/PlayerRecord.h"
#include "data/database/RecordFile.h"

namespace tv {

class PlayerFile : public RecordFile {
public:
    static constexpr int kRecordSize = 211;

    // Opens (creating when missing) a players file; throws RecordFileError when the file is
    // not a readable players file.
    explicit PlayerFile(const std::filesystem::path& path, RecordFileAccess access = RecordFileAccess::ReadWrite);

    // Fills player from record index (0 <= index < count) and sets its index. A country,
    // position or rating that no player can have is refused with RecordFileError.
    void read(PlayerRecord& player, int index);
    // Rewrites the player's record (0 <= player.index <= count; count appends).
    void write(const PlayerRecord& player);
    // Gives the player the next index and appends it.
    void add(PlayerRecord& player);
};

}  // namespace tv
