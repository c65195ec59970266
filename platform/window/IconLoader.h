#pragma once
// Decodes window icon images (PNG) into RGBA pixels.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tv {

struct IconImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<std::uint8_t> rgba;  // width x height x 4 bytes, rows top to bottom
};

// nullopt when the file cannot be read or decoded (error says why).
std::optional<IconImage> loadIconImage(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace tv
