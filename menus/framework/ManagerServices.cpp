/*
 * Forwards each request to the stage, the resources or the application at the time of the call;
 * nothing is cached, so the manager's stage and resources must exist by then.
 */
#include "menus/framework/ManagerServices.h"

#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "platform/window/Application.h"

namespace tv {

ui::Stage& ManagerServices::getUiStage() { return manager_.getStage(); }
ui::Skin& ManagerServices::getSkin() { return manager_.getResources().skin(); }
void ManagerServices::setHelpText(const std::string* text) { manager_.getStage().setHelpText(text); }
float ManagerServices::getPixelsPerCentimetreX() const { return manager_.app().application().ppcX(); }

}  // namespace tv
