#pragma once
// Writes an ordered JSON value in the minimal dialect of core/MinimalJson.h, keeping the
// members in the order they were added (the settings files list their fields in order).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tv {

std::string toOrderedMinimalJson(const nlohmann::ordered_json& value);

// Reads a settings file's text as one JSON object; anything else is logged as a warning
// naming the file, and gives nullopt so the caller falls back to its defaults.
std::optional<nlohmann::json> parseSettingsObject(std::string_view text, const std::string& file);

}  // namespace tv
