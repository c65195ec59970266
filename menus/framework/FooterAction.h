#pragma once
// The five footer actions every screen has (FooterAction itself lives with the footer
// buttons).

#include <string>

#include "menus/widgets/FooterAction.h"

namespace tv {

class MenuScreen;

// OK: the flow goes on when the screen agrees.
class FooterOkAction : public FooterAction {
public:
    explicit FooterOkAction(MenuScreen& screen) : screen_(screen) {}
    std::string label() const override { return "OK"; }
    void perform() override;

private:
    MenuScreen& screen_;
};

class FooterCancelAction : public FooterAction {
public:
    explicit FooterCancelAction(MenuScreen& screen) : screen_(screen) {}
    std::string label() const override { return "CANCEL"; }
    void perform() override;

private:
    MenuScreen& screen_;
};

// Clicks the widget that has the keyboard focus (nothing when none has it).
class FooterSelectAction : public FooterAction {
public:
    explicit FooterSelectAction(MenuScreen& screen) : screen_(screen) {}
    std::string label() const override { return "SELECT"; }
    void perform() override;

private:
    MenuScreen& screen_;
};

// Back one screen.
class FooterPreviousAction : public FooterAction {
public:
    explicit FooterPreviousAction(MenuScreen& screen) : screen_(screen) {}
    std::string label() const override { return "BACK"; }
    void perform() override;

private:
    MenuScreen& screen_;
};

// Back to the main menu.
class FooterBackAction : public FooterAction {
public:
    explicit FooterBackAction(MenuScreen& screen) : screen_(screen) {}
    std::string label() const override { return "BACK"; }
    void perform() override;

private:
    MenuScreen& screen_;
};

}  // namespace tv
