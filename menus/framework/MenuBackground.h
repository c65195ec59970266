#pragma once
// The menu background picture, drawn at the size of the frame it fills: scaled once for each
// size, on the GPU, into a texture of exactly that many pixels, which every frame then copies
// pixel for pixel. A software renderer copies a picture at a fraction of the cost of scaling
// it. The picture as loaded is dropped once scaled, so that one copy is held; a new size reads
// it again from its file.

#include <memory>
#include <optional>
#include <string>

#include "ui/skin/Drawable.h"
#include "ui/skin/Drawables.h"

namespace tv {

struct Pixmap;
class Texture;

class MenuBackground : public ui::BaseDrawable {
public:
    // `picture`, read from the built-in resource `asset`, is uploaded now. Needs a current GL
    // context.
    MenuBackground(std::string asset, const Pixmap& picture);
    ~MenuBackground() override;

    void draw(SpriteBatch& batch, float x, float y, float width, float height) override;
    bool drawPart(SpriteBatch& batch, float x, float y, float width, float height, float partX, float partY,
                  float partWidth, float partHeight) override;
    bool isOpaque() const override { return opaque_; }

    // The texture drawn at the last size, and whether the picture as loaded is still held
    // (before the first draw, or where the driver cannot draw into a texture).
    const Texture* scaled() const { return scaled_.get(); }
    bool holdsPicture() const { return picture_ != nullptr; }

private:
    // What draws the picture at width x height (rounded to pixels), scaled now if need be;
    // null when there is nothing to draw.
    ui::TextureDrawable* fit(SpriteBatch& batch, float width, float height);
    // Scales the picture into scaled_, reading it again if need be; false when it cannot.
    bool scale(SpriteBatch& batch, int width, int height);

    std::string asset_;
    std::unique_ptr<Texture> picture_;  // as loaded
    std::unique_ptr<Texture> scaled_;
    std::optional<ui::TextureDrawable> shown_;  // of one of the two
    bool opaque_ = false;
    bool unreadable_ = false;   // the file could not be read again: said once, not tried again
    bool cannotScale_ = false;  // the driver cannot draw into a texture: the picture is kept
};

}  // namespace tv
