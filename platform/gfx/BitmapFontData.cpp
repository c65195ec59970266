/*
 * Reads a BMFont text into glyph and kerning tables plus a few metrics, and lays out UTF-8 text
 * with them. Parsing goes line by line through splitLine and derives cap height and descent once
 * the tables are full. GlyphLayout::setText decodes the text to code points, places glyphs line by
 * line and lets finishLine align each line. Placed glyphs point into the font's own table, so a
 * layout is usable only while that BitmapFontData lives. Stored metrics are unscaled; the scale is
 * applied when they are read.
 */
#include "platform/gfx/BitmapFontData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/support/Log.h"

namespace tv {

// A bad sequence consumes just one byte, whatever length its lead byte announced. So pos moves
// forward on each call, which the decoding loops rely on to end, and a valid character right after
// a broken one is still found.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) throw std::out_of_range("decodeUtf8: position past the end");
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        cp = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        cp = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        // A continuation byte without a lead, or a lead of 0xf8 and above.
        ++pos;
        return 0xfffd;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return 0xfffd;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xc0) != 0x80) {
            ++pos;
            return 0xfffd;
        }
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by sequence length. C0 80 decodes to 0, below the 0x80 a two-byte form must
    // reach, so it is refused; the 80 left over then yields a second U+FFFD.
    if (cp < kMin[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++pos;
        return 0xfffd;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

namespace {

// Both views point into the text being parsed, so nothing is copied until parse stores a name.
struct Field {
    std::string_view key;
    std::string_view value;
};

// Splits "tag key=value key="quoted value" ..." into its tag and fields.
bool splitLine(std::string_view line, std::string_view& tag, std::vector<Field>& fields) {
    // The caller passes the same vector for every line, so fields of the previous line must go
    // first.
    fields.clear();
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // A blank line gives an empty tag and still counts as well formed; parse skips it.
    tag = line.substr(start, i - start);
    while (true) {
        skipSpace();
        if (i >= line.size()) return true;
        std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string_view key = line.substr(keyStart, i - keyStart);
        // A bare word without '=' directly after it makes the whole line malformed.
        if (i >= line.size() || line[i] != '=') return false;
        ++i;
        std::string_view value;
        // Quotes let a value hold spaces, as in face="My Font". There is no escape, so the value
        // ends at the next quote; an unclosed one fails the line.
        if (i < line.size() && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            std::size_t valueStart = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        fields.push_back({key, value});
    }
}

// If a key occurs twice in a line, the first one counts.
const Field* findField(const std::vector<Field>& fields, std::string_view key) {
    for (const Field& field : fields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

// std::from_chars takes no leading '+', so it is removed here. The whole text must be consumed:
// "12x" and an empty value are both refused.
bool toInt(std::string_view text, long long& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::optional<BitmapFontData> BitmapFontData::parse(std::string_view text, std::string_view source,
                                                    std::string* error) {
    BitmapFontData data;
    bool haveCommon = false;
    int pageCount = 0;
    std::vector<Field> fields;
    int lineNumber = 0;
    // Doubles as the error flag: non-empty text ends the line loop and makes parse return nullopt.
    std::string failure;

    auto fail = [&](std::string_view what) {
        failure = std::string(source) + ", line " + std::to_string(lineNumber) + ": " + std::string(what);
    };
    // Reads an integer field; absent fields give `fallback` unless required.
    auto intField = [&](std::string_view key, int fallback, bool required, int& out) -> bool {
        const Field* field = findField(fields, key);
        if (!field) {
            if (required) {
                fail("missing field \"" + std::string(key) + "\"");
                return false;
            }
            out = fallback;
            return true;
        }
        long long value = 0;
        // The bound keeps later sums such as x + width well inside int, and the values exact when
        // turned into float.
        if (!toInt(field->value, value) || value < -1000000 || value > 1000000) {
            fail("bad number in field \"" + std::string(key) + "\": " + std::string(field->value));
            return false;
        }
        out = static_cast<int>(value);
        return true;
    };

    std::size_t pos = 0;
    // The <= gives even an empty text one pass. After the last line pos is text.size() + 1, so a
    // continue from there ends the loop too.
    while (pos <= text.size() && failure.empty()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        std::string_view tag;
        if (!splitLine(line, tag, fields)) {
            fail("malformed line");
            break;
        }
        if (tag.empty()) {
            if (end == text.size()) break;
            continue;
        }
        if (tag == "info") {
            if (const Field* face = findField(fields, "face")) data.face_ = std::string(face->value);
            if (!intField("size", 0, false, data.size_)) break;
            // The size may be written as a negative number; only its magnitude is kept.
            data.size_ = std::abs(data.size_);
        } else if (tag == "common") {
            int lineHeight = 0;
            int base = 0;
            if (!intField("lineHeight", 0, true, lineHeight) || !intField("base", 0, true, base) ||
                !intField("scaleW", 0, false, data.scaleW_) || !intField("scaleH", 0, false, data.scaleH_) ||
                !intField("pages", 1, false, pageCount)) {
                break;
            }
            if (lineHeight <= 0 || pageCount < 1 || pageCount > 64) {
                fail("bad line height or page count");
                break;
            }
            data.lineHeight_ = static_cast<float>(lineHeight);
            data.base_ = static_cast<float>(base);
            // An empty name marks a page whose "page" line has not been seen. The check after the
            // loop depends on this, and it is why an empty file name is refused below.
            data.pages_.assign(static_cast<std::size_t>(pageCount), std::string());
            haveCommon = true;
        } else if (tag == "page") {
            if (!haveCommon) {
                fail("\"page\" before \"common\"");
                break;
            }
            int id = 0;
            if (!intField("id", 0, true, id)) break;
            const Field* file = findField(fields, "file");
            if (!file || file->value.empty()) {
                fail("missing field \"file\"");
                break;
            }
            if (id < 0 || id >= pageCount) {
                fail("page id out of range");
                break;
            }
            data.pages_[static_cast<std::size_t>(id)] = std::string(file->value);
        } else if (tag == "char") {
            if (!haveCommon) {
                fail("\"char\" before \"common\"");
                break;
            }
            Glyph glyph;
            int id = 0;
            if (!intField("id", 0, true, id) || !intField("x", 0, true, glyph.x) || !intField("y", 0, true, glyph.y) ||
                !intField("width", 0, true, glyph.width) || !intField("height", 0, true, glyph.height) ||
                !intField("xoffset", 0, false, glyph.xoffset) || !intField("yoffset", 0, false, glyph.yoffset) ||
                !intField("xadvance", 0, true, glyph.xadvance) || !intField("page", 0, false, glyph.page)) {
                break;
            }
            if (id < 0 || id > 0x10ffff) {
                Log::get().warnf("%.*s, line %d: glyph id %d is not a character; skipped",
                                 static_cast<int>(source.size()), source.data(), lineNumber, id);
                // A bad glyph costs only itself, not the font: failure stays empty and reading
                // goes on with the next line.
                continue;
            }
            if (glyph.width < 0 || glyph.height < 0 || glyph.x < 0 || glyph.y < 0 || glyph.page < 0 ||
                glyph.page >= pageCount) {
                Log::get().warnf("%.*s, line %d: glyph %d lies outside the pages; skipped",
                                 static_cast<int>(source.size()), source.data(), lineNumber, id);
                continue;
            }
            glyph.id = static_cast<char32_t>(id);
            // A repeated id replaces the earlier glyph.
            data.glyphs_[glyph.id] = glyph;
        } else if (tag == "kerning") {
            int first = 0;
            int second = 0;
            int amount = 0;
            if (!intField("first", 0, true, first) || !intField("second", 0, true, second) ||
                !intField("amount", 0, true, amount)) {
                break;
            }
            // Zero amounts are left out because kerning() answers 0 for an absent pair anyway. The
            // key holds the first id in the upper 32 bits and the second in the lower, so the pair
            // 65, 86 is stored apart from 86, 65. kerning() and setFixedWidthGlyphs use the same
            // packing.
            if (first >= 0 && second >= 0 && amount != 0) {
                data.kernings_[(static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint32_t>(second)] = amount;
            }
        }
        // "chars", "kernings" and unknown tags carry nothing we need.
        if (end == text.size()) break;
    }
    if (failure.empty() && !haveCommon) failure = std::string(source) + ": no \"common\" line";
    if (failure.empty()) {
        for (std::size_t i = 0; i < data.pages_.size(); ++i) {
            if (data.pages_[i].empty()) {
                failure = std::string(source) + ": page " + std::to_string(i) + " has no \"page\" line";
                break;
            }
        }
    }
    if (!failure.empty()) {
        if (error) *error = failure;
        return std::nullopt;
    }
    // The order is one of preference: the first letter present decides, even if a later one is
    // taller. With none present, or a first one of height 0, the base serves as cap height.
    for (char32_t c : std::u32string_view(U"MNBDCEFKAGHIJLOPQRSTUVWXZ")) {
        if (const Glyph* g = data.glyph(c)) {
            data.capHeight_ = static_cast<float>(g->height);
            break;
        }
    }
    if (data.capHeight_ == 0.f) data.capHeight_ = data.base_;
    for (const auto& [id, g] : data.glyphs_) {
        if (g.width <= 0 || g.height <= 0) continue;
        // The base and the glyph's lower edge are both measured down from the line top. With base
        // 26, yoffset 12 and height 20 the edge is at 32, so below is -6. descent_ starts at 0 and
        // only moves down.
        float below = data.base_ - static_cast<float>(g.yoffset + g.height);
        if (below < data.descent_) data.descent_ = below;
    }
    return data;
}

// The pointer leads into the table itself, so later changes to the glyph, such as a fixed width,
// show through it.
const Glyph* BitmapFontData::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFontData::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    auto it = kernings_.find((static_cast<std::uint64_t>(first) << 32) | static_cast<std::uint32_t>(second));
    return it == kernings_.end() ? 0 : it->second;
}

void BitmapFontData::setScale(float x, float y) {
    // Checked before either factor is stored, so a throw leaves the old scale in force.
    if (!std::isfinite(x) || !std::isfinite(y) || x == 0.f || y == 0.f) {
        throw std::invalid_argument("BitmapFontData.setScale: scale must be finite and not zero.");
    }
    scaleX_ = x;
    scaleY_ = y;
}

void BitmapFontData::setFixedWidthGlyphs(std::string_view utf8) {
    std::vector<char32_t> ids;
    for (std::size_t pos = 0; pos < utf8.size();) ids.push_back(decodeUtf8(utf8, pos));
    // The widest advance must be known before any glyph is changed, hence two passes. Listed
    // characters the font lacks are ignored in both.
    int widest = 0;
    for (char32_t id : ids) {
        if (const Glyph* g = glyph(id)) widest = std::max(widest, g->xadvance);
    }
    for (char32_t id : ids) {
        auto it = glyphs_.find(id);
        if (it == glyphs_.end()) continue;
        Glyph& g = it->second;
        // Half the added advance goes to the left of the glyph. With widest 16 and an advance of
        // 10, xoffset grows by 3. The offset must be changed before the advance it is computed
        // from; a character listed twice then finds a difference of 0 and stays put.
        g.xoffset += (widest - g.xadvance) / 2;
        g.xadvance = widest;
    }
    for (auto it = kernings_.begin(); it != kernings_.end();) {
        char32_t first = static_cast<char32_t>(it->first >> 32);
        char32_t second = static_cast<char32_t>(it->first & 0xffffffffu);
        // One listed member is enough to drop a pair, since kerning against a neighbour would also
        // shift the fixed column.
        bool fixed = std::find(ids.begin(), ids.end(), first) != ids.end() ||
                     std::find(ids.begin(), ids.end(), second) != ids.end();
        it = fixed ? kernings_.erase(it) : std::next(it);
    }
}

void GlyphLayout::clear() {
    // Clearing a vector keeps its capacity, which is what lets a reused layout avoid allocating.
    glyphs.clear();
    lineWidths.clear();
    width = 0.f;
    height = 0.f;
    lineCount = 0;
}

void GlyphLayout::finishLine(std::size_t lineStart, float lineWidth, float targetWidth, HAlign align) {
    float shift = 0.f;
    if (targetWidth > 0.f && align == HAlign::Center) shift = (targetWidth - lineWidth) / 2.f;
    if (targetWidth > 0.f && align == HAlign::Right) shift = targetWidth - lineWidth;
    if (shift != 0.f) {
        for (std::size_t i = lineStart; i < glyphs.size(); ++i) glyphs[i].x += shift;
    }
    lineWidths.push_back(lineWidth);
    width = std::max(width, lineWidth);
    ++lineCount;
}

GlyphLayout::GlyphLayout() {
    glyphs.reserve(kReservedGlyphs);
    lineWidths.reserve(4);
    codepoints_.reserve(kReservedGlyphs);
}

// Fills lines greedily: glyphs are placed until a '\n', the end of the text or, when wrapping, the
// first one that crosses targetWidth. Even empty text makes one line, so lineCount is at least 1
// and the height at least the cap height.
void GlyphLayout::setText(const BitmapFontData& font, std::string_view utf8, float targetWidth, HAlign align,
                          bool wrap) {
    clear();
    codepoints_.clear();
    for (std::size_t pos = 0; pos < utf8.size();) codepoints_.push_back(decodeUtf8(utf8, pos));

    const float sx = font.scaleX();
    const float sy = font.scaleY();
    const float lineHeight = font.lineHeight();
    const bool wrapping = wrap && targetWidth > 0.f;

    std::size_t i = 0;
    int line = 0;
    while (true) {
        // The origin is the cap top of the first line and y grows up, so baselines are negative.
        // With cap height 20 and line height 30 they lie at -20, -50, -80.
        const float baseline = -font.capHeight() - static_cast<float>(line) * lineHeight;
        const std::size_t lineStart = glyphs.size();
        float pen = 0.f;
        float extent = 0.f;
        char32_t previous = 0;
        // Where the line may be broken: after the last space seen.
        std::size_t breakChar = 0;
        std::size_t breakGlyphs = 0;
        float breakExtent = 0.f;
        bool haveBreak = false;
        bool ended = true;  // by the end of the text (else by '\n' or a wrap)
        while (i < codepoints_.size()) {
            char32_t c = codepoints_[i];
            if (c == U'\n') {
                ++i;
                ended = false;
                break;
            }
            const Glyph* g = font.glyph(c);
            // previous is left as it was, so the neighbours of a skipped character are kerned as
            // if they were adjacent.
            if (!g) {
                ++i;
                continue;
            }
            float kern = previous ? static_cast<float>(font.kerning(previous, c)) * sx : 0.f;
            // Right edge of the visible part rather than of the advance, so blank space after the
            // last glyph does not count towards the line's width. Glyphs without width use their
            // advance.
            float glyphEnd = pen + kern + static_cast<float>(g->width > 0 ? g->xoffset + g->width : g->xadvance) * sx;
            // Spaces may run past the edge. Asking for at least one glyph on the line means a
            // glyph wider than the target is still placed, so the loop moves on.
            if (wrapping && c != U' ' && glyphEnd > targetWidth && glyphs.size() > lineStart) {
                // Goes back to the last space and starts the next line after it. With glyphs 10
                // wide and a target of 45, "AB CD" overflows at D: C is removed, the extent
                // returns to 20 and i to 3, so "CD" forms the next line. Without a space the word
                // is split before c.
                if (haveBreak) {
                    glyphs.resize(breakGlyphs);
                    extent = breakExtent;
                    i = breakChar;
                }
                ended = false;
                break;
            }
            pen += kern;
            if (c == U' ') {
                breakChar = i + 1;
                // Taken before the space is added, so neither it nor its width stays at the end of
                // a wrapped line. A font without a space glyph never gets here and its lines are
                // split between glyphs.
                breakGlyphs = glyphs.size();
                breakExtent = extent;
                haveBreak = true;
            }
            if (g->width > 0 && g->height > 0) {
                // font.base() is already scaled, yoffset is not. Unscaled, with baseline -20, base
                // 26, yoffset 6 and height 20, the top is at 0 and the stored bottom edge at -20.
                float top = baseline + (font.base() - static_cast<float>(g->yoffset) * sy);
                glyphs.push_back({g, pen + static_cast<float>(g->xoffset) * sx, top - static_cast<float>(g->height) * sy,
                                  line});
                extent = std::max(extent, glyphEnd);
            }
            pen += static_cast<float>(g->xadvance) * sx;
            previous = c;
            ++i;
        }
        finishLine(lineStart, extent, targetWidth, align);
        // A line ended by '\n' or a wrap is followed by another, so text ending in '\n' has an
        // empty last line that counts in the height.
        if (ended) break;
        ++line;
    }
    height = font.capHeight() + static_cast<float>(lineCount - 1) * lineHeight;
}

}  // namespace tv
