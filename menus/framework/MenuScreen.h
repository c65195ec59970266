#pragma once
// The base of every menu screen. A screen is built once, when the menu manager is made, and
// fills the stage afresh in each show: title, help text, footer actions and its widgets.

#include <any>
#include <memory>
#include <string>

#include "core/maths/ColorUtil.h"
#include "menus/framework/FooterAction.h"

namespace tv {

class MenuManager;
class MenuStage;
namespace ui {
class Actor;
}

class MenuScreen {
public:
    explicit MenuScreen(MenuManager& manager);
    virtual ~MenuScreen();
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    virtual Color getBackgroundColor() const { return backgroundColor_; }
    // False stops an OK (the screen validates or acts first).
    virtual bool onConfirm() { return true; }
    // Only while the screen is current and no change runs.
    virtual void update(float /*dt*/) {}
    // argument: what MenuManager::showWithArgument was given.
    virtual void show(MenuStage& stage, const std::any& argument) = 0;
    // Gives actor the keyboard focus when both are there.
    void focus(MenuStage* stage, ui::Actor* actor);
    void setTitle(std::string text) { title_ = std::move(text); }
    virtual void hide() {}
    virtual bool onCancel() { return true; }
    // A key press before the navigator sees it; true when the screen took it.
    virtual bool keyDown(int /*keycode*/) { return false; }
    bool usesOnlyVirtualPad() const;

    MenuManager& manager() const { return manager_; }
    const std::string& title() const { return title_; }
    const std::string& helpText() const { return helpText_; }
    FooterAction& okAction() { return *okAction_; }
    FooterAction& cancelAction() { return *cancelAction_; }
    FooterAction& selectAction() { return *selectAction_; }
    FooterAction& previousAction() { return *previousAction_; }
    FooterAction& backAction() { return *backAction_; }

protected:
    void setBackgroundColor(Color colour) { backgroundColor_ = colour; }
    void setHelpText(std::string text) { helpText_ = std::move(text); }

private:
    MenuManager& manager_;
    Color backgroundColor_{1.f, 1.f, 1.f, 1.f};
    std::string title_;
    std::string helpText_;
    std::unique_ptr<FooterAction> okAction_;
    std::unique_ptr<FooterAction> cancelAction_;
    std::unique_ptr<FooterAction> selectAction_;
    std::unique_ptr<FooterAction> previousAction_;
    std::unique_ptr<FooterAction> backAction_;
};

}  // namespace tv
