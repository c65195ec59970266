// The old settings store, a properties XML file below the home folder. Contract: reading
// and migrating never throw; a migration writes a settings file that loads.
#include "core/support/GameConfig.h"
#include "data/settings/GameSettingsStore.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const tv::fuzz::DescriptorCheck descriptors;
    const auto home = tv::fuzz::scratch() / "home";
    const auto dataDir = tv::fuzz::scratch() / "data";
    std::filesystem::remove_all(dataDir);
    tv::GameSettings current;
    tv::ControllerMappings mappings;
    const tv::GameSettingsStore store(dataDir, home, current, mappings);
    std::filesystem::create_directories(store.oldPreferencesPath().parent_path());
    tv::fuzz::writeFile(store.oldPreferencesPath(), tv::fuzz::bytes(data, size));
    const auto entries = store.openOldPreferences();
    tv::GameConfig config;
    const tv::GameSettings settings = store.load(config);
    if (std::filesystem::exists(store.settingsPath())) {
        tv::GameConfig again;
        tv::fuzz::require(store.load(again) == settings, "the migrated settings load differently");
        tv::fuzz::require(!entries.empty(), "a migration from an empty store");
    }
    return 0;
}
