#pragma once
// A value from 0 to 1 as a row of stars: black outlines in front of orange filled stars for
// the whole part and one more orange star whose opacity shows the next tenth (for ten
// stars). Transparent placeholders keep the back row as wide as the outlines.

#include "menus/widgets/StarRow.h"
#include "ui/layout/Stack.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv::ui {
class Skin;
}

namespace tv {

class RatingStars : public ui::Stack {
public:
    static constexpr Color kOrange{1.f, 0.78f, 0.f, 1.f};

    RatingStars(const ui::Skin& skin, int count);
    ~RatingStars() override;

    // v from 0 to 1, in single precision as the team rating / 100.
    void setValue(float v);

    int getCount() const { return count_; }
    ui::Label& getFilledLabel() { return filledLabel_; }
    ui::Label& getPartialLabel() { return partialLabel_; }
    ui::Label& getFillerLabel() { return fillerLabel_; }
    ui::Label& getOutlineLabel() { return outlineLabel_; }

private:
    StarRow filledRow_;
    StarRow outlineRow_;
    StarRow fillerRow_;
    int count_ = 0;
    ui::Label filledLabel_;
    ui::Label partialLabel_;
    ui::Label fillerLabel_;
    ui::Label outlineLabel_;
    ui::Table backRow_;
};

}  // namespace tv
