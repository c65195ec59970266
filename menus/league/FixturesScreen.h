#pragma once
// The whole fixture list of the open league with the results so far: a header per match
// day and one row per fixture. The list is built once per league (552 rows for 24 teams;
// rows outside the visible area are culled when drawn); each show fills in the scores and
// scrolls so that the last match day played is at the top.

#include <memory>
#include <vector>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class Championship;

class FixturesScreen : public MenuScreen {
public:
    static constexpr Color kBackground{0.25f, 0.25f, 0.25f, 1.f};
    static constexpr Color kHeaderTint{0.f, 1.f, 1.f, 1.f};
    static constexpr Color kScoreTint{1.f, 1.f, 0.f, 1.f};
    static constexpr float kHeaderSpace = 32.f;  // above each match day's header

    explicit FixturesScreen(MenuManager& manager);
    ~FixturesScreen() override;

    // Builds the list for league (which must outlive it, or the next build or reset).
    void build(const Championship& league);
    // Forgets the list (no league open).
    void reset();
    void show(MenuStage& stage, const std::any& argument) override;

    // The match day whose header goes to the top: the last one played; -1 before the first.
    static int scrollTargetDay(const Championship& league);

    const ui::Label& header(int matchDay) const { return *headers_.at(static_cast<std::size_t>(matchDay)); }
    const ui::Label& homeScore(int fixture) const { return *homeScores_.at(static_cast<std::size_t>(fixture)); }
    const ui::Label& awayScore(int fixture) const { return *awayScores_.at(static_cast<std::size_t>(fixture)); }
    const ui::Table& table() const { return table_; }
    const Championship* builtFor() const { return league_; }

private:
    void refreshScores();
    void scrollToTarget(MenuStage& stage);

    const Championship* league_ = nullptr;
    ui::Table table_;
    std::vector<std::unique_ptr<ui::Label>> headers_;     // by match-day index
    std::vector<std::unique_ptr<ui::Label>> homeScores_;  // by fixture number
    std::vector<std::unique_ptr<ui::Label>> awayScores_;
    std::vector<std::unique_ptr<ui::Label>> others_;      // names and separators
};

}  // namespace tv
