#pragma once
// The menu over a paused match: the action replay, the match statistics, the in-match
// options and quitting (after a question). BACK TO MATCH hands the input back to the
// match, which goes on exactly where it was frozen.

#include "menus/framework/MenuScreen.h"
#include "menus/screens/MenuItemList.h"

namespace tv {

class PauseScreen : public MenuScreen {
public:
    static constexpr const char* kQuitQuestion = "Really quit match?";

    explicit PauseScreen(MenuManager& manager);

    void show(MenuStage& stage, const std::any& argument) override;
    MenuItemList& items() { return items_; }
    FooterAction& backToMatchAction() { return backToMatch_; }

    // The on-screen controls (when there are any) let go of every touch and take the input
    // again; the cursor is caught for the match.
    void returnInputToMatch();
    // The match ends without a record: the listener hears of no result.
    void quitMatch();

private:
    class BackToMatch : public FooterAction {
    public:
        explicit BackToMatch(PauseScreen& screen) : screen_(screen) {}
        std::string label() const override { return "BACK TO MATCH"; }
        void perform() override;

    private:
        PauseScreen& screen_;
    };

    MenuItemList items_;
    BackToMatch backToMatch_{*this};
};

}  // namespace tv
