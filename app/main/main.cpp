// The torvanta program: sets the desktop's switches and defaults, opens the game window and
// runs the application listener in it.

#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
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

    // No virtual pad on the desktop; a marker over every human-controlled player.
    tv::GameConfig::get().virtualPad = false;
    tv::GameConfig::get().showHumanMarker = true;
    // Before anything is loaded, so these are also the values a settings file lacks.
    tv::GameSettings::defaults().cpuLevel = tv::CpuLevel::NORMAL;
    tv::GameSettings::defaults().radarSize = tv::RadarSize::_20;

    tv::DesktopGameCore core;
    tv::DesktopApplication application(std::move(config));
    tv::GameAppFactory factory;
    tv::GameApp listener(core, application, factory, tv::ControllerManager::get());
    return application.run(listener);
}
