#pragma once
// Something drawn into a rectangle: a region, a nine-patch, a texture, a tinted one or a
// widget's own (the footer button's hexagon). Each has insets (the border that content
// keeps clear of: a table's default padding) and a minimum size. Drawing uses the batch's
// current colour, so callers tint by setting it.

#include "ui/scene/Geometry.h"

namespace tv {
class SpriteBatch;
}

namespace tv::ui {

class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void draw(SpriteBatch& batch, float x, float y, float width, float height) = 0;
    // Whether it covers every pixel of its rectangle at full alpha (before any tint), so
    // that it may be drawn without blending and hides whatever lies under it.
    virtual bool isOpaque() const { return false; }
    // The part of the rectangle it covers at full alpha when drawn there (empty: none).
    virtual Rect opaqueArea(float x, float y, float width, float height) const {
        return isOpaque() ? Rect{x, y, width, height} : Rect{};
    }
    // Draws only the part (partX, partY, partWidth, partHeight) of what draw(batch, x, y,
    // width, height) draws, so that what something opaque will cover need not be drawn
    // first. False, having drawn nothing, for a drawable that cannot.
    virtual bool drawPart(SpriteBatch& /*batch*/, float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                          float /*partX*/, float /*partY*/, float /*partWidth*/, float /*partHeight*/) {
        return false;
    }

    virtual float getLeftWidth() const = 0;
    virtual float getRightWidth() const = 0;
    virtual float getTopHeight() const = 0;
    virtual float getBottomHeight() const = 0;
    virtual float getMinWidth() const = 0;
    virtual float getMinHeight() const = 0;
    virtual void setLeftWidth(float v) = 0;
    virtual void setRightWidth(float v) = 0;
    virtual void setTopHeight(float v) = 0;
    virtual void setBottomHeight(float v) = 0;
    virtual void setMinWidth(float v) = 0;
    virtual void setMinHeight(float v) = 0;
};

// Insets and minimum size as plain fields; draws nothing. The base of every drawable here
// and of custom ones.
class BaseDrawable : public Drawable {
public:
    void draw(SpriteBatch&, float, float, float, float) override {}
    bool isOpaque() const override { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    float getLeftWidth() const override { return left_; }
    float getRightWidth() const override { return right_; }
    float getTopHeight() const override { return top_; }
    float getBottomHeight() const override { return bottom_; }
    float getMinWidth() const override { return minWidth_; }
    float getMinHeight() const override { return minHeight_; }
    void setLeftWidth(float v) override { left_ = v; }
    void setRightWidth(float v) override { right_ = v; }
    void setTopHeight(float v) override { top_ = v; }
    void setBottomHeight(float v) override { bottom_ = v; }
    void setMinWidth(float v) override { minWidth_ = v; }
    void setMinHeight(float v) override { minHeight_ = v; }
    void setPadding(float top, float left, float bottom, float right);

private:
    float left_ = 0.f;
    float right_ = 0.f;
    float top_ = 0.f;
    float bottom_ = 0.f;
    float minWidth_ = 0.f;
    float minHeight_ = 0.f;
    bool opaque_ = false;
};

}  // namespace tv::ui
