#pragma once
// The stock drawables. Regions and nine-patches without a texture (a skin loaded headless)
// keep their sizes and insets but draw nothing.

#include <optional>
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
    // Every pixel of the region this colour: it is filled in it, which a software renderer
    // does at a fraction of the cost of a textured quad.
    void setFlat(std::optional<Color> colour) { flat_ = colour; }
    bool isFlat() const { return flat_.has_value(); }

private:
    TextureRegion region_;
    std::optional<Color> flat_;
};

// A region cut into nine by fixed borders (left, right, top, bottom, pixels): corners keep
// their size, edges stretch along, the middle both ways. Insets default to the borders.
class NinePatchDrawable : public BaseDrawable {
public:
    NinePatchDrawable(const TextureRegion& region, int regionWidth, int regionHeight, int left, int right, int top,
                      int bottom);
    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    // Every pixel of the region this colour: the nine parts then look as one rectangle of it,
    // which a software renderer fills at a fraction of the cost of nine textured quads.
    void setFlat(std::optional<Color> colour) { flat_ = colour; }
    bool isFlat() const { return flat_.has_value(); }
    // Every row of the region one colour: each band of three parts then looks as one quad
    // across, a third of the quads.
    void setRowsOfOneColour(bool rows) { rowsOfOneColour_ = rows; }
    bool hasRowsOfOneColour() const { return rowsOfOneColour_; }

private:
    TextureRegion region_;
    std::optional<Color> flat_;
    bool rowsOfOneColour_ = false;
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
