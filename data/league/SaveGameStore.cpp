#include "data/league/SaveGameStore.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/support/Log.h"
#include "data/league/ChampionshipFiles.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

void checkSlot(int slot) {
    if (slot < 0 || slot >= SaveGameStore::kSlotCount) {
        throw std::out_of_range("Save-game slot " + std::to_string(slot) + " does not exist (0..4).");
    }
}

}  // namespace

fs::path SaveGameStore::folderOf(int slot) const {
    checkSlot(slot);
    return baseFolder_ / "championships" / std::to_string(slot);
}

std::array<SaveGameSlot, SaveGameStore::kSlotCount> SaveGameStore::listSlots() const {
    std::array<SaveGameSlot, kSlotCount> slots;
    for (int i = 0; i < kSlotCount; ++i) {
        SaveGameSlot& slot = slots[static_cast<std::size_t>(i)];
        slot.slotNumber = i;
        const fs::path folder = folderOf(i);
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        const fs::path info = folder / ChampionshipFiles::kInfo;
        const bool hasInfo = fs::exists(info, ec);
        const bool hasTeams = fs::exists(folder / ChampionshipFiles::kTeams, ec);
        if (!hasInfo && !hasTeams) continue;

        std::string why;
        const auto read = hasInfo ? ChampionshipFiles::readInfo(info, &why) : std::nullopt;
        if (!hasInfo) why = info.string() + " is missing";
        if (read && hasTeams) {
            slot.state = SaveGameSlot::State::USED;
            slot.savedAt = read->savedAt;
            slot.matchDaysPlayed = read->matchDaysPlayed;
        } else if (read) {
            slot.state = SaveGameSlot::State::DAMAGED;
            slot.problem = (folder / ChampionshipFiles::kTeams).string() + " is missing";
            Log::get().warn("save game " + std::to_string(i) + ": " + slot.problem);
        } else if (hasTeams) {
            slot.state = SaveGameSlot::State::DAMAGED;
            slot.problem = why;
            Log::get().warn("save game " + std::to_string(i) + ": " + why);
        } else {
            Log::get().warn("save game " + std::to_string(i) + ": " + why + "; listed as empty");
        }
    }
    return slots;
}

bool SaveGameStore::deleteSlot(int slot, std::string* error) const {
    const fs::path folder = folderOf(slot);
    std::error_code ec;
    if (!fs::exists(folder, ec) && !ec) return true;
    if (fs::is_directory(folder, ec)) {
        fs::remove(folder / ChampionshipFiles::kInfo, ec);
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::error_code fileError;
            if (!entry.is_directory(fileError)) files.push_back(entry.path());
        }
        for (const fs::path& file : files) {
            std::error_code fileError;
            fs::remove(file, fileError);  // one that stays keeps the folder, which is reported
        }
    }
    fs::remove(folder, ec);
    if (!fs::exists(folder, ec)) return true;
    Log::get().warn(folder.string() + ": " + kDeleteFailed);
    if (error) *error = kDeleteFailed;
    return false;
}

}  // namespace tv
