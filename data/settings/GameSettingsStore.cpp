/*
 * Loads and saves the user's settings and the controller mappings, and carries settings over from
 * the old XML store. load tries the settings file, then the old store, then the defaults. Settings
 * pass through GameSettings::forEachField in both directions, so the list of fields is kept in one
 * place. For the old store, PropertiesReader turns expat's callbacks into a map, and
 * readOldSettings matches its values against the enumerations. Bad data ends in a warning and a
 * fallback, and a failed write is reported as false.
 */
#include "data/settings/GameSettingsStore.h"

#include <cmath>
#include <set>
#include <utility>

#include <expat.h>

#include "core/support/FileIO.h"
#include "core/support/Log.h"
#include "core/support/MinimalJson.h"
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettingsJson.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

// The old store is a handful of short entries; anything larger is not one.
constexpr std::size_t kMaxOldPreferencesBytes = 1 << 20;

// The first thirteen fields: the keys the old store had.
const std::set<std::string_view>& oldKeys() {
    // humanVsHumanLevel, sound, effectsVolume and musicVolume are not listed, so entries with
    // those names in the old store are passed over and the fields keep their defaults.
    static const std::set<std::string_view> keys{
        "duration",   "cpuLevel",   "goalieLevel", "pitchProfile",         "autoReplay",
        "gameSpeed",  "pitchView",  "cameraHeight", "cameraTilt",          "radarSize",
        "onScreenControlsSize", "virtualJoystickMode", "overscanCompensation"};
    return keys;
}

// Reads a Java properties XML file: <properties><entry key="k">value</entry>...</properties>.
// External entities are never loaded and any entity declaration stops the parse, so the
// file can neither reach outside itself nor blow up in memory.
class PropertiesReader {
public:
    explicit PropertiesReader(std::string source) : source_(std::move(source)) {}

    // Feeds the whole text to expat in one call and returns the entries that the callbacks
    // collected, or nullopt after a warning. The entries are moved out and the depth and flags are
    // not reset, so an object serves for one parse.
    std::optional<std::map<std::string, std::string>> parse(std::string_view text) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (!parser) {
            Log::get().warn(source_ + ": cannot create an XML parser");
            return std::nullopt;
        }
        parser_ = parser;
        // The handlers are static because expat takes plain function pointers; this user data is
        // how self() gets back to the object.
        XML_SetUserData(parser, this);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetElementHandler(parser, &PropertiesReader::onStart, &PropertiesReader::onEnd);
        XML_SetCharacterDataHandler(parser, &PropertiesReader::onText);
        XML_SetEntityDeclHandler(parser, &PropertiesReader::onEntityDecl);
        XML_SetSkippedEntityHandler(parser, &PropertiesReader::onSkippedEntity);
        // The size fits expat's int length because openOldPreferences turns away files above 1 MiB
        // before they are read. XML_TRUE marks the text as complete, so a document that breaks off
        // early is an error here and not a wait for more.
        const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
        // Stopping in onEntityDecl also makes XML_Parse fail, so the refusal is tested first;
        // otherwise the log would show only expat's message about an aborted parse.
        if (!ok && !refusal_.empty()) {
            Log::get().warn(source_ + ": " + refusal_ + "; old settings ignored");
        } else if (!ok) {
            Log::get().warn(source_ + ": not a valid properties file (line " +
                            std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                            XML_ErrorString(XML_GetErrorCode(parser)) + "); old settings ignored");
        }
        // Freed only after the warnings, which still ask the parser for its line number and error
        // code.
        XML_ParserFree(parser);
        parser_ = nullptr;
        if (!ok) return std::nullopt;
        return std::move(entries_);
    }

private:
    static PropertiesReader& self(void* data) { return *static_cast<PropertiesReader*>(data); }

    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        PropertiesReader& r = self(data);
        // Counts the open elements including this one, so the root is at 1 and its children at 2.
        // An entry nested inside another entry is at 3 and does not start a new one.
        ++r.depth_;
        const std::string_view element(name);
        if (element == "properties" && r.depth_ == 1) {
            r.inProperties_ = true;
            return;
        }
        if (element != "entry" || !r.inProperties_ || r.depth_ != 2) return;
        r.inEntry_ = true;
        // The callbacks share one set of entry fields, so whatever the previous entry left in them
        // has to be cleared here.
        r.entryBroken_ = false;
        r.key_.reset();
        r.value_.clear();
        // Expat passes attributes as name, value, name, value and a closing null pointer, hence
        // the step of two.
        for (const XML_Char** a = attributes; a && a[0]; a += 2) {
            if (std::string_view(a[0]) == "key") r.key_ = a[1];
        }
    }

    static void onEnd(void* data, const XML_Char* name) {
        PropertiesReader& r = self(data);
        const std::string_view element(name);
        if (element == "entry" && r.inEntry_ && r.depth_ == 2) {
            r.inEntry_ = false;
            if (!r.key_) {
                Log::get().warn(r.source_ + ": an entry without a key is ignored");
            } else if (r.entryBroken_) {
                Log::get().warn(r.source_ + ": entry '" + *r.key_ +
                                "' refers to an entity that is not defined in the file; ignored");
            } else {
                // When a key occurs twice, the later entry replaces the earlier one.
                r.entries_[*r.key_] = r.value_;
            }
        } else if (element == "properties" && r.depth_ == 1) {
            r.inProperties_ = false;
        }
        // Lowered after the tests above, which need the same depth that onStart saw for this
        // element.
        --r.depth_;
    }

    static void onText(void* data, const XML_Char* text, int length) {
        PropertiesReader& r = self(data);
        // Expat may deliver the text of one element in several pieces without a terminating null,
        // so the pieces are appended by length and stored only in onEnd.
        if (r.inEntry_) r.value_.append(text, static_cast<std::size_t>(length));
    }

    static void onEntityDecl(void* data, const XML_Char* entityName, int, const XML_Char*, int,
                             const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
        PropertiesReader& r = self(data);
        r.refusal_ = std::string("declares the entity '") + entityName + "'";
        // XML_FALSE makes the stop final instead of resumable. XML_Parse then fails, and parse
        // reports the refusal set above.
        XML_StopParser(r.parser_, XML_FALSE);
    }

    // Expat calls this for an entity reference that it leaves unresolved without failing the
    // parse. The mark lets onEnd drop that entry instead of storing a value with a piece missing.
    static void onSkippedEntity(void* data, const XML_Char*, int) {
        PropertiesReader& r = self(data);
        if (r.inEntry_) r.entryBroken_ = true;
    }

    std::string source_;
    // Set only while parse runs. onEntityDecl needs it because the callbacks receive this object
    // and not the parser.
    XML_Parser parser_ = nullptr;
    std::map<std::string, std::string> entries_;
    std::string refusal_;
    int depth_ = 0;
    bool inProperties_ = false;
    bool inEntry_ = false;
    bool entryBroken_ = false;
    std::optional<std::string> key_;
    std::string value_;
};

// Nearest size factor to width / 11; near-ties (within float rounding) go to the smaller.
OnScreenControlsSize controlsSizeForWidth(float widthCm) {
    const float wanted = widthCm / 11.f;
    OnScreenControlsSize best = OnScreenControlsSize::TINY;
    float bestDistance = std::fabs(value(best) - wanted);
    for (OnScreenControlsSize size : enumValues<OnScreenControlsSize>()) {
        const float distance = std::fabs(value(size) - wanted);
        // A later size has to be nearer by more than 0.0001 to win. A width of 11 cm wants factor
        // 1.0, which lies 0.1 from both 0.9 and 1.1; rounding could tip a plain comparison either
        // way, but with the margin 0.9 stays.
        if (distance < bestDistance - 1e-4f) {
            best = size;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

GameSettingsStore::GameSettingsStore(fs::path dataDir, fs::path homeDir, GameSettings& current,
                                     ControllerMappings& mappings)
    : dataDir_(std::move(dataDir)), homeDir_(std::move(homeDir)), current_(current), mappings_(mappings) {}

std::string GameSettingsStore::toJson(const GameSettings& settings) {
    // The ordered type keeps members in the order they are added, whereas plain nlohmann::json
    // would sort them by key.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Each field arrives with its own enumeration type, so the generic lambda calls the name()
    // that belongs to it.
    GameSettings::forEachField(settings, [&](std::string_view key, const auto& field) {
        object[std::string(key)] = std::string(name(field));
    });
    return toOrderedMinimalJson(object);
}

std::optional<GameSettings> GameSettingsStore::fromJson(std::string_view text, std::string_view source) {
    const std::string file(source);
    const std::optional<nlohmann::json> parsed = parseSettingsObject(text, file);
    if (!parsed) return std::nullopt;
    const nlohmann::json& object = *parsed;
    GameSettings settings = GameSettings::copyOfDefaults();
    std::set<std::string> known;
    GameSettings::forEachField(settings, [&](std::string_view key, auto& field) {
        using E = std::remove_reference_t<decltype(field)>;
        const std::string k(key);
        // Recorded before the early returns, so a known key with a bad value gets one warning and
        // is not reported as unknown as well.
        known.insert(k);
        const auto member = object.find(k);
        if (member == object.end()) return;
        if (!member->is_string()) {
            Log::get().warn(file + ": " + k + " is not a constant name; keeping " + std::string(name(field)));
            return;
        }
        const auto& constant = member->get_ref<const std::string&>();
        if (const auto parsed = enumByName<E>(constant)) {
            field = *parsed;
        } else {
            Log::get().warn(file + ": " + k + " '" + constant + "' names no " +
                            std::string(SettingsEnumTraits<E>::typeName) + "; keeping " +
                            std::string(name(field)));
        }
    });
    // Unknown keys are only logged. They do not survive the next save, because toJson writes
    // nothing but the fields of GameSettings.
    for (const auto& [key, member] : object.items()) {
        (void)member;
        if (!known.count(key)) Log::get().warn(file + ": unknown setting '" + key + "' ignored");
    }
    return settings;
}

GameSettings GameSettingsStore::load(GameConfig& config, std::optional<float> screenWidthCm) const {
    const fs::path file = settingsPath();
    // The overloads taking an error_code return false on a filesystem error instead of throwing,
    // so a path that cannot be examined counts as having no file.
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        const auto old = openOldPreferences();
        // The duration entry is the sign of a usable old store. Without it any other entries are
        // disregarded and the run counts as a first start.
        if (old.count("duration")) {
            const std::optional<GameSettings> migrated = readOldSettings(old);
            // One unreadable value gives up the whole migration. Nothing is saved and firstStart
            // is not set here, so the next start finds the old store again.
            if (!migrated) return GameSettings::copyOfDefaults();
            // A failed write is logged; the values hold for this run and the next start
            // migrates again.
            (void)save(*migrated);
            return *migrated;
        }
        config.firstStart = true;
    }

    std::string readError;
    if (const auto text = readFileText(file, &readError)) {
        if (auto settings = fromJson(*text, file.string())) return *settings;
        Log::get().warn(file.string() + ": using the default settings");
        return GameSettings::copyOfDefaults();
    }
    // A missing file is the ordinary first start and passes silently, while one that exists but
    // cannot be read is logged. Both continue with the platform and screen adjustments below.
    if (fs::exists(file, ec)) Log::get().warn(readError + "; using the default settings");

    // First start: two display defaults follow the platform and the screen.
    GameSettings settings = GameSettings::copyOfDefaults();
    // Both objects are changed, because settings was copied before the adjustment and a later
    // resetToDefaults reads the shared one.
    GameSettings& defaults = GameSettings::defaults();
    defaults.overscanCompensation = config.consoleSwitch1 ? OverscanCompensation::_50 : OverscanCompensation::OFF;
    settings.overscanCompensation = defaults.overscanCompensation;
    // At 12.1 cm the wanted factor is 12.1 / 11 = 1.1, which is one of the sizes. From 14 cm
    // upwards, or when the width is unknown, the default size stays.
    if (screenWidthCm && *screenWidthCm < 14.f) {
        defaults.onScreenControlsSize = controlsSizeForWidth(*screenWidthCm);
        settings.onScreenControlsSize = defaults.onScreenControlsSize;
    }
    return settings;
}

// The reason is logged whether or not the caller passes error, which is written only on failure.
bool GameSettingsStore::save(const GameSettings& settings, std::string* error) const {
    std::string why;
    if (writeFileAtomic(settingsPath(), toJson(settings), &why)) return true;
    Log::get().warn("could not save the settings: " + why);
    if (error) *error = why;
    return false;
}

GameSettingsStore::MappingsLoad GameSettingsStore::loadControllerMappings() {
    const fs::path path = mappingsPath();
    // Emptied before anything is read, so NO_FILE and DAMAGED leave nothing behind from an earlier
    // load.
    mappings_ = ControllerMappings{};
    std::error_code ec;
    if (!fs::exists(path, ec)) return MappingsLoad::NO_FILE;
    std::string error;
    const std::optional<std::string> text = readFileText(path, &error);
    if (!text) {
        Log::get().warn("Cannot read the controller mappings " + path.string() + ": " + error +
                        "; using the default mappings");
        return MappingsLoad::DAMAGED;
    }
    try {
        mappings_ = ControllerMappingsSerializer::fromText(*text, path.string());
        return MappingsLoad::LOADED;
    } catch (const std::exception& e) {
        Log::get().warn("The controller mappings " + path.string() + " are damaged (" + e.what() +
                        "); using the default mappings until new ones are saved");
        mappings_ = ControllerMappings{};
        return MappingsLoad::DAMAGED;
    }
}

bool GameSettingsStore::saveControllerMappings(std::string* error) const {
    const fs::path path = mappingsPath();
    std::string reason;
    if (writeFileAtomic(path, ControllerMappingsSerializer::toText(mappings_), &reason)) return true;
    Log::get().error("Cannot write the controller mappings " + path.string() + ": " + reason);
    if (error != nullptr) *error = reason;
    return false;
}

std::map<std::string, std::string> GameSettingsStore::openOldPreferences() const {
    const fs::path file = oldPreferencesPath();
    std::error_code ec;
    // Having no old store is normal, so this returns without a warning; a directory of that name
    // is treated the same way.
    if (!fs::is_regular_file(file, ec)) return {};
    // Measured before reading, so an oversized file is turned away before its contents are loaded.
    // A failed size query ends in the same branch.
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxOldPreferencesBytes) {
        Log::get().warn(file.string() + ": too large for a settings store; old settings ignored");
        return {};
    }
    std::string readError;
    const auto text = readFileText(file, &readError);
    if (!text) {
        Log::get().warn(readError + "; old settings ignored");
        return {};
    }
    auto entries = PropertiesReader(file.string()).parse(*text);
    return entries ? std::move(*entries) : std::map<std::string, std::string>{};
}

// Does not look for an existing settings file, so a successful call replaces one. load checks for
// the file first and goes through the same steps itself, since it also has to return the values.
bool GameSettingsStore::migrateFromPreferences() const {
    const auto old = openOldPreferences();
    if (!old.count("duration")) return false;
    const std::optional<GameSettings> migrated = readOldSettings(old);
    return migrated && save(*migrated);
}

std::optional<GameSettings> GameSettingsStore::readOldSettings(const std::map<std::string, std::string>& old) const {
    const std::string source = oldPreferencesPath().string();
    GameSettings settings = GameSettings::copyOfDefaults();
    bool ok = true;
    GameSettings::forEachField(settings, [&](std::string_view key, auto& field) {
        using E = std::remove_reference_t<decltype(field)>;
        // forEachField visits every field regardless, so after the first bad value ok turns the
        // remaining visits into no-ops and a single warning is logged.
        if (!ok || !oldKeys().count(key)) return;
        const auto entry = old.find(std::string(key));
        if (entry == old.end()) return;  // keeps the default
        if (const auto parsed = enumByName<E>(entry->second)) {
            field = *parsed;
        } else {
            Log::get().warn(source + ": " + std::string(key) + " '" + entry->second + "' names no " +
                            std::string(SettingsEnumTraits<E>::typeName) + "; old settings not migrated");
            ok = false;
        }
    });
    // All or nothing, unlike fromJson, which keeps the default for a bad field and goes on with
    // the others.
    if (!ok) return std::nullopt;
    return settings;
}

}  // namespace tv
