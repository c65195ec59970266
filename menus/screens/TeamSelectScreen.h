#pragma once
// The choice of one club from the database in three rows: country, division, team. Below
// them the shown team's home kit, its rating as ten stars and its away kit, updated on every
// change of the team. The friendly flow uses it for both sides, the new-league flow once.
//
// A team to compare with (the other side's) is left out of the rows, and with it any
// division or country that has no other team, so a match never pairs a team with itself.
// Only the given devices move the focus; the keyboard always works.

#include <memory>
#include <string>
#include <vector>

#include "core/records/Country.h"
#include "menus/flows/TeamChoice.h"
#include "menus/framework/MenuScreen.h"
#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/OptionEntry.h"
#include "ui/layout/Table.h"

namespace tv {

class InputDevice;
class KitIcon;
class OptionsPanel;
class RatingStars;
class TeamDatabase;
class ValueSelector;

class TeamSelectScreen : public MenuScreen {
public:
    static constexpr int kStars = 10;

    explicit TeamSelectScreen(MenuManager& manager);
    ~TeamSelectScreen() override;

    // No devices (empty): every device of the controller manager.
    void prepare(std::string title, TeamChoice compareTeam, std::vector<InputDevice*> devices);
    // argument: the TeamChoice* to show and, on OK, to fill.
    void show(MenuStage& stage, const std::any& argument) override;
    bool onConfirm() override;

    // The team the rows show; null before the first show or without teams.
    const TeamRecord* shownTeam() const;
    const TeamChoice& compareTeam() const { return compareTeam_; }
    const std::vector<InputDevice*>& devices() const { return devices_; }
    ValueSelector& countryRow() { return *countryRow_; }
    ValueSelector& divisionRow() { return *divisionRow_; }
    ValueSelector& teamRow() { return *teamRow_; }
    KitIcon& homeKit() { return *homeKit_; }
    KitIcon& awayKit() { return *awayKit_; }
    RatingStars& ratingStars() { return *stars_; }
    // The values of the rows as they are now (for a look from outside).
    const std::vector<Country>& countries() const { return countryValues_; }
    const std::vector<int>& divisions() const { return divisionValues_; }
    const std::vector<const TeamRecord*>& teams() const { return teamValues_; }
    int ratingUpdates() const { return ratingUpdates_; }

private:
    void build(TeamDatabase& database);
    bool excluded(const TeamRecord& team) const;
    std::vector<const TeamRecord*> teamsOf(Country country, int division) const;
    std::vector<int> divisionsOf(Country country) const;
    void setCountries();
    void countryChanged();
    void divisionChanged();
    void teamChanged();

    TeamDatabase* database_ = nullptr;
    std::string title_;
    TeamChoice compareTeam_;
    std::vector<InputDevice*> devices_;
    TeamChoice* choice_ = nullptr;
    std::unique_ptr<MenuStageServices> services_;
    std::unique_ptr<ui::Table> table_;
    std::unique_ptr<OptionsPanel> panel_;
    std::vector<Country> countryValues_;
    std::vector<int> divisionValues_;
    std::vector<const TeamRecord*> teamValues_;
    std::unique_ptr<OptionEntryOf<Country>> countryEntry_;
    std::unique_ptr<OptionEntryOf<int>> divisionEntry_;
    std::unique_ptr<OptionEntryOf<const TeamRecord*>> teamEntry_;
    ValueSelector* countryRow_ = nullptr;
    ValueSelector* divisionRow_ = nullptr;
    ValueSelector* teamRow_ = nullptr;
    std::unique_ptr<ui::Table> ratingRow_;
    std::unique_ptr<KitIcon> homeKit_;
    std::unique_ptr<RatingStars> stars_;
    std::unique_ptr<KitIcon> awayKit_;
    std::vector<ui::Actor*> focusables_;
    bool settingRows_ = false;
    int ratingUpdates_ = 0;
};

}  // namespace tv
