#pragma once
// The home screen of an open league: where the user stands, the next match day, the table,
// the fixtures, the league's settings and QUIT. It is the listener of league matches: the
// league's match settings replace the user's for the match, and a finished match is
// recorded, the rest of the match day computed and "info" rewritten before the hub (or
// the league-over screen) returns. A failed write is shown; the league keeps its new state
// in memory.

#include <string>

#include "core/records/TeamSide.h"
#include "menus/framework/MatchListener.h"
#include "menus/framework/MenuScreen.h"
#include "menus/screens/MenuItemList.h"

namespace tv {

class Championship;
class Fixture;

class LeagueHubScreen : public MenuScreen, public MatchListener {
public:
    static constexpr const char* kWriteFailedText = "THE LEAGUE COULD NOT BE SAVED\n\n";

    explicit LeagueHubScreen(MenuManager& manager);

    void show(MenuStage& stage, const std::any& argument) override;

    static std::string titleFor(const Championship& league);
    static std::string infoFor(const Championship& league);
    // The side the user's team plays in the fixture.
    static TeamSide userSide(const Fixture& fixture);
    // 1-based table position of the league's first user team.
    static int userPosition(const Championship& league);
    int userPosition() const;

    void playMatchDay();
    void onMatchStart() override;
    void onMatchEnd(const TeamPairing& pairing, const MatchRecord* matchRecord) override;

    MenuItemList& items() { return items_; }
    FooterAction& quitAction() { return quit_; }

private:
    class QuitAction : public FooterAction {
    public:
        explicit QuitAction(LeagueHubScreen& hub) : hub_(hub) {}
        std::string label() const override { return "QUIT"; }
        void perform() override;

    private:
        LeagueHubScreen& hub_;
    };

    void showNext();

    MenuItemList items_;
    QuitAction quit_{*this};
};

}  // namespace tv
