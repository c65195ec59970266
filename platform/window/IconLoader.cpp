#include "platform/window/IconLoader.h"

#include "core/support/FileIO.h"

#include <climits>

#include <stb_image.h>  // compiled once in StbImpl.cpp

namespace tv {

std::optional<IconImage> loadIconImage(const std::filesystem::path& path, std::string* error) {
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        if (error) *error = "not an image: " + path.string();
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height,
                                            &channels, 4);
    if (!pixels) {
        if (error) *error = "cannot decode " + path.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    IconImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace tv
