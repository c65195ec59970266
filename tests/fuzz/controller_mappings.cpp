// The controller mappings file. Contract: a damaged text is refused only with
// std::runtime_error (MinimalJsonError for bad syntax); what reads writes back to a text
// that reads the same; loading the file never throws.
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettingsStore.h"
#include "fuzz/FuzzSupport.h"

TV_FUZZ_TARGET {
    tv::fuzz::begin();
    const tv::fuzz::DescriptorCheck descriptors;
    const std::string_view text = tv::fuzz::text(data, size);
    const auto dir = tv::fuzz::scratch() / "mappings";
    std::filesystem::create_directories(dir);
    tv::fuzz::writeFile(dir / tv::GameSettingsStore::kMappingsFileName, tv::fuzz::bytes(data, size));
    tv::GameSettings current;
    tv::ControllerMappings loaded;
    tv::GameSettingsStore store(dir, tv::fuzz::scratch() / "home", current, loaded);
    const auto result = store.loadControllerMappings();
    tv::fuzz::require(result != tv::GameSettingsStore::MappingsLoad::NO_FILE, "the written file was not found");

    tv::ControllerMappings mappings;
    try {
        mappings = tv::ControllerMappingsSerializer::fromText(text, "fuzz");
    } catch (const std::runtime_error&) {
        tv::fuzz::require(loaded == tv::ControllerMappings{}, "a refused file loads as mappings");
        return 0;
    }
    tv::fuzz::require(loaded == mappings, "the file loads other mappings than its text reads as");
    const std::string written = tv::ControllerMappingsSerializer::toText(mappings);
    tv::fuzz::require(tv::ControllerMappingsSerializer::fromText(written, "written") == mappings,
                      "mappings changed through a write and read: " + written);
    return 0;
}
