#pragma once
// Both teams' statistics of the paused match side by side: a header with the team names in
// their kit colours, then one row per statistic, home value left, away value right.

#include <array>
#include <memory>

#include "core/match/MatchStats.h"
#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

namespace ui {
class TintedDrawable;
}

class MatchStatisticsScreen : public MenuScreen {
public:
    static constexpr Color kTableColour{0.25f, 0.25f, 0.25f, 1.f};
    static constexpr Color kHeaderColour{0.5f, 0.5f, 0.5f, 1.f};

    explicit MatchStatisticsScreen(MenuManager& manager);
    ~MatchStatisticsScreen() override;

    void show(MenuStage& stage, const std::any& argument) override;

    // "SHOTS_ON_GOAL" -> "SHOTS ON GOAL".
    static std::string rowTitle(StatKind kind);
    ui::Label& homeValue(StatKind kind) { return *homeValues_[static_cast<std::size_t>(ordinal(kind))]; }
    ui::Label& awayValue(StatKind kind) { return *awayValues_[static_cast<std::size_t>(ordinal(kind))]; }
    ui::Label& homeName() { return homeName_; }
    ui::Label& awayName() { return awayName_; }
    ui::Table& table() { return table_; }

private:
    std::unique_ptr<ui::TintedDrawable> tableBackground_;
    std::unique_ptr<ui::TintedDrawable> headerBackground_;
    ui::Table table_;
    ui::Table header_;
    ui::Label homeName_;
    ui::Label awayName_;
    std::array<std::unique_ptr<ui::Label>, kStatKindCount> titles_;
    std::array<std::unique_ptr<ui::Label>, kStatKindCount> homeValues_;
    std::array<std::unique_ptr<ui::Label>, kStatKindCount> awayValues_;
};

}  // namespace tv
