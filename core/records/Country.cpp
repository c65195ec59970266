/*
 * Converts between countries, their ordinals and their three-letter codes. One table indexed by
 * ordinal serves both directions: name() reads it directly and countryByName() searches it. The
 * table must therefore list the codes in exactly the order of the enum.
 */
#include "core/records/Country.h"

#include <array>
#include <stdexcept>

namespace tv {

namespace {

constexpr std::array<std::string_view, kCountryCount> kCodes{
    "AFG", "AIA", "ALB", "ALG", "AND", "ANG", "ANT", "ARG", "ARM", "ARU", "ASA", "ATG",
    "AUS", "AUT", "AZE", "BAH", "BAN", "BDI", "BEL", "BEN", "BER", "BFA", "BHR", "BHU",
    "BIH", "BLR", "BLZ", "BOH", "BOL", "BOT", "BRA", "BRB", "BRU", "BUL", "BUR", "CAM",
    "CAN", "CAY", "CEY", "CGO", "CHA", "CHI", "CHN", "CIS", "CIV", "CKN", "CMR", "COB",
    "COD", "COK", "COL", "COM", "CPV", "CRC", "CRO", "CTA", "CUB", "CUW", "CYP", "CZE",
    "DAH", "DDR", "DEI", "DEN", "DJI", "DMA", "DOM", "ECU", "EGY", "ENG", "EQG", "ERI",
    "ESP", "EST", "ETH", "FIJ", "FIN", "FRA", "FRG", "FRO", "GAB", "GAM", "GEO", "GER",
    "GHA", "GNB", "GRE", "GRN", "GUA", "GUI", "GUM", "GUY", "HAI", "HEB", "HKG", "HON",
    "HUN", "IDN", "IND", "IRL", "IRN", "IRQ", "ISL", "ISR", "ITA", "JAM", "JOR", "JPN",
    "KAZ", "KEN", "KGZ", "KOR", "KSA", "KUW", "LAO", "LBR", "LBY", "LCA", "LES", "LIB",
    "LIE", "LTU", "LUX", "LVA", "MAC", "MAD", "MAR", "MAS", "MDA", "MDV", "MEX", "MGL",
    "MKD", "MLI", "MLT", "MNE", "MOZ", "MRI", "MSR", "MTN", "MWI", "MYA", "NAM", "NCA",
    "NCL", "NED", "NEP", "NGA", "NIG", "NIR", "NOR", "NYE", "NZL", "OMA", "PAK", "PAL",
    "PAN", "PAR", "PER", "PHI", "PNG", "POL", "POR", "PRK", "PUR", "QAT", "RHO", "ROU",
    "RSA", "RUS", "RWA", "SAA", "SAM", "SCG", "SCO", "SEN", "SEY", "SIN", "SKN", "SLE",
    "SLV", "SMR", "SOL", "SOM", "SRB", "SRI", "SSD", "STP", "SUD", "SUI", "SUR", "SVK",
    "SVN", "SWE", "SWZ", "SYE", "SYR", "TAA", "TAH", "TAI", "TAN", "TCA", "TCH", "TGA",
    "THA", "TJK", "TKM", "TLS", "TOG", "TPE", "TRI", "TUN", "TUR", "UAE", "UAR", "UGA",
    "UKR", "UPV", "URS", "URU", "USA", "UZB", "VAN", "VEN", "VGB", "VIE", "VIN", "VIR",
    "VNO", "VSO", "WAL", "WSM", "YEM", "YUG", "ZAI", "ZAM", "ZIM"};

// Checks only that the last enumerator fits the count, so two swapped codes would still compile. A
// code inserted in the middle shifts every later ordinal, and with it the meaning of stored
// values.
static_assert(static_cast<int>(Country::ZIM) == kCountryCount - 1, "one code per country");

}  // namespace

std::string_view name(Country country) {
    const int index = ordinal(country);
    // An enum made by a cast can hold a number with no enumerator, so the index is checked before
    // the table is read. ENG, for example, is 69.
    if (index < 0 || index >= kCountryCount) throw std::invalid_argument("Country ordinal out of range.");
    return kCodes[static_cast<std::size_t>(index)];
}

std::optional<Country> countryByOrdinal(int ordinal) {
    // Checked before the cast: 236 gives ZIM, 237 gives nullopt.
    if (ordinal < 0 || ordinal >= kCountryCount) return std::nullopt;
    return static_cast<Country>(ordinal);
}

std::optional<Country> countryByName(std::string_view code) {
    for (int i = 0; i < kCountryCount; ++i) {
        // The position of the match is the ordinal. Case matters, so "eng" finds nothing.
        if (kCodes[static_cast<std::size_t>(i)] == code) return static_cast<Country>(i);
    }
    return std::nullopt;
}

}  // namespace tv
