#pragma once
// The options hub: items for the match settings, the gameplay, graphics and sound options
// and the controller set-up, and RESET, which (after a question) puts every setting back to
// its default in memory. A reset is written with the next option screen confirmed.

#include <string>

#include "menus/framework/MenuScreen.h"
#include "menus/screens/MenuItemList.h"

namespace tv {

class OptionsScreen : public MenuScreen {
public:
    static constexpr const char* kResetQuestion = "Really reset all options to defaults?";

    explicit OptionsScreen(MenuManager& manager);

    void show(MenuStage& stage, const std::any& argument) override;
    // 0 match settings, 1 gameplay, 2 graphics, 3 sound, 4 controller set-up.
    void open(int item);
    void reset();

    MenuItemList& items() { return items_; }
    FooterAction& resetAction() { return reset_; }

private:
    class ResetAction : public FooterAction {
    public:
        explicit ResetAction(OptionsScreen& screen) : screen_(screen) {}
        std::string label() const override { return "RESET"; }
        void perform() override { screen_.reset(); }

    private:
        OptionsScreen& screen_;
    };

    MenuItemList items_;
    ResetAction reset_{*this};
};

}  // namespace tv
