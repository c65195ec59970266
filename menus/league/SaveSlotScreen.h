#pragma once
// The five save-game slots of the leagues. A used slot continues its league (loaded behind
// the wait screen), an empty one starts the new-league flow for that slot, a damaged one
// only says so; a used or damaged slot can be deleted after a confirmation. The rows are
// rebuilt on every show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/league/SaveGameStore.h"
#include "menus/framework/MenuScreen.h"
#include "menus/league/NewLeagueFlow.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"
#include "menus/widgets/FocusTextButton.h"

namespace tv {

class SaveSlotScreen : public MenuScreen {
public:
    static constexpr const char* kInfoText =
        "Please select save game slot. Your progress will automatically be saved in the chosen slot. Choose "
        "'DELETE' on an existing slot to DELETE THE EXISTING SAVE GAME and start a new league.";
    static constexpr const char* kTitle = "LEAGUE \u00bb SELECT SAVE GAME SLOT";
    static constexpr const char* kEmptyText = "- START NEW GAME -";
    static constexpr const char* kDamagedText = "- DAMAGED SAVE GAME -";
    static constexpr const char* kFinishedText = "FINISHED";
    static constexpr const char* kDeleteHelp = "DELETES the save game. Use this to start a new game in the given slot.";

    explicit SaveSlotScreen(MenuManager& manager);
    ~SaveSlotScreen() override;

    void show(MenuStage& stage, const std::any& argument) override;

    // The slot button's text.
    static std::string slotText(const SaveGameSlot& slot);
    // Local date and time of a save (milliseconds since 1970 UTC), "2026-12-31 13:06".
    static std::string formatSaveTime(std::int64_t millis);

    // What the slot's button does; the delete button of a used or damaged slot.
    void choose(int slot);
    void askDelete(int slot);

    NewLeagueFlow& flow() { return flow_; }
    const std::vector<SaveGameSlot>& slots() const { return slots_; }
    FocusTextButton& slotButton(int slot) { return *slotButtons_.at(static_cast<std::size_t>(slot)); }
    // Null for an empty slot.
    FocusTextButton* deleteButton(int slot) { return deleteButtons_.at(static_cast<std::size_t>(slot)).get(); }

private:
    void load(int slot);

    NewLeagueFlow flow_;
    ui::Table table_;
    std::vector<SaveGameSlot> slots_;
    std::vector<std::unique_ptr<ui::Label>> numbers_;
    std::vector<std::unique_ptr<FocusTextButton>> slotButtons_;
    std::vector<std::unique_ptr<FocusTextButton>> deleteButtons_;
    std::vector<ui::Actor*> focusables_;
};

}  // namespace tv
