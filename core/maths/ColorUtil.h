#pragma once
// Packed ARGB colours to float colours, and disposal of resources that may be absent.

#include <cstdint>
#include <memory>

namespace tv {

// Colour components 0..1.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;
};

class ColorUtil {
public:
    // a from bits 24..31, r 16..23, g 8..15, b 0..7; each / 255.
    static Color toColor(std::uint32_t argb);

    // Calls dispose() unless the resource is absent.
    template <typename T>
    static void disposeIfPresent(T* resource) {
        if (resource) resource->dispose();
    }
    template <typename T>
    static void disposeIfPresent(const std::unique_ptr<T>& resource) {
        if (resource) resource->dispose();
    }
};

}  // namespace tv
