/*
 * Pins down how the record types behave: enum ordinals and lookups, player names and skill
 * scaling, a match's starting score, kit colour choice and UTF conversion. The tests build their
 * own values and need no order among them; only the kit tests share something, the colour
 * constants and kitOf. Many expectations are fixed numbers, so reordering an enum or changing a
 * weight shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/records/Country.h"
#include "core/records/MatchRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Position.h"
#include "core/records/TeamKit.h"
#include "data/database/Utf16.h"

namespace tv {
namespace {

TEST(Country, CodesOrdinalsAndLookup) {
    EXPECT_EQ(ordinal(Country::AFG), 0);
    EXPECT_EQ(ordinal(Country::ZIM), 236);
    EXPECT_EQ(ordinal(Country::ENG), 69);
    EXPECT_EQ(ordinal(Country::ESP), 72);
    EXPECT_EQ(ordinal(Country::FRA), 77);
    EXPECT_EQ(ordinal(Country::GER), 83);
    EXPECT_EQ(ordinal(Country::ITA), 104);
    // The optional is dereferenced unchecked, so every ordinal below the count must have a
    // country. Strictly rising names also rule out duplicates.
    for (int i = 0; i < kCountryCount; ++i) {
        const Country c = *countryByOrdinal(i);
        EXPECT_EQ(countryByName(name(c)), c);
        EXPECT_EQ(name(c).size(), 3u);
        if (i > 0) {
            EXPECT_LT(name(*countryByOrdinal(i - 1)), name(c)) << "codes are in alphabetical order";
        }
    }
    // 237 is one past ZIM at 236: an ordinal out of range gives an empty optional and is not
    // clamped.
    EXPECT_EQ(countryByOrdinal(237), std::nullopt);
    EXPECT_EQ(countryByOrdinal(-1), std::nullopt);
    EXPECT_EQ(countryByName("XYZ"), std::nullopt);
}

TEST(Position, OrdinalsAndNames) {
    EXPECT_EQ(ordinal(Position::GK), 0);
    EXPECT_EQ(ordinal(Position::CB), 3);
    EXPECT_EQ(ordinal(Position::CDM), 10);
    EXPECT_EQ(ordinal(Position::ST), 14);
    EXPECT_EQ(name(Position::CAM), "CAM");
    EXPECT_EQ(positionByName("RWB"), Position::RWB);
    EXPECT_EQ(positionByOrdinal(15), std::nullopt);
}

TEST(PlayerRecord, FullNameAndCopy) {
    PlayerRecord p;
    // The last name is still empty here, and the full name must then carry no trailing space.
    p.firstName = "Rubén";
    EXPECT_EQ(p.fullName(), "Rubén");
    p.lastName = "Soto";
    EXPECT_EQ(p.fullName(), "Rubén Soto");
    p.index = 7;
    p.skills.setAll(75);
    PlayerRecord q;
    q.copyFrom(p);
    EXPECT_EQ(q.index, 7);
    EXPECT_EQ(q.fullName(), "Rubén Soto");
    EXPECT_EQ(q.skills.rating(6), 75);
}

TEST(PlayerSkills, FactorAndApply) {
    EXPECT_FLOAT_EQ(PlayerSkills::factor(0), 0.7f);
    EXPECT_FLOAT_EQ(PlayerSkills::factor(100), 1.1f);
    // A struct local to the test is accepted, so apply works on whatever type has the fields it
    // needs.
    struct Limits {
        float runSpeed = 10.f, secondSpeed = 9.f, dribbleKickSpeed = 5.f, shotPower = 0.f, shotAccuracy = 0.f,
              kickStrength = 0.f, passPower = 1.f;
    } limits;
    PlayerSkills s;
    s.setRating(PlayerSkills::PACE, 100);
    s.setRating(PlayerSkills::SHOT_POWER, 0);
    s.setRating(PlayerSkills::SHOT_ACCURACY, 100);
    s.setRating(PlayerSkills::PASSING, 50);
    s.setRating(PlayerSkills::KICK_STRENGTH, 25);
    s.apply(limits);
    // Pace scales all three speeds: 10, 5 and 9 times 1.1.
    EXPECT_FLOAT_EQ(limits.runSpeed, 11.f);
    EXPECT_FLOAT_EQ(limits.dribbleKickSpeed, 5.5f);
    EXPECT_FLOAT_EQ(limits.secondSpeed, 9.9f);
    // Shot and kick values start at 0 and still end above it, so they are set, not multiplied.
    // Power 0 takes factor(0) = 0.7, while accuracy 100 becomes 1 and not the factor 1.1.
    EXPECT_FLOAT_EQ(limits.shotPower, 0.7f);
    EXPECT_FLOAT_EQ(limits.shotAccuracy, 1.f);
    EXPECT_FLOAT_EQ(limits.passPower, 0.9f);
    EXPECT_FLOAT_EQ(limits.kickStrength, 0.8f);
    // A rating that is too high is clamped to 100, whereas a skill index out of range throws.
    s.setRating(0, 250);
    EXPECT_EQ(s.rating(0), 100);
    EXPECT_THROW(s.rating(8), std::invalid_argument);
}

TEST(MatchRecord, StartsAtNilNil) {
    struct Pairing : TeamPairing {
        PlainSquadTeam home, away;
        const SquadTeam& homeTeam() const override { return home; }
        const SquadTeam& awayTeam() const override { return away; }
    } pairing;
    MatchRecord record(pairing);
    EXPECT_EQ(record.score().home(), 0);
    EXPECT_EQ(record.score().away(), 0);
    record.score().setHome(3);
    EXPECT_EQ(record.score().home(), 3);
    // The same address means that the record hands out the caller's pairing and not a copy. The
    // pairing is declared first and so outlives the record.
    EXPECT_EQ(&record.pairing().homeTeam(), &pairing.home);
}

// The last two colours are the same opaque black in each kit built here, so only the three given
// colours can make a difference.
TeamKit kitOf(std::uint32_t c1, std::uint32_t c2, std::uint32_t c3) {
    TeamKit k;
    k.colours = {c1, c2, c3, 0xFF000000u, 0xFF000000u};
    return k;
}

constexpr std::uint32_t kRed = 0xFFC8102Eu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF111111u;
constexpr std::uint32_t kNavy = 0xFF14213Du;
constexpr std::uint32_t kCrimson = 0xFF9B1B30u;
constexpr std::uint32_t kSky = 0xFF6CACE4u;

TEST(TeamKit, ColourDistance) {
    EXPECT_EQ(TeamKit::colourDistance(kRed, kRed), 0.f);
    // Alpha does not count.
    EXPECT_EQ(TeamKit::colourDistance(kRed, kRed & 0x00FFFFFFu), 0.f);
    // Black to white: only lightness differs, 255 steps weighted by 0.1.
    EXPECT_NEAR(TeamKit::colourDistance(0xFF000000u, 0xFFFFFFFFu), 25.5f, 0.2f);
    EXPECT_GT(TeamKit::colourDistance(kRed, kSky), TeamKit::colourDistance(kRed, kCrimson));
    EXPECT_EQ(TeamKit::colourDistance(kRed, kSky), TeamKit::colourDistance(kSky, kRed));
}

TEST(TeamKit, KitDistanceCountsTheCrossPairs) {
    const TeamKit plain = kitOf(kRed, kRed, kRed);
    EXPECT_EQ(plain.kitDistance(plain), 0.f);
    const TeamKit striped = kitOf(kRed, kWhite, kBlack);
    // A kit of several colours is more than zero away from itself, so a distance above zero does
    // not prove that two kits differ.
    EXPECT_GT(striped.kitDistance(striped), 0.f) << "cross pairs of different colours count";
    TeamKit onlyTrim = plain;
    onlyTrim.colours[3] = kWhite;
    onlyTrim.colours[4] = kSky;
    EXPECT_EQ(plain.kitDistance(onlyTrim), 0.f) << "colours 4 and 5 do not count";
}

TEST(TeamKit, ChooseKit) {
    const TeamKit redHome = kitOf(kRed, kRed, kWhite);
    const TeamKit crimsonHome = kitOf(kCrimson, kCrimson, kWhite);
    const TeamKit skyAway = kitOf(kSky, kSky, kNavy);
    const TeamKit navyAway = kitOf(kNavy, kNavy, kNavy);
    // Clashing first kit: the second, farther one is chosen.
    EXPECT_LE(redHome.kitDistance(crimsonHome), TeamKit::kClearlyDifferent);
    // Addresses are compared because chooseKit returns a reference to one of the kits passed in,
    // which must outlive the result.
    EXPECT_EQ(&TeamKit::chooseKit(redHome, crimsonHome, skyAway), &skyAway);
    // A clearly different first kit is kept even when the second is farther still.
    ASSERT_GT(redHome.kitDistance(skyAway), TeamKit::kClearlyDifferent);
    EXPECT_EQ(&TeamKit::chooseKit(redHome, skyAway, navyAway), &skyAway);
    // Both clash: the farther one.
    const TeamKit white = kitOf(kWhite, kWhite, kWhite);
    const TeamKit whiteRed = kitOf(kWhite, kWhite, kRed);
    const float toWhite = white.kitDistance(white);
    EXPECT_EQ(toWhite, 0.f);
    EXPECT_EQ(&TeamKit::chooseKit(white, white, whiteRed), &whiteRed);
    // Same kit as the opponent with equal colours: a tie of zero goes to kitB.
    const TeamKit plain = kitOf(kRed, kRed, kRed);
    const TeamKit plainCopy = plain;
    // Both candidates have equal contents, so only the address tells which one was returned.
    EXPECT_EQ(&TeamKit::chooseKit(plain, plain, plainCopy), &plainCopy);
}

TEST(Utf16, ConvertsBothWaysAndRefusesBadUtf8) {
    EXPECT_EQ(utf8ToUtf16("Aß"), u"Aß");
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D go on 0xD800 and its lower ten 0x200
    // on 0xDC00.
    EXPECT_EQ(utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD") << "a lone surrogate reads as U+FFFD";
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDE00, u'b'}), "\xEF\xBF\xBD" "b");
    // In order: a sequence cut short, an overlong slash, an encoded surrogate, a code point above
    // U+10FFFF, a byte that UTF-8 never uses, and a stray continuation byte. This direction
    // throws, where the other one substitutes U+FFFD.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\x80"}) {
        EXPECT_THROW(utf8ToUtf16(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace tv
