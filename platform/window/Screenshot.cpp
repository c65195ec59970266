/*
 * Takes pixels from OpenGL to a PNG file: saveScreenshot() reads the viewport rectangle through
 * readFramebuffer(), makes it opaque and hands it to writePng(), which encodes in memory before it
 * touches the disk. The two reading functions need a current GL context; the encoding ones work on
 * plain memory.
 */
#include "platform/window/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb_image_write.h>

#include "core/support/FileIO.h"

namespace tv {

namespace {
// Matches the stb write callback: context is the output vector, and data is copied because it
// belongs to the encoder.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> encodePng(const Pixmap& image) {
    std::vector<std::uint8_t> out;
    // Widened before multiplying, since 30000 x 30000 x 4 bytes would overflow an int. A buffer
    // longer than needed passes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return out;
    }
    if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        // Drops partial output, because writePng() knows a failure only by an empty result.
        out.clear();
    }
    return out;
}

bool writePng(const std::filesystem::path& path, const Pixmap& image, std::string* error) {
    std::vector<std::uint8_t> png = encodePng(image);
    if (png.empty()) {
        if (error) *error = "cannot encode a " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                            " image as PNG";
        return false;
    }
    return writeFileAtomic(path, png, error);
}

Pixmap readFramebuffer(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("readFramebuffer: size must be positive.");
    Pixmap image;
    image.width = width;
    image.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // Rows must be packed without gaps to fit bottomUp: at an alignment of 8, a 3 pixel row of 12
    // bytes would take 16. The setting stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int r = 0; r < height; ++r) {
        // Flips the rows: with height 3, rows 0, 1, 2 come from source rows 2, 1, 0.
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(r) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - r) * row, row);
    }
    return image;
}

bool saveScreenshot(const std::filesystem::path& path, std::string* error) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) {
        if (error) *error = "no viewport to read";
        return false;
    }
    Pixmap image = readFramebuffer(viewport[0], viewport[1], viewport[2], viewport[3]);
    // The window has no use for alpha; a PNG viewer would show the frame see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return writePng(path, image, error);
}

}  // namespace tv
