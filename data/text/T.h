#pragma once
// The process-wide translation service: the current language, a few titles, the display
// names of some enumerations by ordinal, and ordinal numbers ("1st"; "1." in German).
// Thread-safe; the program selects English at start-up.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Country.h"

namespace tv {

class T {
public:
    enum class Lng { EN, DE };

    // Enumeration types with translated names (the keys of name()).
    static constexpr std::string_view kGoalieLevel = "GoalieLevel";
    static constexpr std::string_view kCpuLevel = "CpuLevel";
    static constexpr std::string_view kCountry = "Country";

    // Installs the table "com.kelvarn.soccer.i18n.T_" + the language's name.
    static void setLanguage(Lng lng);
    // Back to the state before any language was chosen (for tests).
    static void clear();
    static std::optional<Lng> current();

    // The translated name of the constant of enumType at ordinal, or constantName when the
    // type (or that ordinal) has no translation.
    static std::string name(std::string_view enumType, int ordinal, std::string_view constantName);
    static std::string name(Country country);

    // "1st", "2nd", "11th" in English, "1." in German, "?" with no language.
    static std::string ordinal(int n);

    static std::string goalieLevelTitle();
    static std::string optionsTitle();
    static std::string cpuLevelTitle();
};

std::string_view name(T::Lng lng);

// The fixed contents of one language (T_EN, T_DE).
struct TranslationTable {
    std::string goalieLevelTitle;
    std::string optionsTitle;
    std::string cpuLevelTitle;
    std::vector<std::string> goalieLevelNames;  // VERY_EASY .. VERY_HARD
    std::vector<std::string> cpuLevelNames;
    std::vector<std::string> countryNames;  // by Country ordinal
};

// The registered table of that name, or nullptr.
const TranslationTable* findTranslationTable(std::string_view tableName);

}  // namespace tv
