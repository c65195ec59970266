/*
 * Looks mappings up by exact name and falls back to one shared default, which is never stored in
 * the map.
 */
#include "core/records/ControllerMappings.h"

namespace tv {

const ControllerMapping ControllerMappings::DEFAULT{0, 1, 2, 3, 0, 1};

const ControllerMapping& ControllerMappings::get(std::string_view name) const {
    auto it = mappings_.find(name);
    return it == mappings_.end() ? DEFAULT : it->second;
}

void ControllerMappings::put(std::string_view name, const ControllerMapping& mapping) {
    auto it = mappings_.find(name);
    if (it == mappings_.end()) {
        mappings_.emplace(std::string{name}, mapping);
    } else {
        // Overwrites in place, so references from get() see the new values.
        it->second = mapping;
    }
}

}  // namespace tv
