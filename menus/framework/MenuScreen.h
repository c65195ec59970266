#pragma once
// The base of every menu screen. A screen is built once, when the menu manager is made, and
// fills the stage afresh in each show: title, help text, footer actions and its widgets.

#include <any>
#include <string>

#include "core/maths/ColorUtil.h"

namespace tv {

class MenuManager;
class MenuStage;

class MenuScreen {
public:
    explicit MenuScreen(MenuManager& manager) : manager_(manager) {}
    virtual ~MenuScreen() = default;
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    virtual Color getBackgroundColor() const { return backgroundColor_; }
    // False stops an OK (the screen validates or acts first).
    virtual bool onConfirm() { return true; }
    // Only while the screen is current and no change runs.
    virtual void update(float /*dt*/) {}
    // argument: what MenuManager::showWithArgument was given.
    virtual void show(MenuStage& stage, const std::any& argument) = 0;
    virtual void hide() {}
    virtual bool onCancel() { return true; }
    bool usesOnlyVirtualPad() const;

    void setTitle(std::string text) { title_ = std::move(text); }
    const std::string& title() const { return title_; }
    const std::string& helpText() const { return helpText_; }

protected:
    MenuManager& manager() const { return manager_; }
    void setBackgroundColor(Color colour) { backgroundColor_ = colour; }
    void setHelpText(std::string text) { helpText_ = std::move(text); }

private:
    MenuManager& manager_;
    Color backgroundColor_{1.f, 1.f, 1.f, 1.f};
    std::string title_;
    std::string helpText_;
};

}  // namespace tv
