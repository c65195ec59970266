#pragma once
// The controller mappings as JSON: {mappings:{<name>:{A:0,B:1,STICK_X:0,STICK_Y:1,X:2,Y:3},...}}
// in the minimal dialect, where a controller name that is not a plain identifier is quoted
// and escaped. GameSettingsStore reads and writes the file.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/records/ControllerMappings.h"

namespace tv {

class ControllerMappingsSerializer {
public:
    static nlohmann::json write(const ControllerMappings& mappings);
    // A value without "mappings" gives an empty store; a missing member of an entry stays 0.
    // An entry that is not an object or has a member that is not an integer is skipped with
    // a warning naming source and entry. Throws std::runtime_error when value is not an
    // object or its "mappings" is not one.
    static ControllerMappings read(const nlohmann::json& value, std::string_view source);

    static std::string toText(const ControllerMappings& mappings);
    // Throws std::runtime_error (a MinimalJsonError for bad syntax) for a damaged text.
    static ControllerMappings fromText(std::string_view text, std::string_view source);
};

}  // namespace tv
