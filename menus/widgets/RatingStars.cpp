/*
 * Splits a value into whole filled stars, one partly opaque star and transparent placeholders,
 * rewritten by setValue on each call, while the outline text is set only in the constructor.
 */
#include "menus/widgets/RatingStars.h"

#include <cmath>

#include "ui/skin/Skin.h"

namespace tv {

RatingStars::RatingStars(const ui::Skin& skin, int count)
    : filledRow_(true, 0),
      outlineRow_(false, 10),
      fillerRow_(false, 0),
      count_(count),
      filledLabel_(filledRow_.text(), skin),
      partialLabel_(StarRow::kFilledStar, skin),
      fillerLabel_(fillerRow_.text(), skin),
      outlineLabel_("", skin) {
    outlineRow_.setCount(count);
    backRow_.add(filledLabel_);
    partialLabel_.setColor(kOrange);
    backRow_.add(partialLabel_);
    Color clear = fillerLabel_.baseColor();
    clear.a = 0.f;
    fillerLabel_.setColor(clear);
    backRow_.add(fillerLabel_);
    add(backRow_);
    outlineLabel_.setText(outlineRow_.text());
    add(outlineLabel_);
    filledLabel_.setColor(kOrange);
    outlineLabel_.setColor(Color{0.f, 0.f, 0.f, 1.f});
    setValue(0.f);
}

RatingStars::~RatingStars() {
    // The labels and the table are members, so both containers let go of them before member
    // destruction begins.
    backRow_.clear();
    clearChildren();
}

void RatingStars::setValue(float v) {
    const int percent = static_cast<int>(100.f * v);
    const int whole = static_cast<int>(v * static_cast<float>(count_));
    int placeholders = count_ - whole - 1;
    // At v = 1 the difference is -1.
    if (placeholders < 0) placeholders = 0;
    const float step = 100.f / static_cast<float>(count_);
    Color partial = partialLabel_.baseColor();
    // For v = 0.75 and ten stars: whole is 7, placeholders 2, step 10, and fmod(75, 10) / 10 gives
    // an alpha of 0.5.
    partial.a = std::fmod(static_cast<float>(percent), step) / step;
    partialLabel_.setColor(partial);
    filledRow_.setCount(whole);
    filledLabel_.setText(filledRow_.text());
    fillerRow_.setCount(placeholders);
    fillerLabel_.setText(fillerRow_.text());
}

}  // namespace tv
