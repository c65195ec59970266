#pragma once
// The text of a label-like widget: style, UTF-8 text, alignment of the block and of each
// line, wrapping, font scale and the laid-out glyphs in a font cache. Label uses it, and so
// can other widgets that lay text out by the same rules (menu items, options boxes, animated
// labels). The layout is cached until the text, style, scale or size changes.
//
// Preferred size: text width + background left and right insets (0 wide when wrapping);
// text height + 2 |descent| + background top and bottom insets. A vertically centred block
// is placed on whole pixels (rounded down).

#include <memory>
#include <string>
#include <string_view>

#include "core/maths/ColorUtil.h"
#include "platform/gfx/BitmapFontCache.h"
#include "ui/scene/Geometry.h"
#include "ui/skin/Styles.h"

namespace tv::ui {

class LabelText {
public:
    // Throws std::invalid_argument "Missing LabelStyle font." when the style has no font.
    LabelText(std::string_view text, const LabelStyle& style);

    void setStyle(const LabelStyle& style);
    const LabelStyle& getStyle() const { return style_; }
    LabelStyle& style() { return style_; }  // the widget's own copy
    // Returns whether the text changed (then the layout is invalid).
    bool setText(std::string_view text);
    const std::string& getText() const { return text_; }
    bool textEquals(std::string_view text) const { return text_ == text; }
    void setAlignment(int labelAlign, int lineAlign);
    int getLabelAlign() const { return labelAlign_; }
    int getLineAlign() const { return lineAlign_; }
    void setWrap(bool wrap);
    bool getWrap() const { return wrap_; }
    void setFontScale(float x, float y);
    float getFontScaleX() const { return fontScaleX_; }
    float getFontScaleY() const { return fontScaleY_; }

    // Text bounds (width, height) at the current font and scale.
    Vec2f getTextBounds();
    float getPrefWidth();
    // With wrapping the height of the text wrapped at `width`.
    float getPrefHeight(float width);
    // Places the text inside a widget of this size (widget coordinates).
    void layout(float width, float height);
    // Where layout put the text block: left edge and cap top, widget coordinates.
    float getTextX() const { return textX_; }
    float getTextY() const { return textY_; }

    // Draws the background (when the style has one) in `background` and the text in `text`
    // (colours with alpha), at the widget position (x, y), size (width, height).
    void drawBackground(SpriteBatch& batch, float x, float y, float width, float height, const Color& colour) const;
    void drawText(SpriteBatch& batch, float x, float y, const Color& colour);
    BitmapFontCache& getCache() { return *cache_; }
    const GlyphLayout& getGlyphLayout() const { return cache_->layout(); }
    // The font descent at the current scale (<= 0).
    float getDescent() const;

    // Marks the cached layout stale (size or font scale changed outside).
    void invalidate() { layoutInvalid_ = true; boundsInvalid_ = true; }

private:
    void applyScale() const;
    void restoreScale() const;
    void computeBounds();

    LabelStyle style_;
    std::string text_;
    std::unique_ptr<BitmapFontCache> cache_;
    int labelAlign_ = 8;  // Align::left
    int lineAlign_ = 8;
    bool wrap_ = false;
    float fontScaleX_ = 1.f;
    float fontScaleY_ = 1.f;
    Vec2f bounds_;
    float lastWidth_ = -1.f;
    float lastHeight_ = -1.f;
    float textX_ = 0.f;
    float textY_ = 0.f;
    bool boundsInvalid_ = true;
    bool layoutInvalid_ = true;
    mutable float savedScaleX_ = 1.f;
    mutable float savedScaleY_ = 1.f;
    GlyphLayout measure_;
};

}  // namespace tv::ui
