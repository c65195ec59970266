/*
 * Fills three dependent rows from the database and copies the shown team into the caller's choice
 * on OK. prepare stores the title, the compared team and the devices and has to run before show,
 * which builds the widgets on the first call that finds a database. Changes run downwards: a new
 * country sets the divisions, their change sets the teams, and that change updates the kits and
 * stars. countryValues_, divisionValues_ and teamValues_ hold what the rows offer, already without
 * the compared team.
 */
#include "menus/screens/TeamSelectScreen.h"

#include <algorithm>

#include "data/database/TeamDatabase.h"
#include "data/text/T.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/ManagerServices.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "menus/widgets/KitIcon.h"
#include "menus/widgets/OptionsPanel.h"
#include "menus/widgets/RatingStars.h"
#include "menus/widgets/ValueSelector.h"
#include "platform/window/Application.h"
#include "ui/scene/ChangeListener.h"
#include "ui/skin/Skin.h"

namespace tv {

TeamSelectScreen::TeamSelectScreen(MenuManager& manager)
    : MenuScreen(manager), services_(std::make_unique<ManagerServices>(manager)) {}

// Members die in reverse order of declaration, and the entries, kits and stars are declared after
// the panel and tables that use them. Without these resets they would be gone while the widgets
// still referred to them.
TeamSelectScreen::~TeamSelectScreen() {
    // The rows refer to the entries: the widgets go first.
    table_.reset();
    ratingRow_.reset();
    panel_.reset();
}

void TeamSelectScreen::prepare(std::string title, TeamChoice compareTeam, std::vector<InputDevice*> devices) {
    title_ = std::move(title);
    compareTeam_ = std::move(compareTeam);
    devices_ = std::move(devices);
    if (devices_.empty()) devices_ = manager().app().controllers().getDevices();
}

// Teams are compared by index, not by address, since a TeamChoice is filled by copying a record.
// With no compared team nothing is excluded.
bool TeamSelectScreen::excluded(const TeamRecord& team) const {
    return compareTeam_ && team.index == compareTeam_->index;
}

// An unknown country or division gives an empty list, as does a division whose only team is the
// compared one.
std::vector<const TeamRecord*> TeamSelectScreen::teamsOf(Country country, int division) const {
    std::vector<const TeamRecord*> teams;
    if (const Division* d = database_->teamFile().division(country, division)) {
        for (const TeamRecord* t : d->teams) {
            if (!excluded(*t)) teams.push_back(t);
        }
    }
    return teams;
}

// A division's number is its position in the file's list, so gaps stay: if division 1 of 0 to 2
// has no team to offer, the result is {0, 2}.
std::vector<int> TeamSelectScreen::divisionsOf(Country country) const {
    std::vector<int> divisions;
    const auto all = database_->teamFile().divisionsOf(country);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = static_cast<int>(i);
        if (!teamsOf(country, number).empty()) divisions.push_back(number);
    }
    return divisions;
}

// The entries must exist before the selectors that refer to them. The listeners come after the
// rows, so adding rows with placeholder values cannot run the handlers.
void TeamSelectScreen::build(TeamDatabase& database) {
    database_ = &database;
    ui::Skin& skin = manager().getResources().skin();
    panel_ = std::make_unique<OptionsPanel>(*services_);
    // Placeholder entries until the rows are set; each needs one value.
    countryEntry_ = std::make_unique<OptionEntryOf<Country>>(
        "Country", std::vector<Country>{Country::AFG}, [](const Country& c) { return T::name(c); });
    countryEntry_->setHelp("Select the country.");
    divisionEntry_ = std::make_unique<OptionEntryOf<int>>("Division", std::vector<int>{0},
                                                          [](const int&) { return std::string(); });
    divisionEntry_->setHelp("Select the division.");
    teamEntry_ = std::make_unique<OptionEntryOf<const TeamRecord*>>(
        "Team", std::vector<const TeamRecord*>{nullptr},
        [](const TeamRecord* const& t) { return t ? t->name : std::string(); });
    teamEntry_->setHelp("Select the team.");
    countryRow_ = &panel_->addSelector(*countryEntry_);
    divisionRow_ = &panel_->addSelector(*divisionEntry_);
    teamRow_ = &panel_->addSelector(*teamEntry_);
    const auto on = [](auto handler) {
        return std::make_unique<ui::ChangeListener>([handler](ui::ChangeEvent&, ui::Actor&) { handler(); });
    };
    countryRow_->addListener(on([this] { countryChanged(); }));
    divisionRow_->addListener(on([this] { divisionChanged(); }));
    teamRow_->addListener(on([this] { teamChanged(); }));
    focusables_ = {countryRow_, divisionRow_, teamRow_};

    homeKit_ = std::make_unique<KitIcon>(skin);
    stars_ = std::make_unique<RatingStars>(skin, kStars);
    awayKit_ = std::make_unique<KitIcon>(skin);
    ratingRow_ = std::make_unique<ui::Table>();
    ratingRow_->add(*homeKit_).pad(8.f);
    ratingRow_->add(*stars_).pad(8.f);
    ratingRow_->add(*awayKit_).pad(8.f);

    table_ = std::make_unique<ui::Table>();
    table_->add(*panel_).expandX();
    table_->row();
    table_->add(*ratingRow_).padTop(16.f);
}

void TeamSelectScreen::show(MenuStage& stage, const std::any& argument) {
    choice_ = nullptr;
    // The pointer form of any_cast gives null for an empty argument or one of another type;
    // choice_ then stays null and OK writes nothing.
    if (const auto* given = std::any_cast<TeamChoice*>(&argument)) choice_ = *given;
    if (!table_) {
        if (TeamDatabase* database = manager().getDatabase()) build(*database);
    }
    setTitle(title_);
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setPadAction(PadButton::A, &okAction());
    stage.setPadAction(PadButton::B, &cancelAction());
    if (!table_) return;  // no database: the flow has said so already
    stage.setContentWidget(table_.get());
    stage.setFocusables(&focusables_);
    manager().getNavigator().setDevices(devices_);

    // The rows from the choice: its country, division and team, or the first of each.
    settingRows_ = true;
    setCountries();
    // A choice equal to the compared team counts as none, since the rows do not offer it.
    const TeamRecord* wanted = choice_ && *choice_ && !excluded(**choice_) ? &**choice_ : nullptr;
    if (wanted && std::find(countryValues_.begin(), countryValues_.end(), wanted->country) != countryValues_.end()) {
        // The order matters: a new country refills divisionValues_ and a new division refills
        // teamValues_, and the searches that follow read those lists.
        countryRow_->select(wanted->country);
        if (std::find(divisionValues_.begin(), divisionValues_.end(), int{wanted->division}) != divisionValues_.end()) {
            divisionRow_->select(int{wanted->division});
            const auto same = std::find_if(teamValues_.begin(), teamValues_.end(),
                                           [wanted](const TeamRecord* t) { return t->index == wanted->index; });
            if (same != teamValues_.end()) teamRow_->select(*same);
        }
    }
    // Cleared before the call, since teamChanged returns at once while it is set.
    settingRows_ = false;
    teamChanged();
}

void TeamSelectScreen::setCountries() {
    countryValues_.clear();
    for (Country c : database_->teamFile().countries()) {
        if (!divisionsOf(c).empty()) countryValues_.push_back(c);
    }
    if (countryValues_.empty()) return;  // a database with no team to offer: nothing to choose
    auto entry = std::make_unique<OptionEntryOf<Country>>("Country", countryValues_,
                                                          [](const Country& c) { return T::name(c); });
    entry->setHelp("Select the country.");
    // The row moves to the new entry before the assignment below destroys the old one; the other
    // way round it would still refer to a dead entry when it switches.
    countryRow_->setEntry(*entry);  // a change: the lower rows follow
    countryEntry_ = std::move(entry);
}

void TeamSelectScreen::countryChanged() {
    if (countryValues_.empty()) return;
    const Country country = std::any_cast<Country>(countryRow_->getSelectedValue());
    std::vector<int> divisions = divisionsOf(country);
    if (divisions.empty()) return;
    // Stored before setEntry, because the change it causes runs divisionChanged, which returns
    // early while this list is empty.
    divisionValues_ = std::move(divisions);
    const auto all = database_->teamFile().divisionsOf(country);
    // The lambda keeps its own copy of the list, as it outlives this call inside the entry. It
    // looks d up in the full list, not the filtered one: with {0, 2} the second value shows the
    // text of all[2].
    auto entry = std::make_unique<OptionEntryOf<int>>("Division", divisionValues_, [all](const int& d) {
        return d >= 0 && static_cast<std::size_t>(d) < all.size() ? all[static_cast<std::size_t>(d)]->text()
                                                                   : std::string();
    });
    entry->setHelp("Select the division.");
    divisionRow_->setEntry(*entry);  // a change: the team row follows
    divisionEntry_ = std::move(entry);
}

void TeamSelectScreen::divisionChanged() {
    if (divisionValues_.empty()) return;
    const Country country = std::any_cast<Country>(countryRow_->getSelectedValue());
    const int division = std::any_cast<int>(divisionRow_->getSelectedValue());
    std::vector<const TeamRecord*> teams = teamsOf(country, division);
    if (teams.empty()) return;
    teamValues_ = std::move(teams);
    auto entry = std::make_unique<OptionEntryOf<const TeamRecord*>>(
        "Team", teamValues_, [](const TeamRecord* const& t) { return t ? t->name : std::string(); });
    entry->setHelp("Select the team.");
    teamRow_->setEntry(*entry);  // a change: the kits and stars follow
    teamEntry_ = std::move(entry);
}

const TeamRecord* TeamSelectScreen::shownTeam() const {
    // Until teamValues_ is filled the row holds only the placeholder, so there is no team to
    // report.
    if (!teamRow_ || teamValues_.empty()) return nullptr;
    const auto* team = std::any_cast<const TeamRecord*>(&teamRow_->getSelectedValue());
    return team ? *team : nullptr;
}

void TeamSelectScreen::teamChanged() {
    if (settingRows_) return;  // once, when the rows are set
    const TeamRecord* team = shownTeam();
    if (!team) return;
    // The rating counts in hundredths of a star: 750 gives 7.5 of the ten.
    stars_->setValue(static_cast<float>(team->rating) / 100.f);
    homeKit_->setKit(team->homeKit);
    awayKit_->setKit(team->awayKit);
    ++ratingUpdates_;
}

// Answers false without a shown team. Otherwise the record is copied into the caller's choice, so
// later changes of the rows do not touch it.
bool TeamSelectScreen::onConfirm() {
    const TeamRecord* team = shownTeam();
    if (!team) return false;
    if (choice_) *choice_ = *team;
    return true;
}

}  // namespace tv
