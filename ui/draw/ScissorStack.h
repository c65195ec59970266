#pragma once
// Nested clip rectangles in window pixels (origin bottom left, as the stage's view). Each
// push is intersected with the one below; the batch is flushed around every push and pop so
// that what was drawn before keeps the old clip. With no batch attached (headless) only the
// rectangles are kept.

#include <vector>

#include "ui/scene/Geometry.h"

namespace tv {
class SpriteBatch;
}

namespace tv::ui {

class ScissorStack {
public:
    ScissorStack();

    // The batch to flush and the GL scissor to set; nullptr detaches (headless).
    void attach(SpriteBatch* batch) { batch_ = batch; }
    // Intersects with the top; returns false and pushes nothing when the result is empty.
    bool push(Rect area);
    // Contract: a matching push succeeded.
    void pop();
    // The current clip; nullptr when none is pushed.
    const Rect* peek() const { return stack_.empty() ? nullptr : &stack_.back(); }
    bool empty() const { return stack_.empty(); }
    std::size_t depth() const { return stack_.size(); }
    void clear();

private:
    void apply();

    std::vector<Rect> stack_;
    SpriteBatch* batch_ = nullptr;
};

}  // namespace tv::ui
