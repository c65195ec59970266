#include "menus/framework/MenuStage.h"

namespace tv {

bool MenuStage::keyDown(int) { return false; }

void MenuStage::resize(int, int, bool) {}
void MenuStage::act(float) {}
void MenuStage::draw() {}
void MenuStage::drawOverlay(float) {}

void MenuStage::setContent(MenuScreen* screen) { currentScreen_ = screen; }

}  // namespace tv
