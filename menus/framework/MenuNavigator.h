#pragma once
// Drives the menus from the pads and the keyboard: a stick moves the keyboard focus between
// the stage's focusable widgets (or, sideways, changes the focused widget's value), the four
// buttons press the footer's pad buttons when they are released, and a held stick scrolls
// the content ever faster. A held stick repeats after 0.3 s, then 10 % sooner each step
// down to 0.1 s. The menu manager steps it while no screen change runs.
//
// One push is one action: the sideways key it hands the focused widget never comes back to
// it as a second move, a button held while the screen changes does not act on the next
// screen, and a stick held across the change acts there only after the repeat delay.

#include <vector>

#include "menus/framework/PadButton.h"

namespace tv {

class ControllerManager;
class InputDevice;
class MenuStage;
namespace ui {
class Actor;
}

class MenuNavigator {
public:
    static constexpr float kRepeatDelay = 0.3f;     // seconds at rest
    static constexpr float kMinRepeatDelay = 0.1f;  // seconds
    static constexpr float kRepeatShrink = 0.9f;    // per step while held
    static constexpr float kScrollSpeed = 1000.f;   // pixels per second at rest
    static constexpr float kMaxScrollSpeed = 5000.f;
    static constexpr float kScrollAcceleration = 1000.f;  // pixels per second, per second
    static constexpr float kFullPush2 = 0.81f;      // stick length squared that counts as full
    static constexpr float kSideways = 0.5f;        // |x| beyond which a push is sideways
    static constexpr float kFocusMargin = 25.f;     // pixels kept in view above and below

    MenuNavigator(MenuStage& stage, ControllerManager& controllers);

    // Every device again; the repeat starts over. A button already held is ignored until
    // it has been let go; a stick already pushed waits for its release or the repeat delay.
    void reset();
    void update(float dt);
    bool keyUp(int keycode);
    // Limits the menus to these devices (the away side chooses its team).
    void setDevices(const std::vector<InputDevice*>& devices);
    void setActive(bool on) { active_ = on; }
    bool isActive() const { return active_; }
    // No focus, then the first focusable widget unless the only device is the virtual pad.
    void focusFirst();
    void startRepeat() { repeatTimer_ = repeatDelay_; }
    // A key as a pad would act; false for keys the menus do not use or while inactive.
    bool keyDown(int keycode);
    // dy grows upward. To the nearest focusable widget within 45 degrees of (dx, dy).
    void moveFocus(float dx, float dy);
    void setFocus(ui::Actor* widget);
    static bool releasedNow(const InputDevice& device, int action);

    const std::vector<InputDevice*>& devices() const { return devices_; }
    float repeatTimer() const { return repeatTimer_; }
    float repeatDelay() const { return repeatDelay_; }
    InputDevice* lastDevice() const { return lastDevice_; }
    // The scroll speed of a device (the one of the last update), pixels per second.
    float scrollSpeed(const InputDevice& device) const;

private:
    void pressPadButton(PadButton button);

    MenuStage& stage_;
    ControllerManager& controllers_;
    std::vector<InputDevice*> devices_;
    std::vector<float> scrollSpeeds_;  // per entry of devices_
    float repeatTimer_ = 0.f;
    float repeatDelay_ = kRepeatDelay;
    InputDevice* lastDevice_ = nullptr;
    bool active_ = false;
    bool forwarding_ = false;  // a sideways key is on its way to the focused widget
};

}  // namespace tv
