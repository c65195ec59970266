/*
 * Owns the two loaded teams and starts the match between them when the flow calls run().
 */
#include "menus/flows/StartMatchTask.h"

#include <stdexcept>

#include "menus/flows/FriendlyFlow.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"

namespace tv {

namespace {

const TeamLoadRequest& required(const std::unique_ptr<TeamLoadRequest>& request) {
    if (!request) throw std::invalid_argument("team load request cannot be null.");
    return *request;
}

}  // namespace

// pairing_ is declared last, so home_ and away_ already hold the requests when it is built, and
// required() throws before a null one is dereferenced.
StartMatchTask::StartMatchTask(FriendlyFlow& flow, std::unique_ptr<TeamLoadRequest> home,
                               std::unique_ptr<TeamLoadRequest> away)
    : flow_(flow), home_(std::move(home)), away_(std::move(away)), pairing_(required(home_), required(away_)) {}

void StartMatchTask::run() {
    MenuManager& manager = flow_.menuManager();
    manager.leaveMenus();
    manager.app().startMatch(pairing_, &flow_);
}

}  // namespace tv
