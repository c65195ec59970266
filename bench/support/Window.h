#pragma once
// The window tests' GL 2.1 window, with vsync off so that a frame is timed for itself.

#include <SDL.h>

#include "tests/support/GlWindow.h"

namespace tv::bench {

struct Window : test::GlWindow {
    Window(const char* title, int width, int height, Uint32 sdlSystems = SDL_INIT_VIDEO)
        : GlWindow(width, height, title, sdlSystems) {
        if (ok()) SDL_GL_SetSwapInterval(0);
    }
};

}  // namespace tv::bench
