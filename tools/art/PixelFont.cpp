/*
 * Draws a bitmap font for U+0020..U+017F from letter shapes spelled out as text rows, then writes
 * it as one PNG page and a text description of where each glyph lies. Base letters come first,
 * accented ones are composed from copies of them, and each finished shape is rendered to a white
 * body with a dark outline. The rendered glyphs are then placed on the page, which must happen
 * before the page and the description are written, since both read the positions set there. A
 * missing letter, a shape outside the line or an overfull page ends the program before the first
 * file is written.
 */
#include "PixelFont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace tv::art {

namespace {

// Rows are counted upward from the baseline: row 0 is the lowest row of a capital, the
// capitals fill rows 0..4, the x-height rows 0..3, ascenders reach row 5, accents over
// capitals row 7 and descenders row -2. The outline adds one row above and below.
constexpr int kTopRow = 7;
// Together with kTopRow this bounds the ink of every glyph: render() refuses a shape outside the
// two rows, and the nominal font size is their count, 7 + 2 + 1 = 10.
constexpr int kBottomRow = -2;
constexpr int kBase = kTopRow + 2;  // line top to baseline, counting the outline row
// The match view adds 5 to the line height after loading; 8 + 5 leaves a clear row
// between the descenders of one line and the accents over capitals of the next.
constexpr int kLineHeight = 8;
// Spaces have no ink to take a width from, so this one number serves as both the width of their
// clear picture and their advance.
constexpr int kSpaceAdvance = 3;
constexpr int kDigitAdvance = 5;  // one advance for all digits: the clock does not jump
// The description names a single page, so glyphs that outgrow this size stop the run in pack()
// rather than spill onto a second one. A larger page needs only these two constants changed: the
// description and the preview take their sizes from them.
constexpr int kPageWidth = 256;
constexpr int kPageHeight = 128;
// Also the margin along the page's edges, and the spacing given in the description.
constexpr int kGap = 1;  // transparent pixels between glyphs on the page
constexpr char32_t kDotlessJ = 0x237;  // only a base for composing, not written out

const Rgba kBody{1.f, 1.f, 1.f, 1.f};  // white, so that the HUD's tints colour it
// Nearly black, because a tint multiplies the outline as well as the body: white takes on the
// tint's colour while this stays dark under any of them.
const Rgba kOutline{0.04f, 0.05f, 0.06f, 1.f};

// Every check in this code reports through here. It ends the whole process with status 1, so
// callers need no path for a half-built font.
[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "art: %s\n", message.c_str());
    std::exit(1);
}

using Cells = std::set<std::pair<int, int>>;  // (column from the pen, row)

// A letter before rendering: a set of inked cells, without outline or pixels. It is a plain value,
// so an accented letter starts as a copy and its base stays unchanged for the next one.
struct Shape {
    // Columns may be negative where a mark reaches left of the pen. Being a set, it keeps a cell
    // once even if a mark lands on ink that is already there.
    Cells cells;
    // Distance to the next pen position. It is set separately from the ink, so adding cells does
    // not widen the letter.
    int advance = 0;
};

// A shape from text rows, the first of them at row `top`; '#' is ink.
Shape rows(int top, std::initializer_list<std::string_view> lines, int advance = -1) {
    Shape s;
    int width = 0;
    // Text is read from the top down while rows count upward, so h falls by one per line: rows(3,
    // ...) with six lines fills rows 3 to -2.
    int h = top;
    for (std::string_view line : lines) {
        for (std::size_t x = 0; x < line.size(); ++x) {
            if (line[x] == '#') s.cells.insert({static_cast<int>(x), h});
        }
        // The width comes from the text and not from the ink, so trailing dots count: a letter can
        // be given extra room on the right by padding its rows.
        width = std::max(width, static_cast<int>(line.size()));
        --h;
    }
    // One clear column follows the letter unless the caller fixes the advance: four-wide rows give
    // 5. The default of -1 means "derive it", so an explicit advance of 0 is kept.
    s.advance = advance >= 0 ? advance : width + 1;
    return s;
}

// Smallest box around the ink, with both ends inside it: columns 0 to 3 are four wide, hence the +
// 1 in width().
struct Bounds {
    int minX = 0, maxX = 0, minH = 0, maxH = 0;
    int width() const { return maxX - minX + 1; }
};

Bounds bounds(const Cells& cells) {
    // Starts inside out so that the first cell sets all four limits. With no cells it stays that
    // way and width() comes out negative, so callers must pass a shape with ink; render() tests
    // for that first.
    Bounds b{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
    for (const auto& [x, h] : cells) {
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minH = std::min(b.minH, h);
        b.maxH = std::max(b.maxH, h);
    }
    return b;
}

// First and last inked column of a row.
std::pair<int, int> span(const Cells& cells, int h) {
    // A row without ink returns first greater than last. compose() only asks for the lowest or
    // highest inked row, which has at least one cell.
    int first = 1 << 20, last = -(1 << 20);
    for (const auto& [x, row] : cells) {
        if (row != h) continue;
        first = std::min(first, x);
        last = std::max(last, x);
    }
    return {first, last};
}

// An accent mark: rows from its top, which is row 0.
struct Mark {
    // Rows run 0, -1, -2 downward from the top of the mark, so stamp() can add the wanted top row
    // directly.
    Cells cells;
    int width = 0;
    int height = 0;
};

// Reuses rows() for the parsing. The default advance is the widest line plus one, so taking one
// off gives back the mark's width, padding dots included.
Mark mark(std::initializer_list<std::string_view> lines) {
    Mark m;
    Shape s = rows(0, lines);
    m.cells = s.cells;
    m.width = s.advance - 1;
    m.height = static_cast<int>(lines.size());
    return m;
}

// The kind of mark selects both its picture, in markFor(), and its place on the letter, in
// compose(). A new kind that hangs under the letter must be added to below() too, or it is set on
// top.
enum class Accent {
    Grave,
    Acute,
    Circumflex,
    Tilde,
    Diaeresis,
    Ring,
    Caron,
    Cedilla,
    Ogonek,
    Macron,
    Breve,
    Dot,
    DoubleAcute,
    CommaBelow,
    TurnedComma,  // above, where a descender leaves no room below
};

// The ogonek is listed although compose() handles it earlier in a branch of its own; the other two
// are centred under the letter's bottom row.
bool below(Accent a) { return a == Accent::Cedilla || a == Accent::Ogonek || a == Accent::CommaBelow; }

// Marks that must look centred come in an odd and an even width, to sit on the middle of
// odd and even wide letters alike.
Mark markFor(Accent a, int baseWidth) {
    // baseWidth is the inked width of the letter, not its advance. An even mark on an even letter,
    // or odd on odd, can be centred exactly; the kinds that come in one width only are left to the
    // rounding in centred().
    const bool even = baseWidth % 2 == 0;
    switch (a) {
        case Accent::Grave: return mark({"#.", ".#"});
        case Accent::Acute: return mark({".#", "#."});
        case Accent::Circumflex: return even ? mark({".##.", "#..#"}) : mark({".#.", "#.#"});
        case Accent::Tilde: return mark({".##.#", "#..#."});
        // The wide form needs a letter of at least four columns: over a two-column letter its dots
        // would hang out on both sides, so that one gets the three-wide form.
        case Accent::Diaeresis: return even && baseWidth >= 4 ? mark({"#..#"}) : mark({"#.#"});
        case Accent::Ring: return even ? mark({".##.", "#..#", ".##."}) : mark({".#.", "#.#", ".#."});
        case Accent::Caron: return mark({"#.#", ".#."});
        case Accent::Cedilla: return mark({".#", "##"});
        case Accent::Ogonek: return mark({"#.", ".#"});
        case Accent::Macron: return even ? mark({"####"}) : mark({"###"});
        case Accent::Breve: return even ? mark({"#..#", ".##."}) : mark({"#.#", "###"});
        case Accent::Dot: return mark({"#"});
        case Accent::DoubleAcute: return mark({".#.#", "#.#."});
        case Accent::CommaBelow: return mark({".#", "#."});
        case Accent::TurnedComma: return mark({"#", "#"});
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum; it gives a single dot instead of running off the end of the function.
    return mark({"#"});
}

// Moves the mark so that its left column is `left` and its first row is `topRow`, then adds it to
// the ink. The advance is left alone: a mark wider than its letter overhangs and does not push the
// next letter away.
void stamp(Shape& s, const Mark& m, int left, int topRow) {
    for (const auto& [x, h] : m.cells) s.cells.insert({x + left, h + topRow});
}

// Half-pixel centring: exact when the parities agree, else towards `lean2` (twice a column).
int centred(int centre2, int width, int lean2) {
    // Positions are doubled to stay in whole numbers: centre2 is first column plus last column,
    // and left2 is twice the mark's left column. An odd left2 means that the true place lies half
    // a column off the grid.
    const int left2 = centre2 - (width - 1);
    if (left2 % 2 == 0) return left2 / 2;
    // Adding or taking one makes the odd value even, so the division is exact for negative
    // positions too. For a letter on columns 0 to 3 and a mark three wide, left2 is 3 - 2 = 1: the
    // mark starts at column 1 if lean2 is above 3, otherwise at column 0.
    return lean2 > centre2 ? (left2 + 1) / 2 : (left2 - 1) / 2;
}

// Returns a copy of the base with the mark added; the advance stays that of the base. The mark's
// form is chosen by the inked width and its place by the ink, so redrawing a base letter moves its
// accents along with it.
Shape compose(const Shape& base, Accent a) {
    Shape s = base;
    const Bounds b = bounds(base.cells);
    const Mark m = markFor(a, b.width());
    if (a == Accent::Ogonek) {
        // Hangs from the right end of the bottom row and curls back.
        const auto [first, last] = span(base.cells, b.minH);
        // The mark's upper cell goes one column in from the right end and its lower cell under the
        // end itself: below an A, whose feet are columns 0 and 3, that gives columns 2 and 3. The
        // max() keeps it on the letter when the bottom row is a single cell, as with i.
        stamp(s, m, std::max(last - 1, first), b.minH - 1);
    } else if (below(a)) {
        const auto [first, last] = span(base.cells, b.minH);
        // Centred under the ink of the bottom row, so a T gets its mark under the stem; a half
        // column leans towards the middle of the whole letter. The marks are two rows high, so the
        // letter must end at row 0: under a descender they would pass kBottomRow and render()
        // would stop the run.
        stamp(s, m, centred(first + last, m.width, b.minX + b.maxX), b.minH - 1);
    } else {
        // One clear row over the letter, unless the mark would leave the line's ascent.
        const int bottom = std::min(b.maxH + 2, kTopRow - m.height + 1);
        // Over a capital, whose top row is 4, a mark of two rows gets min(6, 6) and fills rows 6
        // and 7. The ring has three rows and gets min(6, 5), so it rests directly on the letter in
        // rows 5 to 7.
        const auto [first, last] = span(base.cells, b.maxH);
        // Centred over the whole letter, with a half column leaning towards the ink of its top
        // row. C and E are both four wide, but the top row of C starts at column 1, so its caron
        // sits on columns 1 to 3 while that of E sits on 0 to 2.
        stamp(s, m, centred(b.minX + b.maxX, m.width, first + last), bottom + m.height - 1);
    }
    return s;
}

// The carons of d, l, t and L: a tick beside the letter's stem, as those letters are
// written; the letter is widened where the tick stands clear of it.
Shape withTick(const Shape& base, int column, int topRow, int extraAdvance) {
    Shape s = base;
    s.cells.insert({column, topRow});
    s.cells.insert({column, topRow - 1});
    // The tick is outside the width that rows() measured, so the caller must supply the room. For
    // d, with ink in columns 0 to 3 and an advance of 5, a tick in column 5 and 2 extra give 7,
    // again one clear column after the ink.
    s.advance += extraAdvance;
    return s;
}

// The shapes drawn by hand, keyed by code point. Each picture's first line lies at the row given
// to rows(), so changing the number of lines moves the foot of the glyph and not its top. Entries
// that copy another one must come after it, because operator[] would quietly create an empty shape
// for a key that is not there yet.
std::map<char32_t, Shape> baseShapes() {
    std::map<char32_t, Shape> g;
    // Punctuation and symbols.
    g[U'!'] = rows(4, {"#", "#", "#", ".", "#"});
    g[U'"'] = rows(4, {"#.#", "#.#"});
    g[U'#'] = rows(4, {".#.#.", "#####", ".#.#.", "#####", ".#.#."});
    g[U'$'] = rows(5, {".#.", "###", "#..", "###", "..#", "###", ".#."});
    g[U'%'] = rows(4, {"##..#", "##.#.", "..#..", ".#.##", "#..##"});
    g[U'&'] = rows(4, {".#...", "#.#..", ".#...", "#.#.#", ".#.#."});
    g[U'\''] = rows(4, {"#", "#"});
    g[U'('] = rows(4, {".#", "#.", "#.", "#.", "#.", ".#"});
    g[U')'] = rows(4, {"#.", ".#", ".#", ".#", ".#", "#."});
    g[U'*'] = rows(4, {"#.#", ".#.", "#.#"});
    g[U'+'] = rows(3, {".#.", "###", ".#."});
    g[U','] = rows(0, {".#", "#."});
    g[U'-'] = rows(2, {"###"});
    g[U'.'] = rows(0, {"#"});
    g[U'/'] = rows(4, {"..#", "..#", ".#.", "#..", "#.."});
    g[U':'] = rows(3, {"#", ".", "#"});
    g[U';'] = rows(3, {".#", "..", ".#", "#."});
    g[U'<'] = rows(4, {"..#", ".#.", "#..", ".#.", "..#"});
    g[U'='] = rows(3, {"###", "...", "###"});
    g[U'>'] = rows(4, {"#..", ".#.", "..#", ".#.", "#.."});
    g[U'?'] = rows(4, {"###", "..#", ".#.", "...", ".#."});
    g[U'@'] = rows(4, {".###.", "#..##", "#.#.#", "#.###", "#....", ".###."});
    g[U'['] = rows(4, {"##", "#.", "#.", "#.", "#.", "##"});
    g[U'\\'] = rows(4, {"#..", "#..", ".#.", "..#", "..#"});
    g[U']'] = rows(4, {"##", ".#", ".#", ".#", ".#", "##"});
    g[U'^'] = rows(4, {".#.", "#.#"});
    g[U'_'] = rows(-1, {"####"});
    g[U'`'] = rows(4, {"#.", ".#"});
    g[U'{'] = rows(4, {".##", ".#.", "#..", ".#.", ".#.", ".##"});
    g[U'|'] = rows(4, {"#", "#", "#", "#", "#", "#"});
    g[U'}'] = rows(4, {"##.", ".#.", "..#", ".#.", ".#.", "##."});
    g[U'~'] = rows(3, {".##.#", "#..#."});

    // Digits: four wide, the 1 centred in the same cell.
    g[U'0'] = rows(4, {".##.", "#..#", "#..#", "#..#", ".##."}, kDigitAdvance);
    g[U'1'] = rows(4, {"..#.", ".##.", "..#.", "..#.", ".###"}, kDigitAdvance);
    g[U'2'] = rows(4, {"###.", "...#", ".##.", "#...", "####"}, kDigitAdvance);
    g[U'3'] = rows(4, {"###.", "...#", ".##.", "...#", "###."}, kDigitAdvance);
    g[U'4'] = rows(4, {"#..#", "#..#", "####", "...#", "...#"}, kDigitAdvance);
    g[U'5'] = rows(4, {"####", "#...", "###.", "...#", "###."}, kDigitAdvance);
    g[U'6'] = rows(4, {".##.", "#...", "###.", "#..#", ".##."}, kDigitAdvance);
    g[U'7'] = rows(4, {"####", "...#", "..#.", ".#..", ".#.."}, kDigitAdvance);
    g[U'8'] = rows(4, {".##.", "#..#", ".##.", "#..#", ".##."}, kDigitAdvance);
    g[U'9'] = rows(4, {".##.", "#..#", ".###", "...#", ".##."}, kDigitAdvance);

    // Capitals: rows 4..0. O and Q are wider than the digit 0.
    g[U'A'] = rows(4, {".##.", "#..#", "####", "#..#", "#..#"});
    g[U'B'] = rows(4, {"###.", "#..#", "###.", "#..#", "###."});
    g[U'C'] = rows(4, {".###", "#...", "#...", "#...", ".###"});
    g[U'D'] = rows(4, {"###.", "#..#", "#..#", "#..#", "###."});
    g[U'E'] = rows(4, {"####", "#...", "###.", "#...", "####"});
    g[U'F'] = rows(4, {"####", "#...", "###.", "#...", "#..."});
    g[U'G'] = rows(4, {".###", "#...", "#.##", "#..#", ".###"});
    g[U'H'] = rows(4, {"#..#", "#..#", "####", "#..#", "#..#"});
    g[U'I'] = rows(4, {"###", ".#.", ".#.", ".#.", "###"});
    g[U'J'] = rows(4, {"...#", "...#", "...#", "#..#", ".##."});
    g[U'K'] = rows(4, {"#..#", "#.#.", "##..", "#.#.", "#..#"});
    g[U'L'] = rows(4, {"#...", "#...", "#...", "#...", "####"});
    g[U'M'] = rows(4, {"#...#", "##.##", "#.#.#", "#...#", "#...#"});
    g[U'N'] = rows(4, {"#...#", "##..#", "#.#.#", "#..##", "#...#"});
    g[U'O'] = rows(4, {".###.", "#...#", "#...#", "#...#", ".###."});
    g[U'P'] = rows(4, {"###.", "#..#", "###.", "#...", "#..."});
    g[U'Q'] = rows(4, {".###.", "#...#", "#...#", "#..#.", ".##.#"});
    g[U'R'] = rows(4, {"###.", "#..#", "###.", "#.#.", "#..#"});
    g[U'S'] = rows(4, {".###", "#...", ".##.", "...#", "###."});
    g[U'T'] = rows(4, {"#####", "..#..", "..#..", "..#..", "..#.."});
    g[U'U'] = rows(4, {"#..#", "#..#", "#..#", "#..#", ".##."});
    g[U'V'] = rows(4, {"#...#", "#...#", ".#.#.", ".#.#.", "..#.."});
    g[U'W'] = rows(4, {"#...#", "#...#", "#.#.#", "##.##", "#...#"});
    g[U'X'] = rows(4, {"#..#", "#..#", ".##.", "#..#", "#..#"});
    g[U'Y'] = rows(4, {"#...#", ".#.#.", "..#..", "..#..", "..#.."});
    g[U'Z'] = rows(4, {"####", "...#", ".##.", "#...", "####"});

    // Lower case: x-height rows 3..0, ascenders to row 5, descenders to row -2.
    g[U'a'] = rows(3, {".###", "#..#", "#..#", ".###"});
    g[U'b'] = rows(5, {"#...", "#...", "###.", "#..#", "#..#", "###."});
    g[U'c'] = rows(3, {".###", "#...", "#...", ".###"});
    g[U'd'] = rows(5, {"...#", "...#", ".###", "#..#", "#..#", ".###"});
    g[U'e'] = rows(3, {".##.", "####", "#...", ".###"});
    g[U'f'] = rows(5, {".##", ".#.", "###", ".#.", ".#.", ".#."});
    g[U'g'] = rows(3, {".###", "#..#", "#..#", ".###", "...#", ".##."});
    g[U'h'] = rows(5, {"#...", "#...", "###.", "#..#", "#..#", "#..#"});
    g[U'i'] = rows(5, {"#", ".", "#", "#", "#", "#"});
    g[U'j'] = rows(5, {".#", "..", ".#", ".#", ".#", ".#", ".#", "#."});
    g[U'k'] = rows(5, {"#...", "#...", "#.#.", "##..", "#.#.", "#..#"});
    g[U'l'] = rows(5, {"#", "#", "#", "#", "#", "#"});
    g[U'm'] = rows(3, {"####.", "#.#.#", "#.#.#", "#.#.#"});
    g[U'n'] = rows(3, {"###.", "#..#", "#..#", "#..#"});
    g[U'o'] = rows(3, {".##.", "#..#", "#..#", ".##."});
    g[U'p'] = rows(3, {"###.", "#..#", "#..#", "###.", "#...", "#..."});
    g[U'q'] = rows(3, {".###", "#..#", "#..#", ".###", "...#", "...#"});
    g[U'r'] = rows(3, {"#.##", "##..", "#...", "#..."});
    g[U's'] = rows(3, {".###", "##..", "..##", "###."});
    g[U't'] = rows(4, {".#.", "###", ".#.", ".#.", ".##"});
    g[U'u'] = rows(3, {"#..#", "#..#", "#..#", ".###"});
    g[U'v'] = rows(3, {"#.#", "#.#", "#.#", ".#."});
    g[U'w'] = rows(3, {"#...#", "#.#.#", "#.#.#", ".#.#."});
    g[U'x'] = rows(3, {"#..#", ".##.", ".##.", "#..#"});
    g[U'y'] = rows(3, {"#..#", "#..#", "#..#", ".###", "...#", ".##."});
    g[U'z'] = rows(3, {"####", "..#.", ".#..", "####"});
    g[0x131] = rows(3, {"#", "#", "#", "#"});                      // dotless i
    g[kDotlessJ] = rows(3, {".#", ".#", ".#", ".#", ".#", "#."});  // dotless j

    // Latin-1 signs.
    g[0xa1] = rows(3, {"#", ".", "#", "#", "#"});
    g[0xa2] = rows(4, {"..#.", ".###", "#.#.", ".###", "..#."});
    g[0xa3] = rows(4, {".##.", ".#..", "###.", ".#..", "####"});
    g[0xa4] = rows(4, {"#...#", ".###.", ".#.#.", ".###.", "#...#"});
    g[0xa5] = rows(4, {"#...#", ".#.#.", "#####", "..#..", "..#.."});
    g[0xa6] = rows(4, {"#", "#", ".", "#", "#"});
    g[0xa7] = rows(5, {".##", "#..", ".#.", "#.#", ".#.", "..#", "##."});
    g[0xa8] = rows(4, {"#.#"});
    g[0xa9] = rows(5, {".#####.", "#.....#", "#..##.#", "#.#...#", "#..##.#", "#.....#", ".#####."});
    g[0xaa] = rows(4, {".##", "#.#", ".##", "...", "###"});
    g[0xab] = rows(3, {".#.#", "#.#.", ".#.#"});
    g[0xac] = rows(2, {"###", "..#"});
    g[0xad] = g[U'-'];  // soft hyphen
    g[0xae] = rows(5, {".#####.", "#.....#", "#.##..#", "#.##..#", "#.#.#.#", "#.....#", ".#####."});
    g[0xaf] = rows(4, {"###"});
    g[0xb0] = rows(4, {".#.", "#.#", ".#."});
    g[0xb1] = rows(4, {".#.", "###", ".#.", "...", "###"});
    g[0xb2] = rows(5, {"##.", "..#", ".#.", "###"});
    g[0xb3] = rows(5, {"###", ".##", "..#", "###"});
    g[0xb4] = rows(4, {".#", "#."});
    g[0xb5] = rows(3, {"#..#", "#..#", "#..#", "####", "#..."});
    g[0xb6] = rows(4, {".###", "##.#", "##.#", ".#.#", ".#.#"});
    g[0xb7] = rows(2, {"#"});
    g[0xb8] = rows(-1, {".#", "##"});
    g[0xb9] = rows(5, {".#", "##", ".#", ".#"});
    g[0xba] = rows(4, {".#.", "#.#", ".#.", "...", "###"});
    g[0xbb] = rows(3, {"#.#.", ".#.#", "#.#."});
    g[0xbf] = rows(4, {".#.", "...", ".#.", "#..", "###"});
    g[0xd7] = rows(3, {"#.#", ".#.", "#.#"});
    g[0xf7] = rows(4, {".#.", "...", "###", "...", ".#."});

    // Letters of their own.
    g[0xc6] = rows(4, {".####", "#.#..", "####.", "#.#..", "#.###"});  // Æ
    g[0xd0] = rows(4, {".###.", ".#..#", "###.#", ".#..#", ".###."});  // Ð
    g[0xd8] = rows(4, {".####", "#..##", "#.#.#", "##..#", "####."});  // Ø
    g[0xde] = rows(4, {"#...", "###.", "#..#", "###.", "#..."});       // Þ
    g[0xdf] = rows(5, {".##.", "#..#", "#.#.", "#..#", "#..#", "#.#."});  // ß
    g[0xe6] = rows(3, {".###.", "#.###", "#.#..", ".####"});           // æ
    g[0xf0] = rows(5, {"##..", "..#.", ".###", "#..#", "#..#", ".##."});  // ð
    g[0xf8] = rows(3, {".###", "#.##", "##.#", "###."});               // ø
    g[0xfe] = rows(5, {"#...", "#...", "###.", "#..#", "#..#", "###.", "#...", "#..."});  // þ
    g[0x110] = g[0xd0];                                                // Đ looks like Ð
    g[0x111] = rows(5, {"...#.", "..###", ".###.", "#..#.", "#..#.", ".###."});  // đ
    g[0x126] = rows(4, {".#..#.", "######", ".####.", ".#..#.", ".#..#."});   // Ħ
    g[0x127] = rows(5, {".#...", "###..", ".###.", ".#..#", ".#..#", ".#..#"});  // ħ
    g[0x132] = rows(4, {"#...#", "#...#", "#...#", "#.#.#", "#..#."});         // Ĳ
    g[0x133] = rows(5, {"#.#", "...", "#.#", "#.#", "#.#", "#.#", "..#", ".#."});  // ĳ
    g[0x138] = rows(3, {"#..#", "#.#.", "###.", "#..#"});                      // ĸ
    g[0x13f] = rows(4, {"#...", "#...", "#.#.", "#...", "####"});              // Ŀ
    g[0x140] = rows(5, {"#..", "#..", "#..", "#.#", "#..", "#.."});            // ŀ
    g[0x141] = rows(4, {".#...", ".#...", ".##..", "##...", ".####"});         // Ł
    g[0x142] = rows(5, {".#.", ".#.", ".##", ".#.", "##.", ".#."});            // ł
    g[0x149] = rows(5, {"#.....", "#.....", "..###.", "..#..#", "..#..#", "..#..#"});  // ŉ
    g[0x14a] = rows(4, {"###.", "#..#", "#..#", "#..#", "#..#", "...#", ".##."});  // Ŋ
    g[0x14b] = rows(3, {"###.", "#..#", "#..#", "#..#", "...#", ".##."});      // ŋ
    g[0x152] = rows(4, {".#####", "#..#..", "#..###", "#..#..", ".#####"});    // Œ
    g[0x153] = rows(3, {".#.#.", "#.###", "#.#..", ".#.##"});                  // œ
    g[0x166] = rows(4, {"#####", "..#..", ".###.", "..#..", "..#.."});         // Ŧ
    g[0x167] = rows(4, {".#.", "###", ".#.", "###", ".##"});                   // ŧ
    g[0x17f] = rows(5, {".##", ".#.", ".#.", ".#.", ".#.", ".#."});            // ſ
    return g;
}

// Vulgar fractions from small three-row figures either side of a slash.
Shape fraction(char top, char bottom) {
    // Figures three rows high; the 1 is one column wide and the others three. Any character other
    // than 1, 2 or 3 draws the 4, so a fraction with another digit needs a case here first.
    auto small = [](char digit) -> std::vector<std::string_view> {
        switch (digit) {
            case '1': return {"#", "#", "#"};
            case '2': return {"##.", ".#.", ".##"};
            case '3': return {"###", ".##", "###"};
            default: return {"#.#", "###", "..#"};  // 4
        }
    };
    Shape s;
    // The upper figure takes rows 5 to 3 from column 0. At three columns wide at most, it leaves
    // column 3 clear before the slash.
    int h = 5;
    for (std::string_view line : small(top)) {
        for (std::size_t x = 0; x < line.size(); ++x) {
            if (line[x] == '#') s.cells.insert({static_cast<int>(x), h});
        }
        --h;
    }
    // The lower figure takes rows 1 to -1, shifted to columns 4 to 6. The slash has reached column
    // 2 by then, so column 3 is clear here as well.
    h = 1;
    for (std::string_view line : small(bottom)) {
        for (std::size_t x = 0; x < line.size(); ++x) {
            if (line[x] == '#') s.cells.insert({static_cast<int>(x) + 4, h});
        }
        --h;
    }
    // Column and row of each slash cell, one per row from 5 down to -1, so that it spans both
    // figures.
    const int slash[7][2] = {{5, 5}, {4, 4}, {4, 3}, {3, 2}, {2, 1}, {2, 0}, {1, -1}};
    for (const auto& cell : slash) s.cells.insert({cell[0], cell[1]});
    // The ink ends in column 6 at the latest, so 8 leaves one clear column, as rows() does for
    // letters.
    s.advance = 8;
    return s;
}

// One recipe: the glyph `id` is the shape of `base` with `accent` set on it.
struct Composed {
    char32_t id;
    char32_t base;
    Accent accent;
};

// Every accented letter of U+00C0..U+017F that is a base letter and one mark.
const std::vector<Composed>& compositions() {
    using A = Accent;
    // Built on the first call and kept, so the returned reference stays valid. Marks above an i or
    // j use the dotless form, else the mark would be set over the dot; the ogonek hangs below and
    // keeps the dotted i. Letters whose mark stands beside a stem are not listed, because
    // allShapes() places those by hand.
    static const std::vector<Composed> list = {
        {0xc0, U'A', A::Grave}, {0xc1, U'A', A::Acute}, {0xc2, U'A', A::Circumflex}, {0xc3, U'A', A::Tilde},
        {0xc4, U'A', A::Diaeresis}, {0xc5, U'A', A::Ring}, {0xc7, U'C', A::Cedilla}, {0xc8, U'E', A::Grave},
        {0xc9, U'E', A::Acute}, {0xca, U'E', A::Circumflex}, {0xcb, U'E', A::Diaeresis}, {0xcc, U'I', A::Grave},
        {0xcd, U'I', A::Acute}, {0xce, U'I', A::Circumflex}, {0xcf, U'I', A::Diaeresis}, {0xd1, U'N', A::Tilde},
        {0xd2, U'O', A::Grave}, {0xd3, U'O', A::Acute}, {0xd4, U'O', A::Circumflex}, {0xd5, U'O', A::Tilde},
        {0xd6, U'O', A::Diaeresis}, {0xd9, U'U', A::Grave}, {0xda, U'U', A::Acute}, {0xdb, U'U', A::Circumflex},
        {0xdc, U'U', A::Diaeresis}, {0xdd, U'Y', A::Acute},
        {0xe0, U'a', A::Grave}, {0xe1, U'a', A::Acute}, {0xe2, U'a', A::Circumflex}, {0xe3, U'a', A::Tilde},
        {0xe4, U'a', A::Diaeresis}, {0xe5, U'a', A::Ring}, {0xe7, U'c', A::Cedilla}, {0xe8, U'e', A::Grave},
        {0xe9, U'e', A::Acute}, {0xea, U'e', A::Circumflex}, {0xeb, U'e', A::Diaeresis}, {0xec, 0x131, A::Grave},
        {0xed, 0x131, A::Acute}, {0xee, 0x131, A::Circumflex}, {0xef, 0x131, A::Diaeresis}, {0xf1, U'n', A::Tilde},
        {0xf2, U'o', A::Grave}, {0xf3, U'o', A::Acute}, {0xf4, U'o', A::Circumflex}, {0xf5, U'o', A::Tilde},
        {0xf6, U'o', A::Diaeresis}, {0xf9, U'u', A::Grave}, {0xfa, U'u', A::Acute}, {0xfb, U'u', A::Circumflex},
        {0xfc, U'u', A::Diaeresis}, {0xfd, U'y', A::Acute}, {0xff, U'y', A::Diaeresis},
        {0x100, U'A', A::Macron}, {0x101, U'a', A::Macron}, {0x102, U'A', A::Breve}, {0x103, U'a', A::Breve},
        {0x104, U'A', A::Ogonek}, {0x105, U'a', A::Ogonek}, {0x106, U'C', A::Acute}, {0x107, U'c', A::Acute},
        {0x108, U'C', A::Circumflex}, {0x109, U'c', A::Circumflex}, {0x10a, U'C', A::Dot}, {0x10b, U'c', A::Dot},
        {0x10c, U'C', A::Caron}, {0x10d, U'c', A::Caron}, {0x10e, U'D', A::Caron},
        {0x112, U'E', A::Macron}, {0x113, U'e', A::Macron}, {0x114, U'E', A::Breve}, {0x115, U'e', A::Breve},
        {0x116, U'E', A::Dot}, {0x117, U'e', A::Dot}, {0x118, U'E', A::Ogonek}, {0x119, U'e', A::Ogonek},
        {0x11a, U'E', A::Caron}, {0x11b, U'e', A::Caron}, {0x11c, U'G', A::Circumflex}, {0x11d, U'g', A::Circumflex},
        {0x11e, U'G', A::Breve}, {0x11f, U'g', A::Breve}, {0x120, U'G', A::Dot}, {0x121, U'g', A::Dot},
        {0x122, U'G', A::CommaBelow}, {0x123, U'g', A::TurnedComma}, {0x124, U'H', A::Circumflex},
        {0x128, U'I', A::Tilde}, {0x129, 0x131, A::Tilde}, {0x12a, U'I', A::Macron}, {0x12b, 0x131, A::Macron},
        {0x12c, U'I', A::Breve}, {0x12d, 0x131, A::Breve}, {0x12e, U'I', A::Ogonek}, {0x12f, U'i', A::Ogonek},
        {0x130, U'I', A::Dot}, {0x134, U'J', A::Circumflex}, {0x135, kDotlessJ, A::Circumflex},
        {0x136, U'K', A::CommaBelow}, {0x137, U'k', A::CommaBelow}, {0x139, U'L', A::Acute},
        {0x13b, U'L', A::CommaBelow}, {0x13c, U'l', A::CommaBelow},
        {0x143, U'N', A::Acute}, {0x144, U'n', A::Acute}, {0x145, U'N', A::CommaBelow}, {0x146, U'n', A::CommaBelow},
        {0x147, U'N', A::Caron}, {0x148, U'n', A::Caron}, {0x14c, U'O', A::Macron}, {0x14d, U'o', A::Macron},
        {0x14e, U'O', A::Breve}, {0x14f, U'o', A::Breve}, {0x150, U'O', A::DoubleAcute}, {0x151, U'o', A::DoubleAcute},
        {0x154, U'R', A::Acute}, {0x155, U'r', A::Acute}, {0x156, U'R', A::CommaBelow}, {0x157, U'r', A::CommaBelow},
        {0x158, U'R', A::Caron}, {0x159, U'r', A::Caron}, {0x15a, U'S', A::Acute}, {0x15b, U's', A::Acute},
        {0x15c, U'S', A::Circumflex}, {0x15d, U's', A::Circumflex}, {0x15e, U'S', A::Cedilla}, {0x15f, U's', A::Cedilla},
        {0x160, U'S', A::Caron}, {0x161, U's', A::Caron}, {0x162, U'T', A::Cedilla}, {0x163, U't', A::Cedilla},
        {0x164, U'T', A::Caron}, {0x168, U'U', A::Tilde}, {0x169, U'u', A::Tilde}, {0x16a, U'U', A::Macron},
        {0x16b, U'u', A::Macron}, {0x16c, U'U', A::Breve}, {0x16d, U'u', A::Breve}, {0x16e, U'U', A::Ring},
        {0x16f, U'u', A::Ring}, {0x170, U'U', A::DoubleAcute}, {0x171, U'u', A::DoubleAcute},
        {0x172, U'U', A::Ogonek}, {0x173, U'u', A::Ogonek}, {0x174, U'W', A::Circumflex}, {0x175, U'w', A::Circumflex},
        {0x176, U'Y', A::Circumflex}, {0x177, U'y', A::Circumflex}, {0x178, U'Y', A::Diaeresis},
        {0x179, U'Z', A::Acute}, {0x17a, U'z', A::Acute}, {0x17b, U'Z', A::Dot}, {0x17c, U'z', A::Dot},
        {0x17d, U'Z', A::Caron}, {0x17e, U'z', A::Caron},
    };
    return list;
}

// All glyph shapes by code point; U+0020, U+00A0 and U+007F..U+009F are left out (blank).
std::map<char32_t, Shape> allShapes() {
    // Compositions look their bases up in this same map, so the hand-drawn shapes must all be in
    // it before the loop runs.
    std::map<char32_t, Shape> g = baseShapes();
    for (const Composed& c : compositions()) {
        auto base = g.find(c.base);
        // find() is used so that a mistyped base is reported; operator[] would add an empty shape
        // and the accent would have no letter to be measured against.
        if (base == g.end()) die("pixel font: no base letter for U+" + std::to_string(static_cast<unsigned>(c.id)));
        g[c.id] = compose(base->second, c.accent);
    }
    // Ascenders leave no clear row for a mark over them: it stands beside the stem.
    {
        // A copy, so that the plain h stays as it is. The hat takes columns 1 to 3 of rows 7 and
        // 6, over the open space right of the stem, where the arch only begins at row 3; the
        // advance of 5 already covers those columns.
        Shape h = g[U'h'];
        Mark hat = markFor(Accent::Circumflex, 3);
        stamp(h, hat, 1, 7);
        g[0x125] = h;  // ĥ
        Shape l = g[U'l'];
        stamp(l, markFor(Accent::Acute, 2), 1, 7);
        // The l is a single column with an advance of 2. Its acute reaches column 2, so two more
        // are needed to keep a clear column after it.
        l.advance += 2;
        g[0x13a] = l;  // ĺ
    }
    g[0x10f] = withTick(g[U'd'], 5, 5, 2);  // ď
    // The L needs no extra room: above its foot only column 0 is inked, so the tick fits in column
    // 2 within the letter's own width.
    g[0x13d] = withTick(g[U'L'], 2, 4, 0);  // Ľ
    g[0x13e] = withTick(g[U'l'], 2, 5, 2);  // ľ
    g[0x165] = withTick(g[U't'], 3, 5, 1);  // ť
    g[0xbc] = fraction('1', '4');
    g[0xbd] = fraction('1', '2');
    g[0xbe] = fraction('3', '4');
    // Must wait until the compositions are done, as the j with circumflex is built on this shape.
    g.erase(kDotlessJ);
    return g;
}

// A glyph ready for the page. render() fills in the picture and the metrics, and pack() later sets
// x and y, the place of its upper left corner. A width of 0 marks a glyph that has only an
// advance; it takes no space and keeps x and y at 0.
struct GlyphImage {
    char32_t id = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    // Row by row from the top, width * height entries, outline included.
    std::vector<Rgba> pixels;
    int x = 0;
    int y = 0;
};

// The body in white with a dark ring of the eight neighbours around it.
GlyphImage render(char32_t id, const Shape& s) {
    GlyphImage g;
    g.id = id;
    g.xadvance = s.advance;
    // Without ink there are no bounds to measure, so the glyph keeps only its advance.
    if (s.cells.empty()) return g;
    const Bounds b = bounds(s.cells);
    // The vertical metrics rest on these limits. Ink above kTopRow would make yoffset negative,
    // and ink below kBottomRow would use up the clear row between two lines of text.
    if (b.maxH > kTopRow || b.minH < kBottomRow) {
        die("pixel font: U+" + std::to_string(static_cast<unsigned>(id)) + " leaves the line");
    }
    // The outline adds a pixel on every side. An A with ink in columns 0 to 3 and rows 0 to 4
    // becomes 6 by 7 pixels, with xoffset -1, yoffset 9 - 2 - 4 = 3 and an advance of 5.
    g.width = b.width() + 2;
    g.height = b.maxH - b.minH + 3;
    // The picture starts one pixel left of the ink. With one clear column between letters, the
    // right outline of one glyph and the left outline of the next share that column instead of
    // covering a body.
    g.xoffset = b.minX - 1;
    g.yoffset = kBase - 2 - b.maxH;
    // Pixels that neither body nor outline reaches keep this clear white, the same value the page
    // is filled with.
    g.pixels.assign(static_cast<std::size_t>(g.width * g.height), Rgba{1.f, 1.f, 1.f, 0.f});
    for (int iy = 0; iy < g.height; ++iy) {
        for (int ix = 0; ix < g.width; ++ix) {
            // Back from picture to cell coordinates: ix 0 and iy 0 are the outline column and row
            // just outside the ink, and h falls as iy grows.
            const int x = b.minX - 1 + ix;
            const int h = b.maxH + 1 - iy;
            Rgba& out = g.pixels[static_cast<std::size_t>(iy * g.width + ix)];
            // Ink is tested first and skips the rest, otherwise the ring of a neighbouring cell
            // would paint over the body.
            if (s.cells.count({x, h})) {
                out = kBody;
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (s.cells.count({x + dx, h + dy})) out = kOutline;
                }
            }
        }
    }
    return g;
}

// Places the glyphs left to right on shelves, tallest first, and writes the positions back into
// them. Sorting by height keeps glyphs of similar height on one shelf, so little room is lost
// above the shorter ones.
void pack(std::vector<GlyphImage>& glyphs) {
    // Pointers are sorted so that the vector itself stays in code point order for the description.
    // They point into `glyphs`, which must not grow or shrink while they are in use.
    std::vector<GlyphImage*> order;
    for (GlyphImage& g : glyphs) {
        if (g.width > 0) order.push_back(&g);
    }
    // Equal heights are ordered by code point, so the same shapes give the same page on every run.
    std::stable_sort(order.begin(), order.end(), [](const GlyphImage* a, const GlyphImage* b) {
        if (a->height != b->height) return a->height > b->height;
        return a->id < b->id;
    });
    int x = kGap, y = kGap, shelf = 0;
    for (GlyphImage* g : order) {
        // The gap after the glyph is counted as well, which keeps the right margin clear. On a
        // page 256 wide, a glyph 6 wide still fits at x = 249, since 249 + 6 + 1 = 256, but at 250
        // it opens a new shelf.
        if (x + g->width + kGap > kPageWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        if (y + g->height + kGap > kPageHeight) die("pixel font: the glyphs do not fit the page");
        g->x = x;
        g->y = y;
        x += g->width + kGap;
        shelf = std::max(shelf, g->height);
    }
}

// Lays text out as the game does (pen advances, offsets from the line top) for a look at
// the letters on grass, scaled with nearest filtering.
void writeSample(const std::filesystem::path& path, const std::vector<GlyphImage>& glyphs) {
    const std::vector<std::pair<std::u32string, Rgba>> lines = {
        {U"\u0141\u00f3d\u017a  M\u00fcller  \u00d1\u00fa\u00f1ez  \u0160ev\u010d\u00edk", {1.f, 1.f, 1.f, 1.f}},
        {U"\u0141\u00d3D\u0179  M\u00dcLLER  \u00d1\u00da\u00d1EZ  \u0160EV\u010c\u00cdK", {1.f, 1.f, 1.f, 1.f}},
        {U"0' 9' 45+2' 90+12' 100'  1 : 0  Home 10", {0.87f, 0.07f, 0.07f, 0.7f}},
        {U"The quick brown fox jumps over the lazy dog (17.4m)", {1.f, 1.f, 1.f, 1.f}},
        {U"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG! G O A L !", {1.f, 1.f, 1.f, 1.f}},
        {U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ \u00a1\u00a2\u00a3\u00a4\u00a5\u00a6\u00a7\u00a8\u00a9\u00aa\u00ab\u00ac\u00ad\u00ae\u00af"
         U"\u00b0\u00b1\u00b2\u00b3\u00b4\u00b5\u00b6\u00b7\u00b8\u00b9\u00ba\u00bb\u00bc\u00bd\u00be\u00bf",
         {1.f, 1.f, 1.f, 1.f}},
    };
    // Every code point from U+00C0 to U+017F, 32 to a line with spaces between, which makes six
    // more lines under the fixed texts.
    std::vector<std::u32string> ranges;
    for (char32_t start = 0xc0; start < 0x180; start += 32) {
        std::u32string line;
        for (char32_t c = start; c < start + 32; ++c) {
            line += c;
            line += U' ';
        }
        ranges.push_back(line);
    }
    // Pointers into the caller's vector, good only while that vector is unchanged; they are not
    // kept after this function.
    std::map<char32_t, const GlyphImage*> byId;
    for (const GlyphImage& g : glyphs) byId[g.id] = &g;
    const int scale = 4;
    // The step the match view uses once it has added its 5, so that the picture shows accents and
    // descenders as close together as they will be in use.
    const int lineStep = kLineHeight + 5;
    const int rowsCount = static_cast<int>(lines.size() + ranges.size());
    Canvas canvas(1800, (rowsCount * lineStep + 6) * scale, {0.29f, 0.52f, 0.22f, 1.f});
    auto draw = [&](const std::u32string& text, int row, const Rgba& tint) {
        int pen = 4;
        const int top = 2 + row * lineStep;
        for (char32_t c : text) {
            auto it = byId.find(c);
            // A character without a glyph is skipped without moving the pen.
            if (it == byId.end()) continue;
            const GlyphImage& g = *it->second;
            for (int iy = 0; iy < g.height; ++iy) {
                for (int ix = 0; ix < g.width; ++ix) {
                    Rgba p = g.pixels[static_cast<std::size_t>(iy * g.width + ix)];
                    // The tint multiplies alpha too, so the third line, at 0.7, lets the grass
                    // through its outline as well as its body.
                    p = {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a};
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            const int px = (pen + g.xoffset + ix) * scale + sx;
                            const int py = (top + g.yoffset + iy) * scale + sy;
                            // Text that runs past the edge of the canvas is cut off here; only
                            // visible pixels may be blended.
                            if (px >= 0 && py >= 0 && px < canvas.width && py < canvas.height) canvas.blend(px, py, p);
                        }
                    }
                }
            }
            pen += g.xadvance;
        }
    };
    int row = 0;
    for (const auto& [text, tint] : lines) draw(text, row++, tint);
    for (const std::u32string& text : ranges) draw(text, row++, {1.f, 1.f, 1.f, 1.f});
    savePng(path, canvas);
}

}  // namespace

// Runs the whole chain from shapes to files. An empty preview path skips the two preview pictures
// and leaves the font itself unchanged.
void makePixelFont(const std::filesystem::path& assets, const std::filesystem::path& preview) {
    const std::map<char32_t, Shape> shapes = allShapes();
    std::vector<GlyphImage> glyphs;
    for (char32_t c = 0x20; c <= 0x17f; ++c) {
        auto it = shapes.find(c);
        if (it != shapes.end()) {
            glyphs.push_back(render(c, it->second));
            continue;
        }
        // A code point may be blank only if it is a space or one of U+007F..U+009F. Any other gap
        // stops the run, so extending the range above means drawing or composing every new letter.
        if (c != 0x20 && c != 0xa0 && !(c >= 0x7f && c < 0xa0)) {
            die("pixel font: no glyph for U+" + std::to_string(static_cast<unsigned>(c)));
        }
        // Control characters draw nothing, but a name that carries one still lays out.
        // Spaces get a clear picture as wide as their advance: text is measured to the
        // end of its last picture, and the score's " : " keeps its closing space.
        GlyphImage blank;
        // Controls keep zero width, height and advance, and pack() passes over them. They still
        // get an entry, so the count in the description is the full range, 0x17f - 0x20 + 1 = 352.
        blank.id = c;
        if (c == 0x20 || c == 0xa0) {
            blank.width = kSpaceAdvance;
            blank.height = 1;
            blank.yoffset = kBase - 1;
            blank.xadvance = kSpaceAdvance;
            blank.pixels.assign(kSpaceAdvance, Rgba{1.f, 1.f, 1.f, 0.f});
        }
        glyphs.push_back(blank);
    }
    // From here on `glyphs` must keep its contents, as the page, the sample and the description
    // all use the positions set by this call.
    pack(glyphs);

    Canvas page(kPageWidth, kPageHeight, {1.f, 1.f, 1.f, 0.f});
    // Pixels are assigned and not blended, so the page receives the exact colour and alpha of each
    // glyph. pack() keeps the rectangles apart, so none overwrites another.
    for (const GlyphImage& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) page.at(g.x + x, g.y + y) = g.pixels[static_cast<std::size_t>(y * g.width + x)];
        }
    }
    const std::filesystem::path fnt = assets / "fonts/ingame.fnt";
    savePng(fnt.parent_path() / "ingame.png", page);
    if (!preview.empty()) {
        // The page is mostly clear, so the preview blends it over a dark ground to make the white
        // bodies and their outlines visible.
        Canvas dark(kPageWidth, kPageHeight, {0.15f, 0.15f, 0.2f, 1.f});
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) dark.blend(x, y, page.at(x, y));
        }
        savePng(preview / "ingame.png", dark);
        writeSample(preview / "ingame_sample.png", glyphs);
    }

    std::string text;
    text += "info face=\"Torvanta HUD\" size=" + std::to_string(kTopRow - kBottomRow + 1) +
            " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing=" +
            std::to_string(kGap) + "," + std::to_string(kGap) + " outline=1\n";
    // The base of 9 is larger than the line height of 8, which holds together only because the
    // match view adds to the line height after loading.
    text += "common lineHeight=" + std::to_string(kLineHeight) + " base=" + std::to_string(kBase) +
            " scaleW=" + std::to_string(kPageWidth) + " scaleH=" + std::to_string(kPageHeight) + " pages=1 packed=0\n";
    // A bare file name: the picture is saved in the same folder as the description, and the two
    // must be kept together.
    text += "page id=0 file=\"ingame.png\"\n";
    text += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const GlyphImage& g : glyphs) {
        // The fixed text takes 73 characters and the eight numbers at most 87 more, so the longest
        // possible line fits with its closing zero. A longer format needs this checked again,
        // since snprintf would cut off the line break and join two entries.
        char line[200];
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                      static_cast<unsigned>(g.id), g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
        text += line;
    }
    // No pair adjustments are made: spacing comes from the advances alone.
    text += "kernings count=0\n";
    saveText(fnt, text);
}

}  // namespace tv::art
