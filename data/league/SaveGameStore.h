#pragma once
// The five save-game slots of the leagues, in the folders "championships/0" to
// "championships/4" of the "savegames" folder. Slots are addressed by number only.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tv {

struct SaveGameSlot {
    enum class State {
        EMPTY,    // no league: a new one can be started here
        USED,     // a league, with the time and progress its "info" gives
        DAMAGED,  // league files that cannot be listed; kept until the user deletes them
    };

    int slotNumber = 0;
    State state = State::EMPTY;
    std::int64_t savedAt = 0;         // milliseconds since 1970-01-01 UTC (USED)
    std::int32_t matchDaysPlayed = 0;  // completed match days (USED)
    std::int32_t totalMatchDays = 0;   // the league's match days (USED)
    std::string problem;              // what is wrong (DAMAGED)

    bool isUsed() const { return state == State::USED; }
    bool isFinished() const { return isUsed() && totalMatchDays > 0 && matchDaysPlayed >= totalMatchDays; }
    bool isEmpty() const { return state == State::EMPTY; }
};

class SaveGameStore {
public:
    static constexpr int kSlotCount = 5;

    // baseFolder: the "savegames" folder of the data directory.
    explicit SaveGameStore(std::filesystem::path baseFolder) : baseFolder_(std::move(baseFolder)) {}

    // Exactly five entries, index = slot number. "info" is a summary of the league's files:
    // when it is missing, cut short or behind the results, the league is opened and "info"
    // written again from it (USED), and only a league that does not open is DAMAGED. A
    // match-day count outside 0 .. the league's match days, or an "info" without teams, is
    // DAMAGED too (never silently empty); an unreadable "info" without teams lists as EMPTY.
    // What interrupted writes left in the folders is removed. Logs what it finds wrong.
    std::array<SaveGameSlot, kSlotCount> listSlots() const;

    // The slot's league folder; throws std::out_of_range for a number outside 0..4.
    std::filesystem::path folderOf(int slot) const;

    // Deletes the slot's league: "info" first, then the teams (so a half-deleted slot lists
    // as empty or as the league it was, never as damaged), then the other files, then the
    // folder. A slot folder that is a symbolic link loses the link only; nothing outside
    // the slot's folder is touched. A slot without a folder is no error. Returns false with "Could not delete existing save game." in error when the
    // folder survives. Throws std::out_of_range for a number outside 0..4.
    [[nodiscard]] bool deleteSlot(int slot, std::string* error = nullptr) const;

    static constexpr const char* kDeleteFailed = "Could not delete existing save game.";

private:
    std::filesystem::path baseFolder_;
};

}  // namespace tv
