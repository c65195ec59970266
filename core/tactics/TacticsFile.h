#pragma once
// The formation table of the built-in tactics file: for each of the 35 ball zones a spot
// for each of the ten outfield players (table player i is squad index i + 1). Spots are
// for a team defending y = 105 and attacking towards y = 0 (UP_FIELD); the other end uses
// them mirrored through the pitch centre.
//
// File layout, big-endian: a 32-bit version (1), then 350 pairs of 32-bit IEEE floats
// (x fraction of 68 m, y fraction of 105 m), zone 0 players 0..9, then zone 1, ...;
// 2804 bytes in all. core reads no files: the caller hands over the bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ball/GoalEnd.h"
#include "core/maths/Vec3.h"

namespace tv {

// A tactics file refused on reading; the message names the file and what is wrong.
class TacticsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One spot as stored in the file: fractions of the pitch width and length.
struct TacticsFraction {
    float x = 0.f;
    float y = 0.f;
};

class TacticsFile {
public:
    static constexpr int kZoneCount = 35;
    static constexpr int kPlayerCount = 10;
    static constexpr int kCentreZone = 17;
    static constexpr std::int32_t kVersion = 1;
    static constexpr std::size_t kFileSize = 4 + kZoneCount * kPlayerCount * 2 * 4;  // 2804
    // The one formation the game plays, by its resource name.
    static constexpr std::string_view kResourceName = "tactics/433.tac";

    // A table with every spot at (0, 0), version 1.
    TacticsFile() = default;

    // Reads and checks the bytes of a tactics file: exactly kFileSize bytes, every value
    // finite and in [0, 1]. Throws TacticsFileError naming fileName otherwise. A version
    // other than 1 is read all the same (with a logged warning): the layout never changed.
    static TacticsFile read(std::span<const std::uint8_t> bytes, std::string_view fileName);

    // The file's bytes, version 1. Throws std::invalid_argument when a value would make the
    // game refuse the file, so a tool never writes one.
    std::vector<std::uint8_t> write() const;

    std::int32_t version() const { return version_; }

    // Spot in metres: (fx * 68, fy * 105, 0). zone 0..34, player 0..9 (else logic_error).
    Vec3 spot(int zone, int player) const;
    const TacticsFraction& fraction(int zone, int player) const;
    void setFraction(int zone, int player, TacticsFraction value);

private:
    static std::size_t slot(int zone, int player);

    std::int32_t version_ = kVersion;
    std::array<TacticsFraction, kZoneCount * kPlayerCount> fractions_{};
};

// Ball zone of a position for a team playing towards goalEnd. Column = int(x / 68 * 5) and
// row = int(y / 105 * 7), each clamped (a NaN coordinate counts as 0). UP_FIELD: zone =
// 34 - column - 5 * row, so zones 0..4 lie along its own goal line y = 105. DOWN_FIELD
// looks the ball up mirrored through the pitch centre, zone = column + 5 * row, so both
// sides' formations lean towards the ball's flank.
int ballZone(const Vec3& position, GoalEnd goalEnd);

// A table spot seen from the DOWN_FIELD end: (68 - x, 105 - y, z).
Vec3 mirroredSpot(const Vec3& spot);

}  // namespace tv
