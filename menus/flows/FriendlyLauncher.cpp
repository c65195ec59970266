/*
 * Hands the kept flow to the menu manager, which starts it.
 */
#include "menus/flows/FriendlyLauncher.h"

#include "menus/framework/MenuManager.h"

namespace tv {

void FriendlyLauncher::launch() { flow_.menuManager().setFlow(&flow_); }

}  // namespace tv
