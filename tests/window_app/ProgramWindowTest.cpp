// Runs the built torvanta program in a window on the test display and closes it the way a
// user or the system would.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. startGame walks the array to its null end to copy
// the test's own environment.
extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The directory is a macro set at build time. The window tests check in SetUp that the program
// exists there.
const fs::path kProgram = fs::path(TORVANTA_BINARY_DIR) / "torvanta";

// libX11 is loaded at run time: the test needs it only to find the game's window, look at it
// and ask it to close, and the program itself must not depend on it.
class X11 {
public:
    // The chain stops at the first symbol that is not found and leaves the later pointers null,
    // and a missing library leaves them all null. Callers must therefore check ok() before calling
    // through any of them.
    X11() {
        lib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!lib_) return;
        ok_ = load(openDisplay, "XOpenDisplay") && load(closeDisplay, "XCloseDisplay") &&
              load(internAtom, "XInternAtom") && load(queryTree, "XQueryTree") &&
              load(getWindowProperty, "XGetWindowProperty") && load(free, "XFree") &&
              load(sendEvent, "XSendEvent") && load(flush, "XFlush") && load(getImage, "XGetImage") &&
              load(getWindowAttributes, "XGetWindowAttributes") && load(setErrorHandler, "XSetErrorHandler") &&
              load(sync, "XSync") && load(raiseWindow, "XRaiseWindow");
    }
    // Once the library is unloaded the pointers lead nowhere, so no X call may follow. Pass the
    // object by reference, as the helpers do: a copy would close the same handle again.
    ~X11() {
        if (lib_) dlclose(lib_);
    }
    bool ok() const { return ok_; }

    // Each pointer must repeat the signature of its Xlib function exactly, because load casts the
    // address and the compiler cannot notice a mismatch.
    Display* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(Display*) = nullptr;
    Atom (*internAtom)(Display*, const char*, Bool) = nullptr;
    Status (*queryTree)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
    int (*getWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                             unsigned long*, unsigned char**) = nullptr;
    int (*free)(void*) = nullptr;
    Status (*sendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*flush)(Display*) = nullptr;
    XImage* (*getImage)(Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int) = nullptr;
    Status (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
    XErrorHandler (*setErrorHandler)(XErrorHandler) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
    int (*raiseWindow)(Display*, Window) = nullptr;

private:
    // F is deduced from the member passed in, so the symbol's address takes on that member's type.
    template <typename F>
    bool load(F& fn, const char* name) {
        fn = reinterpret_cast<F>(dlsym(lib_, name));
        return fn != nullptr;
    }
    void* lib_ = nullptr;
    bool ok_ = false;
};

// X errors (a window that went away between two calls) must not end the test program.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// A file that cannot be opened gives an empty string, not a failure. A search for expected text
// then fails, while errorLines finds nothing in it.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines at error level in the log file ("error: ...") or on stderr ("Torvanta error: ...").
std::vector<std::string> errorLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 matches only at the start of the line: "error: x" counts, "no
        // error: x" does not. The stderr form counts anywhere in the line.
        if (line.rfind("error:", 0) == 0 || line.find("Torvanta error:") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Plain data: destroying it neither stops nor reaps the process, which is the job of waitForExit.
// A pid of -1 means that nothing was started.
struct RunningGame {
    pid_t pid = -1;
    fs::path home;
    fs::path stderrFile;
};

// Starts the program with HOME in a fresh folder; display == nullptr removes DISPLAY.
RunningGame startGame(const std::string& testName, const std::vector<std::string>& arguments,
                      const char* display) {
    RunningGame game;
    const fs::path dir = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "window_app" / testName;
    // Output of an earlier run would otherwise satisfy or spoil the checks on the data directory
    // and the log. The folder is named after the test, so two tests must not share a name.
    fs::remove_all(dir);
    game.home = dir / "home";
    fs::create_directories(game.home);
    game.stderrFile = dir / "stderr.txt";

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // HOME and DISPLAY are dropped so that the entries added below are the only ones.
        // WAYLAND_DISPLAY is not put back, which keeps the child from being pointed at a Wayland
        // session by that variable.
        if (entry.rfind("HOME=", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0) {
            continue;
        }
        env.push_back(entry);
    }
    env.push_back("HOME=" + game.home.string());
    if (display) env.push_back(std::string("DISPLAY=") + display);

    std::vector<std::string> args = {"torvanta"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of args and env, so both vectors must be complete before
    // this point: a later push_back could move the strings. Both arrays need the closing null that
    // posix_spawn looks for.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opens the file as descriptor 2 in the child only, so the test's own stderr is untouched.
    posix_spawn_file_actions_addopen(&actions, 2, game.stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = posix_spawn(&game.pid, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so strerror takes rc and not errno. The pid is
    // put back to -1 because its content is unspecified after a failure. Callers must stop on it:
    // to kill, -1 means every process it may signal, and to waitpid any child.
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << kProgram << ": " << std::strerror(rc);
        game.pid = -1;
    }
    return game;
}

// The exit status, or nullopt when the program was still running after the timeout (it is
// then killed).
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    // The steady clock keeps the timeout right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // Death by a signal is reported the way shells do it: SIGSEGV, 11, becomes 139. A
            // crash can therefore never pass for exit status 0.
            return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        }
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait ends soon, and it reaps the child so that no
    // zombie is left behind.
    waitpid(pid, &status, 0);
    return std::nullopt;
}

// With WNOHANG, 0 means the child has not ended yet. If it has ended, this call reaps it and drops
// its status.
bool stillRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = std::getenv("DISPLAY");
        // Unset and empty both count as no display. A skip in SetUp also keeps the test body from
        // running.
        if (!display_ || !*display_) GTEST_SKIP() << "needs a display (DISPLAY)";
        ASSERT_TRUE(fs::exists(kProgram)) << kProgram;
    }

    // The top-level window that the given process owns, found by its _NET_WM_PID.
    Window findWindow(X11& x, Display* dpy, pid_t pid) {
        // True asks only for an atom that already exists. Without one no window can carry the
        // property yet, and the caller simply tries again.
        const Atom pidAtom = x.internAtom(dpy, "_NET_WM_PID", True);
        if (pidAtom == None) return 0;
        Window root = DefaultRootWindow(dpy);
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!x.queryTree(dpy, root, &rootReturn, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            // The call also reports Success for a window without the property, so data and the
            // item count have to be checked as well.
            if (x.getWindowProperty(dpy, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                    &after, &data) == Success &&
                data) {
                // Xlib delivers format 32 items as an array of long, even where long has 64 bits,
                // so the value must be read through a long pointer.
                if (format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid) {
                    found = children[i];
                }
                // Xlib allocated this memory and the child list, so both go back through XFree,
                // whether or not the window matched.
                x.free(data);
            }
        }
        if (children) x.free(children);
        return found;
    }

    // Red, green and blue of the window's centre pixel; empty when it cannot be read.
    std::vector<int> centrePixel(X11& x, Display* dpy, Window window, const XWindowAttributes& attributes) {
        XImage* image = x.getImage(dpy, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes,
                                   ZPixmap);
        if (!image) return {};
        const unsigned long pixel = XGetPixel(image, 0, 0);
        const auto channel = [pixel](unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                ++shift;
            }
            return static_cast<int>((pixel >> shift) & mask);
        };
        std::vector<int> rgb = {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
        XDestroyImage(image);
        return rgb;
    }

    const char* display_ = nullptr;
};

TEST_F(ProgramWindowTest, ClosingTheWindowEndsTheProgramCleanly) {
    X11 x;
    if (!x.ok()) GTEST_SKIP() << "libX11 not available";
    // Xlib's default handler ends the process on an error. The search below can hit a window that
    // is destroyed between listing it and reading its property.
    x.setErrorHandler(ignoreXError);
    Display* dpy = x.openDisplay(display_);
    ASSERT_NE(dpy, nullptr) << "cannot open display " << display_;

    RunningGame game = startGame("close-window", {"--windowed"}, display_);
    ASSERT_GT(game.pid, 0);

    Window window = 0;
    // At most 250 rounds of 20 ms, about 5 s plus the time of the calls. A program that dies early
    // ends the loop at once.
    for (int i = 0; i < 250 && !window && stillRunning(game.pid); ++i) {
        std::this_thread::sleep_for(20ms);
        window = findWindow(x, dpy, game.pid);
    }
    if (!window) {
        const auto status = waitForExit(game.pid, 100ms);
        FAIL() << "no window appeared; exit " << (status ? *status : -1) << "\n" << readText(game.stderrFile);
    }
    // Gives the program time to run with its window open, so that a failure shortly after opening
    // shows up in the next check.
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(stillRunning(game.pid)) << readText(game.stderrFile);

    XWindowAttributes attributes{};
    ASSERT_TRUE(x.getWindowAttributes(dpy, window, &attributes));
    EXPECT_EQ(attributes.width, 1280);
    EXPECT_EQ(attributes.height, 720);

    // What a window manager sends when the user clicks the close button.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = x.internAtom(dpy, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    // Format 32 client messages carry their data as longs. The first names the request and the
    // second is its time.
    close.xclient.data.l[0] = static_cast<long>(x.internAtom(dpy, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, which is the
    // program under test.
    ASSERT_TRUE(x.sendEvent(dpy, window, False, NoEventMask, &close));
    // sendEvent may only queue the request. XSync sends it out and waits until the server has
    // handled it, before the 5 s wait begins.
    x.sync(dpy, False);

    const auto status = waitForExit(game.pid, 5s);
    // Closed before the assertion, because a failing ASSERT returns from the test and would skip
    // it.
    x.closeDisplay(dpy);
    ASSERT_TRUE(status) << "still running 5 s after the close request";
    EXPECT_EQ(*status, 0) << readText(game.stderrFile);

    const fs::path log = game.home / ".Torvanta" / "torvanta.log";
    EXPECT_TRUE(fs::is_directory(game.home / ".Torvanta"));
    // Comparing whole vectors makes a failure print the offending lines.
    EXPECT_EQ(errorLines(readText(game.stderrFile)), std::vector<std::string>{});
    EXPECT_EQ(errorLines(readText(log)), std::vector<std::string>{});
}

// Status 0 shows that the program handled the signal and left by itself: dying from an unhandled
// SIGTERM, 15, would give 143.
TEST_F(ProgramWindowTest, TerminationSignalEndsTheProgramCleanly) {
    RunningGame game = startGame("sigterm", {"--windowed"}, display_);
    ASSERT_GT(game.pid, 0);
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(stillRunning(game.pid)) << readText(game.stderrFile);
    ASSERT_EQ(kill(game.pid, SIGTERM), 0);
    const auto status = waitForExit(game.pid, 5s);
    ASSERT_TRUE(status) << "still running 5 s after SIGTERM";
    EXPECT_EQ(*status, 0) << readText(game.stderrFile);
    EXPECT_EQ(errorLines(readText(game.stderrFile)), std::vector<std::string>{});
}

// Outside the window fixture and with DISPLAY removed, so it also runs on a machine without a
// display. Status 2 sets a usage error apart from the 1 expected when no window can be opened.
TEST(ProgramOptionsTest, UnknownOptionPrintsUsage) {
    RunningGame game = startGame("bogus", {"--bogus"}, nullptr);
    ASSERT_GT(game.pid, 0);
    const auto status = waitForExit(game.pid, 5s);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 2);
    EXPECT_NE(readText(game.stderrFile).find("usage: torvanta"), std::string::npos) << readText(game.stderrFile);
    // Nothing was started: no data directory either.
    EXPECT_FALSE(fs::exists(game.home / ".Torvanta"));
}

TEST(ProgramOptionsTest, NoDisplayGivesAClearMessage) {
    // No display named, and one named that is not there: the message says which, and what
    // SDL said of it.
    struct Case {
        const char* name;
        const char* display;
        const char* reason;
    };
    // The name doubles as the output folder, so it must be unique. The reasons are matched as
    // fragments, leaving out whatever text follows them.
    const Case cases[] = {{"no-display", nullptr, "(DISPLAY is not set; "},
                          {"absent-display", ":4711", "(DISPLAY \":4711\": SDL: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGame game = startGame(c.name, {"--windowed"}, c.display);
        ASSERT_GT(game.pid, 0);
        const auto status = waitForExit(game.pid, 10s);
        // A failure here returns from the whole test, so the remaining cases are not run.
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, 1);
        const std::string log = readText(game.home / ".Torvanta" / "torvanta.log");
        EXPECT_NE(log.find("error: Cannot open the window: no display to show it on "), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_NE(readText(game.stderrFile).find("Cannot open the window: "), std::string::npos);
    }
}

}  // namespace
