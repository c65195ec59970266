/*
 * Writes ordered JSON by walking objects and arrays itself and leaving keys and scalars to the
 * plain minimal writer, and reads a settings text back as one plain JSON object. The reader turns
 * a syntax error and a wrong top-level type alike into a logged nullopt.
 */
#include "data/settings/GameSettingsJson.h"

#include "core/support/Log.h"
#include "core/support/MinimalJson.h"

namespace tv {

std::string toOrderedMinimalJson(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            // Wrapping the key as a JSON string gives it the same quoting and escaping rules as
            // any string value.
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

namespace tv {

std::optional<nlohmann::json> parseSettingsObject(std::string_view text, const std::string& file) {
    nlohmann::json object;
    try {
        object = parseMinimalJson(text);
    } catch (const std::exception& e) {
        Log::get().warn(file + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
    // An array or a bare number can be valid syntax and raise no exception, so the type needs its
    // own test.
    if (!object.is_object()) {
        Log::get().warn(file + ": not a JSON object");
        return std::nullopt;
    }
    return object;
}

}  // namespace tv
