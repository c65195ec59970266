/*
 * Stores insets, given as top, left, bottom, right; negative values pass unchecked.
 */
#include "ui/skin/Drawable.h"

namespace tv::ui {

void BaseDrawable::setPadding(float top, float left, float bottom, float right) {
    top_ = top;
    left_ = left;
    bottom_ = bottom;
    right_ = right;
}

}  // namespace tv::ui
