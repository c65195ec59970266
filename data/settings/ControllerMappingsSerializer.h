#pragma once
// The controller mappings as JSON, and their file "physicalControllerMappings" in the data
// directory: {mappings:{<name>:{A:0,B:1,STICK_X:0,STICK_Y:1,X:2,Y:3},...}} in the minimal
// dialect, where a controller name that is not a plain identifier is quoted and escaped.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/records/ControllerMappings.h"

namespace tv {

inline constexpr std::string_view kControllerMappingsFileName = "physicalControllerMappings";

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

    // The file in dataDirectory. No file: an empty store. A file that cannot be read or is
    // damaged: an empty store and a logged warning; the file is left as it is.
    static ControllerMappings load(const std::filesystem::path& dataDirectory);
    // Replaces the file as a whole (the old one stays intact when this fails). False, with
    // the reason in error and in the log, when it could not be written.
    static bool save(const ControllerMappings& mappings, const std::filesystem::path& dataDirectory,
                     std::string* error = nullptr);
};

}  // namespace tv
