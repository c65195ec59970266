/*
 * Tests the bitmap font reader, the text layout built on it and the UTF-8 decoder beneath, using a
 * tiny font held in the source. Its round metrics let each expected position be worked out by hand
 * from advance, offset and kerning. Layout positions have y pointing up with 0 at the top of the
 * capitals, so text lies at negative y. Some tests append a line to the font text to provoke one
 * case.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/BitmapFontData.h"
#include "support/AllocationCounter.h"

namespace tv {
namespace {

// A small font: line height 10, base 8; 'A' and 'B' 4 wide, 'j' hangs below the baseline,
// U+00E9 has a two-byte UTF-8 form, and "AV" kerns by -1.
const char* kFont =
    "info face=\"Tiny Sans\" size=8 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=6\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
    "char id=65 x=1 y=1 width=4 height=6 xoffset=0 yoffset=2 xadvance=5 page=0 chnl=15\n"
    "char id=66 x=6 y=1 width=4 height=6 xoffset=1 yoffset=2 xadvance=6 page=0 chnl=15\n"
    "char id=86 x=11 y=1 width=5 height=6 xoffset=0 yoffset=2 xadvance=5 page=0 chnl=15\n"
    "char id=106 x=17 y=1 width=2 height=8 xoffset=0 yoffset=3 xadvance=3 page=0 chnl=15\n"
    "char id=233 x=20 y=1 width=4 height=7 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n"
    "char id=49 x=25 y=1 width=2 height=6 xoffset=1 yoffset=2 xadvance=3 page=0 chnl=15\n"
    "kernings count=2\n"
    "kerning first=65 second=86 amount=-1\n"
    "kerning first=49 second=65 amount=-2\n";

// Parses anew on each call, so a test that changes the scale or line height does not affect
// another.
BitmapFontData font() {
    std::string error;
    auto data = BitmapFontData::parse(kFont, "tiny.fnt", &error);
    EXPECT_TRUE(data.has_value()) << error;
    return *data;
}

TEST(BitmapFontData, ParsesHeaderGlyphsAndKerning) {
    BitmapFontData f = font();
    EXPECT_EQ(f.face(), "Tiny Sans");
    EXPECT_EQ(f.size(), 8);
    EXPECT_EQ(f.scaleW(), 64);
    EXPECT_EQ(f.scaleH(), 32);
    ASSERT_EQ(f.pages().size(), 1u);
    EXPECT_EQ(f.pages()[0], "tiny.png");
    EXPECT_FLOAT_EQ(f.lineHeight(), 10.f);
    EXPECT_FLOAT_EQ(f.base(), 8.f);
    EXPECT_FLOAT_EQ(f.capHeight(), 6.f);  // measured on 'B' (the first capital present)
    const Glyph* j = f.glyph(U'j');
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->x, 17);
    EXPECT_EQ(j->height, 8);
    EXPECT_EQ(j->yoffset, 3);
    EXPECT_TRUE(f.hasGlyph(0xe9));
    EXPECT_FALSE(f.hasGlyph(U'z'));
    // Kerning belongs to an ordered pair: A before V is listed, V before A is not and gives 0.
    EXPECT_EQ(f.kerning(U'A', U'V'), -1);
    EXPECT_EQ(f.kerning(U'V', U'A'), 0);
}

// Each text has one fault, and the error must name the file as well as the place.
TEST(BitmapFontData, ReportsDamagedFilesByLineAndField) {
    struct Case {
        const char* text;
        // Matched anywhere in the message, so the words around it may change.
        const char* expected;  // part of the error
    };
    // With pages=1 the only valid page id is 0, so id 3 is refused. A declared page that has no
    // line of its own is refused too, and an unclosed quote makes its line malformed.
    const Case cases[] = {
        {"info face=\"x\"\n", "no \"common\" line"},
        {"common lineHeight=10 base=8 pages=1\n", "page 0 has no \"page\" line"},
        {"common lineHeight=ten base=8 pages=1\n", "line 1: bad number in field \"lineHeight\""},
        {"common base=8 pages=1\n", "line 1: missing field \"lineHeight\""},
        {"common lineHeight=10 base=8 pages=1\npage id=3 file=\"a.png\"\n", "line 2: page id out of range"},
        {"common lineHeight=10 base=8 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=1\n",
         "line 3: missing field \"y\""},
        {"common lineHeight=10 base=8 pages=1\npage id=0 file=\"a.png\ncommon\n", "line 2: malformed line"},
        {"char id=65 x=0 y=0 width=1 height=1 xadvance=1\n", "\"char\" before \"common\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFontData::parse(c.text, "bad.fnt", &error).has_value()) << c.text;
        EXPECT_NE(error.find("bad.fnt"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(BitmapFontData, SkipsGlyphsOutsideThePages) {
    // Page 4 does not exist in a font of one page. Unlike a bad "page" line this costs only the
    // glyph, not the file. The line follows the kernings, so the reader takes "char" lines after
    // them too.
    std::string text = std::string(kFont) + "char id=67 x=0 y=0 width=2 height=2 xadvance=3 page=4\n";
    auto f = BitmapFontData::parse(text, "tiny.fnt");
    ASSERT_TRUE(f.has_value());
    EXPECT_FALSE(f->hasGlyph(U'C'));
    EXPECT_TRUE(f->hasGlyph(U'A'));
}

TEST(BitmapFontData, AcceptsWindowsLineEndings) {
    std::string text;
    for (const char* p = kFont; *p; ++p) {
        // Puts a carriage return before each line feed; the page name, which ends its line, must
        // come back without it.
        if (*p == '\n') text += '\r';
        text += *p;
    }
    auto f = BitmapFontData::parse(text, "tiny.fnt");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->pages()[0], "tiny.png");
    EXPECT_EQ(f->glyph(U'A')->xadvance, 5);
}

// Kerning moves the pen before the next glyph, while xoffset moves only the glyph drawn.
TEST(GlyphLayout, PlacesGlyphsWithKerningOnTheBaseline) {
    BitmapFontData f = font();
    GlyphLayout layout;
    layout.setText(f, "AVB");
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, 0.f);
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, 4.f);  // advance 5, kerning -1
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 10.f);  // 4 + 5 + xoffset 1
    // The origin is the cap top: a capital with yoffset 2 reaches from 0 down to -6.
    EXPECT_FLOAT_EQ(layout.glyphs[0].y, -6.f);
    // Measured to the right edge of the last glyph, not to the pen: B starts at 10 and is 4 wide,
    // while its advance of 6 would have given 15.
    EXPECT_FLOAT_EQ(layout.width, 14.f);
    // One line is as high as a capital, not as the line height of 10.
    EXPECT_FLOAT_EQ(layout.height, 6.f);
    EXPECT_EQ(layout.lineCount, 1);
}

TEST(GlyphLayout, BreaksLinesAlignsAndScales) {
    BitmapFontData f = font();
    GlyphLayout layout;
    layout.setText(f, "AB\nj", 20.f, HAlign::Center);
    ASSERT_EQ(layout.lineCount, 2);
    // B starts at 5 + 1 and is 4 wide, which makes 10.
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 10.f);
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 2.f);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, 5.f);  // (20 - 10) / 2
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 9.f);  // (20 - 2) / 2
    // The glyph's y is its bottom edge. For j, yoffset 3 plus height 8 is 11, which is 3 below the
    // base at 8.
    EXPECT_FLOAT_EQ(layout.glyphs[2].y, -6.f - 10.f - 3.f);  // next line, below the baseline
    // Capital height 6 plus one line step of 10; the tail of j is not counted.
    EXPECT_FLOAT_EQ(layout.height, 16.f);

    // The same layout is used again, and the new text replaces the old one. The free space, 20 -
    // 10, now lies wholly on the left.
    layout.setText(f, "AB", 20.f, HAlign::Right);
    EXPECT_FLOAT_EQ(layout.glyphs[0].x, 10.f);

    f.setScale(2.f);
    layout.setText(f, "AB");
    EXPECT_FLOAT_EQ(layout.width, 20.f);
    EXPECT_FLOAT_EQ(layout.height, 12.f);
    EXPECT_FLOAT_EQ(f.lineHeight(), 20.f);
    // The setter takes the unscaled height: 10 + 5 = 15, which reads back as 30 at scale 2.
    f.setLineHeight(f.unscaledLineHeight() + 5.f);
    EXPECT_FLOAT_EQ(f.lineHeight(), 30.f);
    // A scale of 0 is refused by an exception.
    EXPECT_THROW(f.setScale(0.f), std::invalid_argument);
}

TEST(GlyphLayout, WrapsAtSpacesAndBreaksLongWords) {
    BitmapFontData f = font();
    GlyphLayout layout;
    // "AB AB" is 3 + 10 + ... wide: only one "AB" fits in 12 pixels.
    layout.setText(f, "AB AB", 12.f, HAlign::Left, true);
    ASSERT_EQ(layout.lineCount, 2);
    // The space at the break adds nothing to the first line's width, and the next glyph starts at
    // x 0.
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 10.f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 0.f);
    EXPECT_EQ(layout.glyphs[2].line, 1);
    // A word wider than the line is broken between glyphs, never lost.
    layout.setText(f, "ABABAB", 12.f, HAlign::Left, true);
    // A third glyph would end at 11 + 4 = 15, past 12, so each line takes two and six glyphs fill
    // three lines.
    EXPECT_EQ(layout.glyphs.size(), 6u);
    EXPECT_EQ(layout.lineCount, 3);
}

TEST(GlyphLayout, DecodesUtf8AndSkipsWhatTheFontLacks) {
    BitmapFontData f = font();
    GlyphLayout layout;
    // The literal is split before B because B is a hex digit and would otherwise join the \xff
    // escape.
    layout.setText(f, "A\xc3\xa9z\xff" "B");  // A, e-acute, a missing z, a bad byte, B
    // Neither the missing z nor the bad byte leaves a glyph or a gap in the list.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].glyph->id, 0xe9u);
    EXPECT_EQ(layout.glyphs[2].glyph->id, static_cast<char32_t>('B'));
    // Empty text must also clear what the previous call left behind.
    layout.setText(f, "");
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_FLOAT_EQ(layout.width, 0.f);
}

TEST(Utf8, DecodesAndRejectsMalformedForms) {
    struct Case {
        std::string text;
        char32_t first;
        // Bytes consumed. A malformed form consumes one byte, whatever its apparent length, so
        // decoding moves on and can resume at the next byte.
        std::size_t length;
    };
    const Case cases[] = {
        {"a", U'a', 1},
        {"\xc5\x81", 0x141, 2},          // Ł
        {"\xee\x84\x81", 0xe101, 3},     // a private-use pad button
        {"\xf0\x9f\x98\x80", 0x1f600, 4},
        {"\xc0\xaf", 0xfffd, 1},         // overlong
        {"\xed\xa0\x80", 0xfffd, 1},     // surrogate
        {"\xe2\x82", 0xfffd, 1},         // cut short
        {"\x80", 0xfffd, 1},             // continuation byte alone
    };
    for (const Case& c : cases) {
        std::size_t pos = 0;
        // Prints only the text's size, as some of the cases are not valid UTF-8.
        EXPECT_EQ(decodeUtf8(c.text, pos), c.first) << c.text.size();
        EXPECT_EQ(pos, c.length);
    }
}

// A match's texts appear one after another, each longer than the last, while frames are drawn.
TEST(GlyphLayout, TextsUpToTheReservedLengthNeverAllocate) {
    // Font, layout and texts are all built before counting starts; only the setText calls are
    // measured.
    const BitmapFontData f = font();
    GlyphLayout layout;
    // The tail appended below is 10 bytes long, so the longest text stays 2 short of the reserved
    // length.
    const std::string longest(GlyphLayout::kReservedGlyphs - 12, 'A');
    const std::string texts[] = {"AB", "AV j\nB", longest + " BjA\nAB\n1A"};
    test::allocations = 0;
    test::countingAllocations = true;
    for (const std::string& text : texts) layout.setText(f, text, 200.f, HAlign::Center, true);
    // Switched off before the checks, so that allocations made by the test library are not
    // counted.
    test::countingAllocations = false;
    EXPECT_EQ(test::allocations.load(), 0);
    // Counts the last text only: its two line feeds make three lines, and a wrap at width 200 adds
    // the fourth.
    EXPECT_EQ(layout.lineCount, 4);  // one of them wrapped
}

TEST(BitmapFontData, FixedWidthDigits) {
    // Adds a 0 with advance 5 beside the font's 1 with advance 3, so there is a wider digit to
    // adjust to. The line has no page field and is still accepted.
    std::string text = std::string(kFont) + "char id=48 x=30 y=1 width=4 height=6 xoffset=0 yoffset=2 xadvance=5\n";
    auto f = BitmapFontData::parse(text, "tiny.fnt");
    ASSERT_TRUE(f.has_value());
    // Digits the font lacks are simply passed over; here only 0 and 1 exist.
    f->setFixedWidthGlyphs("0123456789");
    EXPECT_EQ(f->glyph(U'1')->xadvance, 5);
    EXPECT_EQ(f->glyph(U'1')->xoffset, 2);  // centred: 1 + (5 - 3) / 2
    EXPECT_EQ(f->glyph(U'0')->xadvance, 5);
    // The font lists -2 for this pair. It must go, or a column of numbers would shift with the
    // digit before a letter; pairs without a digit keep theirs.
    EXPECT_EQ(f->kerning(U'1', U'A'), 0);
    EXPECT_EQ(f->kerning(U'A', U'V'), -1);
}

}  // namespace
}  // namespace tv
