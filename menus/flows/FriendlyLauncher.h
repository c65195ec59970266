#pragma once
// Keeps the one friendly flow of the program, so its chosen teams last from one friendly to
// the next, and starts it from the main menu.

#include "menus/flows/FriendlyFlow.h"

namespace tv {

class FriendlyLauncher {
public:
    explicit FriendlyLauncher(MenuManager& manager) : flow_(manager) {}

    // Makes the flow the active one, which starts it.
    void launch();
    FriendlyFlow& flow() { return flow_; }

private:
    FriendlyFlow flow_;
};

}  // namespace tv
