#pragma once
// Writes an ordered JSON value in the minimal dialect of core/MinimalJson.h, keeping the
// members in the order they were added (the settings files list their fields in order).

#include <string>

#include <nlohmann/json.hpp>

namespace tv {

std::string toOrderedMinimalJson(const nlohmann::ordered_json& value);

}  // namespace tv
