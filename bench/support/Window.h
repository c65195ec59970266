#pragma once
// A plain GL 2.1 window for the benches, vsync off, without a depth buffer like the game's.

#include <SDL.h>
#include <epoxy/gl.h>

namespace tv::bench {

// A window with a current GL 2.1 context; `context` is null when the display refused one.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Window(const char* title, int width, int height, Uint32 sdlSystems = SDL_INIT_VIDEO) {
        if (SDL_Init(sdlSystems) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // as the game's window
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window) context = SDL_GL_CreateContext(window);
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            SDL_GL_SetSwapInterval(0);
            glViewport(0, 0, width, height);
        }
    }
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

}  // namespace tv::bench
