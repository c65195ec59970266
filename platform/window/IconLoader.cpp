/*
 * Reads a file and decodes its bytes as PNG into an IconImage; a failure in either step ends in
 * nullopt.
 */
#include "platform/window/IconLoader.h"

#include "core/support/FileIO.h"

#include <climits>

#include "platform/gfx/PngDecoder.h"

namespace tv {

std::optional<IconImage> loadIconImage(const std::filesystem::path& path, std::string* error) {
    // The caller's error pointer is passed straight on, so a failed read gets no text from this
    // function.
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        if (error) *error = "not an image: " + path.string();
        return std::nullopt;
    }
    std::string why;
    std::optional<DecodedPng> decoded = decodePng(*bytes, &why);
    if (!decoded) {
        if (error) *error = "cannot decode " + path.string() + ": " + why;
        return std::nullopt;
    }
    IconImage image;
    image.width = decoded->width;
    image.height = decoded->height;
    // Moved, not copied: decoded is local and its pixels are not used again.
    image.rgba = std::move(decoded->rgba);
    return image;
}

}  // namespace tv
