#pragma once
// The set-up of a friendly match as a menu flow: with more than one input device the
// controller assignment first, then the home (or the player's) team, then the opponent, on
// a first start of the program the how-to-play picture once, then both teams are read
// from the database and the match starts after a fade to black. It is the match's
// listener: at the end of the match the main menu returns. The chosen teams stay, so the
// next friendly starts with them preselected.
//
// A database that cannot be read, or no input device at all, ends the flow with a message
// whose OK leads to the main menu.

#include <memory>
#include <optional>
#include <string>

#include "core/records/MatchRecord.h"
#include "menus/flows/FriendlyStep.h"
#include "menus/flows/StartMatchTask.h"
#include "menus/flows/TeamChoice.h"
#include "menus/framework/MatchListener.h"
#include "menus/framework/MenuFlow.h"

namespace tv {

class TeamDatabase;

class FriendlyFlow : public MenuFlow, public MatchListener {
public:
    static constexpr const char* kNoControllerText =
        "NO GAME CONTROLLER DETECTED!\n\nPlease note that Torvanta requires a gamepad or joystick to play.\n\n"
        "Please connect at least one such device.";
    static constexpr const char* kNoDatabaseText = "THE TEAMS CANNOT BE READ\n\n";

    explicit FriendlyFlow(MenuManager& manager);
    ~FriendlyFlow() override;

    void onMatchStart() override {}
    void onMatchEnd(const TeamPairing& pairing, const MatchRecord* matchRecord) override;
    void start() override;
    void goTo(int state) override;
    void goTo(FriendlyStep step) { goTo(ordinal(step)); }

    TeamChoice& choiceA() { return choiceA_; }
    TeamChoice& choiceB() { return choiceB_; }
    bool singleController() const { return singleController_; }
    // Whether OK on the second team leads to the how-to-play picture: a first start of the
    // program, the picture among the resources, not yet shown in this run.
    bool howToPlayDue() const;
    MenuManager& menuManager() { return manager(); }
    // The teams of the match started last (running or over); null before the first.
    StartMatchTask* lastMatch() const { return current_.get(); }
    // The final score of the last friendly; none after a quit or before the first.
    const std::optional<ScorePair>& lastResult() const { return lastResult_; }

private:
    void selectTeamA();
    void selectTeamB();
    // What the opponent screen preselects when no other team is chosen; null when the
    // first team's country has no other team.
    const TeamRecord* defaultOpponent(TeamDatabase& database) const;
    void startMatch();
    void runMatch();
    // Ends the flow with a message; its OK shows the main menu.
    void fail(std::string text);

    TeamChoice choiceA_;
    TeamChoice choiceB_;
    bool singleController_ = false;
    std::unique_ptr<StartMatchTask> pending_;  // loaded, waiting for the fade to end
    std::unique_ptr<StartMatchTask> current_;  // the teams the match engine refers to
    std::optional<ScorePair> lastResult_;
};

}  // namespace tv
