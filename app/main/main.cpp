// The torvanta program: reads the desktop's switches, sets its defaults, opens the game
// window and runs the application listener in it.

#include "app/shell/DesktopStart.h"
#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/support/Log.h"
#include "input/devices/ControllerManager.h"
#include "platform/window/DesktopApplication.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Problems are written beside the user's files too, so that a report can include them.
void installLogFile() {
    const std::filesystem::path dir = tv::files::dataDir();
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
    std::string error;
    std::optional<tv::DesktopConfig> config = tv::desktopConfig({argv + 1, argv + argc}, error);
    if (!config) {
        std::fprintf(stderr, "torvanta: %s\n%s", error.c_str(), tv::kDesktopUsage);
        return 2;
    }

    installLogFile();
    // Before anything is loaded, so these are also the values a settings file lacks.
    tv::setDesktopDefaults();

    tv::DesktopGameCore core;
    tv::DesktopApplication application(std::move(*config));
    tv::GameAppFactory factory;
    tv::GameApp listener(core, application, factory, tv::ControllerManager::get());
    return application.run(listener);
}
