#pragma once
// A drawable shown in the widget's bounds: stretched, fitted keeping its aspect, or at its
// own size, placed by alignment; drawn with the actor's origin, scale and rotation when the
// drawable is a region.

#include "ui/layout/Widget.h"

namespace tv::ui {

class Drawable;

enum class Scaling { fit, stretch, none };

class Image : public Widget {
public:
    explicit Image(Drawable* drawable = nullptr, Scaling scaling = Scaling::stretch, int align = Align::center);

    void setDrawable(Drawable* drawable);
    Drawable* getDrawable() const { return drawable_; }
    void setScaling(Scaling scaling);
    void setAlign(int align);

    float getPrefWidth() override;
    float getPrefHeight() override;
    void layout() override;
    void draw(SpriteBatch& batch, float parentAlpha) override;
    // The drawable's opaque part where it is drawn; none while scaled or rotated.
    Rect getOpaqueArea() const override;

    // The drawn rectangle inside the widget, from the last layout.
    float getImageX() const { return imageX_; }
    float getImageY() const { return imageY_; }
    float getImageWidth() const { return imageWidth_; }
    float getImageHeight() const { return imageHeight_; }

private:
    Drawable* drawable_ = nullptr;
    Scaling scaling_ = Scaling::stretch;
    int align_ = Align::center;
    float imageX_ = 0.f;
    float imageY_ = 0.f;
    float imageWidth_ = 0.f;
    float imageHeight_ = 0.f;
};

}  // namespace tv::ui
