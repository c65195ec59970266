/*
 * Decodes PNG images into RGBA pixmaps and puts pixmaps into GL textures. Bytes come from an asset
 * or a file, pass through decodeImage, and the resulting Pixmap is handed to the Texture
 * constructor, which uploads it. The pixmap loaders report failure by an empty optional and a
 * message, while requireImageAsset and the Texture factories throw. A Texture owns one GL name,
 * passed on by moves and deleted by release. The constructor, upload and the setters bind the
 * texture on the active unit and leave it bound, so callers can't count on an earlier binding.
 */
#include "platform/gfx/Texture.h"

#include <epoxy/gl.h>

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/support/FileIO.h"
#include "platform/files/Files.h"
#include "platform/gfx/PngDecoder.h"

namespace tv {

// Red ends up in the highest byte, the reverse of packColor: opaque red reads as 0xff0000ff in
// both, but opaque blue is 0x0000ffff here and 0xffff0000 there.
std::uint32_t Pixmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("Pixmap::pixel: outside the image");
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) | (std::uint32_t{rgba[i + 2]} << 8) |
           std::uint32_t{rgba[i + 3]};
}

// Looks at the alpha bytes alone and stops at the first below 255. An empty rectangle inside the
// image counts as opaque.
bool Pixmap::isOpaque(int x, int y, int w, int h) const {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height) {
        throw std::out_of_range("Pixmap::isOpaque: outside the image");
    }
    for (int row = y; row < y + h; ++row) {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x) * 4;
        for (int i = 0; i < w; ++i) {
            if (p[i * 4 + 3] != 255) return false;
        }
    }
    return true;
}

// Finds the single band of fully opaque rows as a half-open range. In an image of 10 rows with 2
// to 6 opaque it returns {2, 7}; with none it returns {10, 10}, which is empty too.
std::pair<int, int> Pixmap::opaqueRows() const {
    int first = 0;
    while (first < height && !isOpaque(0, first, width, 1)) ++first;
    int end = first;
    while (end < height && isOpaque(0, end, width, 1)) ++end;
    // Row `end` is not opaque, so an opaque row found from here on belongs to a second band, which
    // one range can't describe.
    for (int row = end; row < height; ++row) {
        if (isOpaque(0, row, width, 1)) return {0, 0};  // opaque rows on both sides of a gap
    }
    return {first, end};
}

std::optional<Pixmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    // Refuses empty input and sizes beyond the range of int before the decoder sees them. `error`
    // may be null.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        if (error) *error = "not an image";
        return std::nullopt;
    }
    std::optional<DecodedPng> decoded = decodePng(bytes, error);
    if (!decoded) return std::nullopt;
    Pixmap image;
    image.width = decoded->width;
    image.height = decoded->height;
    image.rgba = std::move(decoded->rgba);
    return image;
}

std::optional<Pixmap> loadImageAsset(std::string_view name, std::string* error) {
    // Collected locally so that the asset's name can be put in front, and so that the calls work
    // the same when the caller passes no `error`.
    std::string why;
    std::optional<std::vector<std::uint8_t>> bytes = files::readAsset(name, &why);
    if (!bytes) {
        if (error) *error = std::string(name) + ": " + (why.empty() ? "no such resource" : why);
        return std::nullopt;
    }
    std::optional<Pixmap> image = decodeImage(*bytes, &why);
    if (!image && error) *error = std::string(name) + ": " + why;
    return image;
}

namespace {
GLint glFilter(TextureFilter filter) { return filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST; }
// Stored as BGRA, the order of the window's own pixels: Mesa's software renderer draws simple
// textured quads from such textures several times faster than from RGBA ones.
std::vector<std::uint8_t> toBgra(const void* rgba, int width, int height) {
    const auto* in = static_cast<const std::uint8_t*>(rgba);
    std::vector<std::uint8_t> out(in, in + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    // Swaps red and blue in the copy, leaving green and alpha: 10, 20, 30, 255 becomes 30, 20, 10,
    // 255. The caller's pixels are not changed.
    for (std::size_t i = 0; i < out.size(); i += 4) std::swap(out[i], out[i + 2]);
    return out;
}

GLint glWrap(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat: return GL_REPEAT;
        case TextureWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
        case TextureWrap::ClampToEdge: break;
    }
    // ClampToEdge leaves the switch to arrive here, as would a value outside the enum.
    return GL_CLAMP_TO_EDGE;
}
}  // namespace

Texture::Texture(int width, int height, const void* rgba, PixelOrder order) : width_(width), height_(height) {
    // Thrown before a GL name is made, so nothing is left to delete.
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture: size must be positive.");
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // Rows are packed without padding. With an alignment of 8 set elsewhere, a row of 3 pixels (12
    // bytes) would be read as 16 and the image would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> swapped;
    if (rgba && order == PixelOrder::Rgba) swapped = toBgra(rgba, width, height);
    // `swapped` is empty when the pixels need no swap or when `rgba` is null. Null reserves
    // storage with undefined contents, to be filled by upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 swapped.empty() ? rgba : swapped.data());
    // Needed even for a texture that keeps its default filters: GL's own default reads mipmaps,
    // and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(minFilter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(magFilter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(uWrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(vWrap_));
}

// The buffer must hold width * height * 4 bytes. An empty pixmap is rejected by the size check in
// the other constructor.
Texture::Texture(const Pixmap& image) : Texture(image.width, image.height, image.rgba.data()) {}

Pixmap requireImageAsset(std::string_view name) {
    std::string error;
    std::optional<Pixmap> image = loadImageAsset(name, &error);
    // The message from loadImageAsset already starts with the name, so it isn't added here as
    // fromFile adds the path.
    if (!image) throw std::runtime_error("cannot load texture " + error);
    return std::move(*image);
}

Texture Texture::fromAsset(std::string_view name) { return Texture(requireImageAsset(name)); }

Texture Texture::fromFile(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, &error);
    if (!bytes) throw std::runtime_error("cannot load texture " + path.string() + ": " + error);
    std::optional<Pixmap> image = decodeImage(*bytes, &error);
    if (!image) throw std::runtime_error("cannot load texture " + path.string() + ": " + error);
    return Texture(*image);
}

Texture::~Texture() { release(); }

// The source is left with handle 0, so its destructor deletes nothing; it keeps its size and
// settings but no longer has an image.
Texture::Texture(Texture&& other) noexcept
    : handle_(std::exchange(other.handle_, 0u)),
      width_(other.width_),
      height_(other.height_),
      minFilter_(other.minFilter_),
      magFilter_(other.magFilter_),
      uWrap_(other.uWrap_),
      vWrap_(other.vWrap_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this test, assigning a texture to itself would delete its own image in release.
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, 0u);
        width_ = other.width_;
        height_ = other.height_;
        minFilter_ = other.minFilter_;
        magFilter_ = other.magFilter_;
        uWrap_ = other.uWrap_;
        vWrap_ = other.vWrap_;
    }
    return *this;
}

// Zeroing the handle makes a second call do nothing. The GL context must be current when a live
// texture is destroyed.
void Texture::release() {
    if (handle_ != 0) {
        glDeleteTextures(1, &handle_);
        handle_ = 0;
    }
}

// Replaces the whole image in place, keeping the GL name, filters and wrapping. The pixels must be
// RGBA, width_ * height_ * 4 bytes and not null, as toBgra reads them. Quads still queued in a
// SpriteBatch will show the new pixels, since they are drawn later.
void Texture::upload(const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<std::uint8_t> bgra = toBgra(rgba, width_, height_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, bgra.data());
}

void Texture::setFilter(TextureFilter minFilter, TextureFilter magFilter) {
    // Kept in fields as well as in GL so that a move can carry them along with the handle.
    minFilter_ = minFilter;
    magFilter_ = magFilter;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(magFilter));
}

void Texture::setWrap(TextureWrap u, TextureWrap v) {
    uWrap_ = u;
    vWrap_ = v;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(u));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(v));
}

// The unit stays active afterwards, so later uploads and setting changes bind on it. SpriteBatch
// uses unit 0, matching its "u_texture" uniform.
void Texture::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, handle_);
}

}  // namespace tv
