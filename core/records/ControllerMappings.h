#pragma once
// The stored controller mappings, one per controller name: every controller of the same
// name shares one mapping. Names without a stored mapping get the default one.

#include <map>
#include <string>
#include <string_view>

#include "core/records/ControllerMapping.h"

namespace tv {

class ControllerMappings {
public:
    // A 0, B 1, X 2, Y 3 and the left stick as SDL numbers it: horizontal 0, vertical 1.
    static const ControllerMapping DEFAULT;

    static const ControllerMapping& getDefault() { return DEFAULT; }

    // The mapping stored under name, else the default (also for a device without a name).
    const ControllerMapping& get(std::string_view name) const;
    // Stores or replaces the mapping of name.
    void put(std::string_view name, const ControllerMapping& mapping);

    const std::map<std::string, ControllerMapping, std::less<>>& mappings() const { return mappings_; }
    bool empty() const { return mappings_.empty(); }

    friend bool operator==(const ControllerMappings&, const ControllerMappings&) = default;

private:
    std::map<std::string, ControllerMapping, std::less<>> mappings_;
};

}  // namespace tv
