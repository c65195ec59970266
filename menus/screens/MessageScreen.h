#pragma once
// A message with OK, which leads to the next screen.

#include <optional>
#include <string>

#include "menus/framework/MenuScreen.h"

namespace tv {

class MessageScreen : public MenuScreen {
public:
    static constexpr Color defaultColor{0.5f, 0.f, 0.f, 1.f};

    explicit MessageScreen(MenuManager& manager) : MenuScreen(manager) {}

    // The caller then shows it. colour: the background, defaultColor when none.
    MessageScreen& prepare(std::string text, MenuScreen* nextScreen, std::optional<Color> colour = std::nullopt);
    void show(MenuStage& stage, const std::any& argument) override;

    const std::string& text() const { return text_; }
    MenuScreen* nextScreen() const { return nextScreen_; }

private:
    std::string text_;
    MenuScreen* nextScreen_ = nullptr;
};

}  // namespace tv
