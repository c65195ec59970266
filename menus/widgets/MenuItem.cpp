#include "menus/widgets/MenuItem.h"

#include <cmath>

#include <epoxy/gl.h>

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

MenuItem::MenuItem(std::string_view text, const ui::Skin& skin)
    : MenuItem(text, skin.get<ui::LabelStyle>("default")) {}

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
        batch.end();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        shapes->setProjectionMatrix(batch.projectionMatrix());
        shapes->setTransformMatrix(batch.transformMatrix());
        shapes->begin(ShapeType::Filled);
        shapes->setColor(fill);
        shapes->circle(getX() + getWidth() / 2.f, getY() + getHeight() / 2.f, getWidth() / 2.f, 6);
        shapes->end();
        batch.begin();
    }
    text_.drawBackground(batch, getX(), getY(), getWidth(), getHeight(), Color{fill.r, fill.g, fill.b, fill.a * a});
    Color text = textColour_;
    text.a *= a;
    text_.drawText(batch, getX(), getY(), text);
}

}  // namespace tv
