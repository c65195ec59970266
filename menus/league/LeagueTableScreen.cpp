#include "menus/league/LeagueTableScreen.h"

#include "data/league/Championship.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "menus/widgets/KitIcon.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {
constexpr float kPadding = 8.f;
constexpr std::size_t kNameCell = 1;  // in Row::cells; the kit stands before it
}  // namespace

LeagueTableScreen::LeagueTableScreen(MenuManager& manager) : MenuScreen(manager) {
    setBackgroundColor(kBackground);
    table_.pad(kPadding);
    table_.defaults().pad(kPadding);
}

LeagueTableScreen::~LeagueTableScreen() { table_.clear(); }

std::vector<std::string> LeagueTableScreen::headerTexts() {
    return {"POS", " ", "TEAM", "PL", "W", "D", "L", "F : A", "+/-", "PTS"};
}

std::vector<LeagueTableScreen::Row> LeagueTableScreen::rowsOf(const Championship& league) {
    std::vector<Row> rows;
    int number = 0;
    for (const LeagueTeam* team : league.table().teams()) {
        ++number;
        const TableRow& t = team->tableRow;
        Row row;
        row.style = team->isUserTeam ? "highlight" : number % 2 == 1 ? "default" : "alternate";
        row.cells = {std::to_string(number) + ".",
                     team->name,
                     std::to_string(t.played),
                     std::to_string(t.won),
                     std::to_string(t.drawn),
                     std::to_string(t.lost),
                     std::to_string(t.goalsFor) + " : " + std::to_string(t.goalsAgainst),
                     std::to_string(t.goalDifference()),
                     std::to_string(t.points)};
        rows.push_back(std::move(row));
    }
    return rows;
}

const ui::LabelStyle& LeagueTableScreen::plainStyle(ui::Skin& skin) {
    plainStyle_ = skin.get<ui::LabelStyle>("default");
    if (const ui::Drawable* shaded = skin.get<ui::LabelStyle>("alternate").background) {
        plainBackground_.setLeftWidth(shaded->getLeftWidth());
        plainBackground_.setRightWidth(shaded->getRightWidth());
        plainBackground_.setTopHeight(shaded->getTopHeight());
        plainBackground_.setBottomHeight(shaded->getBottomHeight());
        plainBackground_.setMinWidth(shaded->getMinWidth());
        plainBackground_.setMinHeight(shaded->getMinHeight());
        plainStyle_.background = &plainBackground_;
    }
    return plainStyle_;
}

void LeagueTableScreen::show(MenuStage& stage, const std::any&) {
    setTitle("TABLE");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    table_.clear();
    labels_.clear();
    kits_.clear();
    ui::Skin& skin = manager().getResources().skin();
    for (const std::string& text : headerTexts()) {
        labels_.push_back(std::make_unique<ui::Label>(text, skin, "header"));
        table_.add(*labels_.back()).fillX();
    }
    table_.row();
    if (const Championship* league = manager().championship()) {
        const ui::LabelStyle& plain = plainStyle(skin);
        const std::vector<Row> rows = rowsOf(*league);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (c == kNameCell) {
                    kits_.push_back(std::make_unique<KitIcon>(skin));
                    kits_.back()->setKit(league->table().teams()[r]->homeKit);
                    table_.add(*kits_.back());
                }
                labels_.push_back(row.style == "default"
                                      ? std::make_unique<ui::Label>(row.cells[c], plain)
                                      : std::make_unique<ui::Label>(row.cells[c], skin, row.style));
                ui::Cell& cell = table_.add(*labels_.back()).fillX();
                if (c == kNameCell) cell.expandX();
            }
            table_.row();
        }
    }
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setPadAction(PadButton::B, &previousAction());
}

}  // namespace tv
