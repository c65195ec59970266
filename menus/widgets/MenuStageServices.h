#pragma once
// What the option widgets use of the menu stage they sit on: its UI stage (keyboard focus),
// its skin, its info line and the display's pixels per centimetre. The menu stage implements
// it; tests give a stand-in.

#include <string>

namespace tv::ui {
class Skin;
class Stage;
}  // namespace tv::ui

namespace tv {

class MenuStageServices {
public:
    virtual ~MenuStageServices() = default;

    virtual ui::Stage& getUiStage() = 0;
    virtual ui::Skin& getSkin() = 0;
    // The footer's info line; none (nullptr) shows the current screen's own help text.
    virtual void setHelpText(const std::string* text) = 0;
    // Horizontal pixels per centimetre of the display.
    virtual float getPixelsPerCentimetreX() const = 0;
};

}  // namespace tv
