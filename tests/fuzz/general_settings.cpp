// The "generalSettings" file's text. Contract: never throws; what reads writes back to a
// text that reads the same.
#include "data/settings/GameSettingsStore.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const auto settings = tv::GameSettingsStore::fromJson(tv::fuzz::text(data, size), "fuzz");
    if (!settings) return 0;
    const std::string written = tv::GameSettingsStore::toJson(*settings);
    const auto again = tv::GameSettingsStore::fromJson(written, "written");
    tv::fuzz::require(again && *again == *settings, "settings changed through a write and read: " + written);
    return 0;
}
