#pragma once
// Bitmap fonts in the text form of the BMFont format ("info", "common", "page", "char" and
// "kerning" lines) and the layout of text with them. Plain data and maths, no GL, so fonts
// can be checked headless; BitmapFont adds the page textures and the drawing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tv {

struct Glyph {
    char32_t id = 0;
    int x = 0;  // pixel rectangle on the page, y from the top
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;  // from the pen to the glyph's left edge
    int yoffset = 0;  // from the line top down to the glyph's top edge
    int xadvance = 0;
    int page = 0;
};

// Decodes UTF-8; a malformed byte sequence yields U+FFFD and decoding goes on after it.
// Returns the code point at `pos` and moves `pos` past it. Contract: pos < text.size().
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

class BitmapFontData {
public:
    // Parses BMFont text. On malformed input returns nullopt with an error naming `source`,
    // the line and the field. Char lines that point to a missing page are skipped with a
    // warning in the log.
    static std::optional<BitmapFontData> parse(std::string_view text, std::string_view source,
                                               std::string* error = nullptr);

    const Glyph* glyph(char32_t id) const;
    bool hasGlyph(char32_t id) const { return glyph(id) != nullptr; }
    int kerning(char32_t first, char32_t second) const;  // pixels, unscaled
    const std::unordered_map<char32_t, Glyph>& glyphs() const { return glyphs_; }
    std::size_t kerningCount() const { return kernings_.size(); }

    const std::vector<std::string>& pages() const { return pages_; }  // file names, relative to the .fnt
    const std::string& face() const { return face_; }
    int size() const { return size_; }
    int scaleW() const { return scaleW_; }  // page size in pixels as the file states it
    int scaleH() const { return scaleH_; }

    // Metrics in pixels with the scale applied.
    float lineHeight() const { return lineHeight_ * scaleY_; }
    float base() const { return base_ * scaleY_; }
    // Height of the capitals, measured on the first of "MNBDCEFKAGHIJLOPQRSTUVWXZ" present.
    float capHeight() const { return capHeight_ * scaleY_; }
    // How far the lowest glyph reaches below the baseline, as a negative number (0 when
    // none does).
    float descent() const { return descent_ * scaleY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Contract: finite, non-zero scale.
    void setScale(float scaleXY) { setScale(scaleXY, scaleXY); }
    void setScale(float x, float y);
    // Sets the unscaled line height in pixels (fonts raise it for more air between lines).
    void setLineHeight(float pixels) { lineHeight_ = pixels; }
    float unscaledLineHeight() const { return lineHeight_; }

    // Gives every listed glyph the widest advance among them, centred in it, and drops their
    // kerning, so that changing digits do not move the text around them.
    void setFixedWidthGlyphs(std::string_view utf8);

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;
    std::vector<std::string> pages_;
    std::string face_;
    int size_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    float lineHeight_ = 0.f;
    float base_ = 0.f;
    float capHeight_ = 0.f;
    float descent_ = 0.f;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
};

enum class HAlign { Left, Center, Right };

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    float x = 0.f;  // glyph's bottom-left corner relative to the text origin, scaled pixels
    float y = 0.f;  // the origin is the left end of the first line's cap top; y grows upward
    int line = 0;
};

// Text laid out in lines. Reused objects keep their buffers, so laying out again does not
// allocate once they have grown to the text's size; room for kReservedGlyphs comes with
// every layout, so a match's texts (names, messages) never allocate while it is drawn.
class GlyphLayout {
public:
    static constexpr std::size_t kReservedGlyphs = 64;
    GlyphLayout();

    // '\n' breaks lines. With a positive targetWidth the lines are aligned inside it and, when
    // wrap is set, broken at spaces to fit. Code points the font lacks are skipped.
    void setText(const BitmapFontData& font, std::string_view utf8, float targetWidth = 0.f,
                 HAlign align = HAlign::Left, bool wrap = false);
    void clear();

    float width = 0.f;   // of the widest line, scaled pixels
    float height = 0.f;  // cap height plus a line height per further line
    int lineCount = 0;
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;

private:
    void finishLine(std::size_t lineStart, float lineWidth, float targetWidth, HAlign align);
    std::vector<char32_t> codepoints_;
};

}  // namespace tv
