#pragma once
// A message with OK, which leads to the next screen: the notice without a controller (red),
// the credits (green), and the messages of the flows.

#include <optional>
#include <string>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class MessageScreen : public MenuScreen {
public:
    static constexpr Color defaultColor{0.5f, 0.f, 0.f, 1.f};

    explicit MessageScreen(MenuManager& manager);

    // The caller then shows it. colour: the background, defaultColor when none.
    MessageScreen& prepare(std::string text, MenuScreen* nextScreen, std::optional<Color> colour = std::nullopt);
    void show(MenuStage& stage, const std::any& argument) override;

    const std::string& text() const { return text_; }
    MenuScreen* nextScreen() const { return nextScreen_; }
    FooterAction& messageOkAction() { return okAction_; }

private:
    class OkAction : public FooterAction {
    public:
        explicit OkAction(MessageScreen& screen) : screen_(screen) {}
        std::string label() const override { return "OK"; }
        void perform() override;

    private:
        MessageScreen& screen_;
    };

    std::string text_;
    MenuScreen* nextScreen_ = nullptr;
    OkAction okAction_{*this};
    ui::Table table_;
    ui::Label label_;
};

}  // namespace tv
