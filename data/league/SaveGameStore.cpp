/*
 * Lists and deletes the leagues kept in numbered slot folders. Listing tries the cheap way first:
 * it takes the summary in "info" and compares it with the size of the teams file and the stored
 * results, and opens the whole league only when these do not agree or cannot be read. Deleting
 * removes files in an order that listing can still make sense of if it is interrupted, and judges
 * success by whether the folder is gone.
 */
#include "data/league/SaveGameStore.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/support/FileIO.h"
#include "core/support/Log.h"
#include "data/league/Championship.h"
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

// Checks the number before building the path, which is also how deleteSlot comes to refuse a slot
// outside the range.
fs::path SaveGameStore::folderOf(int slot) const {
    checkSlot(slot);
    return baseFolder_ / "championships" / std::to_string(slot);
}

namespace {

// The league's size from its teams file alone (its header and fixed-size records); nullopt
// when the file is no league's.
std::optional<int> teamCountOf(const fs::path& teams) {
    std::error_code ec;
    const auto size = fs::file_size(teams, ec);
    const auto header = static_cast<std::uintmax_t>(ChampionshipTeamFile::kHeaderSize);
    const auto record = static_cast<std::uintmax_t>(ChampionshipTeamFile::kRecordSize);
    // The lower bound must be tested before the subtraction, which is unsigned and would wrap.
    // With a 1-byte header and 306-byte records, 5509 bytes are 18 teams, while 5510 fit no whole
    // number of teams.
    if (ec || size < header + record || (size - header) % record != 0) return std::nullopt;
    const auto count = (size - header) / record;
    // A schedule needs an even number of teams; the upper limit keeps the match-day arithmetic and
    // the cast to int in range.
    if (count % 2 != 0 || count > 1000) return std::nullopt;
    return static_cast<int>(count);
}

// Completed match days by the results file: the first match day with a fixture lacking a
// result (fixtures are numbered match day after match day).
int progressOf(const ChampionshipFiles& files, int teamCount) {
    const int perDay = teamCount / 2;
    const int days = 2 * (teamCount - 1);
    const auto results = files.loadResults(perDay * days);
    for (int day = 0; day < days; ++day) {
        for (int f = day * perDay; f < (day + 1) * perDay; ++f) {
            // Later results do not count past a gap: with 18 teams there are 9 fixtures a day, so
            // a missing fixture 20 gives 2 completed days even if fixture 30 has a result.
            if (!results.count(f)) return day;
        }
    }
    return days;
}

void warn(int slot, const std::string& text) { Log::get().warn("save game " + std::to_string(slot) + ": " + text); }

}  // namespace

std::array<SaveGameSlot, SaveGameStore::kSlotCount> SaveGameStore::listSlots() const {
    std::array<SaveGameSlot, kSlotCount> slots;
    std::error_code ec;
    const fs::path championships = baseFolder_ / "championships";
    if (fs::is_directory(championships, ec)) removeLeftoverTemporaries(championships);
    for (int i = 0; i < kSlotCount; ++i) {
        SaveGameSlot& slot = slots[static_cast<std::size_t>(i)];
        slot.slotNumber = i;
        const fs::path folder = folderOf(i);
        if (!fs::is_directory(folder, ec)) continue;
        removeLeftoverTemporaries(folder);
        const fs::path info = folder / ChampionshipFiles::kInfo;
        const fs::path teams = folder / ChampionshipFiles::kTeams;
        const bool hasInfo = fs::exists(info, ec);
        const bool hasTeams = fs::exists(teams, ec);
        if (!hasInfo && !hasTeams) continue;

        std::string why;
        // The reason is kept in why, since it may be needed further down, for the log or as part
        // of the slot's problem.
        const auto read = hasInfo ? ChampionshipFiles::readInfo(info, &why) : std::nullopt;
        if (!hasInfo) why = info.string() + " is missing";
        if (!hasTeams) {
            if (read) {
                slot.state = SaveGameSlot::State::DAMAGED;
                slot.problem = teams.string() + " is missing";
                warn(i, slot.problem);
            } else {
                warn(i, why + "; listed as empty");
            }
            continue;
        }
        const std::optional<int> teamCount = teamCountOf(teams);
        if (read && teamCount) {
            const int total = 2 * (*teamCount - 1);
            // Tested before the comparison with the results: progressOf stays within 0 and total,
            // so a count outside could never match and would end up in the repair below. For 18
            // teams total is 34.
            if (read->matchDaysPlayed < 0 || read->matchDaysPlayed > total) {
                slot.state = SaveGameSlot::State::DAMAGED;
                slot.problem = info.string() + ": match-day count " + std::to_string(read->matchDaysPlayed) +
                               " is outside 0.." + std::to_string(total);
                warn(i, slot.problem);
                continue;
            }
            if (read->matchDaysPlayed == progressOf(ChampionshipFiles(folder), *teamCount)) {
                slot.state = SaveGameSlot::State::USED;
                slot.savedAt = read->savedAt;
                slot.matchDaysPlayed = read->matchDaysPlayed;
                slot.totalMatchDays = total;
                continue;
            }
        }
        // "info" is missing, damaged or behind the results: the league itself says where it
        // stands, when it opens.
        try {
            const auto league = Championship::open(folder);
            league->close();
            // Read after close, so the time shown is the one in "info" as the league left it;
            // lastSaved fills in if "info" still cannot be read.
            const auto rebuilt = ChampionshipFiles::readInfo(info);
            slot.state = SaveGameSlot::State::USED;
            slot.savedAt = rebuilt ? rebuilt->savedAt : league->files().lastSaved();
            slot.matchDaysPlayed = league->completedMatchDays();
            slot.totalMatchDays = league->format().totalMatchDays();
        } catch (const std::exception& e) {
            slot.state = SaveGameSlot::State::DAMAGED;
            // When "info" was readable, the league's own error says it all; otherwise the trouble
            // with "info" is put in front.
            slot.problem = read ? std::string(e.what()) : why + "; " + e.what();
            warn(i, slot.problem);
        }
    }
    return slots;
}

bool SaveGameStore::deleteSlot(int slot, std::string* error) const {
    const fs::path folder = folderOf(slot);
    std::error_code ec;
    // Looks at the entry itself and not at what a link points to, so a linked slot folder takes
    // the branch that removes just the link.
    const auto status = fs::symlink_status(folder, ec);
    if (!fs::exists(status) && !ec) return true;
    if (fs::is_symlink(status)) {
        // Another folder's league is not this slot's to delete.
        fs::remove(folder, ec);
    } else if (fs::is_directory(status)) {
        // Stopped after this line, the slot has teams without "info", and listSlots opens the
        // league to rebuild it; stopped after the next, it has neither and lists as empty.
        fs::remove(folder / ChampionshipFiles::kInfo, ec);
        fs::remove(folder / ChampionshipFiles::kTeams, ec);
        // The names are gathered before anything is deleted, because it is unspecified whether a
        // directory iterator notices entries removed while it runs.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::error_code fileError;
            // A link inside goes itself (fs::remove never follows it); a real sub-folder stays.
            if (!fs::is_directory(entry.symlink_status(fileError))) files.push_back(entry.path());
        }
        for (const fs::path& file : files) {
            std::error_code fileError;
            fs::remove(file, fileError);  // one that stays keeps the folder, which is reported
        }
    }
    // Removes a directory only if it is empty, so a sub-folder or a file that could not be deleted
    // keeps the folder in place. The check that follows decides the result, whatever errors the
    // single steps had.
    if (!fs::is_symlink(status)) fs::remove(folder, ec);
    if (!fs::exists(fs::symlink_status(folder, ec))) return true;
    Log::get().warn(folder.string() + ": " + kDeleteFailed);
    if (error) *error = kDeleteFailed;
    return false;
}

}  // namespace tv
