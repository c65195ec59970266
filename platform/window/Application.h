#pragma once
// What the running application offers to the program, without any window-system header,
// so that the shell can also run over a scripted stand-in.

namespace tv {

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
};

}  // namespace tv
