#pragma once
// The desktop back end: one SDL window with an OpenGL 2.1 context, a main loop held to 60
// frames per second, and the life cycle calls of one ApplicationListener on this thread.

#include "platform/window/Application.h"
#include "platform/window/ApplicationListener.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace tv {

struct DesktopConfig {
    std::string title = "Torvanta";
    int width = 1280;        // pixels, in windowed mode
    int height = 720;        // pixels, in windowed mode
    bool windowed = false;   // else full screen at the desktop display mode
    bool vsync = true;       // where the driver ignores it the loop is paced all the same
    double framesPerSecond = 60.0;
    std::vector<std::filesystem::path> iconPaths;  // the biggest one that loads becomes the icon
};

class DesktopApplication : public Application {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    explicit DesktopApplication(DesktopConfig config);
    ~DesktopApplication() override;
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    // Opens the window and drives the listener until a quit (window closed, SIGINT/SIGTERM,
    // requestQuit). Returns the exit status: 0 after a normal end, 1 when the window cannot
    // be opened or the listener failed (the reason is logged). Runs once.
    int run(ApplicationListener& listener);

    // Receives every SDL event before the frame renders (controllers, keyboard, mouse).
    void setEventHandler(EventHandler handler);

    float deltaTime() const override;
    int width() const override;
    int height() const override;
    float ppcX() const override;
    float ppcY() const override;
    void setCursorCatched(bool catched) override;
    bool isCursorCatched() const override;
    void requestQuit() override;
    // Input events reach the input processor before the event handler sees them; posted
    // tasks run before each frame renders.

    // Only while run() is active; nullptr otherwise.
    SDL_Window* window() const;
    // The context's GL_VERSION text, empty before the window is open.
    const std::string& glVersion() const;

    static constexpr float kDefaultPixelsPerCentimetre = 96.0f / 2.54f;  // a 96 dpi display

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tv
