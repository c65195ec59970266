#pragma once
// What the friendly flow runs once the picture has faded to black: the menus go and the
// match between the two loaded teams starts. The task owns both teams and their pairing,
// so they live as long as the match (and its record) refers to them.

#include <memory>

#include "core/records/TeamPairing.h"
#include "menus/flows/TeamLoadRequest.h"

namespace tv {

class FriendlyFlow;

class StartMatchTask {
public:
    // Neither request may be null.
    StartMatchTask(FriendlyFlow& flow, std::unique_ptr<TeamLoadRequest> home, std::unique_ptr<TeamLoadRequest> away);

    // MenuManager leaveMenus, then the application's startMatch with the flow as listener.
    void run();

    const TeamPairing& pairing() const { return pairing_; }
    TeamLoadRequest& home() { return *home_; }
    TeamLoadRequest& away() { return *away_; }

private:
    FriendlyFlow& flow_;
    std::unique_ptr<TeamLoadRequest> home_;
    std::unique_ptr<TeamLoadRequest> away_;
    PlainTeamPairing pairing_;
};

}  // namespace tv
