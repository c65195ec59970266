#pragma once
// What the running application offers to the program, without any window-system header,
// so that the shell can also run over a scripted stand-in.

#include <functional>

#include "platform/window/RenderTaskQueue.h"

namespace tv {

class InputProcessor;

class Application {
public:
    virtual ~Application() = default;

    // Duration of the last completed frame, seconds (1/60 before the first one ends).
    virtual float deltaTime() const = 0;
    // Drawable size, pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Pixels per centimetre of the display; a typical desktop value when it is unknown.
    virtual float ppcX() const = 0;
    virtual float ppcY() const = 0;
    // A caught cursor is hidden and held in the window (during a match).
    virtual void setCursorCatched(bool catched) = 0;
    virtual bool isCursorCatched() const = 0;
    // Ends the main loop after the current frame; dispose still runs.
    virtual void requestQuit() = 0;

    // The one receiver of keyboard, mouse, wheel and touch input (the menu stage, the
    // on-screen controls, or none). Not owned; it must stay valid while it is set.
    virtual void setInputProcessor(InputProcessor* processor) { inputProcessor_ = processor; }
    virtual InputProcessor* inputProcessor() const { return inputProcessor_; }
    // Hands a task to the render thread: it runs there before the next frame renders, in
    // the order posted. Any thread may post.
    virtual void postRunnable(std::function<void()> task) { renderTasks_.post(std::move(task)); }
    // The render thread, before each frame: runs what was posted. Returns how many ran.
    int runPostedTasks() { return renderTasks_.drain(); }

private:
    InputProcessor* inputProcessor_ = nullptr;
    RenderTaskQueue renderTasks_;
};

}  // namespace tv
