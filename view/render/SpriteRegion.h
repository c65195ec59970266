#pragma once
// Sprite frames of the player and goalkeeper sheets. A region file ("data/players.json",
// "data/goalie.json") lists frames 0 to 63 by pixel rectangle and anchor pixel; each becomes
// a region at its frame number and a horizontally mirrored copy at frame + 64, so that an
// animation frame number picks its picture directly. Parsing and the geometry are GL-free.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tv {

class Texture;

// One entry of a region file, as read.
struct RegionSpec {
    int id = 0;        // frame number 0..63
    int x = 0;         // top-left pixel in the sheet; y counts down and may be -1
    int y = 0;
    int w = 0;         // pixels, positive
    int h = 0;
    int hotspotX = 0;  // anchor pixel, relative to the top-left corner
    int hotspotY = 0;
};

// Reads {"regions": [{"id": "0", "x", "y", "w", "h", "hotspot": {"x", "y"}}, ...]}; other
// keys are ignored. Throws std::runtime_error naming the file, the entry and the field for
// text that is not JSON, a missing or non-integer field, an id outside 0..63, a size that
// is not positive, or an id that appears twice.
std::vector<RegionSpec> parseRegionFile(std::string_view json, std::string_view fileName);

struct SpriteRegion {
    static constexpr float kPixelsPerUnit = 22.f;  // sheet pixels per metre

    const Texture* texture = nullptr;  // null only in a table that was never built
    int id = -1;                       // frame number; -1 for an empty slot
    float u = 0.f;                     // texture coordinates, v from the top
    float v = 0.f;
    float u2 = 0.f;
    float v2 = 0.f;
    float worldWidth = 0.f;            // metres
    float worldHeight = 0.f;
    float anchorX = 0.f;               // metres, the point drawn at the sprite's position
    float anchorY = 0.f;
    // Metres of see-through frame left out of the drawn quad at each side of the sprite's own
    // frame (left and right follow u, bottom and top follow v); the texture coordinates
    // cover what is left. A software renderer shades every pixel of a quad, seen or not.
    float trimLeft = 0.f;
    float trimRight = 0.f;
    float trimBottom = 0.f;
    float trimTop = 0.f;

    // sheetWidth, sheetHeight: the sheet's size in pixels, for the texture coordinates.
    // `coverage` (one byte per sheet pixel, rows from the top; empty for none): the frame is
    // trimmed to the pixels above 0 and the ring of pixels that linear filtering reads
    // around them, so what is drawn does not change. A frame with nothing to show is kept whole.
    static SpriteRegion fromSpec(const RegionSpec& spec, const Texture* texture, int sheetWidth, int sheetHeight,
                                 std::span<const std::uint8_t> coverage = {});
    // Swaps the horizontal texture coordinates (and trims) when x is set, the vertical ones when y is.
    void flip(bool x, bool y);
    bool isFlipX() const { return u > u2; }
};

// Frames 0..63 and their mirrored copies 64..127.
class SpriteRegionTable {
public:
    static constexpr int kFrames = 64;
    static constexpr int kSlots = 2 * kFrames;

    // Replaces the whole table; coverage as for SpriteRegion::fromSpec.
    void build(std::span<const RegionSpec> specs, const Texture* texture, int sheetWidth, int sheetHeight,
               std::span<const std::uint8_t> coverage = {});
    // Null for a negative frame (not drawn). A frame beyond the table or without a region
    // throws std::out_of_range naming it.
    const SpriteRegion* find(std::int32_t frame) const;
    bool has(std::int32_t frame) const { return frame >= 0 && frame < kSlots && slots_[frame].id >= 0; }

private:
    std::array<SpriteRegion, kSlots> slots_{};
};

}  // namespace tv
