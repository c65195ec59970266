#include "view/render/SpriteRegion.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/support/MinimalJson.h"

namespace tv {

namespace {

[[noreturn]] void fail(std::string_view file, std::size_t entry, std::string_view what) {
    throw std::runtime_error(std::string(file) + ": region " + std::to_string(entry) + ": " + std::string(what));
}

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

int idField(const nlohmann::json& object, std::string_view file, std::size_t entry) {
    auto it = object.find("id");
    if (it == object.end()) fail(file, entry, "\"id\" is missing");
    int id = -1;
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error != std::errc{} || end != text.data() + text.size() || text.empty())
            fail(file, entry, "\"id\" is not a decimal integer: \"" + text + "\"");
    } else if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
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
        if (seen[spec.id]) fail(fileName, i, "frame " + std::to_string(spec.id) + " appears twice");
        seen[spec.id] = true;
        spec.x = intField(entry, "x", fileName, i);
        spec.y = intField(entry, "y", fileName, i);
        spec.w = intField(entry, "w", fileName, i);
        spec.h = intField(entry, "h", fileName, i);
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
                                    int sheetHeight) {
    if (sheetWidth <= 0 || sheetHeight <= 0) throw std::invalid_argument("SpriteRegion: sheet size must be positive.");
    SpriteRegion region;
    region.texture = texture;
    region.id = spec.id;
    const float sw = static_cast<float>(sheetWidth);
    const float sh = static_cast<float>(sheetHeight);
    region.u = static_cast<float>(spec.x) / sw;
    region.v = static_cast<float>(spec.y) / sh;
    region.u2 = static_cast<float>(spec.x + spec.w) / sw;
    region.v2 = static_cast<float>(spec.y + spec.h) / sh;
    const float w = static_cast<float>(spec.w);
    const float h = static_cast<float>(spec.h);
    region.worldWidth = w / kPixelsPerUnit;
    region.worldHeight = h / kPixelsPerUnit;
    // Measured from the right and the bottom: the sprite is drawn turned half round.
    region.anchorX = region.worldWidth * (1.f - (static_cast<float>(spec.hotspotX) + 0.5f) / w);
    region.anchorY = region.worldHeight * (1.f - (static_cast<float>(spec.hotspotY) + 0.5f) / h);
    return region;
}

void SpriteRegion::flip(bool x, bool y) {
    if (x) std::swap(u, u2);
    if (y) std::swap(v, v2);
}

void SpriteRegionTable::build(std::span<const RegionSpec> specs, const Texture* texture, int sheetWidth,
                              int sheetHeight) {
    slots_ = {};
    for (const RegionSpec& spec : specs) {
        if (spec.id < 0 || spec.id >= kFrames)
            throw std::out_of_range("SpriteRegionTable: frame " + std::to_string(spec.id) + " is outside 0..63.");
        SpriteRegion region = SpriteRegion::fromSpec(spec, texture, sheetWidth, sheetHeight);
        slots_[spec.id] = region;
        region.flip(true, false);
        region.id = spec.id + kFrames;
        slots_[spec.id + kFrames] = region;
    }
}

const SpriteRegion* SpriteRegionTable::find(std::int32_t frame) const {
    if (frame < 0) return nullptr;
    if (frame >= kSlots || slots_[frame].id < 0)
        throw std::out_of_range("No sprite region for frame " + std::to_string(frame) + ".");
    return &slots_[frame];
}

}  // namespace tv
