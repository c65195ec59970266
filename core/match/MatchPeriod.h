#pragma once
// The periods of a match with their start and end minutes, and MatchTime, the period and
// minute at which something happened.

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tv {

enum class MatchPeriod : int {
    FIRST_HALF = 0,
    SECOND_HALF,
    EXTRA_TIME_FIRST_HALF,
    EXTRA_TIME_SECOND_HALF,
    PENALTY_SHOOTOUT,
};

inline constexpr std::size_t kMatchPeriodCount = 5;
inline constexpr std::array<MatchPeriod, kMatchPeriodCount> kMatchPeriods{
    MatchPeriod::FIRST_HALF, MatchPeriod::SECOND_HALF, MatchPeriod::EXTRA_TIME_FIRST_HALF,
    MatchPeriod::EXTRA_TIME_SECOND_HALF, MatchPeriod::PENALTY_SHOOTOUT};

constexpr int ordinal(MatchPeriod p) { return static_cast<int>(p); }

constexpr int startMinute(MatchPeriod p) {
    constexpr std::array<int, kMatchPeriodCount> starts{0, 45, 90, 105, 120};
    return starts[static_cast<std::size_t>(p)];
}

constexpr int endMinute(MatchPeriod p) {
    constexpr std::array<int, kMatchPeriodCount> ends{45, 90, 105, 120, 999};
    return ends[static_cast<std::size_t>(p)];
}

constexpr int lengthMinutes(MatchPeriod p) { return endMinute(p) - startMinute(p); }

// The period after p; the last one stays where it is.
constexpr MatchPeriod nextOf(MatchPeriod p) {
    return p == MatchPeriod::PENALTY_SHOOTOUT ? p : static_cast<MatchPeriod>(ordinal(p) + 1);
}

std::string_view name(MatchPeriod p);
std::optional<MatchPeriod> matchPeriodByName(std::string_view text);

// Ordered by period, then minute.
struct MatchTime {
    MatchPeriod period = MatchPeriod::FIRST_HALF;
    int minute = 0;  // within the period

    auto operator<=>(const MatchTime&) const = default;
};

}  // namespace tv
