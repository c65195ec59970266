/*
 * Serves translated texts out of one process-wide State that starts with no language. setLanguage
 * finds a constant table, built on first use, and copies its texts into the State; the readers
 * answer from those copies. Each access to the State holds its mutex, and texts are returned by
 * value, so one already handed out survives a later switch. Before setLanguage, or after clear,
 * titles are empty and names fall back to the constants' own.
 */
#include "data/text/T.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace tv {

namespace {

constexpr std::string_view kTablePrefix = "com.kelvarn.soccer.i18n.T_";

// The result has one entry for each ordinal from 0 to kCountryCount - 1, because T::name indexes
// it by ordinal. A country without a translation gets its constant's name; leaving it out would
// shift all later entries.
std::vector<std::string> countryNames(const std::map<Country, std::string>& translated) {
    std::vector<std::string> names;
    names.reserve(kCountryCount);
    for (int i = 0; i < kCountryCount; ++i) {
        const auto country = static_cast<Country>(i);
        const auto found = translated.find(country);
        names.emplace_back(found != translated.end() ? found->second : std::string(tv::name(country)));
    }
    return names;
}

TranslationTable makeEnglish() {
    TranslationTable t;
    t.goalieLevelTitle = "GOALIE LEVEL";
    t.optionsTitle = "OPTIONS";
    t.cpuLevelTitle = "CPU LEVEL";
    t.goalieLevelNames = {"VERY EASY", "EASY", "NORMAL", "HARD", "VERY HARD"};
    t.cpuLevelNames = t.goalieLevelNames;
    t.countryNames = countryNames({{Country::ENG, "England"},
                                   {Country::ESP, "Spain"},
                                   {Country::FRA, "France"},
                                   {Country::GER, "Germany"},
                                   {Country::ITA, "Italy"}});
    return t;
}

TranslationTable makeGerman() {
    TranslationTable t;
    t.goalieLevelTitle = "TORHÜTER";
    t.optionsTitle = "EINSTELLUNGEN";
    t.cpuLevelTitle = "COMPUTER-GEGNER";
    t.goalieLevelNames = {"SEHR SCHWACH", "SCHWACH", "NORMAL", "STARK", "SEHR STARK"};
    t.cpuLevelNames = t.goalieLevelNames;
    t.countryNames = countryNames({{Country::ENG, "England"},
                                   {Country::ESP, "Spanien"},
                                   {Country::FRA, "Frankreich"},
                                   {Country::GER, "Deutschland"},
                                   {Country::ITA, "Italien"}});
    return t;
}

// Built once, on the first lookup, and constant from then on, so pointers from
// findTranslationTable stay valid. The key endings must match what name(T::Lng) returns, or
// setLanguage throws.
const std::map<std::string, TranslationTable, std::less<>>& registry() {
    static const std::map<std::string, TranslationTable, std::less<>> tables{
        {std::string(kTablePrefix) + "EN", makeEnglish()},
        {std::string(kTablePrefix) + "DE", makeGerman()},
    };
    return tables;
}

struct State {
    std::mutex mutex;
    std::optional<T::Lng> current;
    std::map<std::string, std::vector<std::string>, std::less<>> names;
    std::string goalieLevelTitle;
    std::string optionsTitle;
    std::string cpuLevelTitle;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string_view name(T::Lng lng) { return lng == T::Lng::DE ? "DE" : "EN"; }

const TranslationTable* findTranslationTable(std::string_view tableName) {
    const auto& tables = registry();
    const auto found = tables.find(tableName);
    return found != tables.end() ? &found->second : nullptr;
}

// The table is looked up before the State is touched, so a failed lookup throws and leaves the
// previous language in force.
void T::setLanguage(Lng lng) {
    const TranslationTable* table = findTranslationTable(std::string(kTablePrefix) + std::string(tv::name(lng)));
    if (!table) throw std::logic_error("No translation table for language " + std::string(tv::name(lng)) + ".");
    State& s = state();
    // One lock spans the whole replacement, so no reader meets a half-replaced State.
    std::lock_guard lock(s.mutex);
    s.current = lng;
    s.names.clear();
    s.names[std::string(kGoalieLevel)] = table->goalieLevelNames;
    s.names[std::string(kCountry)] = table->countryNames;
    s.goalieLevelTitle = table->goalieLevelTitle;
    s.optionsTitle = table->optionsTitle;
    s.cpuLevelTitle = table->cpuLevelTitle;
    s.names[std::string(kCpuLevel)] = table->cpuLevelNames;
}

void T::clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.current.reset();
    s.names.clear();
    s.goalieLevelTitle.clear();
    s.optionsTitle.clear();
    s.cpuLevelTitle.clear();
}

std::optional<T::Lng> T::current() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.current;
}

// In German, "GoalieLevel" with ordinal 4 gives "SEHR STARK"; ordinal 5, or a type that has no
// list, gives constantName back. The bounds check comes before the cast to an unsigned index.
std::string T::name(std::string_view enumType, int ordinal, std::string_view constantName) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    const auto found = s.names.find(enumType);
    if (found == s.names.end() || ordinal < 0 || ordinal >= static_cast<int>(found->second.size())) {
        return std::string(constantName);
    }
    return found->second[static_cast<std::size_t>(ordinal)];
}

// The tv:: qualifiers are needed: inside T the plain names would find the class's own name and
// ordinal.
std::string T::name(Country country) { return name(kCountry, tv::ordinal(country), tv::name(country)); }

std::string T::ordinal(int n) {
    // current() locks the mutex itself, so it must not be called with the lock held.
    const std::optional<Lng> lng = current();
    if (!lng) return "?";
    const std::string number = std::to_string(n);
    if (*lng == Lng::DE) return number + ".";
    // Remainders keep the sign of n, so negative numbers always end in "th".
    const int r = n % 10;
    // The tens digit singles out 11 to 13: 112 has r = 2 and t = 1 and gives "112th", while 22 has
    // t = 2 and gives "22nd".
    const int t = (n % 100) / 10;
    if (t != 1) {
        if (r == 1) return number + "st";
        if (r == 2) return number + "nd";
        if (r == 3) return number + "rd";
    }
    return number + "th";
}

std::string T::goalieLevelTitle() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.goalieLevelTitle;
}

std::string T::optionsTitle() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.optionsTitle;
}

std::string T::cpuLevelTitle() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.cpuLevelTitle;
}

}  // namespace tv
