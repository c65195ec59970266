#pragma once
// A multi-screen sequence on top of the menu manager (the friendly match set-up, a new
// league): a small state machine whose OK and CANCEL lead to named steps.

#include <any>

namespace tv {

class MenuManager;
class MenuScreen;

class MenuFlow {
public:
    explicit MenuFlow(MenuManager& manager) : manager_(&manager) {}
    virtual ~MenuFlow() = default;

    // Remembers where OK and CANCEL lead from the step and shows its screen.
    void showStep(MenuScreen& screen, const std::any& argument, int okState, int cancelState);
    virtual void goTo(int state) = 0;
    virtual void start() = 0;
    void confirm() { goTo(okState_); }
    void cancel() { goTo(cancelState_); }
    void setManager(MenuManager& manager) { manager_ = &manager; }

    int okState() const { return okState_; }
    int cancelState() const { return cancelState_; }

protected:
    MenuManager& manager() { return *manager_; }

private:
    int okState_ = 0;
    int cancelState_ = 0;
    MenuManager* manager_;
};

}  // namespace tv
