/*
 * Builds the text by repeating one glyph, clearing the old stars first.
 */
#include "menus/widgets/StarRow.h"

namespace tv {

StarRow::StarRow(bool filled, int count) : filled_(filled) {
    // A negative count is clamped before the cast, which would otherwise make it huge.
    text_.reserve(static_cast<std::size_t>(count > 0 ? count : 0) * 3);  // 3 UTF-8 bytes a star
    setCount(count);
}

StarRow& StarRow::setCount(int n) {
    text_.clear();
    for (int i = 0; i < n; ++i) text_ += filled_ ? kFilledStar : kOutlineStar;
    return *this;
}

}  // namespace tv
