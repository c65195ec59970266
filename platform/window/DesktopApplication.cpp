/*
 * Opens an SDL window with an OpenGL context and drives an ApplicationListener through its life on
 * the calling thread. run opens the window, calls create and the first resize, then repeats
 * events, posted tasks, render, buffer swap and pacing until a quit is asked for. The state sits
 * in Impl, which the getters read, so they answer before run and after it as well. Errors thrown
 * as std::exception on the way are logged and become exit status 1.
 */
#include "platform/window/DesktopApplication.h"

#include "core/support/Log.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/window/FramePacer.h"
#include "platform/window/IconLoader.h"
#include "platform/window/RenderTaskQueue.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

namespace tv {

namespace {

constexpr float kCentimetresPerInch = 2.54f;
// Reported densities outside this range are a driver's guess, not the display's.
constexpr float kMinPlausibleDpi = 40.0f;
constexpr float kMaxPlausibleDpi = 1000.0f;

// Owns the SDL video subsystem for the life of the window.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw std::runtime_error(std::string("SDL_Init failed: ") + SDL_GetError());
        }
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// Creating the context also makes it current on the calling thread. It has to go before the window
// it was made for.
class GlContext {
public:
    explicit GlContext(SDL_Window* window) : context_(SDL_GL_CreateContext(window)) {
        if (!context_) throw std::runtime_error(std::string("cannot create an OpenGL context: ") + SDL_GetError());
    }
    ~GlContext() { SDL_GL_DeleteContext(context_); }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

private:
    SDL_GLContext context_;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A refused attribute is only logged; whether the result is usable is decided later, when the
// window and context are created and the GL version is checked.
void setGlAttribute(SDL_GLattr attribute, int value, const char* name) {
    if (SDL_GL_SetAttribute(attribute, value) != 0) {
        Log::get().warnf("SDL_GL_SetAttribute(%s, %d) failed: %s", name, value, SDL_GetError());
    }
}

// Why SDL found no display, in its own words where the environment names one: SDL keeps no
// reason when it passes a driver over, so the display's own driver is asked once more by name.
// Leaves SDL's video stopped.
std::string whyNoDisplay() {
    for (const char* driver : {"x11", "wayland"}) {
        const char* variable = std::strcmp(driver, "x11") == 0 ? "DISPLAY" : "WAYLAND_DISPLAY";
        const char* display = SDL_getenv(variable);
        // An unset or empty variable is passed over. X11 is tried first, so when both variables
        // are set only DISPLAY is reported on.
        if (!display || !*display) continue;
        // Keeps an older error from being taken for this attempt's.
        SDL_ClearError();
        if (SDL_VideoInit(driver) == 0) {
            // It answers now: it was not there a moment ago (an X server resetting, say).
            SDL_VideoQuit();
            return std::string(variable) + " \"" + display + "\" did not answer in time";
        }
        return std::string(variable) + " \"" + display + "\": SDL: " + SDL_GetError();
    }
    return "DISPLAY is not set";
}

// Not a number, infinite, or outside 40 to 1000 dpi gives the default; otherwise 96 dpi becomes 96
// / 2.54, about 37.8 pixels per centimetre.
float pixelsPerCentimetre(float dpi) {
    if (!std::isfinite(dpi) || dpi < kMinPlausibleDpi || dpi > kMaxPlausibleDpi) {
        return DesktopApplication::kDefaultPixelsPerCentimetre;
    }
    return dpi / kCentimetresPerInch;
}

}  // namespace

struct DesktopApplication::Impl {
    DesktopConfig config;
    EventHandler eventHandler;
    SdlInputTranslator translator;

    // Members are destroyed in reverse order, so video, window and context must stay declared in
    // this order: the context goes first and SDL last.
    std::optional<SdlVideo> video;
    WindowPtr window;
    std::optional<GlContext> context;
    std::string glVersion;

    float deltaTime = 1.0f / 60.0f;
    int width = 0;
    int height = 0;
    float ppcX = kDefaultPixelsPerCentimetre;
    float ppcY = kDefaultPixelsPerCentimetre;
    bool cursorCatched = false;
    bool quitRequested = false;
    bool paused = false;
    // Set at the start of run and never cleared, so even a run that failed to open its window
    // cannot be repeated.
    bool ran = false;

    void openWindow();
    void setIcon();
    void readDrawableSize();
    void readDisplayDensity();
    void applyCursorCatch();
    void closeWindow();
    bool pollEvents(ApplicationListener& listener, const Application& app);
};

// Throws on whatever makes the game unplayable and only logs the rest. It may stop half way; run
// then calls closeWindow, which copes with the parts that were never made.
void DesktopApplication::Impl::openWindow() {
    video.emplace();
    // Without a display SDL falls back to drivers that draw nowhere; a game nobody can see
    // would run on forever. They stay available when asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        throw std::runtime_error("no display to show it on (" + whyNoDisplay() + "; only SDL's \"" + driver +
                                 "\" video driver is available)");
    }

    // These have to be set before the window is created, because SDL chooses the window's pixel
    // format by them.
    setGlAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2, "SDL_GL_CONTEXT_MAJOR_VERSION");
    setGlAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1, "SDL_GL_CONTEXT_MINOR_VERSION");
    setGlAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, "SDL_GL_CONTEXT_PROFILE_MASK");
    setGlAttribute(SDL_GL_DOUBLEBUFFER, 1, "SDL_GL_DOUBLEBUFFER");
    setGlAttribute(SDL_GL_RED_SIZE, 8, "SDL_GL_RED_SIZE");
    setGlAttribute(SDL_GL_GREEN_SIZE, 8, "SDL_GL_GREEN_SIZE");
    setGlAttribute(SDL_GL_BLUE_SIZE, 8, "SDL_GL_BLUE_SIZE");
    // Nothing tests depth, and a depth buffer keeps the software renderer off its fast paths.
    setGlAttribute(SDL_GL_DEPTH_SIZE, 0, "SDL_GL_DEPTH_SIZE");

    Uint32 flags = SDL_WINDOW_OPENGL;
    // This kind of full screen keeps the desktop's resolution, so the configured size need not be
    // the one obtained; readDrawableSize fetches the real one below.
    if (!config.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.width, config.height, flags));
    if (!window) throw std::runtime_error(std::string("SDL_CreateWindow failed: ") + SDL_GetError());

    context.emplace(window.get());  // current on this thread from here on

    const GLubyte* version = glGetString(GL_VERSION);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    glVersion = version ? reinterpret_cast<const char*>(version) : "";
    // The version is major times ten plus minor, so 20 is OpenGL 2.0: less than the 2.1 asked for
    // is still accepted. A null version string has become empty and fails here too.
    if (glVersion.empty() || !epoxy_is_desktop_gl() || epoxy_gl_version() < 20) {
        throw std::runtime_error("OpenGL 2.0 or newer is needed, the driver offers \"" + glVersion + "\"");
    }
    Log::get().logf("OpenGL %s on %s", glVersion.c_str(), renderer ? reinterpret_cast<const char*>(renderer) : "?");

    if (config.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::get().warnf("Vertical sync is not available (%s); frames are paced by the clock", SDL_GetError());
    }

    setIcon();
    // The size and density are read before create is called, so the listener can already ask for
    // them there.
    readDrawableSize();
    readDisplayDensity();
    // Carries out a catch that was asked for before the window existed.
    applyCursorCatch();
}

void DesktopApplication::Impl::setIcon() {
    std::optional<IconImage> biggest;
    for (const std::filesystem::path& path : config.iconPaths) {
        std::string error;
        std::optional<IconImage> image = loadIconImage(path, &error);
        if (!image) {
            Log::get().warnf("Window icon skipped: %s", error.c_str());
            continue;
        }
        // Compares areas, so 32 x 32 (1024) beats 16 x 16 (256); of two equal ones the earlier
        // path stays.
        if (!biggest || image->width * image->height > biggest->width * biggest->height) biggest = std::move(image);
    }
    if (!biggest) return;
    // The surface borrows the pixels of biggest, which must therefore outlive it. The row length
    // is in bytes: 4 a pixel, 128 for a width of 32.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        biggest->rgba.data(), biggest->width, biggest->height, 32, biggest->width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::get().warnf("Window icon skipped: SDL_CreateRGBSurfaceWithFormatFrom failed: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window.get(), surface.get());  // SDL copies the pixels
}

void DesktopApplication::Impl::readDrawableSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window.get(), &w, &h);
    // Falls back to the window's own size when the drawable one is empty.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window.get(), &w, &h);
    width = w;
    height = h;
    // Finger positions are scaled by this size, so the translator has to hear of each change.
    translator.setWindowSize(w, h);
}

void DesktopApplication::Impl::readDisplayDensity() {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    float diagonal = 0.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    // A negative index means the window's display is not known, and the density is then not asked
    // for.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0) {
        Log::get().logf("Display density unknown (%s); assuming 96 dpi", SDL_GetError());
        ppcX = ppcY = kDefaultPixelsPerCentimetre;
        return;
    }
    // Each axis is judged by itself, so one can keep its measured value while the other takes the
    // default.
    ppcX = pixelsPerCentimetre(horizontal);
    ppcY = pixelsPerCentimetre(vertical);
}

void DesktopApplication::Impl::applyCursorCatch() {
    // Before the window opens, or after it closes, the wish is only remembered in cursorCatched.
    if (!window) return;
    if (cursorCatched) {
        // Relative mode hides and holds the cursor by itself. Only when it is refused do the grab
        // and the hidden cursor take its place.
        if (SDL_SetRelativeMouseMode(SDL_TRUE) == 0) return;
        Log::get().logf("Relative mouse mode unavailable (%s); grabbing the pointer instead", SDL_GetError());
        SDL_SetWindowGrab(window.get(), SDL_TRUE);
        if (SDL_ShowCursor(SDL_DISABLE) < 0) Log::get().errorf("SDL_ShowCursor failed: %s", SDL_GetError());
    } else {
        // Undoes both ways of catching, since which one was used is not recorded.
        if (SDL_GetRelativeMouseMode() && SDL_SetRelativeMouseMode(SDL_FALSE) != 0) {
            Log::get().errorf("SDL_SetRelativeMouseMode failed: %s", SDL_GetError());
        }
        SDL_SetWindowGrab(window.get(), SDL_FALSE);
        if (SDL_ShowCursor(SDL_ENABLE) < 0) Log::get().errorf("SDL_ShowCursor failed: %s", SDL_GetError());
    }
}

// The context needs the window and the window needs SDL, hence this order. Resetting an empty
// member does nothing, so the call also fits a window that was only partly opened.
void DesktopApplication::Impl::closeWindow() {
    context.reset();
    window.reset();
    video.reset();
}

// Returns false when the loop is to end.
bool DesktopApplication::Impl::pollEvents(ApplicationListener& listener, const Application& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // The loop goes on, so events queued behind the quit are still delivered; the result
            // is given once the queue is empty.
            quitRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    const int oldWidth = width;
                    const int oldHeight = height;
                    readDrawableSize();
                    // The event can come without a change in the drawable size, and the listener
                    // is then left alone.
                    if (width != oldWidth || height != oldHeight) listener.resize(width, height);
                    break;
                }
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    readDisplayDensity();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag keeps calls in pairs: a second minimise event does not pause again,
                    // and maximising a window that was not paused does not resume it.
                    if (!paused) {
                        paused = true;
                        listener.pause();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (paused) {
                        paused = false;
                        listener.resume();
                    }
                    break;
                default:
                    break;
            }
        }
        translator.translate(event, app.inputProcessor());  // read per event: an event may change it
        // The handler sees every event, window events and handled input included, after the
        // listener and the input processor have had it.
        if (eventHandler) eventHandler(event);
    }
    return !quitRequested;
}

DesktopApplication::DesktopApplication(DesktopConfig config) : impl_(std::make_unique<Impl>()) {
    if (config.width <= 0 || config.height <= 0) throw std::invalid_argument("window size must be > 0");
    // Written as a negation so that a value that is not a number is refused too.
    if (!(config.framesPerSecond > 0.0)) throw std::invalid_argument("frames per second must be > 0");
    // Until the window opens, width and height answer with the configured size.
    impl_->width = config.width;
    impl_->height = config.height;
    impl_->config = std::move(config);
}

// Defined here because std::unique_ptr can destroy Impl only where the type is complete.
DesktopApplication::~DesktopApplication() = default;

int DesktopApplication::run(ApplicationListener& listener) {
    Impl& s = *impl_;
    if (s.ran) throw std::logic_error("the application has already run");
    s.ran = true;

    try {
        s.openWindow();
    } catch (const std::exception& e) {
        Log::get().errorf("Cannot open the window: %s", e.what());
        s.closeWindow();
        return 1;
    }

    try {
        listener.create();
    } catch (const std::exception& e) {
        Log::get().errorf("The game could not start: %s", e.what());
        // After a failed create neither pause nor dispose is called; the window just closes.
        s.closeWindow();
        return 1;
    }

    int status = 0;
    try {
        listener.resize(s.width, s.height);
        SteadyFrameClock clock;
        // The pacer takes the length of a frame in seconds: 60 frames per second give about
        // 0.0167.
        FramePacer pacer(clock, 1.0 / s.config.framesPerSecond);
        pacer.start();
        while (s.pollEvents(listener, *this)) {
            // Tasks run after the events and before render, so what an event handler posts takes
            // effect in the same frame.
            runPostedTasks();
            listener.render();
            SDL_GL_SwapWindow(s.window.get());
            s.deltaTime = static_cast<float>(pacer.endFrame());
            // A quit asked for by a task or by render ends the loop here, after its frame was
            // shown and before more events are read.
            if (s.quitRequested) break;
        }
    } catch (const std::exception& e) {
        Log::get().errorf("The game stopped: %s", e.what());
        status = 1;
    }

    try {
        // Reached after an error in the loop as well, since create has succeeded. A program that
        // is minimised has had its pause already and gets no second one.
        if (!s.paused) listener.pause();
        listener.dispose();
    } catch (const std::exception& e) {
        Log::get().errorf("The game did not shut down cleanly: %s", e.what());
        status = 1;
    }
    // Comes after dispose, which may still need the GL context to free its textures.
    s.closeWindow();
    return status;
}

void DesktopApplication::setEventHandler(EventHandler handler) { impl_->eventHandler = std::move(handler); }

float DesktopApplication::deltaTime() const { return impl_->deltaTime; }
int DesktopApplication::width() const { return impl_->width; }
int DesktopApplication::height() const { return impl_->height; }
float DesktopApplication::ppcX() const { return impl_->ppcX; }
float DesktopApplication::ppcY() const { return impl_->ppcY; }

void DesktopApplication::setCursorCatched(bool catched) {
    if (impl_->cursorCatched == catched) return;
    impl_->cursorCatched = catched;
    impl_->applyCursorCatch();
}

bool DesktopApplication::isCursorCatched() const { return impl_->cursorCatched; }
// Only sets the flag; the loop looks at it after the events and at the end of the frame.
void DesktopApplication::requestQuit() { impl_->quitRequested = true; }

// Null before run has opened the window and again after run has closed it.
SDL_Window* DesktopApplication::window() const { return impl_->window.get(); }
const std::string& DesktopApplication::glVersion() const { return impl_->glVersion; }

}  // namespace tv
