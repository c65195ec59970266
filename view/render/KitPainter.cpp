/*
 * Colours a sheet texel by texel: the colour map picks a palette entry, the blend map darkens or
 * lightens it, and the result is packed for the pixel buffer. The palette is a single array shared
 * by the whole process, so paint() holds its mutex from the first palette write to the last texel,
 * and palette() copies it under the same mutex.
 */
#include "view/render/KitPainter.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace tv {

namespace {
std::mutex paletteMutex;
std::array<std::uint32_t, KitPainter::kPaletteSize> sharedPalette{
    0x00000000u, 0xff990000u, 0xff000099u, 0xff009900u, 0xff009999u,
    0xff999900u, KitPainter::kSkinTone, 0xff000000u, 0xffccccccu};
}  // namespace

std::uint32_t KitPainter::shadeChannel(std::uint32_t channel, std::uint32_t shade) {
    // Shade 64 halves a channel: 200 * 2 * 64 / 256 = 100.
    if (shade <= 128) return (channel * 2 * shade) / 256;
    // Above 128 the distance to 255 shrinks instead: for channel 200 and shade 192, f = 127 and
    // the result is 255 - 55 * 127 / 255 = 228.
    std::uint32_t f = 511 - 2 * shade;
    return 255 - ((255 - channel) * f) / 255;
}

std::array<std::uint32_t, KitPainter::kPaletteSize> KitPainter::palette() {
    std::lock_guard<std::mutex> lock(paletteMutex);
    return sharedPalette;
}

void KitPainter::paint(std::span<const std::uint8_t> colorMap, std::span<const std::uint8_t> blendMap, int width,
                       int height, const TeamKit& kit, std::span<std::uint32_t> pixels, bool blackSkin) {
    if (width < 0 || height < 0) throw std::invalid_argument("KitPainter.paint: negative size.");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (colorMap.size() < count || blendMap.size() < count || pixels.size() < count) {
        throw std::invalid_argument("KitPainter.paint: colour map, blend map and pixels need " +
                                    std::to_string(count) + " entries each.");
    }
    std::lock_guard<std::mutex> lock(paletteMutex);
    // The offset of one keeps entry 0 transparent.
    for (int i = 0; i < TeamKit::kColourCount; ++i) sharedPalette[static_cast<std::size_t>(i + 1)] = kit.colours[static_cast<std::size_t>(i)];
    sharedPalette[6] = blackSkin ? 0xff000000u : kSkinTone;

    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t index = colorMap[i];
        if (index >= kPaletteSize) {
            // Thrown midway: texels before i are already painted and the palette keeps this kit.
            throw std::out_of_range("KitPainter.paint: palette index " + std::to_string(index) + " at texel " +
                                    std::to_string(i) + " is above 8.");
        }
        const std::uint32_t c = sharedPalette[index];
        const std::uint32_t a = c >> 24;
        if (a == 0) continue;
        const std::uint32_t shade = blendMap[i];
        const std::uint32_t r = shadeChannel((c >> 16) & 0xffu, shade);
        const std::uint32_t g = shadeChannel((c >> 8) & 0xffu, shade);
        const std::uint32_t b = shadeChannel(c & 0xffu, shade);
        // Red and blue trade places here, since the palette is ARGB.
        pixels[i] = (a << 24) | (b << 16) | (g << 8) | r;
    }
}

}  // namespace tv
