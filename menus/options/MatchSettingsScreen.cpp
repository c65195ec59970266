#include "menus/options/MatchSettingsScreen.h"

#include "data/settings/GameSettings.h"

namespace tv {

MatchSettingsScreen::MatchSettingsScreen(MenuManager& manager) : OptionScreen(manager, "OPTIONS \u00bb MATCH SETTINGS") {
    addRow(entries().pitch);
    addRow(entries().matchDuration);
    addRow(entries().autoReplay);
}

void MatchSettingsScreen::fill(GameSettings& s) {
    selectValue(rowOf(entries().pitch), s.pitchProfile);
    selectValue(rowOf(entries().matchDuration), s.duration);
    selectValue(rowOf(entries().autoReplay), s.autoReplay);
}

void MatchSettingsScreen::confirmOptions() {
    GameSettings& s = settings();
    s.pitchProfile = selected<PitchProfile>(*rowOf(entries().pitch));
    s.duration = selected<MatchDuration>(*rowOf(entries().matchDuration));
    s.autoReplay = selected<AutoReplay>(*rowOf(entries().autoReplay));
    saveAndShowHub();
}

}  // namespace tv
