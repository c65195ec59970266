#pragma once
// Reading back the frame buffer and saving pictures as PNG.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Texture.h"

namespace tv {

// Encodes RGBA pixels (rows from the top) as PNG; empty for an empty image.
std::vector<std::uint8_t> encodePng(const Pixmap& image);
// Writes the image atomically; false (error says why) when encoding or writing fails.
bool writePng(const std::filesystem::path& path, const Pixmap& image, std::string* error = nullptr);

// The pixels of a rectangle of the current read buffer (x, y from the bottom left, as GL
// counts), returned with rows from the top. Contract: positive size.
Pixmap readFramebuffer(int x, int y, int width, int height);
// The whole viewport, saved as PNG.
bool saveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace tv
