#include "menus/screens/MessageScreen.h"

#include "menus/framework/MenuStage.h"

namespace tv {

MessageScreen& MessageScreen::prepare(std::string text, MenuScreen* nextScreen, std::optional<Color> colour) {
    text_ = std::move(text);
    nextScreen_ = nextScreen;
    setBackgroundColor(colour.value_or(defaultColor));
    setTitle("");
    return *this;
}

void MessageScreen::show(MenuStage& stage, const std::any&) { stage.setTitle(title()); }

}  // namespace tv
