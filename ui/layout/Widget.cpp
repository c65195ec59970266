/*
 * Settles a pending layout before drawing, so children are drawn at current bounds.
 */
#include "ui/layout/Widget.h"

namespace tv::ui {

void Widget::draw(SpriteBatch&, float) { validate(); }

void WidgetGroup::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    drawChildren(batch, parentAlpha);
}

}  // namespace tv::ui
