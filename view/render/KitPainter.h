#pragma once
// Paints one side's outfield sprite sheet from the kit's colours. The shapes and shading of
// every frame live in two byte maps (palette index and shade per texel); the kit supplies
// palette entries 1 to 5: 1 shirt, 2 sleeves and shirt trim, 3 shorts, 4 socks, 5 collar
// and sock bands. Entry 6 is skin, 7 black (hair, boots), 8 light grey.

#include <array>
#include <cstdint>
#include <span>

#include "core/records/TeamKit.h"

namespace tv {

class KitPainter {
public:
    static constexpr int kPaletteSize = 9;
    static constexpr std::uint32_t kSkinTone = 0xfff4d2c4u;  // ARGB

    // Writes width x height pixels packed as 0xAABBGGRR (bytes r, g, b, a in memory) into
    // `pixels`; transparent texels are left as they are (callers pass zeroed pixels). With
    // blackSkin the skin entry paints opaque black, for a detail pass that colours the skin
    // per player. Throws std::invalid_argument when a span is shorter than width x height,
    // and std::out_of_range naming the texel for a palette index above 8. One painter runs
    // at a time, since the palette is shared.
    void paint(std::span<const std::uint8_t> colorMap, std::span<const std::uint8_t> blendMap, int width, int height,
               const TeamKit& kit, std::span<std::uint32_t> pixels, bool blackSkin);

    // The shared palette as the last paint left it (ARGB).
    static std::array<std::uint32_t, kPaletteSize> palette();

    // The shade rule alone: channel values 0..255 and shade 0..255 (128 keeps the colour).
    static std::uint32_t shadeChannel(std::uint32_t channel, std::uint32_t shade);
};

}  // namespace tv
