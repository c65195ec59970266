/*
 * Keeps the stack of clips and mirrors its top into the GL scissor. Since each stored rectangle is
 * already cut to the one below it, the top alone describes the whole nesting, and a pop only has
 * to apply the new top.
 */
#include "ui/draw/ScissorStack.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "platform/gfx/SpriteBatch.h"

namespace tv::ui {

ScissorStack::ScissorStack() { stack_.reserve(16); }

bool ScissorStack::push(Rect area) {
    // Whole pixels, as the GL scissor takes them.
    float x0 = std::round(area.x);
    // Edges are rounded, not sizes, so areas that share an edge still meet: x 10.4 with width 5.3
    // gives edges 10 and 16.
    float y0 = std::round(area.y);
    float x1 = std::round(area.x + area.width);
    float y1 = std::round(area.y + area.height);
    if (!stack_.empty()) {
        const Rect& top = stack_.back();
        x0 = std::max(x0, top.x);
        y0 = std::max(y0, top.y);
        x1 = std::min(x1, top.x + top.width);
        y1 = std::min(y1, top.y + top.height);
    }
    // The negated test also refuses NaN. It comes before the flush, so a failed push changes
    // nothing and must not be popped.
    if (!(x1 - x0 >= 1.f) || !(y1 - y0 >= 1.f)) return false;
    if (batch_ && batch_->isDrawing()) batch_->flush();
    stack_.push_back(Rect{x0, y0, x1 - x0, y1 - y0});
    apply();
    return true;
}

void ScissorStack::pop() {
    if (stack_.empty()) return;
    if (batch_ && batch_->isDrawing()) batch_->flush();
    stack_.pop_back();
    apply();
}

void ScissorStack::clear() {
    stack_.clear();
    if (batch_) glDisable(GL_SCISSOR_TEST);
}

void ScissorStack::apply() {
    if (!batch_) return;
    if (stack_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = stack_.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
}

}  // namespace tv::ui
