/*
 * Converts a league's settings to and from JSON and copies them into the game's configuration.
 * Reading starts from the defaults and lets MemberReader overwrite one field at a time, so a bad
 * member costs only its own value. Enums are stored by name, and the key strings in toJson and
 * fromJson must stay identical, or a saved value would be ignored on loading.
 */
#include "data/league/ChampionshipSettings.h"

#include <limits>

#include "core/support/Log.h"
#include "core/support/MinimalJson.h"
#include "data/settings/GameSettingsJson.h"

namespace tv {

// Takes its values from the member initialisers in the struct, so a default is changed there.
const ChampionshipSettings ChampionshipSettings::DEFAULTS{};

namespace {

// Reads members of one JSON object into fields that already hold a fallback. An absent key leaves
// the field alone silently; an unusable value also leaves it, but logs a warning. The object is
// held by reference and must outlive the reader.
class MemberReader {
public:
    MemberReader(const nlohmann::json& object, std::string file, std::string prefix = "")
        : object_(object), file_(std::move(file)), prefix_(std::move(prefix)) {}

    void read(const char* key, std::int32_t& field) const {
        const auto member = object_.find(key);
        if (member == object_.end()) return;
        // The range is checked before the conversion, which would otherwise narrow the number:
        // 2147483648 keeps the old field, as does 3.0, which is not an integer in JSON terms.
        if (member->is_number_integer() && *member >= std::numeric_limits<std::int32_t>::min() &&
            *member <= std::numeric_limits<std::int32_t>::max()) {
            field = member->get<std::int32_t>();
        } else {
            Log::get().warn(file_ + ": " + prefix_ + key + " is not a whole number; keeping " + std::to_string(field));
        }
    }

    template <SettingsEnum E>
    void read(const char* key, E& field) const {
        const auto member = object_.find(key);
        if (member == object_.end()) return;
        // The type is tested first because get_ref throws when the member is not a string.
        const std::optional<E> parsed =
            member->is_string() ? enumByName<E>(member->get_ref<const std::string&>()) : std::nullopt;
        if (parsed) {
            field = *parsed;
        } else {
            // The replace handler keeps dump from throwing on invalid UTF-8, so a bad value can
            // still be quoted in the warning.
            Log::get().warn(file_ + ": " + prefix_ + key + " " + member->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " names no " +
                            std::string(SettingsEnumTraits<E>::typeName) + "; keeping " + std::string(name(field)));
        }
    }

private:
    const nlohmann::json& object_;
    std::string file_;
    std::string prefix_;
};

}  // namespace

// Leaves out the legs and points, which play no part in a single match. With a random pitch
// profile each call may pick another surface, so a second call can change the pitch.
void ChampionshipSettings::apply(GameConfig& config) const {
    config.cpuStrength = value(cpuLevel);
    const LevelParams goalie = value(goalieLevel);
    config.goalieReaction = goalie.first;
    config.goalieDiveFactor = goalie.second;
    config.halfLengthSeconds = seconds(matchSettings.duration);
    config.pitchSurface = surface(matchSettings.pitchProfile);
}

std::string ChampionshipSettings::toJson() const {
    // The ordered type keeps the members in insertion order; plain nlohmann::json would sort them
    // by key.
    nlohmann::ordered_json match = nlohmann::ordered_json::object();
    match["duration"] = std::string(name(matchSettings.duration));
    match["pitchProfile"] = std::string(name(matchSettings.pitchProfile));
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["numberOfLegs"] = numberOfLegs;
    object["pointsForWin"] = pointsForWin;
    object["pointsForDraw"] = pointsForDraw;
    object["cpuLevel"] = std::string(name(cpuLevel));
    object["goalieLevel"] = std::string(name(goalieLevel));
    object["matchSettings"] = std::move(match);
    return toOrderedMinimalJson(object);
}

std::optional<ChampionshipSettings> ChampionshipSettings::fromJson(std::string_view text, std::string_view source) {
    const std::string file(source);
    const std::optional<nlohmann::json> parsed = parseSettingsObject(text, file);
    if (!parsed) return std::nullopt;
    const nlohmann::json& object = *parsed;
    ChampionshipSettings settings = createFromDefaults();
    const MemberReader top(object, file);
    top.read("numberOfLegs", settings.numberOfLegs);
    top.read("pointsForWin", settings.pointsForWin);
    top.read("pointsForDraw", settings.pointsForDraw);
    top.read("cpuLevel", settings.cpuLevel);
    top.read("goalieLevel", settings.goalieLevel);
    const auto match = object.find("matchSettings");
    // A missing matchSettings gives the default match settings without a warning; one of the wrong
    // type gives them with a warning, and the members read above are kept.
    if (match != object.end()) {
        if (match->is_object()) {
            const MemberReader inner(*match, file, "matchSettings.");
            inner.read("duration", settings.matchSettings.duration);
            inner.read("pitchProfile", settings.matchSettings.pitchProfile);
        } else {
            Log::get().warn(file + ": matchSettings is not an object; keeping the default match settings");
        }
    }
    return settings;
}

}  // namespace tv
