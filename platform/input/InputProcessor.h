#pragma once
// Receives the window's keyboard, mouse, wheel and touch input. Coordinates are window
// pixels with y pointing down, as the window system reports them; pointer 0 is the mouse,
// fingers take the lowest free pointer from 1 on. Each call says whether it was handled.

#include "platform/input/Keys.h"

namespace tv {

class InputProcessor {
public:
    virtual ~InputProcessor() = default;
    virtual bool keyDown(int keycode) = 0;  // keycode: one of Keys; a held key repeats
    virtual bool keyUp(int keycode) = 0;
    virtual bool touchDown(int screenX, int screenY, int pointer, int button) = 0;
    virtual bool touchUp(int screenX, int screenY, int pointer, int button) = 0;
    virtual bool touchDragged(int screenX, int screenY, int pointer) = 0;
    virtual bool mouseMoved(int screenX, int screenY) = 0;
    virtual bool scrolled(float amountX, float amountY) = 0;  // wheel notches, y > 0 towards the user
};

}  // namespace tv
