/*
 * Lists the save games as rows of buttons and turns a click into loading, creating, explaining or
 * deleting. show() takes a fresh listing into slots_ and rebuilds the widgets from it; choose()
 * and askDelete() then act on that listing, indexed by zero-based slot number. Loading goes
 * through the wait screen: the worker opens the league and a continuation on the render thread
 * takes it over. The message and confirm screens lead back here, which runs show() again, so the
 * rows follow the store.
 */
#include "menus/league/SaveSlotScreen.h"

#include <ctime>
#include <exception>

#include "core/support/Log.h"
#include "data/league/Championship.h"
#include "data/text/T.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/WaitScreen.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/widgets/FocusTextButton.h"
#include "ui/scene/ChangeListener.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

constexpr Color kDeleteTint{1.f, 0.f, 0.f, 1.f};

std::unique_ptr<FocusTextButton> button(const std::string& text, ui::Skin& skin, ui::Stage& stage,
                                        std::function<void()> onClick) {
    auto b = std::make_unique<FocusTextButton>(text, skin, "default-btn", stage);
    // Callers pass a function without arguments; the listener owns it and drops the event and the
    // actor.
    b->addListener(std::make_unique<ui::ChangeListener>([onClick = std::move(onClick)](ui::ChangeEvent&, ui::Actor&) {
        onClick();
    }));
    return b;
}

}  // namespace

SaveSlotScreen::SaveSlotScreen(MenuManager& manager) : MenuScreen(manager), flow_(manager) {
    setHelpText(kInfoText);
    table_.defaults().pad(4.f, 16.f, 4.f, 16.f);
}

SaveSlotScreen::~SaveSlotScreen() {
    // The labels and buttons are declared after table_ and so are destroyed before it; clearing
    // here lets the table let go of them while they still exist.
    table_.clear();
}

std::string SaveSlotScreen::formatSaveTime(std::int64_t millis) {
    // The division drops the milliseconds: 1999 becomes second 1. localtime_r gives null for a
    // time it cannot represent, which ends as a question mark.
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return "?";
    char text[32];
    // A four-digit year gives 16 characters, well within the buffer. strftime returns 0 if the
    // text does not fit, which makes the result empty.
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return std::string(text, n);
}

std::string SaveSlotScreen::slotText(const SaveGameSlot& slot) {
    switch (slot.state) {
        // The day named is the next one to play: with 4 match days played the text names the 5th.
        case SaveGameSlot::State::USED:
            // A finished league has no next match day to name.
            return formatSaveTime(slot.savedAt) + " \u2022 " +
                   (slot.isFinished() ? std::string(kFinishedText) : T::ordinal(slot.matchDaysPlayed + 1) + " Match Day");
        case SaveGameSlot::State::DAMAGED: return kDamagedText;
        case SaveGameSlot::State::EMPTY: break;
    }
    return kEmptyText;
}

void SaveSlotScreen::show(MenuStage& stage, const std::any&) {
    setTitle(kTitle);
    stage.setTitle(title());
    stage.setHelpText(nullptr);

    // The table is emptied before the widgets it refers to are destroyed.
    table_.clear();
    numbers_.clear();
    slotButtons_.clear();
    deleteButtons_.clear();
    focusables_.clear();
    const auto listed = manager().saveGames().listSlots();
    slots_.assign(listed.begin(), listed.end());
    ui::Skin& skin = manager().getResources().skin();
    for (const SaveGameSlot& slot : slots_) {
        // Slot numbers start at 0 while the player sees 1 for the first. choose() and askDelete()
        // use n as an index into slots_, so the listing has to be ordered by slot number without
        // gaps.
        const int n = slot.slotNumber;
        numbers_.push_back(std::make_unique<ui::Label>(std::to_string(n + 1), skin));
        table_.add(*numbers_.back());
        slotButtons_.push_back(button(slotText(slot), skin, stage, [this, n] { choose(n); }));
        table_.add(*slotButtons_.back()).fillX();
        focusables_.push_back(slotButtons_.back().get());
        if (slot.isEmpty()) {
            // The null keeps deleteButtons_ in step with the slots: used, empty, used gives
            // button, null, button, while focusables_ gets five entries, none of them null.
            deleteButtons_.push_back(nullptr);
        } else {
            deleteButtons_.push_back(button("DELETE", skin, stage, [this, n] { askDelete(n); }));
            FocusTextButton& del = *deleteButtons_.back();
            del.setColor(kDeleteTint);
            table_.add(del);
            focusables_.push_back(&del);
            stage.setHelpTextOf(del, kDeleteHelp);
        }
        table_.row();
    }
    stage.setContentWidget(&table_);
    stage.setFocusables(&focusables_);
    if (!usesOnlyVirtualPad()) stage.setPadAction(PadButton::A, &selectAction());
    stage.setPadAction(PadButton::B, &backAction());
}

void SaveSlotScreen::choose(int slot) {
    const SaveGameSlot& s = slots_.at(static_cast<std::size_t>(slot));
    MenuManager& menus = manager();
    switch (s.state) {
        case SaveGameSlot::State::EMPTY:
            // startLeague() reads the slot from the flow, so it is set before the flow takes over.
            flow_.setSlot(slot);
            menus.setFlow(&flow_);
            break;
        case SaveGameSlot::State::USED: load(slot); break;
        case SaveGameSlot::State::DAMAGED:
            menus.show(&menus.screens().message().prepare(
                "DAMAGED SAVE GAME\n\nThe save game in slot " + std::to_string(slot + 1) + " cannot be read: " +
                    s.problem + "\n\nChoose 'DELETE' to remove it and start a new league in this slot.",
                this));
            break;
    }
}

void SaveSlotScreen::load(int slot) {
    MenuManager& menus = manager();
    LeagueScreens& league = menus.screens().league();
    const std::filesystem::path folder = menus.saveGames().folderOf(slot);
    league.wait().prepareDefault([folder, slot, &menus, this]() -> WaitScreen::Continuation {
        std::unique_ptr<Championship> opened;
        // An exception is turned into a message here; if it escaped, the wait screen would log it
        // and go to the main menu without telling the player which slot failed.
        try {
            opened = Championship::open(folder);
        } catch (const std::exception& e) {
            Log::get().log("The league in slot " + std::to_string(slot + 1) + " could not be opened", e);
            return [&menus, this, slot, reason = std::string(e.what())] {
                menus.show(&menus.screens().message().prepare(
                    "INTERNAL ERROR\n\nSorry, could not load the save game in slot " + std::to_string(slot + 1) +
                        ": " + reason + kReportProblemText,
                    this));
            };
        }
        return WaitScreen::handOver(std::move(opened), [&menus](std::unique_ptr<Championship> league) {
            menus.screens().league().openLeague(std::move(league));
        });
    });
    menus.show(&league.wait());
}

void SaveSlotScreen::askDelete(int slot) {
    MenuManager& menus = manager();
    // For a damaged first slot this reads: Really delete save game #1 '- DAMAGED SAVE GAME -'?
    const std::string question = "Really delete save game #" + std::to_string(slot + 1) + " '" +
                                 slotText(slots_.at(static_cast<std::size_t>(slot))) + "'?";
    ConfirmScreen& confirm = menus.screens().confirm().prepare(
        question,
        [this, &menus, slot] {
            std::string error;
            if (menus.saveGames().deleteSlot(slot, &error)) {
                // Showing the screen again lists the store anew, so the deleted slot turns into an
                // empty row.
                menus.show(this);
                return;
            }
            Log::get().error("Save game slot " + std::to_string(slot + 1) + " could not be deleted: " + error);
            menus.show(&menus.screens().message().prepare(
                "INTERNAL ERROR\n\nSorry, could not delete given slot: " + std::to_string(slot + 1) + " (" + error +
                    ")" + kReportProblemText,
                this));
        },
        [this, &menus] { menus.show(this); });
    menus.show(&confirm);
}

}  // namespace tv
