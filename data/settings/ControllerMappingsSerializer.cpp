/*
 * Turns controller mappings into a JSON tree and back, with two thin wrappers that go through text
 * in the minimal dialect. Both directions walk one table of member names and member pointers, so
 * read looks for exactly the names that write emits. Reading is strict about the outer shape,
 * where a wrong type throws, and lenient about single entries, which are logged and left out.
 */
#include "data/settings/ControllerMappingsSerializer.h"

#include <array>
#include <limits>
#include <optional>

#include "core/support/Log.h"
#include "core/support/MinimalJson.h"

namespace tv {

namespace {

using Field = int ControllerMapping::*;

struct FieldName {
    const char* name;
    Field field;
};

// A field of ControllerMapping is neither written nor read until it has a row here, and the array
// size has to grow with it. The names are part of the stored format: after renaming one, values
// under the former name are passed over and the field stays 0.
constexpr std::array<FieldName, 6> kFields{{
    {"A", &ControllerMapping::A},
    {"B", &ControllerMapping::B},
    {"X", &ControllerMapping::X},
    {"Y", &ControllerMapping::Y},
    {"STICK_X", &ControllerMapping::STICK_X},
    {"STICK_Y", &ControllerMapping::STICK_Y},
}};

// Accepts only values that JSON holds as integers and that fit an int: 2147483647 passes, while
// 2147483648, 1.5, true and a quoted "3" give nullopt.
std::optional<int> asInt(const nlohmann::json& value) {
    // The unsigned test comes first because is_number_integer is also true for unsigned values,
    // and reading one above the int64_t range as signed would change its value.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json ControllerMappingsSerializer::write(const ControllerMappings& mappings) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [name, mapping] : mappings.mappings()) {
        nlohmann::json entry = nlohmann::json::object();
        for (const FieldName& f : kFields) entry[f.name] = mapping.*(f.field);
        entries[name] = std::move(entry);
    }
    nlohmann::json root = nlohmann::json::object();
    root["mappings"] = std::move(entries);
    return root;
}

ControllerMappings ControllerMappingsSerializer::read(const nlohmann::json& value, std::string_view source) {
    if (!value.is_object()) throw std::runtime_error("the top level is not an object");
    ControllerMappings out;
    auto found = value.find("mappings");
    if (found == value.end()) return out;
    if (!found->is_object()) throw std::runtime_error("\"mappings\" is not an object");
    for (auto it = found->begin(); it != found->end(); ++it) {
        const std::string& name = it.key();
        const nlohmann::json& entry = it.value();
        if (!entry.is_object()) {
            Log::get().warn(std::string{source} + ": mapping \"" + name + "\" is not an object; skipped");
            continue;
        }
        ControllerMapping mapping;
        bool valid = true;
        for (const FieldName& f : kFields) {
            auto member = entry.find(f.name);
            if (member == entry.end()) continue;
            std::optional<int> v = asInt(*member);
            if (!v) {
                Log::get().warn(std::string{source} + ": mapping \"" + name + "\" field " + f.name +
                                " is not an integer; mapping skipped");
                // One bad member drops the whole entry, including fields already copied, because
                // mapping reaches the result only through the put after the loop.
                valid = false;
                break;
            }
            mapping.*(f.field) = *v;
        }
        if (valid) out.put(name, mapping);
    }
    return out;
}

std::string ControllerMappingsSerializer::toText(const ControllerMappings& mappings) {
    return toMinimalJson(write(mappings));
}

ControllerMappings ControllerMappingsSerializer::fromText(std::string_view text, std::string_view source) {
    return read(parseMinimalJson(text), source);
}

}  // namespace tv
