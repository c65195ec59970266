/*
 * Copies four values from the settings object into selector rows on show() and back on OK. The
 * same screen serves two callers, told apart by whether that object belongs to the open league;
 * this decides the buttons and whether OK writes a file and chooses the next screen itself.
 */
#include "menus/league/LeagueSettingsScreen.h"

#include "core/support/Log.h"
#include "data/league/Championship.h"
#include "menus/framework/ManagerServices.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueScreens.h"
#include "menus/screens/MessageScreen.h"
#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/OptionsPanel.h"
#include "menus/widgets/ValueSelector.h"

namespace tv {

LeagueSettingsScreen::LeagueSettingsScreen(MenuManager& manager)
    : OptionHelp(manager), services_(std::make_unique<ManagerServices>(manager)) {
    // The panel is built on services_, which is declared before it and so outlives it.
    panel_ = std::make_unique<OptionsPanel>(*services_);
    cpu_ = &panel_->addSelector(entries().cpuLevel);
    goalie_ = &panel_->addSelector(entries().goalieLevel);
    duration_ = &panel_->addSelector(entries().matchDuration);
    pitch_ = &panel_->addSelector(entries().pitch);
    focusables_ = {cpu_, goalie_, duration_, pitch_};
}

LeagueSettingsScreen::~LeagueSettingsScreen() = default;

// Compares addresses, not values: equal settings in another object do not count. False with no
// settings set or no league open.
bool LeagueSettingsScreen::editsOpenLeague() const {
    const Championship* open = manager().championship();
    return settings_ && open && &open->settings() == settings_;
}

void LeagueSettingsScreen::show(MenuStage& stage, const std::any&) {
    setTitle("LEAGUE SETTINGS");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    if (settings_) {
        selectValue(cpu_, settings_->cpuLevel);
        selectValue(goalie_, settings_->goalieLevel);
        selectValue(duration_, settings_->matchSettings.duration);
        selectValue(pitch_, settings_->matchSettings.pitchProfile);
    }
    stage.setContentWidget(panel_.get());
    stage.setFocusables(&focusables_);
    // For the open league OK sits on B and there is no cancel; in the new-league flow OK is on A
    // and cancel on B.
    if (editsOpenLeague()) {
        stage.setPadAction(PadButton::B, &okAction());
    } else {
        stage.setPadAction(PadButton::A, &okAction());
        stage.setPadAction(PadButton::B, &cancelAction());
    }
}

// Returns true where the caller is to carry on, false where this method has already shown the next
// screen.
bool LeagueSettingsScreen::onConfirm() {
    if (!settings_) return true;
    // Each cast must name the exact type its row holds, as any_cast throws on another.
    settings_->cpuLevel = std::any_cast<CpuLevel>(cpu_->getSelectedValue());
    settings_->goalieLevel = std::any_cast<GoalieLevel>(goalie_->getSelectedValue());
    settings_->matchSettings.duration = std::any_cast<MatchDuration>(duration_->getSelectedValue());
    settings_->matchSettings.pitchProfile = std::any_cast<PitchProfile>(pitch_->getSelectedValue());
    if (!editsOpenLeague()) return true;
    // Back to the hub by name: the history may still hold this screen from the new-league
    // flow, so going back one screen would land in the team choice.
    MenuManager& menus = manager();
    LeagueHubScreen& hub = menus.screens().league().hub();
    std::string error;
    // The values are already in memory here, so a failed write loses only the copy on disk; the
    // hub is passed on to the message screen as well.
    if (menus.championship()->writeSettings(&error)) {
        menus.show(&hub);
        return false;
    }
    Log::get().error("The league's settings could not be saved: " + error);
    menus.show(&menus.screens().message().prepare(
        kWriteFailedText + error + "\n\nThe new settings hold until the game ends.", &hub));
    return false;
}

}  // namespace tv
