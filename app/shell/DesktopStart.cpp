/*
 * Turns the command line into a window configuration and sets the game-wide defaults; main calls
 * the two in that order, before the application is built.
 */
#include "app/shell/DesktopStart.h"

#include <string_view>

#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "platform/files/Files.h"

namespace tv {

namespace {

constexpr const char* kIconNames[] = {
    "com/kelvarn/torvanta/icon128.png",
    "com/kelvarn/torvanta/icon32.png",
    "com/kelvarn/torvanta/icon16.png",
};

}  // namespace

std::optional<DesktopConfig> desktopConfig(std::span<const char* const> switches, std::string& error) {
    DesktopConfig config;
    for (const char* option : switches) {
        if (std::string_view(option) == "--windowed") {
            config.windowed = true;
        } else {
            // The first unknown switch ends the parse; error is written only here, so on success
            // it keeps whatever the caller had in it.
            error = std::string("unknown option '") + option + "'";
            return std::nullopt;
        }
    }
    config.title = "Torvanta";
    config.width = 1280;
    config.height = 720;
    config.vsync = true;
    const std::filesystem::path assets = files::assetsRoot();
    for (const char* name : kIconNames) config.iconPaths.push_back(assets / name);
    return config;
}

void setDesktopDefaults() {
    GameConfig::get().virtualPad = false;
    GameConfig::get().showHumanMarker = true;
    // These change the shared defaults, which GameApp falls back on when loading the settings
    // fails.
    GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
    GameSettings::defaults().radarSize = RadarSize::_20;
}

}  // namespace tv
