/*
 * Records where OK and CANCEL lead, then has the manager show the step's screen.
 */
#include "menus/framework/MenuFlow.h"

#include "menus/framework/MenuManager.h"

namespace tv {

void MenuFlow::showStep(MenuScreen& screen, const std::any& argument, int okState, int cancelState) {
    okState_ = okState;
    cancelState_ = cancelState;
    manager_->showWithArgument(&screen, argument);
}

}  // namespace tv
