/*
 * Converts the formation table between its stored bytes and an array of fractions, and turns
 * fractions into metres and ball positions into zone numbers. read and write walk zones and
 * players in the same nested order, so the running offset in one matches the append order in the
 * other. Both check the range of each value, because setFraction stores whatever it is given.
 * Access to the table goes through slot, which throws on a bad index before the array is touched.
 */
#include "core/tactics/TacticsFile.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/support/Log.h"

namespace tv {

namespace {

constexpr float kPitchWidth = 68.f;    // metres, x
constexpr float kPitchLength = 105.f;  // metres, y
constexpr int kColumns = 5;
constexpr int kRows = 7;

// Needs four bytes from at onwards; read ensures this by checking the total size first. Widening
// before the shift keeps a top byte of 0x80 or more out of the sign bit of an int.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// Both ends are included, and -0 passes because it compares equal to 0.
bool isFraction(float value) { return std::isfinite(value) && value >= 0.f && value <= 1.f; }

std::string describe(int zone, int player, char axis, float value) {
    return "zone " + std::to_string(zone) + " player " + std::to_string(player) + " " + axis + " is " +
           floatToString(value) + ", outside [0, 1]";
}

// int(t) clamped to [0, last]; NaN and everything below 0 give 0, so no NaN reaches the cast.
int cell(float t, int last) {
    if (!(t >= 0.f)) return 0;
    // Comparing before the cast also catches infinity and values too large for an int.
    if (t >= static_cast<float>(last)) return last;
    return static_cast<int>(t);
}

}  // namespace

// Zones are stored one after another, ten players each: zone 17, player 3 is element 173.
std::size_t TacticsFile::slot(int zone, int player) {
    if (zone < 0 || zone >= kZoneCount || player < 0 || player >= kPlayerCount) {
        throw std::logic_error("tactics spot out of range: zone " + std::to_string(zone) + " player " +
                               std::to_string(player));
    }
    return static_cast<std::size_t>(zone * kPlayerCount + player);
}

TacticsFile TacticsFile::read(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    const std::string name(fileName);
    if (bytes.size() != kFileSize) {
        throw TacticsFileError(name + ": " + std::to_string(bytes.size()) + " bytes, expected " +
                               std::to_string(kFileSize));
    }
    TacticsFile file;
    // The stored number is kept for version(), even when it is not kVersion; write puts kVersion
    // in its place.
    file.version_ = static_cast<std::int32_t>(readU32(bytes, 0));
    if (file.version_ != kVersion) {
        Log::get().warn(name + ": version " + std::to_string(file.version_) + ", expected " +
                        std::to_string(kVersion) + "; reading it as version " + std::to_string(kVersion));
    }
    // Pairs start after the version, so the last one begins at 4 + 349 * 8 = 2796 and ends at
    // 2804.
    std::size_t at = 4;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        for (int player = 0; player < kPlayerCount; ++player) {
            const float x = std::bit_cast<float>(readU32(bytes, at));
            const float y = std::bit_cast<float>(readU32(bytes, at + 4));
            at += 8;
            if (!isFraction(x)) throw TacticsFileError(name + ": " + describe(zone, player, 'x', x));
            if (!isFraction(y)) throw TacticsFileError(name + ": " + describe(zone, player, 'y', y));
            file.fractions_[slot(zone, player)] = TacticsFraction{x, y};
        }
    }
    return file;
}

std::vector<std::uint8_t> TacticsFile::write() const {
    std::vector<std::uint8_t> out;
    out.reserve(kFileSize);
    appendU32(out, static_cast<std::uint32_t>(kVersion));
    for (int zone = 0; zone < kZoneCount; ++zone) {
        for (int player = 0; player < kPlayerCount; ++player) {
            const TacticsFraction& f = fractions_[slot(zone, player)];
            if (!isFraction(f.x)) throw std::invalid_argument("tactics table: " + describe(zone, player, 'x', f.x));
            if (!isFraction(f.y)) throw std::invalid_argument("tactics table: " + describe(zone, player, 'y', f.y));
            appendU32(out, std::bit_cast<std::uint32_t>(f.x));
            appendU32(out, std::bit_cast<std::uint32_t>(f.y));
        }
    }
    return out;
}

Vec3 TacticsFile::spot(int zone, int player) const {
    const TacticsFraction& f = fractions_[slot(zone, player)];
    // The fraction (0.5, 0.5) gives the centre spot, (34, 52.5, 0).
    return Vec3(f.x * kPitchWidth, f.y * kPitchLength, 0.f);
}

const TacticsFraction& TacticsFile::fraction(int zone, int player) const { return fractions_[slot(zone, player)]; }

void TacticsFile::setFraction(int zone, int player, TacticsFraction value) { fractions_[slot(zone, player)] = value; }

// A ball at (10, 100) scales to 0.74 and 6.67, so column 0 and row 6: zone 30 for DOWN_FIELD, 34 -
// 0 - 30 = 4 for UP_FIELD.
int ballZone(const Vec3& position, GoalEnd goalEnd) {
    const int column = cell(position.x / kPitchWidth * static_cast<float>(kColumns), kColumns - 1);
    const int row = cell(position.y / kPitchLength * static_cast<float>(kRows), kRows - 1);
    // Mirroring the ball through the centre turns column c into 4 - c and row r into 6 - r.
    if (goalEnd == GoalEnd::DOWN_FIELD) return column + kColumns * row;
    return TacticsFile::kZoneCount - 1 - column - kColumns * row;
}

Vec3 mirroredSpot(const Vec3& spot) { return Vec3(kPitchWidth - spot.x, kPitchLength - spot.y, spot.z); }

}  // namespace tv
