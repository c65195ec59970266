#pragma once
// A bitmap font: BMFont data with its page textures, drawn through a sprite batch. Text is
// drawn with its top of capitals at y (y up), as the HUD and menus place it.

#include <memory>
#include <string_view>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFontData.h"
#include "platform/gfx/Texture.h"

namespace tv {

class BitmapFontCache;
class SpriteBatch;

class BitmapFont {
public:
    // Reads "<name>.fnt" and its pages (relative to the .fnt's folder) from the built-in
    // resources; throws std::runtime_error naming the file that is missing or damaged.
    static std::unique_ptr<BitmapFont> fromAsset(std::string_view fntName);

    // Contract: one texture per page of the data, or none for a font that only measures
    // (headless layout; drawing it shows nothing).
    BitmapFont(BitmapFontData data, std::vector<Texture> pages);
    // Pages shared with other fonts (one page texture under fonts of different scales).
    BitmapFont(BitmapFontData data, std::shared_ptr<std::vector<Texture>> pages);
    // A font over the same page textures with its own copy of the data (scale, colour).
    std::unique_ptr<BitmapFont> sharingPages() const;
    bool hasPages() const { return !pages_->empty(); }
    ~BitmapFont();
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    BitmapFontData& data() { return data_; }
    const BitmapFontData& data() const { return data_; }
    const std::vector<Texture>& pages() const { return *pages_; }
    void setFilter(TextureFilter minFilter, TextureFilter magFilter);

    void setColor(const Color& colour) { colour_ = colour; }
    void setColor(float r, float g, float b, float a) { colour_ = Color{r, g, b, a}; }
    const Color& color() const { return colour_; }
    void setScale(float scale) { data_.setScale(scale); }
    void setScale(float x, float y) { data_.setScale(x, y); }
    float lineHeight() const { return data_.lineHeight(); }
    float capHeight() const { return data_.capHeight(); }
    float descent() const { return data_.descent(); }

    // Draws in the font's colour through its own cache (reused: no allocation once grown).
    // Returns the layout, valid until the next draw.
    const GlyphLayout& draw(SpriteBatch& batch, std::string_view text, float x, float y);
    const GlyphLayout& draw(SpriteBatch& batch, std::string_view text, float x, float y, float targetWidth,
                            HAlign align, bool wrap = false);
    void draw(SpriteBatch& batch, const GlyphLayout& layout, float x, float y);

    // Size of the text as drawn now (scaled pixels).
    float textWidth(std::string_view text);

private:
    BitmapFontData data_;
    std::shared_ptr<std::vector<Texture>> pages_;
    Color colour_{1.f, 1.f, 1.f, 1.f};
    std::unique_ptr<BitmapFontCache> cache_;
    GlyphLayout measure_;
};

}  // namespace tv
