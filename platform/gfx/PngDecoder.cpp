/*
 * Turns PNG bytes in memory into 8-bit RGBA pixels with libpng's simplified API. The signature,
 * header and dimensions are checked before pixel memory is allocated, and each failure goes
 * through one helper that fills the optional error text and returns nullopt.
 */
#include "platform/gfx/PngDecoder.h"

#include <png.h>

namespace tv {

namespace {

// Frees libpng's state however the decoding ends.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

std::string reasonOf(const png_image& image) {
    return image.message[0] != '\0' ? std::string(image.message) : std::string("cannot decode");
}

}  // namespace

std::optional<DecodedPng> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<DecodedPng> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG image");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Declared after image, so it is destroyed first and frees libpng's state while image still
    // exists, on early returns too.
    const ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail(reasonOf(image));
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxPngSide) ||
        image.height > static_cast<png_uint_32>(kMaxPngSide)) {
        return fail("unsupported picture size " + std::to_string(image.width) + " x " + std::to_string(image.height));
    }
    // Must be set before PNG_IMAGE_SIZE, which derives the buffer size from it: 100 x 50 pixels at
    // 4 bytes need 20000.
    image.format = PNG_FORMAT_RGBA;
    DecodedPng decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means tightly packed rows.
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) return fail(reasonOf(image));
    // A warning (an ancillary chunk skipped) still gives the whole picture; an error does not.
    if (PNG_IMAGE_FAILED(image)) return fail(reasonOf(image));
    return decoded;
}

}  // namespace tv
