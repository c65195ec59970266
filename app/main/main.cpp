// The torvanta program: opens the game window and runs the application listener in it.

#include "app/screens/BootApp.h"
#include "core/support/Log.h"
#include "platform/window/DesktopApplication.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr const char* kUsage = "usage: torvanta [--windowed]\n"
                               "  --windowed  run in a 1280 x 720 window instead of full screen\n";

constexpr const char* kIconNames[] = {
    "com/kelvarn/torvanta/icon128.png",
    "com/kelvarn/torvanta/icon32.png",
    "com/kelvarn/torvanta/icon16.png",
};

// Problems are written beside the user's files too, so that a report can include them.
void installLogFile() {
    const std::filesystem::path& dir = tv::files::dataDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        tv::Log::get().warnf("Cannot create the data directory %s (%s); messages go to stderr only",
                             dir.string().c_str(), ec.message().c_str());
        return;
    }
    tv::Log::get().setSink(std::make_shared<tv::FileLogSink>((dir / "torvanta.log").string()));
}

}  // namespace

int main(int argc, char** argv) {
    tv::DesktopConfig config;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--windowed") == 0) {
            config.windowed = true;
        } else {
            std::fprintf(stderr, "torvanta: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }

    installLogFile();

    config.title = "Torvanta";
    config.width = 1280;
    config.height = 720;
    config.vsync = true;
    for (const char* name : kIconNames) config.iconPaths.push_back(tv::files::assetsRoot() / name);

    tv::DesktopApplication application(std::move(config));
    tv::BootApp listener(application);
    return application.run(listener);
}
