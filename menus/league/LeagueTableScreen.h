#pragma once
// The league table of the open league in table order, one row per team: position, home
// kit, name, played, won, drawn, lost, goals, goal difference and points; the user's team
// highlighted, the others in alternating rows. Rebuilt on every show. A plain row's cells
// keep the shaded rows' padding, so that every column lines up.

#include <memory>
#include <string>
#include <vector>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/skin/Drawable.h"
#include "ui/skin/Styles.h"
#include "ui/widgets/Label.h"

namespace tv {

class Championship;
class KitIcon;

class LeagueTableScreen : public MenuScreen {
public:
    static constexpr Color kBackground{0.25f, 0.25f, 0.25f, 1.f};

    // One team's row: the label style and the texts of every cell but the kit.
    struct Row {
        std::string style;
        std::vector<std::string> cells;  // "1.", name, PL, W, D, L, "F : A", +/-, PTS
    };

    explicit LeagueTableScreen(MenuManager& manager);
    ~LeagueTableScreen() override;

    void show(MenuStage& stage, const std::any& argument) override;

    static std::vector<std::string> headerTexts();
    static std::vector<Row> rowsOf(const Championship& league);

    const ui::Table& table() const { return table_; }

private:
    // The "default" style with an invisible background as wide as the shaded rows' one.
    const ui::LabelStyle& plainStyle(ui::Skin& skin);

    ui::BaseDrawable plainBackground_;
    ui::LabelStyle plainStyle_;
    ui::Table table_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<KitIcon>> kits_;
};

}  // namespace tv
