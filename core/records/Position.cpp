/*
 * Turns a position's ordinal into its name and back through one table. The two lookups answer bad
 * input with nullopt, while name() throws for it.
 */
#include "core/records/Position.h"

#include <array>
#include <stdexcept>

namespace tv {

namespace {

// The ordinal is the index, so the entries must keep the enum's order: CB is ordinal 3 and finds
// the fourth name.
constexpr std::array<std::string_view, kPositionCount> kNames{
    "GK", "LWB", "LB", "CB", "RB", "RWB", "LW", "LM", "CAM", "CM", "CDM", "RM", "RW", "CF", "ST"};

static_assert(static_cast<int>(Position::ST) == kPositionCount - 1, "one name per position");

}  // namespace

std::string_view name(Position position) {
    const int index = ordinal(position);
    if (index < 0 || index >= kPositionCount) throw std::invalid_argument("Position ordinal out of range.");
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<Position> positionByOrdinal(int ordinal) {
    if (ordinal < 0 || ordinal >= kPositionCount) return std::nullopt;
    return static_cast<Position>(ordinal);
}

std::optional<Position> positionByName(std::string_view text) {
    for (int i = 0; i < kPositionCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == text) return static_cast<Position>(i);
    }
    return std::nullopt;
}

}  // namespace tv
