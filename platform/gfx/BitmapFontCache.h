#pragma once
// Text laid out once and kept as ready quads, for text that is drawn every frame but
// changes seldom (the clock, the score). Moving or recolouring keeps the layout.

#include <string_view>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/SpriteBatch.h"

namespace tv {

class BitmapFont;

class BitmapFontCache {
public:
    explicit BitmapFontCache(const BitmapFont& font);

    // Lays the text out with its cap top at (x, y) in the current colour and the font's
    // current scale. Returns the layout.
    const GlyphLayout& setText(std::string_view text, float x, float y, float targetWidth = 0.f,
                               HAlign align = HAlign::Left, bool wrap = false);
    // Adds a prepared layout to what the cache holds.
    void addLayout(const GlyphLayout& layout, float x, float y);
    void clear();

    // Recolours the quads in place.
    void setColor(const Color& colour);
    void setColor(float r, float g, float b, float a) { setColor(Color{r, g, b, a}); }
    const Color& color() const { return colour_; }
    void setPosition(float x, float y);
    void translate(float dx, float dy);
    float x() const { return x_; }
    float y() const { return y_; }

    void draw(SpriteBatch& batch) const;
    // With every alpha multiplied by alphaModulation (fades); the cache keeps its colour.
    void draw(SpriteBatch& batch, float alphaModulation);
    const GlyphLayout& layout() const { return layout_; }
    const BitmapFont& font() const { return font_; }

private:
    const BitmapFont& font_;
    GlyphLayout layout_;
    std::vector<std::vector<SpriteVertex>> pageVertices_;
    Color colour_{1.f, 1.f, 1.f, 1.f};
    float x_ = 0.f;
    float y_ = 0.f;
};

}  // namespace tv
