/*
 * Turns the league's teams into rows of text, then into labels and kit icons laid out in one
 * table. makeLooks() must run before any label is added, since addLabel() takes its style and
 * shade from looks_. Labels with a shade are registered with the table, whose draw() paints the
 * shades first and the children after. The table refers to labels and icons owned by this screen,
 * so it is emptied before they are.
 */
#include "menus/league/LeagueTableScreen.h"

#include "data/league/Championship.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "menus/widgets/KitIcon.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {
constexpr float kPadding = 8.f;
constexpr std::size_t kNameCell = 1;  // in Row::cells; the kit stands before it
// The label styles of the table's cells, in LeagueTableScreen::looks_.
constexpr std::array<std::string_view, 4> kStyles{"header", "default", "alternate", "highlight"};
constexpr std::size_t kDefaultStyle = 1;
}  // namespace

LeagueTableScreen::LeagueTableScreen(MenuManager& manager) : MenuScreen(manager) {
    setBackgroundColor(kBackground);
    table_.pad(kPadding);
    table_.defaults().pad(kPadding);
}

LeagueTableScreen::~LeagueTableScreen() { table_.clear(); }

// Ten texts for the nine in Row::cells: the blank one heads the kit column.
std::vector<std::string> LeagueTableScreen::headerTexts() {
    return {"POS", " ", "TEAM", "PL", "W", "D", "L", "F : A", "+/-", "PTS"};
}

// The position is the place in the table's order, so teams level on points still get different
// numbers. The user's row counts towards the alternation: with the user second, rows 1 and 3 are
// both "default" and row 4 is "alternate".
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

void LeagueTableScreen::ShadedTable::draw(SpriteBatch& batch, float parentAlpha) {
    // The layout must be up to date first, as the shades are placed by the cells' bounds.
    validate();
    drawBackground(batch, parentAlpha);
    // As the children are drawn: in stage coordinates, none outside the clip, in the alpha a
    // child is given.
    const float alpha = parentAlpha * getColor().a;
    ui::Stage* stage = getStage();
    const ui::Rect* clip = stage ? stage->getScissors().peek() : nullptr;
    const Color kept = batch.color();
    for (const Shade& shade : shades_) {
        const ui::Actor& actor = *shade.actor;
        if (!actor.isVisible()) continue;
        // A child's position is relative to the table, so the table's own is added: a table at 100
        // with a cell at 20 puts the shade at 120.
        const ui::Rect bounds{getX() + actor.getX(), getY() + actor.getY(), actor.getWidth(), actor.getHeight()};
        if (clip && !clip->overlaps(bounds)) continue;
        const Color c = actor.getColor();
        batch.setColor(c.r, c.g, c.b, c.a * alpha);
        shade.background->draw(batch, bounds.x, bounds.y, bounds.width, bounds.height);
    }
    // The shades changed the batch's colour; the children start from the one that was set before.
    batch.setColor(kept);
    drawChildren(batch, parentAlpha);
}

void LeagueTableScreen::makeLooks(ui::Skin& skin) {
    const ui::Drawable* shaded = skin.get<ui::LabelStyle>("alternate").background;
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        CellLook& look = looks_[i];
        // The style is copied, so replacing its background below leaves the skin's own style as it
        // was.
        look.style = skin.get<ui::LabelStyle>(kStyles[i]);
        // Taken before the background is swapped for the padding, or the real shade would be lost.
        look.shade = look.style.background;
        // A style without a background borrows the insets of "alternate" but gets no shade. If
        // that has none either, the style stays as the skin gives it.
        const ui::Drawable* insets = look.shade ? look.shade : shaded;
        if (!insets) continue;
        look.padding.setLeftWidth(insets->getLeftWidth());
        look.padding.setRightWidth(insets->getRightWidth());
        look.padding.setTopHeight(insets->getTopHeight());
        look.padding.setBottomHeight(insets->getBottomHeight());
        look.padding.setMinWidth(insets->getMinWidth());
        look.padding.setMinHeight(insets->getMinHeight());
        look.style.background = &look.padding;
    }
}

const LeagueTableScreen::CellLook& LeagueTableScreen::lookOf(std::string_view style) const {
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        if (kStyles[i] == style) return looks_[i];
    }
    // An unknown style name falls back to "default".
    return looks_[kDefaultStyle];
}

ui::Label& LeagueTableScreen::addLabel(const std::string& text, std::string_view style) {
    const CellLook& look = lookOf(style);
    // Each label is allocated on its own, so the addresses held by the table and its shades stay
    // valid as the vector grows.
    labels_.push_back(std::make_unique<ui::Label>(text, look.style));
    ui::Label& label = *labels_.back();
    if (look.shade) table_.shade(label, *look.shade);
    return label;
}

void LeagueTableScreen::show(MenuStage& stage, const std::any&) {
    setTitle("TABLE");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    // The table and its shades hold plain pointers to the labels and icons, so both are emptied
    // before those are destroyed.
    table_.clear();
    table_.clearShades();
    labels_.clear();
    kits_.clear();
    ui::Skin& skin = manager().getResources().skin();
    makeLooks(skin);
    for (const std::string& text : headerTexts()) table_.add(addLabel(text, "header")).fillX();
    table_.row();
    // Without an open league the header row stands alone.
    if (const Championship* league = manager().championship()) {
        const std::vector<Row> rows = rowsOf(*league);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                if (c == kNameCell) {
                    kits_.push_back(std::make_unique<KitIcon>(skin));
                    // rowsOf() keeps the order of teams(), so the row index also finds the team.
                    kits_.back()->setKit(league->table().teams()[r]->homeKit);
                    table_.add(*kits_.back());
                }
                ui::Cell& cell = table_.add(addLabel(row.cells[c], row.style)).fillX();
                // The name column alone takes the spare width; the others stay as wide as their
                // contents need.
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
