/*
 * Builds a table of two team names and one row per statistic once, then refreshes its texts and
 * colours from the match each time it is shown. The figures are a snapshot: nothing updates them
 * while the screen is open. The table refers to labels and backgrounds that the screen owns, which
 * makes the order of destruction matter.
 */
#include "menus/screens/MatchStatisticsScreen.h"

#include <string>

#include "core/match/GameCore.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/records/TeamRecord.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "ui/skin/Drawables.h"
#include "ui/skin/Skin.h"

namespace tv {

std::string MatchStatisticsScreen::rowTitle(StatKind kind) {
    std::string text(name(kind));
    for (char& c : text) {
        if (c == '_') c = ' ';
    }
    return text;
}

MatchStatisticsScreen::MatchStatisticsScreen(MenuManager& manager)
    : MenuScreen(manager),
      homeName_(" ", manager.getResources().skin(), "default"),
      awayName_(" ", manager.getResources().skin(), "default") {
    ui::Skin& skin = manager.getResources().skin();
    // The tables get plain pointers to these drawables, so the screen keeps them as members that
    // are declared before the tables and destroyed after them.
    tableBackground_ = std::make_unique<ui::TintedDrawable>(skin.getDrawable("white"), kTableColour);
    headerBackground_ = std::make_unique<ui::TintedDrawable>(skin.getDrawable("white"), kHeaderColour);
    table_.setBackground(tableBackground_.get());
    table_.pad(8.f, 16.f, 8.f, 16.f);
    header_.setBackground(headerBackground_.get());
    homeName_.setAlignment(ui::Align::center);
    awayName_.setAlignment(ui::Align::center);
    header_.add(homeName_).expandX().fillX().pad(4.f, 8.f, 4.f, 8.f);
    header_.add(awayName_).expandX().fillX().pad(4.f, 8.f, 4.f, 8.f);
    // Spans the home value, title and away value columns, so the two names share the full width
    // above them.
    table_.add(header_).colspan(3).expandX().fillX().padBottom(8.f);
    for (std::size_t i = 0; i < kStatKindCount; ++i) {
        // Needs the kinds to be numbered from 0 up to the count without gaps, since the same index
        // finds the labels in all three arrays.
        const StatKind kind = static_cast<StatKind>(i);
        homeValues_[i] = std::make_unique<ui::Label>("0", skin, "default");
        titles_[i] = std::make_unique<ui::Label>(rowTitle(kind), skin, "default");
        awayValues_[i] = std::make_unique<ui::Label>("0", skin, "default");
        titles_[i]->setAlignment(ui::Align::center);
        table_.row();
        table_.add(*homeValues_[i]).expandX().pad(2.f, 16.f, 2.f, 16.f);
        table_.add(*titles_[i]).pad(2.f, 16.f, 2.f, 16.f);
        table_.add(*awayValues_[i]).expandX().pad(2.f, 16.f, 2.f, 16.f);
    }
}

// Members are destroyed in reverse order, so the labels and the header go before the table.
// Emptying it first keeps it from referring to widgets that no longer exist.
MatchStatisticsScreen::~MatchStatisticsScreen() { table_.clear(); }

void MatchStatisticsScreen::show(MenuStage& stage, const std::any&) {
    setTitle("MATCH STATISTICS");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    GameCore& core = manager().app().core();
    MatchTeams& teams = core.teams();
    // Index 0 is home and 1 is away, matching the side numbers used for the teams and the
    // statistics below.
    ui::Label* names[2] = {&homeName_, &awayName_};
    for (int side = 0; side < 2; ++side) {
        MatchTeam& team = teams.team(side);
        const TeamRecord* record = team.record();
        // A team without a record is shown under its side's name.
        names[side]->setText(record ? record->name : (side == 0 ? "HOME" : "AWAY"));
        names[side]->setColor(ColorUtil::toColor(team.mainColour()));
    }
    const MatchStats& stats = core.stats();
    for (std::size_t i = 0; i < kStatKindCount; ++i) {
        const StatKind kind = static_cast<StatKind>(i);
        const auto valueOf = [&](int side) {
            // Possession is asked for as a percentage per side, while every other kind is read
            // directly from that side's statistics.
            return kind == StatKind::POSSESSION ? stats.possessionPercent(side) : stats.get(side).get(kind);
        };
        homeValues_[i]->setText(std::to_string(valueOf(0)));
        awayValues_[i]->setText(std::to_string(valueOf(1)));
    }
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setPadAction(PadButton::B, &previousAction());
}

}  // namespace tv
