#pragma once
// Drives the menus from the pads and the keyboard.

namespace tv {

class MenuStage;

class MenuNavigator {
public:
    explicit MenuNavigator(MenuStage& stage) : stage_(stage) { reset(); }

    void reset() {}
    void update(float) {}
    void setActive(bool on) { active_ = on; }
    bool isActive() const { return active_; }
    void focusFirst() {}

private:
    MenuStage& stage_;
    bool active_ = false;
};

}  // namespace tv
