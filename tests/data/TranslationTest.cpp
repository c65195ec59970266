/*
 * Checks the texts that T gives with no language, with English and with German, and the tables
 * behind them. The selected language is static state, so each test that reads through T first
 * selects or clears it, and the fixture puts English back afterwards. Where no translation
 * applies, a name falls back to the country's code or to the constant name passed in.
 */
#include <gtest/gtest.h>

#include "data/text/T.h"
#include "data/database/Utf16.h"

namespace tv {
namespace {

class TranslationTest : public ::testing::Test {
protected:
    // GoogleTest also runs this after a failed assertion, so a German or cleared selection does
    // not leak into later tests of the process.
    void TearDown() override { T::setLanguage(T::Lng::EN); }
};

TEST_F(TranslationTest, NothingSelected) {
    T::clear();
    EXPECT_EQ(T::current(), std::nullopt);
    EXPECT_EQ(T::ordinal(1), "?");
    EXPECT_EQ(T::name(Country::GER), "GER");
    // Without a language the caller's third argument comes back unchanged, while a title, which
    // has no such fallback, is empty.
    EXPECT_EQ(T::name(T::kCpuLevel, 4, "VERY_HARD"), "VERY_HARD");
    EXPECT_EQ(T::optionsTitle(), "");
}

TEST_F(TranslationTest, EnglishOrdinals) {
    T::setLanguage(T::Lng::EN);
    const std::pair<int, const char*> cases[] = {
        {0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},
        {12, "12th"}, {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"}, {101, "101st"},
        {111, "111th"}, {112, "112th"}, {1000, "1000th"}, {-1, "-1th"}, {-2, "-2th"}};
    // 11 to 13, 111 and 112 take "th" despite their last digit, so the last two digits have to be
    // looked at; 21 and 101 go by the last digit again. Negative numbers get a plain "th".
    for (const auto& [n, text] : cases) EXPECT_EQ(T::ordinal(n), text) << n;
}

TEST_F(TranslationTest, GermanOrdinals) {
    T::setLanguage(T::Lng::DE);
    EXPECT_EQ(T::ordinal(2), "2.");
    EXPECT_EQ(T::ordinal(11), "11.");
    EXPECT_EQ(T::ordinal(0), "0.");
}

TEST_F(TranslationTest, NamesAndTitlesInBothLanguages) {
    T::setLanguage(T::Lng::EN);
    EXPECT_EQ(T::current(), T::Lng::EN);
    EXPECT_EQ(T::name(Country::GER), "Germany");
    EXPECT_EQ(T::name(Country::ESP), "Spain");
    EXPECT_EQ(T::name(Country::BRA), "BRA");
    EXPECT_EQ(T::name(T::kCpuLevel, 4, "VERY_HARD"), "VERY HARD");
    EXPECT_EQ(T::name(T::kGoalieLevel, 0, "VERY_EASY"), "VERY EASY");
    // An enum name that has no texts and, on the next line, a level beyond the five known ones
    // both give the fallback.
    EXPECT_EQ(T::name("PitchProfile", 1, "WET"), "WET");
    EXPECT_EQ(T::name(T::kCpuLevel, 9, "BEYOND"), "BEYOND");
    EXPECT_EQ(T::optionsTitle(), "OPTIONS");
    EXPECT_EQ(T::goalieLevelTitle(), "GOALIE LEVEL");
    EXPECT_EQ(T::cpuLevelTitle(), "CPU LEVEL");

    T::setLanguage(T::Lng::DE);
    EXPECT_EQ(T::name(Country::GER), "Deutschland");
    EXPECT_EQ(T::name(Country::FRA), "Frankreich");
    EXPECT_EQ(T::name(Country::ENG), "England");
    EXPECT_EQ(T::name(Country::ZIM), "ZIM");
    EXPECT_EQ(T::name(T::kCpuLevel, 4, "VERY_HARD"), "SEHR STARK");
    EXPECT_EQ(T::name(T::kGoalieLevel, 2, "NORMAL"), "NORMAL");
    EXPECT_EQ(T::goalieLevelTitle(), "TORHÜTER");
    EXPECT_EQ(T::optionsTitle(), "EINSTELLUNGEN");
    EXPECT_EQ(T::cpuLevelTitle(), "COMPUTER-GEGNER");
}

TEST_F(TranslationTest, TablesAreRegisteredByName) {
    EXPECT_NE(findTranslationTable("com.kelvarn.soccer.i18n.T_EN"), nullptr);
    EXPECT_NE(findTranslationTable("com.kelvarn.soccer.i18n.T_DE"), nullptr);
    EXPECT_EQ(findTranslationTable("com.kelvarn.soccer.i18n.T_FR"), nullptr);
    // Every text must be drawable by the bitmap fonts.
    for (const char* table : {"com.kelvarn.soccer.i18n.T_EN", "com.kelvarn.soccer.i18n.T_DE"}) {
        const TranslationTable* t = findTranslationTable(table);
        // One entry per country and five per level list, so that ordinals 0 to 236 and 0 to 4 each
        // find a text.
        ASSERT_EQ(t->countryNames.size(), static_cast<std::size_t>(kCountryCount));
        ASSERT_EQ(t->cpuLevelNames.size(), 5u);
        ASSERT_EQ(t->goalieLevelNames.size(), 5u);
        std::vector<std::string> texts{t->goalieLevelTitle, t->optionsTitle, t->cpuLevelTitle};
        for (const auto* list : {&t->countryNames, &t->cpuLevelNames, &t->goalieLevelNames}) {
            texts.insert(texts.end(), list->begin(), list->end());
        }
        for (const std::string& text : texts) {
            // The check runs on UTF-16 units, so Ü counts as the single unit 0xDC and passes. A
            // line break or half of a surrogate pair would fail.
            for (char16_t unit : utf8ToUtf16(text)) EXPECT_TRUE(unit >= 0x20 && unit <= 0x17F) << text;
        }
    }
}

}  // namespace
}  // namespace tv
