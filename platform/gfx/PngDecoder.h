#pragma once
// PNG decoding through libpng, which checks every chunk (lengths, CRCs, the compressed
// stream) and fills every output byte: a damaged picture is refused with a reason, the same
// way every time. No SDL or GL, so the fuzz targets link it alone.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tv {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // 8 bits a channel, rows top to bottom
};

// Pictures larger than this on either side are refused before any pixel memory is taken.
inline constexpr int kMaxPngSide = 16384;

// nullopt (error says why) when bytes are not a whole, valid PNG.
std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace tv
