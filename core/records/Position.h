#pragma once
// Playing positions, stored in the players file as one byte (the ordinal).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

enum class Position : std::uint8_t {
    GK, LWB, LB, CB, RB, RWB, LW, LM, CAM, CM, CDM, RM, RW, CF, ST
};

inline constexpr int kPositionCount = 15;

constexpr int ordinal(Position position) { return static_cast<int>(position); }

// The constant's name ("GK").
std::string_view name(Position position);

// nullopt for an ordinal outside 0..14.
std::optional<Position> positionByOrdinal(int ordinal);
std::optional<Position> positionByName(std::string_view text);

}  // namespace tv
