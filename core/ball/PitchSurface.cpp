/*
 * Finds a surface's parameters by value, or a surface by name; a bad value throws, an unknown name
 * gives nullopt.
 */
#include "core/ball/PitchSurface.h"

#include <stdexcept>
#include <string>

namespace tv {

const PitchSurfaceParams& params(PitchSurface s) {
    // A negative value wraps to a huge index, so one comparison rejects both ends.
    const auto i = static_cast<std::size_t>(s);
    if (i >= kPitchSurfaceCount) {
        throw std::invalid_argument("no such pitch surface: " + std::to_string(static_cast<int>(s)));
    }
    return kPitchSurfaceParams[i];
}

std::optional<PitchSurface> pitchSurfaceByName(std::string_view text) {
    for (std::size_t i = 0; i < kPitchSurfaceCount; ++i) {
        if (kPitchSurfaceParams[i].name == text) return kPitchSurfaces[i];
    }
    return std::nullopt;
}

}  // namespace tv
