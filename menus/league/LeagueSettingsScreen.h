#pragma once
// The four match settings of a league (CPU level, goalkeeper level, match duration, pitch):
// those of the open league, from the hub (OK saves them to its "settings" file), or those
// of a league about to be created, inside the new-league flow (OK and CANCEL lead on).
// A failed save is shown; the new values hold in memory.
// The other settings fields are not shown and keep their values.

#include <memory>

#include "menus/options/OptionHelp.h"
#include "ui/layout/Table.h"

namespace tv {

struct ChampionshipSettings;
class MenuStageServices;
class OptionsPanel;
class ValueSelector;

class LeagueSettingsScreen : public OptionHelp {
public:
    static constexpr const char* kWriteFailedText = "THE LEAGUE SETTINGS COULD NOT BE SAVED\n\n";

    explicit LeagueSettingsScreen(MenuManager& manager);
    ~LeagueSettingsScreen() override;

    // The settings shown and, on OK, changed; they must outlive the screen's use of them
    // (the league screens clear the open league's as it closes).
    void setSettings(ChampionshipSettings& settings) { settings_ = &settings; }
    void clearSettings() { settings_ = nullptr; }
    ChampionshipSettings* editedSettings() const { return settings_; }
    // Whether the edited settings are the open league's.
    bool editsOpenLeague() const;

    void show(MenuStage& stage, const std::any& argument) override;
    bool onConfirm() override;

    ValueSelector& cpuLevelRow() { return *cpu_; }
    ValueSelector& goalieLevelRow() { return *goalie_; }
    ValueSelector& durationRow() { return *duration_; }
    ValueSelector& pitchRow() { return *pitch_; }

private:
    ChampionshipSettings* settings_ = nullptr;
    std::unique_ptr<MenuStageServices> services_;
    std::unique_ptr<OptionsPanel> panel_;
    ValueSelector* cpu_ = nullptr;
    ValueSelector* goalie_ = nullptr;
    ValueSelector* duration_ = nullptr;
    ValueSelector* pitch_ = nullptr;
    std::vector<ui::Actor*> focusables_;
};

}  // namespace tv
