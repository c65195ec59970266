#pragma once
// The stock drawables. Regions and nine-patches without a texture (a skin loaded headless)
// keep their sizes and insets but draw nothing.

#include <utility>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/TextureRegion.h"
#include "ui/skin/Drawable.h"

namespace tv {
class Texture;
}

namespace tv::ui {

// A region stretched over the rectangle; minimum size the region's.
class RegionDrawable : public BaseDrawable {
public:
    // width, height: the region's size in pixels (given, so a texture-less region has one).
    RegionDrawable(const TextureRegion& region, float width, float height);
    explicit RegionDrawable(const TextureRegion& region);
    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    bool drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX, float partY,
                  float partWidth, float partHeight) override;
    const TextureRegion& getRegion() const { return region_; }

private:
    TextureRegion region_;
};

// A region cut into nine by fixed borders (left, right, top, bottom, pixels): corners keep
// their size, edges stretch along, the middle both ways. Insets default to the borders.
class NinePatchDrawable : public BaseDrawable {
public:
    NinePatchDrawable(const TextureRegion& region, int regionWidth, int regionHeight, int left, int right, int top,
                      int bottom);
    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    // Every pixel of the region the same: the nine parts then look as one quad over the
    // rectangle, which a software renderer fills at a fraction of the cost of nine.
    void setFlat(bool flat) { flat_ = flat; }
    bool isFlat() const { return flat_; }

private:
    TextureRegion region_;
    bool flat_ = false;
    int regionWidth_ = 0;
    int regionHeight_ = 0;
    int left_ = 0;
    int right_ = 0;
    int top_ = 0;
    int bottom_ = 0;
};

// A whole texture (not owned).
class TextureDrawable : public BaseDrawable {
public:
    explicit TextureDrawable(const Texture& texture);
    // Texture rows [first, end) from the top have full alpha (Pixmap::opaqueRows): they are
    // drawn without blending, the rows above and below blended.
    void setOpaqueRows(std::pair<int, int> rows) { opaqueRows_ = rows; }
    const Texture& getTexture() const { return texture_; }
    Rect opaqueArea(float x, float y, float width, float height) const override;
    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    bool drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX, float partY,
                  float partWidth, float partHeight) override;

private:
    const Texture& texture_;
    std::pair<int, int> opaqueRows_{0, 0};
};

// Another drawable (not owned) drawn with its colour multiplied by a tint; same insets.
class TintedDrawable : public BaseDrawable {
public:
    TintedDrawable(Drawable& inner, const Color& tint);
    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    bool isOpaque() const override;
    Rect opaqueArea(float x, float y, float width, float height) const override;
    bool drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX, float partY,
                  float partWidth, float partHeight) override;
    const Color& getTint() const { return tint_; }

private:
    Drawable& inner_;
    Color tint_;
};

}  // namespace tv::ui
