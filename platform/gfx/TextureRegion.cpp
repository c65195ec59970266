/*
 * Keeps a rectangle of a lent texture as texture coordinates, with its size in pixels beside them.
 * The pixel overload of setRegion divides by the texture's size and hands on to the float
 * overload; regionX and regionY multiply back.
 */
#include "platform/gfx/TextureRegion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/gfx/Texture.h"

namespace tv {

TextureRegion::TextureRegion(const Texture& texture) : texture_(&texture) {
    setRegion(0, 0, texture.width(), texture.height());
}

TextureRegion::TextureRegion(const Texture& texture, int x, int y, int width, int height) : texture_(&texture) {
    setRegion(x, y, width, height);
}

TextureRegion::TextureRegion(const Texture& texture, float u, float v, float u2, float v2) : texture_(&texture) {
    setRegion(u, v, u2, v2);
}

void TextureRegion::setRegion(int x, int y, int width, int height) {
    if (!texture_) throw std::logic_error("TextureRegion::setRegion: no texture.");
    float invW = 1.f / static_cast<float>(texture_->width());
    float invH = 1.f / static_cast<float>(texture_->height());
    // Float arguments pick the other overload, which also sets a rounded size; the exact whole
    // numbers then replace it. On a texture 64 wide, x = 32 with width -16 gives u = 0.5, u2 =
    // 0.25 and a region width of 16.
    setRegion(static_cast<float>(x) * invW, static_cast<float>(y) * invH, static_cast<float>(x + width) * invW,
              static_cast<float>(y + height) * invH);
    regionWidth_ = std::abs(width);
    regionHeight_ = std::abs(height);
}

void TextureRegion::setRegion(float u, float v, float u2, float v2) {
    u_ = u;
    v_ = v;
    u2_ = u2;
    v2_ = v2;
    if (texture_) {
        regionWidth_ = static_cast<int>(std::lround(std::fabs(u2 - u) * static_cast<float>(texture_->width())));
        regionHeight_ = static_cast<int>(std::lround(std::fabs(v2 - v) * static_cast<float>(texture_->height())));
    }
}

void TextureRegion::flip(bool x, bool y) {
    if (x) std::swap(u_, u2_);
    if (y) std::swap(v_, v2_);
}

// The smaller coordinate is the left edge even when flipped: 0.5 and 0.25 on a width of 64 give
// 16.
int TextureRegion::regionX() const {
    return texture_ ? static_cast<int>(std::lround(std::min(u_, u2_) * static_cast<float>(texture_->width()))) : 0;
}

int TextureRegion::regionY() const {
    return texture_ ? static_cast<int>(std::lround(std::min(v_, v2_) * static_cast<float>(texture_->height()))) : 0;
}

}  // namespace tv
