#pragma once
// A row of rating stars as text: filled (U+E10B) or outline (U+E10A) glyphs of the menu font.

#include <string>

namespace tv {

class StarRow {
public:
    static constexpr const char* kFilledStar = "\uE10B";
    static constexpr const char* kOutlineStar = "\uE10A";

    StarRow(bool filled, int count);

    // n stars (none for n <= 0); returns the row.
    StarRow& setCount(int n);
    bool isFilled() const { return filled_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool filled_ = false;
};

}  // namespace tv
