/*
 * Shows one drawable inside a widget. layout turns the widget size, scaling and alignment into a
 * rectangle relative to the widget's corner, and draw and getOpaqueArea both work from that stored
 * rectangle. Setters only invalidate; draw validates first, so the rectangle is up to date before
 * it is used.
 */
#include "ui/widgets/Image.h"

#include <algorithm>

#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawables.h"

namespace tv::ui {

Image::Image(Drawable* drawable, Scaling scaling, int align) : drawable_(drawable), scaling_(scaling), align_(align) {
    setSize(getPrefWidth(), getPrefHeight());
}

void Image::setDrawable(Drawable* drawable) {
    if (drawable_ == drawable) return;
    // Only a different preferred size concerns the parents' layout. The null tests come first so
    // that neither pointer is dereferenced when empty; going to or from no drawable counts as a
    // size change.
    const bool sizeChanges = !drawable_ || !drawable || drawable_->getMinWidth() != drawable->getMinWidth() ||
                             drawable_->getMinHeight() != drawable->getMinHeight();
    drawable_ = drawable;
    if (sizeChanges) {
        invalidateHierarchy();
    } else {
        invalidate();
    }
}

void Image::setScaling(Scaling scaling) {
    scaling_ = scaling;
    invalidate();
}

void Image::setAlign(int align) {
    align_ = align;
    invalidate();
}

float Image::getPrefWidth() { return drawable_ ? drawable_->getMinWidth() : 0.f; }

float Image::getPrefHeight() { return drawable_ ? drawable_->getMinHeight() : 0.f; }

void Image::layout() {
    if (!drawable_) return;
    const float sw = drawable_->getMinWidth();
    const float sh = drawable_->getMinHeight();
    float w = getWidth();
    float h = getHeight();
    switch (scaling_) {
        case Scaling::stretch:
            break;
        case Scaling::none:
            w = sw;
            h = sh;
            break;
        case Scaling::fit:
            // A drawable with a zero side would divide by zero, so it keeps the widget's full size
            // instead.
            if (sw > 0.f && sh > 0.f) {
                // The smaller ratio makes both sides fit: a 50x50 drawable in a 200x100 widget
                // gets k = min(4, 2) = 2, is drawn 100x100 and, when centred, starts at x = 50.
                const float k = std::min(getWidth() / sw, getHeight() / sh);
                w = sw * k;
                h = sh * k;
            }
            break;
    }
    imageWidth_ = w;
    imageHeight_ = h;
    imageX_ = (getWidth() - w) / 2.f;
    imageY_ = (getHeight() - h) / 2.f;
    // Centring is the default for each axis and the flags override it. If opposite flags are both
    // set, the later test wins: right over left, top over bottom.
    if (align_ & Align::left) imageX_ = 0.f;
    if (align_ & Align::right) imageX_ = getWidth() - w;
    if (align_ & Align::bottom) imageY_ = 0.f;
    if (align_ & Align::top) imageY_ = getHeight() - h;
}

Rect Image::getOpaqueArea() const {
    if (!drawable_ || getScaleX() != 1.f || getScaleY() != 1.f || getRotation() != 0.f) return {};
    return drawable_->opaqueArea(imageX_, imageY_, imageWidth_, imageHeight_);
}

void Image::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    if (!drawable_) return;
    const Color c = getColor();
    const Color kept = batch.color();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    const float x = getX() + imageX_;
    const float y = getY() + imageY_;
    auto* region = dynamic_cast<RegionDrawable*>(drawable_);
    const bool transformed = getScaleX() != 1.f || getScaleY() != 1.f || getRotation() != 0.f;
    if (region && transformed) {
        if (region->getRegion().texture()) {
            // The actor's origin counts from the widget's corner but the batch gets the image's
            // corner, hence the subtraction: origin 50 with imageX_ 20 becomes 30.
            batch.draw(region->getRegion(), x, y, getOriginX() - imageX_, getOriginY() - imageY_, imageWidth_,
                       imageHeight_, getScaleX(), getScaleY(), getRotation());
        }
    } else if (transformed) {
        // Other drawables cannot rotate; scale about the origin.
        const float w = imageWidth_ * getScaleX();
        const float h = imageHeight_ * getScaleY();
        // The corner's distance from the origin scales with the size. With getX() 10, origin 50,
        // imageX_ 20 and scale 2, ox is 60, x is 30 and the corner lands at 60 - 30 * 2 = 0.
        const float ox = getX() + getOriginX();
        const float oy = getY() + getOriginY();
        drawable_->draw(batch, ox + (x - ox) * getScaleX(), oy + (y - oy) * getScaleY(), w, h);
    } else {
        drawable_->draw(batch, x, y, imageWidth_, imageHeight_);
    }
    batch.setColor(kept);
}

}  // namespace tv::ui
