#pragma once
// Touches on the screen as the virtual pad: a stick on the left half of the screen sets the
// pad's direction, and four round buttons hold PASS, SHOOT, CHIP_OR_SLIDING_TACKLE and
// START. It is the application's input processor during a match; without a virtual pad
// (the desktop, where controllers play) it takes every touch and changes nothing.
//
// Sizes come from the display's pixels per centimetre, so the controls keep their size in
// the hand on any screen. The layout is made again when the screen size or the configured
// size changes. Coordinates are window pixels with y down, as touches arrive; the renderer
// turns them over.

#include <array>
#include <cstdint>
#include <optional>

#include "core/control/InputDevice.h"
#include "core/maths/Vec3.h"
#include "platform/input/InputProcessor.h"

namespace tv {

class Application;
class VirtualPadDevice;

class OnScreenControls : public InputProcessor {
public:
    static constexpr std::array<PadAction, 4> kButtons{PadAction::PASS, PadAction::SHOOT,
                                                       PadAction::CHIP_OR_SLIDING_TACKLE, PadAction::START};
    static constexpr float kRadiusShare = 0.7f;      // stick radius = ppc x size value x 0.7
    static constexpr float kButtonShare = 1.3f;      // button size = 1.3 x stick radius
    static constexpr float kStickArea = 2.5f;        // stick area radius, in stick radii
    static constexpr float kStickInset = 1.5f;       // fixed stick centre from the corner, in radii
    static constexpr float kDefaultSize = 1.3f;      // the NORMAL size value
    static constexpr float kFallbackPpc = 96.f / 2.54f;  // a desktop display, pixels per cm
    static constexpr std::int64_t kRecordGap = 1'000'000'000;  // nanoseconds between recorded touches

    // The touch that starts a new record: one more than a second after the last recorded.
    struct LastTouch {
        int pointer = -1;
        std::optional<Vec3> position;      // none once that touch has ended
        std::optional<std::int64_t> time;  // nanoseconds, steady clock
    };

    // app gives the screen size and density; device may be null (no virtual pad). Both are
    // lent and must outlive the controls.
    OnScreenControls(const Application& app, VirtualPadDevice* device);

    // Before each match: the OnScreenControlsSize value (0.7 to 1.7) and whether the stick
    // stays at its place (FIXED) or starts where the left-half touch begins (DYNAMIC).
    // Releases everything held.
    void configure(float sizeValue, bool fixedStick);
    // Lets go of every button and centres the stick. Touches that ended while another input
    // processor had the screen (a START tap opens the pause menu) never reach the controls,
    // so whoever hands the screen back to them calls this first.
    void releaseAll();
    // Lays the controls out again when the screen size changed since the last layout.
    void updateLayout();

    // InputProcessor: touches act on the pad and return true; keys, mouse moves and the
    // wheel return false and do nothing.
    bool keyDown(int) override { return false; }
    bool keyUp(int) override { return false; }
    bool touchDown(int screenX, int screenY, int pointer, int button) override;
    bool touchUp(int screenX, int screenY, int pointer, int button) override;
    bool touchDragged(int screenX, int screenY, int pointer) override;
    bool mouseMoved(int, int) override { return false; }
    bool scrolled(float, float) override { return false; }

    VirtualPadDevice* device() const { return device_; }
    float stickRadius() const { return stickRadius_; }
    const Vec3& stickCentre() const { return stickCentre_; }
    bool fixedStick() const { return fixedStick_; }
    int stickPointer() const { return stickPointer_; }
    float buttonSize() const { return buttonSize_; }
    float buttonTouchRadius() const { return buttonSize_ / 2.f; }
    // In the order of kButtons.
    const Vec3& buttonCentre(std::size_t button) const { return buttonCentres_.at(button); }
    int buttonPointer(std::size_t button) const { return buttonPointers_.at(button); }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    const LastTouch& lastTouch() const { return lastTouch_; }

private:
    void layOut();
    bool inStickArea(float x, float y) const;
    void steer(float x, float y);
    void record(float x, float y, int pointer);

    const Application& app_;
    VirtualPadDevice* device_;
    float sizeValue_ = kDefaultSize;
    bool fixedStick_ = true;
    float stickRadius_ = 0.f;
    Vec3 stickCentre_;
    int stickPointer_ = -1;
    float buttonSize_ = 0.f;
    std::array<Vec3, kButtons.size()> buttonCentres_{};
    std::array<int, kButtons.size()> buttonPointers_{-1, -1, -1, -1};
    LastTouch lastTouch_;
    int screenWidth_ = -1;  // the size the layout was made for; -1: not laid out
    int screenHeight_ = -1;
};

}  // namespace tv
