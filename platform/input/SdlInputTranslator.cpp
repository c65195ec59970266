/*
 * Sorts SDL events by type and passes the ones that count as input to the processor, with keys,
 * buttons and positions converted on the way. Held mouse buttons and touching fingers are
 * remembered between events, because a motion event has to be matched with the press that came
 * before it. That record is kept even when there is no processor, so one that is set later meets a
 * correct state.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/InputProcessor.h"
#include "platform/input/Keys.h"

namespace tv {

int SdlInputTranslator::keyCode(std::int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_UP: return Keys::UP;
        case SDLK_DOWN: return Keys::DOWN;
        case SDLK_LEFT: return Keys::LEFT;
        case SDLK_RIGHT: return Keys::RIGHT;
        case SDLK_a: return Keys::A;
        case SDLK_b: return Keys::B;
        case SDLK_x: return Keys::X;
        case SDLK_y: return Keys::Y;
        case SDLK_SPACE: return Keys::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Keys::ENTER;
        case SDLK_BACKSPACE: return Keys::BACKSPACE;
        case SDLK_ESCAPE: return Keys::ESCAPE;
        default: return Keys::UNKNOWN;
    }
}

int SdlInputTranslator::mouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return Buttons::LEFT;
        case SDL_BUTTON_RIGHT: return Buttons::RIGHT;
        case SDL_BUTTON_MIDDLE: return Buttons::MIDDLE;
        // translate drops the event on -1, before the number is used as a shift count.
        default: return -1;
    }
}

// At least 1 each way, so that the last pixel, width_ - 1, is never negative for a minimised or
// unknown size.
void SdlInputTranslator::setWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// A finger already known keeps its pointer. A new one takes the first gap: with pointers 1 and 3
// in use it gets 2. Without create an unknown finger gives -1 and nothing is stored.
int SdlInputTranslator::pointerFor(std::int64_t fingerId, bool create) {
    for (const Finger& f : fingers_) {
        if (f.id == fingerId) return f.pointer;
    }
    if (!create) return -1;
    int pointer = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [pointer](const Finger& f) { return f.pointer == pointer; })) {
        ++pointer;
    }
    fingers_.push_back({fingerId, pointer});
    return pointer;
}

void SdlInputTranslator::releasePointer(std::int64_t fingerId) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [fingerId](const Finger& f) { return f.id == fingerId; }),
                   fingers_.end());
}

bool SdlInputTranslator::translate(const SDL_Event& event, InputProcessor* processor) {
    // SDL gives finger positions as fractions of the window. Scaling by the last pixel keeps 1.0
    // inside: in a window 800 wide it becomes 799, and 0.5 becomes 400 (399.5 rounded).
    const auto toPixelX = [this](float x) { return static_cast<int>(std::lround(std::clamp(x, 0.f, 1.f) * static_cast<float>(width_ - 1))); };
    const auto toPixelY = [this](float y) { return static_cast<int>(std::lround(std::clamp(y, 0.f, 1.f) * static_cast<float>(height_ - 1))); };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int key = keyCode(event.key.keysym.sym);
            if (key == Keys::UNKNOWN || !processor) return false;
            return event.type == SDL_KEYDOWN ? processor->keyDown(key) : processor->keyUp(key);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            const int button = mouseButton(event.button.button);
            if (button < 0) return false;
            // One bit a button: left 1, right 2, middle 4. While any is set, mouse motion is
            // reported as a drag of pointer 0.
            const std::uint32_t bit = 1u << button;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                mouseButtons_ |= bit;
                return processor && processor->touchDown(event.button.x, event.button.y, 0, button);
            }
            mouseButtons_ &= ~bit;
            return processor && processor->touchUp(event.button.x, event.button.y, 0, button);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !processor) return false;
            if (mouseButtons_ != 0) return processor->touchDragged(event.motion.x, event.motion.y, 0);
            return processor->mouseMoved(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || !processor) return false;
            // SDL counts a turn away from the user as positive; ours is towards the user.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            // A notch away from the user is y = 1 and becomes -1. Reported flipped it is y = -1
            // with flip = -1, which gives -1 again.
            return processor->scrolled(flip * static_cast<float>(event.wheel.x), -flip * static_cast<float>(event.wheel.y));
        }
        case SDL_FINGERDOWN: {
            const int pointer = pointerFor(event.tfinger.fingerId, true);
            return processor &&
                   processor->touchDown(toPixelX(event.tfinger.x), toPixelY(event.tfinger.y), pointer, Buttons::LEFT);
        }
        case SDL_FINGERMOTION: {
            const int pointer = pointerFor(event.tfinger.fingerId, false);
            // No pointer means that the finger's touch down was never seen, so its motion is
            // dropped.
            if (pointer < 0) return false;
            return processor && processor->touchDragged(toPixelX(event.tfinger.x), toPixelY(event.tfinger.y), pointer);
        }
        case SDL_FINGERUP: {
            const int pointer = pointerFor(event.tfinger.fingerId, false);
            if (pointer < 0) return false;
            // Freed before the processor is called, and without one too, so the number can be
            // given to the next finger.
            releasePointer(event.tfinger.fingerId);
            return processor &&
                   processor->touchUp(toPixelX(event.tfinger.x), toPixelY(event.tfinger.y), pointer, Buttons::LEFT);
        }
        default:
            return false;
    }
}

}  // namespace tv
