/*
 * Turns stick pushes, pad buttons and keys into focus moves, footer presses and scrolling on the
 * menu stage. While active, an update takes at most one step, a press, a value change or a focus
 * move, held back by the repeat timer. After that, active or not, it scrolls the content for each
 * pushed stick. Keys arrive through the stage's key listener and end in the same moveFocus and
 * pressPadButton as the pads.
 */
#include "menus/framework/MenuNavigator.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/control/InputDevice.h"
#include "core/maths/Vec3.h"
#include "input/devices/ControllerManager.h"
#include "menus/framework/MenuStage.h"
#include "platform/input/Keys.h"

namespace tv {

namespace {

// The pad actions that press the footer's buttons, in the order they are checked.
struct ButtonAction {
    PadAction action;
    PadButton button;
};
constexpr ButtonAction kButtonActions[] = {
    {PadAction::PASS, PadButton::A},
    {PadAction::SHOOT, PadButton::B},
    {PadAction::CHIP_OR_SLIDING_TACKLE, PadButton::X},
    {PadAction::START, PadButton::Y},
};

}  // namespace

// Resetting here fills the device list, but active_ is still false, so update moves no focus and
// presses nothing until setActive(true).
MenuNavigator::MenuNavigator(MenuStage& stage, ControllerManager& controllers)
    : stage_(stage), controllers_(controllers) {
    reset();
}

void MenuNavigator::reset() {
    setDevices(controllers_.getDevices());
    repeatDelay_ = kRepeatDelay;
    // A stick still pushed from the last screen waits for its release or a full repeat
    // delay, like a stick held on one screen.
    bool allCentred = true;
    for (InputDevice* d : devices_) allCentred = allCentred && d->isCentred();
    repeatTimer_ = allCentred ? 0.f : kRepeatDelay;
    // A button that pressed the last screen's button is still down: its release is not
    // this screen's press.
    for (InputDevice* d : devices_) {
        for (const ButtonAction& b : kButtonActions) {
            if (d->isDown(b.action) || d->state(b.action) == ButtonState::RELEASED) d->consume(b.action);
        }
    }
}

void MenuNavigator::setDevices(const std::vector<InputDevice*>& devices) {
    // The pointers are not owned. Both vectors must keep the same length, since update and
    // scrollSpeed use one index for the two.
    devices_ = devices;
    scrollSpeeds_.assign(devices_.size(), kScrollSpeed);
}

float MenuNavigator::scrollSpeed(const InputDevice& device) const {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        if (devices_[i] == &device) return scrollSpeeds_[i];
    }
    // A device outside the current list gets the resting speed.
    return kScrollSpeed;
}

// The hold time is NaN when there is no release to report, so any real number, even 0, counts as a
// press. The action travels as an int because the header does not know PadAction.
bool MenuNavigator::releasedNow(const InputDevice& device, int action) {
    return !std::isnan(device.getReleasedHoldTime(static_cast<PadAction>(action)));
}

void MenuNavigator::update(float dt) {
    if (active_) {
        bool allCentred = true;
        for (InputDevice* d : devices_) allCentred = allCentred && d->isCentred();
        // With every stick at rest the timer is cleared on each update, so button releases are
        // looked at every frame and the next push acts at once.
        if (allCentred) {
            repeatTimer_ = 0.f;
            repeatDelay_ = kRepeatDelay;
        }
        // The update in which the timer runs out still only counts down; the step comes in the
        // following one.
        if (repeatTimer_ > 0.f) {
            repeatTimer_ -= dt;
        } else {
            Vec3 direction;
            for (InputDevice* d : devices_) {
                d->getDirection(direction);
                // Buttons are read only from a device whose stick is at rest, so a pushed stick
                // takes precedence over that pad's buttons.
                if (d->isCentred()) {
                    bool acted = false;
                    for (const ButtonAction& b : kButtonActions) {
                        if (!releasedNow(*d, static_cast<int>(b.action))) continue;
                        // Set before the press, so that the footer action can ask which device
                        // pressed it. The repeat also starts first, because the action may reset
                        // the navigator and that newer timer has to survive.
                        lastDevice_ = d;
                        startRepeat();
                        pressPadButton(b.button);
                        acted = true;
                        // One press per update: if PASS and SHOOT are released together, PASS
                        // wins. Leaving both loops matters too, since the action may replace
                        // devices_ through setDevices and invalidate the iterator.
                        break;
                    }
                    if (acted) break;
                    continue;
                }
                bool handled = false;
                // A push of (-0.6, 0.2) first offers LEFT to the stage and moves the focus only if
                // nobody takes it; (0.4, 0.9) moves the focus directly.
                if (std::fabs(direction.x) > kSideways) {
                    // The stage's key listener ends in this navigator's keyDown. The flag makes
                    // that call return false, so an untaken key is moved once, below, along the
                    // stick's real direction.
                    forwarding_ = true;
                    handled = stage_.keyDown(direction.x < 0.f ? Keys::LEFT : Keys::RIGHT);
                    forwarding_ = false;
                }
                // Stick y grows downward and moveFocus expects it to grow upward, hence the sign.
                if (!handled) moveFocus(direction.x, -direction.y);
                startRepeat();
                break;
            }
        }
        // Only while a stick is held, so that a new push after letting go waits the full
        // 0.3 s again.
        if (!allCentred && repeatDelay_ > kMinRepeatDelay) {
            repeatDelay_ = std::max(repeatDelay_ * kRepeatShrink, kMinRepeatDelay);
        }
    }

    Vec3 direction;
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        InputDevice& d = *devices_[i];
        // Each device has its own speed. A stick pushed to a length above 0.9 climbs from 1000 to
        // 5000 pixels per second in four seconds; easing off or centring it drops back to 1000.
        float& speed = scrollSpeeds_[i];
        if (d.isCentred()) {
            speed = kScrollSpeed;
            continue;
        }
        d.getDirection(direction);
        stage_.scrollContentBy(speed * direction.y * dt);
        if (direction.x * direction.x + direction.y * direction.y > kFullPush2) {
            speed = std::min(speed + kScrollAcceleration * dt, kMaxScrollSpeed);
        } else {
            speed = kScrollSpeed;
        }
    }
}

void MenuNavigator::pressPadButton(PadButton button) { stage_.padButtonPressed(button); }

bool MenuNavigator::keyUp(int) { return false; }

// Clearing first means that with the virtual pad alone no widget stays highlighted; a later
// moveFocus then starts at the first focusable.
void MenuNavigator::focusFirst() {
    setFocus(nullptr);
    const auto& focusables = stage_.getFocusables();
    if (!focusables.empty() && !controllers_.hasOnlyVirtualDevice()) setFocus(focusables.front());
}

bool MenuNavigator::keyDown(int keycode) {
    if (!active_ || forwarding_) return false;
    switch (keycode) {
        case Keys::UP: moveFocus(0.f, 1.f); return true;
        case Keys::DOWN: moveFocus(0.f, -1.f); return true;
        case Keys::LEFT: moveFocus(-1.f, 0.f); return true;
        case Keys::RIGHT: moveFocus(1.f, 0.f); return true;
        case Keys::A:
        case Keys::SPACE:
        case Keys::ENTER: pressPadButton(PadButton::A); return true;
        case Keys::B:
        case Keys::BACKSPACE:
        case Keys::ESCAPE: pressPadButton(PadButton::B); return true;
        case Keys::X: pressPadButton(PadButton::X); return true;
        case Keys::Y: pressPadButton(PadButton::Y); return true;
        default: return false;
    }
}

void MenuNavigator::moveFocus(float dx, float dy) {
    const auto& focusables = stage_.getFocusables();
    if (focusables.empty()) return;
    stage_.getRoot().validate();  // positions from the current layout
    ui::Actor* focused = stage_.getKeyboardFocus();
    if (!focused) {
        setFocus(focusables.front());
        return;
    }
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written this way round to turn away NaN as well as a zero direction, which would divide by
    // zero below.
    if (!(length > 0.f)) return;
    // Through the virtual place of the actor: a value selector is not in the tree itself
    // and reports its name label's parent and position.
    const auto centre = [](ui::Actor& a) {
        const ui::Vec2f local{a.getX() + a.getWidth() / 2.f, a.getY() + a.getHeight() / 2.f};
        const ui::Group* parent = a.getParent();
        return parent ? parent->localToStageCoordinates(local) : local;
    };
    const ui::Vec2f from = centre(*focused);
    const float cosCone = std::cos(std::numbers::pi_v<float> / 4.f);
    ui::Actor* best = nullptr;
    float bestDistance2 = std::numeric_limits<float>::infinity();
    for (ui::Actor* candidate : focusables) {
        if (candidate == focused) continue;
        const ui::Vec2f to = centre(*candidate);
        const float vx = to.x - from.x;
        const float vy = to.y - from.y;
        const float distance2 = vx * vx + vy * vy;
        // A widget with the same centre has no direction from here, and its cosine would divide by
        // zero.
        if (!(distance2 > 0.f)) continue;
        // Within 45 degrees: the angle's cosine is at least cos(pi / 4). A hair of slack
        // keeps a neighbour exactly on the edge of the cone.
        const float cosine = (vx * dx + vy * dy) / (std::sqrt(distance2) * length);
        // Pushing right from (100, 100), a centre at (200, 150) has cosine 0.89 and is accepted;
        // one at (150, 200) has 0.45 and is rejected, the limit being about 0.71.
        if (cosine < cosCone - 1e-5f) continue;
        // Distance alone decides inside the cone, not how well a widget lines up. On a tie the
        // earlier focusable stays.
        if (distance2 < bestDistance2) {
            bestDistance2 = distance2;
            best = candidate;
        }
    }
    // Nothing in the cone leaves the focus where it is; there is no wrapping round.
    if (best) setFocus(best);
}

void MenuNavigator::setFocus(ui::Actor* widget) {
    stage_.setKeyboardFocus(widget);
    if (widget) stage_.scrollIntoView(*widget, kFocusMargin);
}

}  // namespace tv
