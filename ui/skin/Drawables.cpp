#include "ui/skin/Drawables.h"

#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"

namespace tv::ui {

RegionDrawable::RegionDrawable(const TextureRegion& region, float width, float height) : region_(region) {
    setMinWidth(width);
    setMinHeight(height);
}

RegionDrawable::RegionDrawable(const TextureRegion& region)
    : RegionDrawable(region, static_cast<float>(region.regionWidth()), static_cast<float>(region.regionHeight())) {}

void RegionDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    if (!region_.texture()) return;
    batch.draw(region_, x, y, width, height);
}

NinePatchDrawable::NinePatchDrawable(const TextureRegion& region, int regionWidth, int regionHeight, int left,
                                     int right, int top, int bottom)
    : region_(region),
      regionWidth_(regionWidth),
      regionHeight_(regionHeight),
      left_(left),
      right_(right),
      top_(top),
      bottom_(bottom) {
    setPadding(static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
               static_cast<float>(right));
    setMinWidth(static_cast<float>(left + right));
    setMinHeight(static_cast<float>(top + bottom));
}

void NinePatchDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    const Texture* texture = region_.texture();
    if (!texture) return;
    // Texture coordinates of the cuts: u from the left, v from the top.
    const float du = (region_.u2() - region_.u()) / static_cast<float>(regionWidth_);
    const float dv = (region_.v2() - region_.v()) / static_cast<float>(regionHeight_);
    const float us[4] = {region_.u(), region_.u() + du * static_cast<float>(left_),
                         region_.u2() - du * static_cast<float>(right_), region_.u2()};
    const float vs[4] = {region_.v(), region_.v() + dv * static_cast<float>(top_),
                         region_.v2() - dv * static_cast<float>(bottom_), region_.v2()};
    // Corners keep their size unless the rectangle is smaller than both together.
    float l = static_cast<float>(left_);
    float r = static_cast<float>(right_);
    float t = static_cast<float>(top_);
    float b = static_cast<float>(bottom_);
    if (l + r > width && l + r > 0.f) {
        const float k = width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > height && t + b > 0.f) {
        const float k = height / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {x, x + l, x + width - r, x + width};
    const float ys[4] = {y + height, y + height - t, y + b, y};  // top to bottom, like vs
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col];
            const float h = ys[row] - ys[row + 1];
            if (w <= 0.f || h <= 0.f) continue;
            batch.draw(*texture, xs[col], ys[row + 1], w, h, us[col], vs[row], us[col + 1], vs[row + 1]);
        }
    }
}

TextureDrawable::TextureDrawable(const Texture& texture) : texture_(texture) {
    setMinWidth(static_cast<float>(texture.width()));
    setMinHeight(static_cast<float>(texture.height()));
}

void TextureDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    batch.draw(texture_, x, y, width, height);
}

TintedDrawable::TintedDrawable(Drawable& inner, const Color& tint) : inner_(inner), tint_(tint) {
    setPadding(inner.getTopHeight(), inner.getLeftWidth(), inner.getBottomHeight(), inner.getRightWidth());
    setMinWidth(inner.getMinWidth());
    setMinHeight(inner.getMinHeight());
}

void TintedDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    const Color kept = batch.color();
    batch.setColor(kept.r * tint_.r, kept.g * tint_.g, kept.b * tint_.b, kept.a * tint_.a);
    inner_.draw(batch, x, y, width, height);
    batch.setColor(kept);
}

}  // namespace tv::ui
