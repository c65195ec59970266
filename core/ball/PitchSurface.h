#pragma once
// The pitch surfaces and the physical factors the ball flight applies on each.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/maths/Vec3.h"

namespace tv {

enum class PitchSurface : int {
    NORMAL = 0,
    WET,
    MUDDY,
    PLASTIC,
};

inline constexpr std::size_t kPitchSurfaceCount = 4;

struct PitchSurfaceParams {
    std::string_view name;
    Vec3 bounce;         // per-axis velocity factor at a bounce; negative z reverses and damps
    Vec3 rolling;        // per-axis velocity factor while rolling
    std::uint32_t tint;  // ARGB
};

inline constexpr std::array<PitchSurface, kPitchSurfaceCount> kPitchSurfaces{
    PitchSurface::NORMAL, PitchSurface::WET, PitchSurface::MUDDY, PitchSurface::PLASTIC};

inline constexpr std::array<PitchSurfaceParams, kPitchSurfaceCount> kPitchSurfaceParams{{
    {"NORMAL", {0.96f, 0.96f, -0.6f}, {0.993f, 0.993f, 0.f}, 0xb3b3b3b3u},
    {"WET", {0.98f, 0.98f, -0.4f}, {0.991f, 0.991f, 0.f}, 0xa3a3a3a3u},
    {"MUDDY", {0.93f, 0.93f, -0.3f}, {0.984f, 0.984f, 0.f}, 0xc3636363u},
    {"PLASTIC", {0.99f, 0.99f, -0.7f}, {0.996f, 0.996f, 0.f}, 0x00000000u},
}};

constexpr int ordinal(PitchSurface s) { return static_cast<int>(s); }

// Throws std::invalid_argument for a value outside the enumeration.
const PitchSurfaceParams& params(PitchSurface s);
inline std::string_view name(PitchSurface s) { return params(s).name; }
inline const Vec3& bounceFactor(PitchSurface s) { return params(s).bounce; }
inline const Vec3& rollingFactor(PitchSurface s) { return params(s).rolling; }
inline std::uint32_t tint(PitchSurface s) { return params(s).tint; }

constexpr const std::array<PitchSurface, kPitchSurfaceCount>& pitchSurfaceValues() { return kPitchSurfaces; }
std::optional<PitchSurface> pitchSurfaceByName(std::string_view text);

}  // namespace tv
