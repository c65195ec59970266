/*
 * Draws a footer prompt as a glyph in its text or as a coloured hexagon behind it, and passes
 * clicks to the bound action. setAction writes the text, with two spaces in place of the glyph
 * when only the on-screen pad is present. draw then puts the hexagon under the label, sized from
 * the label's height inside its background's insets. The action pointer is borrowed, so it must
 * stay valid while bound.
 */
#include "menus/widgets/FooterButton.h"

#include "platform/gfx/ShapeRenderer.h"
#include "platform/gfx/SpriteBatch.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv {

// Static, because it runs in the constructor's initialiser list before the TextButton base exists;
// repeat calls write the same values.
const ui::TextButtonStyle& FooterButton::bareDefaultStyle(ui::Skin& skin) {
    ui::TextButtonStyle& shared = skin.get<ui::TextButtonStyle>("default");
    shared.up = nullptr;
    shared.down = nullptr;
    shared.over = nullptr;
    shared.fontColor = Color{0.75f, 0.75f, 0.75f, 1.f};
    shared.overFontColor = Color{1.f, 1.f, 1.f, 1.f};
    return shared;
}

FooterButton::FooterButton(ui::Skin& skin, PadButton padButton, std::function<bool()> onlyVirtualPad)
    : ui::TextButton("", bareDefaultStyle(skin)), padButton_(padButton), onlyVirtualPad_(std::move(onlyVirtualPad)) {
    textBuffer_.reserve(32);
    ui::Drawable* background = skin.find<ui::Drawable>("footerbutton-background");
    if (!background) {
        background = &skin.add<ui::Drawable>("footerbutton-background", std::make_unique<FooterButtonBackground>(this));
    }
    getLabel().style().background = background;
    // The insets change the label's preferred size, so its parents must be laid out again.
    getLabel().invalidateHierarchy();
    addListener(std::make_unique<FooterClickListener>(*this));
}

const char* FooterButton::glyph(PadButton button) {
    switch (button) {
        case PadButton::A: return "\xEE\x84\x81";  // U+E101
        case PadButton::B: return "\xEE\x84\x82";  // U+E102
        case PadButton::X: return "\xEE\x84\x83";  // U+E103
        case PadButton::Y: return "\xEE\x84\x84";  // U+E104
    }
    return "";
}

Color FooterButton::hexagonColor(PadButton button) {
    switch (button) {
        case PadButton::A: return Color{0.f, 1.f, 0.f, 1.f};
        case PadButton::B: return Color{1.f, 0.f, 0.f, 1.f};
        case PadButton::X: return Color{0.f, 0.f, 1.f, 1.f};
        case PadButton::Y: return Color{1.f, 1.f, 0.f, 1.f};
    }
    return Color{1.f, 1.f, 1.f, 1.f};
}

void FooterButton::setAction(FooterAction* action) {
    textBuffer_.clear();
    if (action) {
        textBuffer_ += onlyVirtualPad_ && onlyVirtualPad_() ? "  " : glyph(padButton_);
        // label() is read only here, so a label that changes later shows after the next setAction.
        textBuffer_ += action->label();
    }
    setText(textBuffer_);
    action_ = action;
}

ShapeRenderer* FooterButton::getShapeRenderer() const {
    const ui::Stage* stage = getStage();
    return stage ? stage->getShapeRenderer() : nullptr;
}

// Validates first, since the height comes from layout. A label 80 high with insets of 16 above and
// below gives (80 - 32) / 2 = 24, and hexagonCentre then returns (40, 40).
float FooterButton::hexagonRadius() {
    validate();
    const ui::Drawable* bg = getLabel().getStyle().background;
    const float insets = bg ? bg->getTopHeight() + bg->getBottomHeight() : 0.f;
    return (getLabel().getHeight() - insets) / 2.f;
}

ui::Vec2f FooterButton::hexagonCentre() {
    const float r = hexagonRadius();
    const ui::Drawable* bg = getLabel().getStyle().background;
    return {(bg ? bg->getLeftWidth() : 0.f) + r, (bg ? bg->getBottomHeight() : 0.f) + r};
}

void FooterButton::draw(SpriteBatch& batch, float parentAlpha) {
    validate();
    ShapeRenderer* shapes = getShapeRenderer();
    if (shapes && onlyVirtualPad_ && onlyVirtualPad_()) {
        // The batch is closed for the shape pass and reopened for the text, which therefore lands
        // on top of the hexagon.
        batch.end();
        Color colour = hexagonColor(padButton_);
        colour.a = parentAlpha * hexagonAlpha();
        shapes->setProjectionMatrix(batch.projectionMatrix());
        shapes->setTransformMatrix(batch.transformMatrix());
        shapes->begin(ShapeType::Filled);
        shapes->setColor(colour);
        const ui::Vec2f centre = hexagonCentre();
        shapes->circle(getX() + centre.x, getY() + centre.y, hexagonRadius(), 6);
        shapes->end();
        batch.begin();
    }
    ui::TextButton::draw(batch, parentAlpha);
}

void FooterClickListener::clicked(ui::InputEvent&, float, float) {
    // The action is looked up at click time, so rebinding needs no new listener; an unbound button
    // ignores the click.
    if (FooterAction* action = button_.getAction()) action->perform();
}

}  // namespace tv
