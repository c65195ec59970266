/*
 * Turns texture regions, nine-patches and whole textures into SpriteBatch quads, and lets one
 * drawable wrap another to tint it. On the target y grows upwards, while texture v grows
 * downwards, so the vertical axis is flipped wherever texture coordinates are matched to heights.
 * The constructors set the insets and minimum sizes that layout reads. Drawing then picks the
 * cheapest form the image allows: a plain fill for one colour, and unblended quads for opaque
 * pixels. Batch state changed on the way, blending or colour, is put back before returning.
 */
#include "ui/skin/Drawables.h"

#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"

namespace tv::ui {

namespace {

// An opaque drawable in an opaque colour is drawn without blending: the same pixels, and a
// software renderer fills such quads on its fast path.
class OpaqueRun {
public:
    // Acts only when blending is on at entry, so a run nested inside another leaves the state
    // alone and the outer one restores it.
    OpaqueRun(SpriteBatch& batch, bool opaque)
        : batch_(batch), restore_(batch.isBlendingEnabled() && batch.drawsOpaque(opaque)) {
        if (restore_) batch_.disableBlending();
    }
    ~OpaqueRun() {
        if (restore_) batch_.enableBlending();
    }
    // A copy would switch blending back on at its own end, while the first run may still be
    // drawing.
    OpaqueRun(const OpaqueRun&) = delete;
    OpaqueRun& operator=(const OpaqueRun&) = delete;

private:
    SpriteBatch& batch_;
    bool restore_;
};

// The part of texture coordinates (u, v top) to (u2, v2 bottom) stretched over a rectangle
// that a part of that rectangle shows.
void drawPartOf(SpriteBatch& batch, const Texture& texture, float u, float v, float u2, float v2, float x, float y,
                float width, float height, float px, float py, float pw, float ph) {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes;
    // the divisions below need a real width and height.
    if (!(width > 0.f) || !(height > 0.f) || !(pw > 0.f) || !(ph > 0.f)) return;
    const float du = (u2 - u) / width;
    const float dv = (v2 - v) / height;
    const float top = y + height;
    // For a rectangle at y 0, 100 high, showing v 0 to 1, a part at y 60, 20 high, gets v from
    // (100 - 80) / 100 = 0.2 at its top to (100 - 60) / 100 = 0.4 at its bottom.
    batch.draw(texture, px, py, pw, ph, u + (px - x) * du, v + (top - (py + ph)) * dv, u + (px + pw - x) * du,
               v + (top - py) * dv);
}

}  // namespace

RegionDrawable::RegionDrawable(const TextureRegion& region, float width, float height) : region_(region) {
    setMinWidth(width);
    setMinHeight(height);
}

RegionDrawable::RegionDrawable(const TextureRegion& region)
    : RegionDrawable(region, static_cast<float>(region.regionWidth()), static_cast<float>(region.regionHeight())) {}

void RegionDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    if (!region_.texture()) return;
    // The guard needs a name: an unnamed temporary would end at this statement and restore
    // blending before the quad is drawn.
    const OpaqueRun run(batch, isOpaque());
    if (flat_) {
        batch.fill(region_, *flat_, x, y, width, height);
        return;
    }
    batch.draw(region_, x, y, width, height);
}

// The result tells whether the part was dealt with, not whether pixels appeared: a missing texture
// or an empty part also gives true, so the caller need not fall back to draw.
bool RegionDrawable::drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX,
                              float partY, float partWidth, float partHeight) {
    const Texture* texture = region_.texture();
    if (!texture) return true;  // draws nothing anyway
    const OpaqueRun run(batch, isOpaque());
    if (flat_) {
        // The fill does not go through drawPartOf, so the same size checks are made here.
        if (width > 0.f && height > 0.f && partWidth > 0.f && partHeight > 0.f) {
            batch.fill(region_, *flat_, partX, partY, partWidth, partHeight);
        }
        return true;
    }
    drawPartOf(batch, *texture, region_.u(), region_.v(), region_.u2(), region_.v2(), x, y, width, height, partX,
               partY, partWidth, partHeight);
    return true;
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
    // setPadding takes top, left, bottom, right, unlike this constructor's left, right, top,
    // bottom.
    setPadding(static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
               static_cast<float>(right));
    // At the minimum size the corners just fit and the middle has no extent; below it draw shrinks
    // them.
    setMinWidth(static_cast<float>(left + right));
    setMinHeight(static_cast<float>(top + bottom));
}

void NinePatchDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    const Texture* texture = region_.texture();
    if (!texture) return;
    const OpaqueRun run(batch, isOpaque());
    if (flat_) {
        batch.fill(region_, *flat_, x, y, width, height);
        return;
    }
    // Texture coordinates of the cuts: u from the left, v from the top.
    const float du = (region_.u2() - region_.u()) / static_cast<float>(regionWidth_);
    const float dv = (region_.v2() - region_.v()) / static_cast<float>(regionHeight_);
    // With u from 0 to 1, a region 40 wide and borders of 10 and 20, the cuts fall at 0, 0.25, 0.5
    // and 1.
    const float us[4] = {region_.u(), region_.u() + du * static_cast<float>(left_),
                         region_.u2() - du * static_cast<float>(right_), region_.u2()};
    const float vs[4] = {region_.v(), region_.v() + dv * static_cast<float>(top_),
                         region_.v2() - dv * static_cast<float>(bottom_), region_.v2()};
    // Corners keep their size unless the rectangle is smaller than both together.
    float l = static_cast<float>(left_);
    float r = static_cast<float>(right_);
    float t = static_cast<float>(top_);
    float b = static_cast<float>(bottom_);
    // Borders of 10 and 20 in a width of 15 give k = 0.5, so they shrink to 5 and 10 and meet
    // without overlapping. The second test avoids dividing by zero when there are no borders and
    // the width is negative. Each axis shrinks on its own.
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
        // Left, middle and right show the same colour within a row, so the middle column's
        // coordinates serve for the full width. The three bands stay separate because each
        // stretches differently in height.
        if (rowsOfOneColour_) {
            const float h = ys[row] - ys[row + 1];
            if (h > 0.f && width > 0.f) {
                batch.draw(*texture, x, ys[row + 1], width, h, us[1], vs[row], us[2], vs[row + 1]);
            }
            continue;
        }
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col];
            const float h = ys[row] - ys[row + 1];
            // A border of 0, or a middle squeezed out by the corners, leaves an empty cell.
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
    const auto [first, end] = opaqueRows_;
    // One quad is enough when the whole texture is opaque, when no opaque rows are set, or when
    // the batch's present colour would make even those rows translucent.
    if (isOpaque() || first >= end || !batch.drawsOpaque(true)) {
        const OpaqueRun run(batch, isOpaque());
        batch.draw(texture_, x, y, width, height);
        return;
    }
    // Rows from the top to heights from the bottom.
    const float rows = static_cast<float>(texture_.height());
    // Rows [20, 80) of a texture 100 high, drawn at y 0 with height 200, give a band from 200 *
    // 0.2 = 40 up to 200 * 0.8 = 160.
    const float bandTop = y + height * (1.f - static_cast<float>(first) / rows);
    const float bandBottom = y + height * (1.f - static_cast<float>(end) / rows);
    const float v0 = static_cast<float>(first) / rows;
    const float v1 = static_cast<float>(end) / rows;
    if (first > 0) batch.draw(texture_, x, bandTop, width, y + height - bandTop, 0.f, 0.f, 1.f, v0);
    {
        // The inner block ends the run before the lower strip is drawn, which still needs
        // blending.
        const OpaqueRun run(batch, true);
        batch.draw(texture_, x, bandBottom, width, bandTop - bandBottom, 0.f, v0, 1.f, v1);
    }
    if (end < texture_.height()) batch.draw(texture_, x, y, width, bandBottom - y, 0.f, v1, 1.f, 1.f);
}

// Uses the same band formulas as draw. The two must stay in step, since a caller may leave out
// whatever lies under this area.
Rect TextureDrawable::opaqueArea(float x, float y, float width, float height) const {
    if (isOpaque()) return {x, y, width, height};
    const auto [first, end] = opaqueRows_;
    if (first >= end) return {};
    const float rows = static_cast<float>(texture_.height());
    const float bandTop = y + height * (1.f - static_cast<float>(first) / rows);
    const float bandBottom = y + height * (1.f - static_cast<float>(end) / rows);
    return {x, bandBottom, width, bandTop - bandBottom};
}

// Opaque rows are not split off here: the part is one quad, blended unless the whole texture is
// opaque.
bool TextureDrawable::drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX,
                               float partY, float partWidth, float partHeight) {
    const OpaqueRun run(batch, isOpaque());
    drawPartOf(batch, texture_, 0.f, 0.f, 1.f, 1.f, x, y, width, height, partX, partY, partWidth, partHeight);
    return true;
}

// Insets and minimum size are copied once, so later changes to the inner drawable's do not show
// here. Its opacity, in contrast, is asked for at each call.
TintedDrawable::TintedDrawable(Drawable& inner, const Color& tint) : inner_(inner), tint_(tint) {
    setPadding(inner.getTopHeight(), inner.getLeftWidth(), inner.getBottomHeight(), inner.getRightWidth());
    setMinWidth(inner.getMinWidth());
    setMinHeight(inner.getMinHeight());
}

void TintedDrawable::draw(SpriteBatch& batch, float x, float y, float width, float height) {
    // The tint multiplies the batch's colour instead of replacing it, so fades and nested tints
    // combine: alpha 0.5 under a tint of alpha 0.5 draws at 0.25.
    const Color kept = batch.color();
    batch.setColor(kept.r * tint_.r, kept.g * tint_.g, kept.b * tint_.b, kept.a * tint_.a);
    inner_.draw(batch, x, y, width, height);
    batch.setColor(kept);
}

// Computed from the inner drawable and the tint's alpha, so setOpaque has no effect on this class.
bool TintedDrawable::isOpaque() const { return inner_.isOpaque() && tint_.a >= 1.f; }

Rect TintedDrawable::opaqueArea(float x, float y, float width, float height) const {
    return tint_.a >= 1.f ? inner_.opaqueArea(x, y, width, height) : Rect{};
}

bool TintedDrawable::drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX,
                              float partY, float partWidth, float partHeight) {
    const Color kept = batch.color();
    batch.setColor(kept.r * tint_.r, kept.g * tint_.g, kept.b * tint_.b, kept.a * tint_.a);
    // False from the inner drawable is passed on, after which the caller has to draw the whole;
    // the colour is restored either way.
    const bool drawn = inner_.drawPart(batch, x, y, width, height, partX, partY, partWidth, partHeight);
    batch.setColor(kept);
    return drawn;
}

}  // namespace tv::ui
