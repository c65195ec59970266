/*
 * Builds a five-column table of labels for a league's fixtures, then on each show updates the
 * score labels and scrolls to a match day. The table refers to labels that the vectors own, so it
 * is emptied before they are. A score label sits at its fixture's number, which lets a refresh
 * change its text without rebuilding the rows. Scrolling comes last in a show, because it measures
 * the table inside the stage's content.
 */
#include "menus/league/FixturesScreen.h"

#include <algorithm>

#include "data/league/Championship.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "platform/gfx/BitmapFont.h"

namespace tv {

namespace {

constexpr const char* kSeparator = " : ";

// The separator, as wide as the pen moves over its (ASCII) text: a label is measured to the
// last letter's ink, which would leave " :" and the away score against the colon.
class SeparatorLabel : public ui::Label {
public:
    using ui::Label::Label;
    // Walks back from the end of the text to the last glyph with ink. With a space advancing 6 and
    // a colon of advance 5, offset 1 and width 2, the extra is 6 + (5 - 1 - 2) = 8 font units, or
    // 4 pixels at scaleX 0.5.
    float getPrefWidth() override {
        const BitmapFont* font = getStyle().font;
        if (!font) return ui::Label::getPrefWidth();
        const BitmapFontData& data = font->data();
        float beyondInk = 0.f;  // trailing spaces and the last letter's right bearing
        const std::string& text = getText();
        for (auto c = text.rbegin(); c != text.rend(); ++c) {
            const Glyph* g = data.glyph(static_cast<unsigned char>(*c));
            if (!g) continue;
            if (g->width > 0 && g->height > 0) {
                beyondInk += static_cast<float>(g->xadvance - g->xoffset - g->width);
                break;
            }
            beyondInk += static_cast<float>(g->xadvance);
        }
        return ui::Label::getPrefWidth() + beyondInk * data.scaleX();
    }
};

}  // namespace

FixturesScreen::FixturesScreen(MenuManager& manager) : MenuScreen(manager) { setBackgroundColor(kBackground); }

// Members die in reverse order, so the labels would go before table_; clearing it first leaves it
// no dead widgets.
FixturesScreen::~FixturesScreen() { table_.clear(); }

void FixturesScreen::reset() {
    table_.clear();
    headers_.clear();
    homeScores_.clear();
    awayScores_.clear();
    others_.clear();
    league_ = nullptr;
}

void FixturesScreen::build(const Championship& league) {
    reset();
    league_ = &league;
    ui::Skin& skin = manager().getResources().skin();
    const auto& fixtures = league.schedule().fixtures();
    // Makes empty slots first, since the match days need not list fixtures in number order. Each
    // number must lie in 0 to size - 1.
    homeScores_.resize(fixtures.size());
    awayScores_.resize(fixtures.size());
    // The returned reference survives later growth of others_, because only the pointers move and
    // not the labels.
    const auto name = [&](const LeagueTeam& team) -> ui::Label& {
        others_.push_back(std::make_unique<ui::Label>(team.name, skin, team.isUserTeam ? "highlight" : "default"));
        return *others_.back();
    };
    const auto score = [&](std::unique_ptr<ui::Label>& slot) -> ui::Label& {
        slot = std::make_unique<ui::Label>("-", skin);
        slot->setColor(kScoreTint);
        return *slot;
    };
    for (const MatchDay& day : league.schedule().matchDays()) {
        headers_.push_back(std::make_unique<ui::Label>("Match Day " + std::to_string(day.number + 1), skin));
        headers_.back()->setColor(kHeaderTint);
        table_.add(*headers_.back()).colspan(5).padTop(kHeaderSpace);
        table_.row();
        for (const Fixture* fixture : day.fixtures) {
            const auto n = static_cast<std::size_t>(fixture->number());
            table_.add(name(fixture->home())).right().pad(2.f, 8.f, 2.f, 8.f);
            table_.add(score(homeScores_[n]));
            others_.push_back(std::make_unique<SeparatorLabel>(kSeparator, skin));
            table_.add(*others_.back()).pad(0.f, 4.f, 0.f, 4.f);
            table_.add(score(awayScores_[n]));
            table_.add(name(fixture->away())).left().pad(2.f, 8.f, 2.f, 8.f);
            table_.row();
        }
    }
}

// The current index counts from 0. Index 0 gives -1 and index 3 gives 2; in a league of 46 days an
// index of 46 or more gives 45, the last header.
int FixturesScreen::scrollTargetDay(const Championship& league) {
    const int total = static_cast<int>(league.schedule().matchDays().size());
    return std::min(league.currentMatchDayIndex(), total) - 1;
}

// Needs a built list. Fixtures without a result are skipped and keep the "-" from build.
void FixturesScreen::refreshScores() {
    for (const Fixture& fixture : league_->schedule().fixtures()) {
        if (!fixture.hasResult()) continue;
        const auto n = static_cast<std::size_t>(fixture.number());
        homeScores_[n]->setText(std::to_string(fixture.result()->homeGoals));
        awayScores_[n]->setText(std::to_string(fixture.result()->awayGoals));
    }
}

void FixturesScreen::scrollToTarget(MenuStage& stage) {
    const int day = scrollTargetDay(*league_);
    PatchedScrollPane& pane = stage.getContent();
    if (day < 0) {
        pane.setScrollY(0.f);
    } else {
        // Label positions are only known after layout, and the table has just been put on the
        // stage.
        stage.getRoot().validate();
        const ui::Label& target = *headers_[static_cast<std::size_t>(day)];
        const ui::Table& content = stage.getContentWidget();
        const ui::Vec2f corner = target.localToAscendantCoordinates(content, {0.f, 0.f});
        // Layout y grows upwards while the scroll offset counts down from the top. With content
        // 1000 high and a header 20 high at y 700, the offset is 1000 - 720 = 280.
        pane.setScrollY(content.getHeight() - (corner.y + target.getHeight()));
    }
    pane.updateVisualScroll();
}

void FixturesScreen::show(MenuStage& stage, const std::any&) {
    setTitle("FIXTURES");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    const Championship* open = manager().championship();
    // Compares addresses, so showing the same league again keeps its labels and only the scores
    // are refreshed.
    if (open && open != league_) build(*open);
    if (league_) refreshScores();
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setPadAction(PadButton::B, &previousAction());
    if (league_) scrollToTarget(stage);
}

}  // namespace tv
