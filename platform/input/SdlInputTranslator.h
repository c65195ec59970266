#pragma once
// Turns SDL's keyboard, mouse, wheel and finger events into calls of one InputProcessor.
// Only the game's own keys (Keys.h) are passed on; a key the system repeats while held
// arrives as another keyDown. The mouse is pointer 0; each finger takes the lowest free
// pointer from 1 on while it touches, and its position is given in window pixels. Mouse
// events that SDL makes up from touches are dropped, so a finger is never seen twice.

#include <cstdint>
#include <vector>

union SDL_Event;

namespace tv {

class InputProcessor;

class SdlInputTranslator {
public:
    // The game's key code of an SDL key code (SDL_Keycode), Keys::UNKNOWN when it has none.
    static int keyCode(std::int32_t sdlKey);
    // Buttons:: of an SDL mouse button number, -1 for the others.
    static int mouseButton(int sdlButton);

    // Window size in pixels, for placing finger positions.
    void setWindowSize(int width, int height);

    // Calls the processor for the event when it is input; returns whether the processor
    // handled it. processor may be null (the event is then only tracked).
    bool translate(const SDL_Event& event, InputProcessor* processor);

private:
    int pointerFor(std::int64_t fingerId, bool create);
    void releasePointer(std::int64_t fingerId);

    int width_ = 1;
    int height_ = 1;
    std::uint32_t mouseButtons_ = 0;  // bits of the Buttons:: held
    struct Finger {
        std::int64_t id = 0;
        int pointer = 0;
    };
    std::vector<Finger> fingers_;
};

}  // namespace tv
