#pragma once
// Nationalities of teams and players. The ordinal (alphabetical position of the code) is
// what the record files store as a 16-bit value.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

enum class Country : std::uint16_t {
    AFG, AIA, ALB, ALG, AND, ANG, ANT, ARG, ARM, ARU, ASA, ATG, AUS, AUT, AZE, BAH,
    BAN, BDI, BEL, BEN, BER, BFA, BHR, BHU, BIH, BLR, BLZ, BOH, BOL, BOT, BRA, BRB,
    BRU, BUL, BUR, CAM, CAN, CAY, CEY, CGO, CHA, CHI, CHN, CIS, CIV, CKN, CMR, COB,
    COD, COK, COL, COM, CPV, CRC, CRO, CTA, CUB, CUW, CYP, CZE, DAH, DDR, DEI, DEN,
    DJI, DMA, DOM, ECU, EGY, ENG, EQG, ERI, ESP, EST, ETH, FIJ, FIN, FRA, FRG, FRO,
    GAB, GAM, GEO, GER, GHA, GNB, GRE, GRN, GUA, GUI, GUM, GUY, HAI, HEB, HKG, HON,
    HUN, IDN, IND, IRL, IRN, IRQ, ISL, ISR, ITA, JAM, JOR, JPN, KAZ, KEN, KGZ, KOR,
    KSA, KUW, LAO, LBR, LBY, LCA, LES, LIB, LIE, LTU, LUX, LVA, MAC, MAD, MAR, MAS,
    MDA, MDV, MEX, MGL, MKD, MLI, MLT, MNE, MOZ, MRI, MSR, MTN, MWI, MYA, NAM, NCA,
    NCL, NED, NEP, NGA, NIG, NIR, NOR, NYE, NZL, OMA, PAK, PAL, PAN, PAR, PER, PHI,
    PNG, POL, POR, PRK, PUR, QAT, RHO, ROU, RSA, RUS, RWA, SAA, SAM, SCG, SCO, SEN,
    SEY, SIN, SKN, SLE, SLV, SMR, SOL, SOM, SRB, SRI, SSD, STP, SUD, SUI, SUR, SVK,
    SVN, SWE, SWZ, SYE, SYR, TAA, TAH, TAI, TAN, TCA, TCH, TGA, THA, TJK, TKM, TLS,
    TOG, TPE, TRI, TUN, TUR, UAE, UAR, UGA, UKR, UPV, URS, URU, USA, UZB, VAN, VEN,
    VGB, VIE, VIN, VIR, VNO, VSO, WAL, WSM, YEM, YUG, ZAI, ZAM, ZIM
};

inline constexpr int kCountryCount = 237;

constexpr int ordinal(Country country) { return static_cast<int>(country); }

// The three-letter code ("ENG"); the name shown to the user comes from the translations.
std::string_view name(Country country);

// nullopt for an ordinal outside 0..236.
std::optional<Country> countryByOrdinal(int ordinal);
// Exact code match ("GER"); nullopt for an unknown code.
std::optional<Country> countryByName(std::string_view code);

}  // namespace tv
