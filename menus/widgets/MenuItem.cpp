/*
 * Draws a hexagonal menu choice that reacts to the pointer and to keyboard focus. act advances the
 * pulse and stores the text colour, layout builds the hit hexagon, and draw uses the stored text
 * colour but asks fillColor afresh. hit reads the hexagon of the last layout, so an item takes no
 * pointer until it has been laid out. With an opaque white drawable the hexagon is assembled from
 * rectangles and thin triangles; without one it is a plain six-segment circle.
 */
#include "menus/widgets/MenuItem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

MenuItem::MenuItem(std::string_view text, const ui::LabelStyle& style) : text_(text, style) {
    setSize(getPrefWidth(), getPrefHeight());
    text_.setAlignment(ui::Align::center, ui::Align::center);
    setTouchable(ui::Touchable::enabled);
    pointer_ = addListener(std::make_unique<ui::ClickListener>());
}

// Only this constructor can set solid_; an item built from a bare style, or from a skin whose
// "white" is absent or not opaque, keeps the circle path.
MenuItem::MenuItem(std::string_view text, const ui::Skin& skin) : MenuItem(text, skin.get<ui::LabelStyle>("default")) {
    ui::Drawable* white = skin.find<ui::Drawable>("white");
    if (white && white->isOpaque()) solid_ = white;
}

bool MenuItem::isFocused() const {
    const ui::Stage* stage = getStage();
    const ui::Actor* focus = stage ? stage->getKeyboardFocus() : nullptr;
    return focus && isDescendantOf(*focus);
}

void MenuItem::setAlignment(int labelAlign, int lineAlign) {
    text_.setAlignment(labelAlign, lineAlign);
    invalidate();
}

void MenuItem::setStyle(const ui::LabelStyle& style) {
    text_.setStyle(style);
    // A style can change the preferred size, so the parents are laid out again too; setAlignment
    // only moves text within the item.
    invalidateHierarchy();
}

void MenuItem::setText(std::string_view text) {
    if (text_.setText(text)) invalidateHierarchy();
}

bool MenuItem::isPointerOver() const {
    if (pointer_->isPressed()) return true;
    const ui::Stage* stage = getStage();
    if (!stage) return false;
    for (int p = 0; p < ui::Stage::kMaxPointers; ++p) {
        const ui::Actor* over = stage->getMouseOverActor(p);
        if (over && over->isDescendantOf(*this)) return true;
    }
    return false;
}

ShapeRenderer* MenuItem::getShapeRenderer() const {
    const ui::Stage* stage = getStage();
    return stage ? stage->getShapeRenderer() : nullptr;
}

Color MenuItem::fillColor() const {
    if (isFocused()) return Color{0.f, 0.f, 0.f, 1.f};
    if (isPointerOver()) return Color{0.75f, 0.75f, 0.75f, 1.f};
    return Color{1.f, 1.f, 1.f, 1.f};
}

void MenuItem::act(float delta) {
    ui::Widget::act(delta);
    const bool focused = isFocused();
    if (focused || isPointerOver()) {
        pulseTime_ += delta;
        // At pulse time 0.785 the sine is about 1, so s is 0.2 and the alpha 0.8; abs halves the
        // sine's period to about 1.57.
        const float s = 0.2f * std::abs(std::sin(2.f * pulseTime_));
        const float v = focused ? 1.f : 0.f;
        textColour_ = Color{v, v, v, 1.f - s};
    } else {
        textColour_ = Color{0.f, 0.f, 0.f, 1.f};
    }
}

void MenuItem::invalidate() {
    text_.invalidate();
    ui::Widget::invalidate();
}

void MenuItem::layout() {
    text_.layout(getWidth(), getHeight());
    // The corners come from the width alone: at 100 wide and 86.6 high, corner 0 is (100, 43.3)
    // and corner 1 is (75, 86.6). A new shape each time drops the old bounding box.
    HexagonShape shape(this);
    const double r = getWidth() / 2.0;
    for (int k = 0; k < HexagonShape::kVertexCount; ++k) {
        const double angle = k * kPi / 3.0;
        shape.setPoint(k, static_cast<float>(getWidth() / 2.0 + r * std::cos(angle)),
                       static_cast<float>(getHeight() / 2.0 + r * std::sin(angle)));
    }
    hexagon_ = shape;
}

ui::Actor* MenuItem::hit(float x, float y, bool touchable) {
    if (touchable && !isTouchable()) return nullptr;
    if (!isVisible()) return nullptr;
    if (x < 0.f || x >= getWidth() || y < 0.f || y >= getHeight()) return nullptr;
    if (!hexagon_ || !hexagon_->contains(x, y)) return nullptr;
    return this;
}

void MenuItem::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    const float a = getColor().a * parentAlpha;
    Color fill = fillColor();
    fill.a = a;
    if (ShapeRenderer* shapes = getShapeRenderer()) {
        drawHexagon(batch, *shapes, fill);
    }
    text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), Color{fill.r, fill.g, fill.b, fill.a * a});
    Color text = textColour_;
    // The pulse and the actor's fade multiply: 0.8 at half opacity gives 0.4.
    text.a *= a;
    text_.drawText(batch, getX(), getY(), text);
}

namespace {
// The middle rectangle of the hexagon drawn as a six-segment circle about (cx, cy): its
// corners as the renderer computes them.
ui::Rect hexagonMiddle(float cx, float cy, float r) {
    // For r = 40 the corners at 60 and 120 degrees put x between cx - 20 and cx + 20, and y
    // between cy - 34.6 and cy + 34.6.
    const float step = 6.2831855f / 6.f;
    const float left = cx + r * std::cos(step * 2.f);
    const float right = cx + r * std::cos(step);
    const float top = cy + r * std::sin(step);
    const float bottom = cy + r * std::sin(step * 5.f);
    return {left, bottom, right - left, top - bottom};
}
}  // namespace

ui::Rect MenuItem::getOpaqueArea() const {
    // In the item's own coordinates, whereas drawHexagon adds getX() and getY() to the same
    // rectangle.
    return hexagonMiddle(getWidth() / 2.f, getHeight() / 2.f, getWidth() / 2.f);
}

void MenuItem::drawHexagon(SpriteBatch& batch, ShapeRenderer& shapes, const Color& fill) {
    const float cx = getX() + getWidth() / 2.f;
    const float cy = getY() + getHeight() / 2.f;
    const float r = getWidth() / 2.f;
    // Ended for the shape pass and reopened on both paths below, because draw goes on to use the
    // batch for the text.
    batch.end();
    shapes.setProjectionMatrix(batch.projectionMatrix());
    shapes.setTransformMatrix(batch.transformMatrix());
    shapes.begin(ShapeType::Filled);
    shapes.setColor(fill);
    if (!solid_) {
        shapes.circle(cx, cy, r, 6);
        shapes.end();
        batch.begin();
        return;
    }
    // The corners as the renderer's six-segment circle has them. A software renderer fills a
    // textured rectangle many times faster than a flat triangle, so the hexagon is drawn as
    // rectangles down to thin slivers along its slanted edges: the middle between the top and
    // bottom edges, and each side triangle in bands.
    const ui::Rect middle = hexagonMiddle(cx, cy, r);
    const float left = middle.x;
    const float right = middle.x + middle.width;
    const float top = middle.y + middle.height;
    const float bottom = middle.y;
    std::array<ui::Rect, 1 + 4 * kSideBands> rects{};
    int count = 0;
    rects[count++] = middle;
    // The half of a side triangle between its base (x = base, from y = cy to y = end) and
    // its corner (apex, cy).
    const auto half = [&](float base, float apex, float end) {
        // Runs from apex at y = cy to base at y = end. With cx = 0, apex -80 and base -40, the
        // first of 8 bands goes from -80 to -75: the triangle covers that slope and the rectangle
        // the 35 from -75 to -40. In the last band narrow reaches base, so its rectangle has no
        // width.
        const auto edgeX = [&](float y) { return apex + (base - apex) * (y - cy) / (end - cy); };
        for (int k = 0; k < kSideBands; ++k) {
            const float y0 = cy + (end - cy) * static_cast<float>(k) / kSideBands;
            // The last band takes end itself, so rounding cannot leave a gap at the hexagon's top
            // or bottom edge.
            const float y1 = k + 1 == kSideBands ? end : cy + (end - cy) * static_cast<float>(k + 1) / kSideBands;
            const float wide = edgeX(y0);    // the band's edge nearer the corner
            const float narrow = edgeX(y1);  // and nearer the base
            shapes.triangle(wide, y0, narrow, y0, narrow, y1);
            // Depending on the quarter, end lies above or below cy and base left or right of
            // narrow, hence min and fabs.
            rects[count++] = {std::min(narrow, base), std::min(y0, y1), std::fabs(base - narrow), std::fabs(y1 - y0)};
        }
    };
    half(left, cx - r, top);
    half(left, cx - r, bottom);
    half(right, cx + r, top);
    half(right, cx + r, bottom);
    shapes.end();
    batch.begin();
    // The batch's colour is put back afterwards, so the fill does not tint later drawing.
    const Color kept = batch.color();
    batch.setColor(fill);
    for (int i = 0; i < count; ++i) solid_->draw(batch, rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    batch.setColor(kept);
}

}  // namespace tv
