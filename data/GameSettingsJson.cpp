/*
 * Walks an ordered JSON value recursively, writing braces, brackets and commas itself and leaving
 * keys and leaves to toMinimalJson. An empty object gives {} and an empty array [].
 */
#include "data/GameSettingsJson.h"

#include "core/MinimalJson.h"

namespace tv {

std::string toOrderedMinimalJson(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            // Wrapping the key as a JSON string gives it the same quoting rules as a string leaf.
            out += toMinimalJson(nlohmann::json(key));
            out += ':';
            out += toOrderedMinimalJson(member);
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            out += toOrderedMinimalJson(element);
        }
        return out + "]";
    }
    // A leaf has no member order to keep: the plain writer decides its quoting.
    return toMinimalJson(nlohmann::json::parse(value.dump()));
}

}  // namespace tv
