#pragma once
// The screen the program returns to after every match and flow: the choices of play, the
// options and (when its picture exists) how to play; the credits on Y and the exit on X.

#include <memory>

#include "menus/framework/MenuScreen.h"
#include "menus/screens/MenuItemList.h"

namespace tv {

// Footer action "CREDITS": who made the game, on green.
class CreditsScreen : public FooterAction {
public:
    explicit CreditsScreen(MenuManager& manager) : manager_(manager) {}
    std::string label() const override { return "CREDITS"; }
    void perform() override;
    static std::string text();

private:
    MenuManager& manager_;
};

// Footer action "EXIT": asks, then ends the program.
class ExitScreen : public FooterAction {
public:
    explicit ExitScreen(MenuManager& manager) : manager_(manager) {}
    std::string label() const override { return "EXIT"; }
    void perform() override;

private:
    MenuManager& manager_;
};

class MainMenuScreen : public MenuScreen {
public:
    static constexpr const char* kNotice = "Torvanta (C) the Torvanta team";

    explicit MainMenuScreen(MenuManager& manager);
    void show(MenuStage& stage, const std::any& argument) override;

    MenuItemList& items() { return items_; }
    CreditsScreen& credits() { return credits_; }
    ExitScreen& exit() { return exit_; }

private:
    MenuItemList items_;
    CreditsScreen credits_;
    ExitScreen exit_;
};

}  // namespace tv
