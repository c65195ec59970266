/*
 * Converts periods to names and back by position, so kNames, kMatchPeriods and the enum must keep
 * the same order.
 */
#include "core/match/MatchPeriod.h"

namespace tv {

namespace {
constexpr std::array<std::string_view, kMatchPeriodCount> kNames{
    "FIRST_HALF", "SECOND_HALF", "EXTRA_TIME_FIRST_HALF", "EXTRA_TIME_SECOND_HALF", "PENALTY_SHOOTOUT"};
}

std::string_view name(MatchPeriod p) {
    // A negative value becomes a huge index here, so one comparison covers both ends.
    const auto i = static_cast<std::size_t>(p);
    return i < kMatchPeriodCount ? kNames[i] : std::string_view("?");
}

std::optional<MatchPeriod> matchPeriodByName(std::string_view text) {
    for (std::size_t i = 0; i < kMatchPeriodCount; ++i) {
        if (kNames[i] == text) return kMatchPeriods[i];
    }
    return std::nullopt;
}

}  // namespace tv
