/*
 * Splits a packed ARGB word into four float channels: 0x80ff0000 gives a of about 0.502, r = 1 and
 * g = b = 0.
 */
#include "core/maths/ColorUtil.h"

namespace tv {

Color ColorUtil::toColor(std::uint32_t argb) {
    Color c;
    c.a = static_cast<float>((argb >> 24) & 0xffu) / 255.f;
    c.r = static_cast<float>((argb >> 16) & 0xffu) / 255.f;
    c.g = static_cast<float>((argb >> 8) & 0xffu) / 255.f;
    c.b = static_cast<float>(argb & 0xffu) / 255.f;
    return c;
}

}  // namespace tv
