/*
 * Turns laid-out glyphs into textured quads, four vertices each, and keeps them in one list per
 * font page, so drawing costs one batch call per page in use. The font is held by reference and
 * read again on each addLayout and draw, so it must outlive the cache. Its colour, however, is
 * copied once at construction and later changes go through setColor.
 */
#include "platform/gfx/BitmapFontCache.h"

#include "platform/gfx/BitmapFont.h"

namespace tv {

BitmapFontCache::BitmapFontCache(const BitmapFont& font)
    : font_(font), pageVertices_(font.pages().size()), colour_(font.color()) {
    for (std::vector<SpriteVertex>& vertices : pageVertices_) vertices.reserve(GlyphLayout::kReservedGlyphs * 4);
}

const GlyphLayout& BitmapFontCache::setText(std::string_view text, float x, float y, float targetWidth, HAlign align,
                                            bool wrap) {
    clear();
    layout_.setText(font_.data(), text, targetWidth, align, wrap);
    addLayout(layout_, x, y);
    x_ = x;
    y_ = y;
    return layout_;
}

// Appends after the quads already held and leaves layout_, x_ and y_ alone. The quad size uses the
// font's scale now, while the positions carry the scale the layout was made with, so the two must
// match.
void BitmapFontCache::addLayout(const GlyphLayout& layout, float x, float y) {
    const BitmapFontData& data = font_.data();
    const std::uint32_t c = packColor(colour_);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& g = *placed.glyph;
        const std::size_t page = static_cast<std::size_t>(g.page);
        // A font that only measures has no page lists, so its glyphs end here.
        if (page >= pageVertices_.size()) continue;
        const Texture& texture = font_.pages()[page];
        float invW = 1.f / static_cast<float>(texture.width());
        float invH = 1.f / static_cast<float>(texture.height());
        float u = static_cast<float>(g.x) * invW;
        float v = static_cast<float>(g.y) * invH;
        float u2 = static_cast<float>(g.x + g.width) * invW;
        float v2 = static_cast<float>(g.y + g.height) * invH;
        float x1 = x + placed.x;
        float y1 = y + placed.y;
        float x2 = x1 + static_cast<float>(g.width) * data.scaleX();
        float y2 = y1 + static_cast<float>(g.height) * data.scaleY();
        std::vector<SpriteVertex>& out = pageVertices_[page];
        // Page rows count down from the top while y grows up, so the bottom edge y1 takes v2. A
        // glyph at row 10, 20 high, on a 100-pixel page has v 0.1 and v2 0.3.
        out.push_back({x1, y1, c, u, v2});
        out.push_back({x1, y2, c, u, v});
        out.push_back({x2, y2, c, u2, v});
        out.push_back({x2, y1, c, u2, v2});
    }
}

void BitmapFontCache::clear() {
    for (std::vector<SpriteVertex>& vertices : pageVertices_) vertices.clear();
    layout_.clear();
}

void BitmapFontCache::setColor(const Color& colour) {
    colour_ = colour;
    const std::uint32_t c = packColor(colour);
    for (std::vector<SpriteVertex>& vertices : pageVertices_) {
        for (SpriteVertex& vertex : vertices) vertex.color = c;
    }
}

void BitmapFontCache::setPosition(float x, float y) { translate(x - x_, y - y_); }

void BitmapFontCache::translate(float dx, float dy) {
    if (dx == 0.f && dy == 0.f) return;
    x_ += dx;
    y_ += dy;
    for (std::vector<SpriteVertex>& vertices : pageVertices_) {
        for (SpriteVertex& vertex : vertices) {
            vertex.x += dx;
            vertex.y += dy;
        }
    }
}

void BitmapFontCache::draw(SpriteBatch& batch) const {
    for (std::size_t page = 0; page < pageVertices_.size(); ++page) {
        if (!pageVertices_[page].empty()) batch.draw(font_.pages()[page], pageVertices_[page]);
    }
}

void BitmapFontCache::draw(SpriteBatch& batch, float alphaModulation) {
    if (alphaModulation == 1.f) {
        draw(batch);
        return;
    }
    // setColor overwrites colour_, so the old value is put back after drawing. Alpha 0.8 with
    // modulation 0.5 draws at 0.4.
    const Color kept = colour_;
    setColor(Color{kept.r, kept.g, kept.b, kept.a * alphaModulation});
    draw(batch);
    setColor(kept);
}

}  // namespace tv
