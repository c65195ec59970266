/*
 * Turns a region file's JSON into checked pixel rectangles, and those into texture coordinates and
 * metre sizes filed by frame number. Parsing stops with an exception at the first bad entry, so a
 * returned list holds distinct ids inside the table's range. The table builder passes each entry
 * through the geometry step, which can first shrink the frame to its covered pixels, then stores
 * the result and a mirrored copy 64 slots later. Lookups of frames from 0 up throw until the table
 * has been built with them.
 */
#include "view/render/SpriteRegion.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/support/MinimalJson.h"

namespace tv {

namespace {

// The entry number is the zero-based position in the array, not the frame id. Because this never
// returns, callers may use an iterator or value straight after the check.
[[noreturn]] void fail(std::string_view file, std::size_t entry, std::string_view what) {
    throw std::runtime_error(std::string(file) + ": region " + std::to_string(entry) + ": " + std::string(what));
}

// The bound of 1048576 either way keeps later int sums such as x + w far from overflow. The prefix
// only changes the name shown in the error text.
int intField(const nlohmann::json& object, const char* key, std::string_view file, std::size_t entry,
             std::string_view prefix = {}) {
    auto it = object.find(key);
    std::string name = std::string(prefix) + "\"" + key + "\"";
    if (it == object.end()) fail(file, entry, name + " is missing");
    if (!it->is_number_integer()) fail(file, entry, name + " is not an integer");
    const auto value = it->get<std::int64_t>();
    if (value < -(1 << 20) || value > (1 << 20)) fail(file, entry, name + " is out of range");
    return static_cast<int>(value);
}

// Pixel rectangle, x1 and y1 exclusive.
struct Rect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// The part of the frame a linearly filtered draw can show: the covered pixels found within
// one pixel around the frame (a neighbour's pixel at the edge is read too, and clamping
// repeats the sheet's edge), grown by the one pixel that filtering blends in.
Rect keptPixels(const RegionSpec& spec, std::span<const std::uint8_t> coverage, int sheetWidth, int sheetHeight) {
    const Rect whole{spec.x, spec.y, spec.x + spec.w, spec.y + spec.h};
    // Starts inside out so that the first covered pixel sets all four edges. For x 10 and w 20 the
    // columns start as 31..9, and a pixel at 15 makes them 15..16.
    Rect seen{whole.x1 + 1, whole.y1 + 1, whole.x0 - 1, whole.y0 - 1};
    for (int y = std::max(whole.y0 - 1, 0); y < std::min(whole.y1 + 1, sheetHeight); ++y) {
        for (int x = std::max(whole.x0 - 1, 0); x < std::min(whole.x1 + 1, sheetWidth); ++x) {
            if (coverage[static_cast<std::size_t>(y) * sheetWidth + x] == 0) continue;
            seen = {std::min(seen.x0, x), std::min(seen.y0, y), std::max(seen.x1, x + 1), std::max(seen.y1, y + 1)};
        }
    }
    // Still inside out means no covered pixel was found; the full frame avoids a quad of negative
    // size.
    if (seen.x0 >= seen.x1) return whole;
    // Grows by one pixel but never past the frame: columns 15..16 become 14..17. A neighbour's
    // pixel at column 30, just outside a frame of 10..30, leaves the strip 29..30.
    return {std::max(seen.x0 - 1, whole.x0), std::max(seen.y0 - 1, whole.y0), std::min(seen.x1 + 1, whole.x1),
            std::min(seen.y1 + 1, whole.y1)};
}

int idField(const nlohmann::json& object, std::string_view file, std::size_t entry) {
    auto it = object.find("id");
    if (it == object.end()) fail(file, entry, "\"id\" is missing");
    int id = -1;
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The end must be compared too, since from_chars accepts "7a" as 7 and merely stops at the
        // letter.
        if (error != std::errc{} || end != text.data() + text.size() || text.empty())
            fail(file, entry, "\"id\" is not a decimal integer: \"" + text + "\"");
    } else if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        // Range is tested before narrowing, as a large value cut to int could land on a valid id.
        // The -1 falls through to the shared range check below.
        id = value >= 0 && value < SpriteRegionTable::kFrames ? static_cast<int>(value) : -1;
    } else {
        fail(file, entry, "\"id\" is not a decimal integer");
    }
    if (id < 0 || id >= SpriteRegionTable::kFrames) fail(file, entry, "\"id\" is outside 0..63");
    return id;
}

}  // namespace

std::vector<RegionSpec> parseRegionFile(std::string_view json, std::string_view fileName) {
    nlohmann::json root;
    try {
        root = parseMinimalJson(json);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(fileName) + ": " + e.what());
    }
    if (!root.is_object() || !root.contains("regions") || !root["regions"].is_array())
        throw std::runtime_error(std::string(fileName) + ": no \"regions\" array");
    const auto& list = root["regions"];
    std::vector<RegionSpec> specs;
    specs.reserve(list.size());
    std::array<bool, SpriteRegionTable::kFrames> seen{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        if (!entry.is_object()) fail(fileName, i, "is not an object");
        RegionSpec spec;
        spec.id = idField(entry, fileName, i);
        // Indexing is in bounds because idField has already limited the id. A repeat must be
        // caught here, as the table would let the later entry replace the earlier one.
        if (seen[spec.id]) fail(fileName, i, "frame " + std::to_string(spec.id) + " appears twice");
        seen[spec.id] = true;
        spec.x = intField(entry, "x", fileName, i);
        spec.y = intField(entry, "y", fileName, i);
        spec.w = intField(entry, "w", fileName, i);
        spec.h = intField(entry, "h", fileName, i);
        // The anchor calculation in fromSpec divides by both sizes, so zero must not get through.
        if (spec.w <= 0) fail(fileName, i, "\"w\" is not positive");
        if (spec.h <= 0) fail(fileName, i, "\"h\" is not positive");
        auto hotspot = entry.find("hotspot");
        if (hotspot == entry.end() || !hotspot->is_object()) fail(fileName, i, "\"hotspot\" is missing");
        spec.hotspotX = intField(*hotspot, "x", fileName, i, "hotspot ");
        spec.hotspotY = intField(*hotspot, "y", fileName, i, "hotspot ");
        specs.push_back(spec);
    }
    return specs;
}

SpriteRegion SpriteRegion::fromSpec(const RegionSpec& spec, const Texture* texture, int sheetWidth,
                                    int sheetHeight, std::span<const std::uint8_t> coverage) {
    if (sheetWidth <= 0 || sheetHeight <= 0) throw std::invalid_argument("SpriteRegion: sheet size must be positive.");
    // keptPixels indexes the map by sheet row and column without a size check of its own, so it
    // relies on this one.
    if (!coverage.empty() && coverage.size() != static_cast<std::size_t>(sheetWidth) * sheetHeight)
        throw std::invalid_argument("SpriteRegion: the coverage map does not match the sheet.");
    SpriteRegion region;
    region.texture = texture;
    region.id = spec.id;
    const Rect kept = coverage.empty() ? Rect{spec.x, spec.y, spec.x + spec.w, spec.y + spec.h}
                                       : keptPixels(spec, coverage, sheetWidth, sheetHeight);
    const float sw = static_cast<float>(sheetWidth);
    const float sh = static_cast<float>(sheetHeight);
    region.u = static_cast<float>(kept.x0) / sw;
    region.v = static_cast<float>(kept.y0) / sh;
    region.u2 = static_cast<float>(kept.x1) / sw;
    region.v2 = static_cast<float>(kept.y1) / sh;
    // Trims and kept width add up to the full frame: with x 10, w 20 and kept columns 14..17, 4
    // pixels go on the left and 13 on the right, each divided by 22.
    region.trimLeft = static_cast<float>(kept.x0 - spec.x) / kPixelsPerUnit;
    region.trimRight = static_cast<float>(spec.x + spec.w - kept.x1) / kPixelsPerUnit;
    region.trimTop = static_cast<float>(kept.y0 - spec.y) / kPixelsPerUnit;
    region.trimBottom = static_cast<float>(spec.y + spec.h - kept.y1) / kPixelsPerUnit;
    const float w = static_cast<float>(spec.w);
    const float h = static_cast<float>(spec.h);
    // Size and anchor come from the untrimmed frame, so trimming does not shift the sprite about
    // its position.
    region.worldWidth = w / kPixelsPerUnit;
    region.worldHeight = h / kPixelsPerUnit;
    // Measured from the right and the bottom: the sprite is drawn turned half round.
    region.anchorX = region.worldWidth * (1.f - (static_cast<float>(spec.hotspotX) + 0.5f) / w);
    // The half pixel aims at the centre of the anchor pixel: h 44 and hotspotY 32 give 2 m * (1 -
    // 32.5 / 44), about 0.52 m.
    region.anchorY = region.worldHeight * (1.f - (static_cast<float>(spec.hotspotY) + 0.5f) / h);
    return region;
}

// Trims must swap with their coordinates, or the quad would be cut on the wrong side. Size and
// anchor stay as they are.
void SpriteRegion::flip(bool x, bool y) {
    if (x) {
        std::swap(u, u2);
        std::swap(trimLeft, trimRight);
    }
    if (y) {
        std::swap(v, v2);
        std::swap(trimTop, trimBottom);
    }
}

void SpriteRegionTable::build(std::span<const RegionSpec> specs, const Texture* texture, int sheetWidth,
                              int sheetHeight, std::span<const std::uint8_t> coverage) {
    // Clearing first keeps frames of an earlier sheet from surviving. Pointers handed out by find
    // point into this array, so a rebuild changes what they show.
    slots_ = {};
    for (const RegionSpec& spec : specs) {
        if (spec.id < 0 || spec.id >= kFrames)
            throw std::out_of_range("SpriteRegionTable: frame " + std::to_string(spec.id) + " is outside 0..63.");
        SpriteRegion region = SpriteRegion::fromSpec(spec, texture, sheetWidth, sheetHeight, coverage);
        // The plain copy is stored before the flip alters the local region; frame 5 goes to slot 5
        // and its mirror to slot 69.
        slots_[spec.id] = region;
        region.flip(true, false);
        region.id = spec.id + kFrames;
        slots_[spec.id + kFrames] = region;
    }
}

const SpriteRegion* SpriteRegionTable::find(std::int32_t frame) const {
    if (frame < 0) return nullptr;
    // The bound is tested first so that the slot is read only for a valid index. Frame 70 throws
    // when the specs had no frame 6.
    if (frame >= kSlots || slots_[frame].id < 0)
        throw std::out_of_range("No sprite region for frame " + std::to_string(frame) + ".");
    return &slots_[frame];
}

}  // namespace tv
