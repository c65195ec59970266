#pragma once
// The league table of the open league in table order, one row per team: position, home
// kit, name, played, won, drawn, lost, goals, goal difference and points; the user's team
// highlighted, the others in alternating rows. Rebuilt on every show. A plain row's cells
// keep the shaded rows' padding, so that every column lines up. The cells' backgrounds are
// drawn all before any text: they come from the skin's page and the texts from the font's,
// so drawn cell by cell they would cost two draw calls a cell.

#include <array>
#include <memory>
#include <string>
#include <string_view>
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
    // A table that draws the shades of its cells, each at its actor's bounds in the actor's
    // colour, before its children. No shade reaches into another cell, so the picture is
    // the one each cell drawing its own background under its text would give.
    class ShadedTable : public ui::Table {
    public:
        void shade(const ui::Actor& actor, ui::Drawable& background) { shades_.push_back({&actor, &background}); }
        void clearShades() { shades_.clear(); }
        void draw(SpriteBatch& batch, float parentAlpha) override;

    private:
        struct Shade {
            const ui::Actor* actor;
            ui::Drawable* background;
        };
        std::vector<Shade> shades_;
    };

    // How the cells of one label style are drawn: the style with an invisible background of
    // the shade's insets, so that the text sits where it would over the shade itself.
    struct CellLook {
        ui::BaseDrawable padding;
        ui::LabelStyle style;
        ui::Drawable* shade = nullptr;
    };
    // The look of the skin's label style of that name; "default" takes the insets of the
    // shaded rows' one, so that every column lines up.
    const CellLook& lookOf(std::string_view style) const;
    void makeLooks(ui::Skin& skin);
    ui::Label& addLabel(const std::string& text, std::string_view style);

    std::array<CellLook, 4> looks_;  // kStyles' order
    ShadedTable table_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<KitIcon>> kits_;
};

}  // namespace tv
