#pragma once
// GL textures (8 bits a channel, stored as BGRA, no mipmaps) and the decoded images they
// are made from. Decoding is GL-free so that tools and headless tests can read the game's
// pictures too.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv {

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows from the top.
struct Pixmap {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<std::uint8_t> rgba;

    // Reads the pixel at (x, y) (y from the top) as 0xRRGGBBAA; contract: inside the image.
    std::uint32_t pixel(int x, int y) const;
    // Whether every pixel of the rectangle (y from the top) has full alpha; contract: inside.
    bool isOpaque(int x, int y, int w, int h) const;
    bool isOpaque() const { return isOpaque(0, 0, width, height); }
    // The run of whole rows with full alpha between the rows that have not (a picture with
    // rounded corners): [first, end) from the top; first == end when the rows not opaque lie
    // between opaque ones as well, or none is opaque.
    std::pair<int, int> opaqueRows() const;
};

// PNG bytes to RGBA; nullopt (error says why) for data that is not a readable PNG.
std::optional<Pixmap> decodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// A built-in resource ("gfx/net.png"); nullopt when missing or undecodable.
std::optional<Pixmap> loadImageAsset(std::string_view name, std::string* error = nullptr);
// The same for a resource the game cannot go without: std::runtime_error naming it and why.
Pixmap requireImageAsset(std::string_view name);

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { ClampToEdge, Repeat, MirroredRepeat };
// The byte order of pixels handed to a texture; textures are stored as BGRA either way.
enum class PixelOrder { Rgba, Bgra };

class Texture {
public:
    // Uploads width x height pixels in the given order (rows from the top; may be null for an
    // undefined texture). Contract: positive size. Needs a current GL context.
    Texture(int width, int height, const void* rgba, PixelOrder order = PixelOrder::Rgba);
    explicit Texture(const Pixmap& image);
    // Throws std::runtime_error naming the resource when it is missing or not a PNG.
    static Texture fromAsset(std::string_view name);
    static Texture fromFile(const std::filesystem::path& path);

    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces all pixels (same size).
    void upload(const void* rgba);
    void setFilter(TextureFilter minFilter, TextureFilter magFilter);
    void setWrap(TextureWrap u, TextureWrap v);
    TextureFilter minFilter() const { return minFilter_; }
    TextureFilter magFilter() const { return magFilter_; }
    TextureWrap uWrap() const { return uWrap_; }
    TextureWrap vWrap() const { return vWrap_; }

    // Binds to the given texture unit and leaves that unit active.
    void bind(int unit = 0) const;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned handle() const { return handle_; }

private:
    void release();

    unsigned handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureFilter minFilter_ = TextureFilter::Nearest;
    TextureFilter magFilter_ = TextureFilter::Nearest;
    TextureWrap uWrap_ = TextureWrap::ClampToEdge;
    TextureWrap vWrap_ = TextureWrap::ClampToEdge;
};

}  // namespace tv
